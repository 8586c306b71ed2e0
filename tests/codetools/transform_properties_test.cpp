#include <gtest/gtest.h>

#include <QRandomGenerator>

#include "codetools/line_transforms.h"
#include "module_fixture.h"
#include "platform/vb/lexer.h"

namespace {

using codetools::ModuleRange;

// Modules made of what real projects hold (labels named like keywords, one-line Ifs with whole loops, colons,
// continued statements, comments with apostrophes in strings, Rem, alternative headers under #If), each line with
// the depth it has in its procedure. Whatever the mix, a module that compiled before a transform compiles after it:
// its statements stay the same (less the comments or numbers the transform is about), its labels stay labels, Auto
// Indent gives every line its block's depth, and the round trips give the input back.
struct Generated {
  QStringList lines;     // as written, with the leading space scrambled
  QStringList indented;  // what Auto Indent must give, one tab per level
};

class ModuleGenerator {
 public:
  explicit ModuleGenerator(quint32 seed) : random_(seed) {}

  Generated Module() {
    Put(0, "Option Explicit");
    Put(0, "Private mCount As Long");
    Put(0, "");
    const int procedures = Pick(2, 5);
    for (int p = 0; p < procedures; ++p) {
      const QString name = QStringLiteral("Proc%1").arg(p);
      const bool function = Chance(20);
      if (function) {
        Put(0, QStringLiteral("Public Function %1(ByVal a As Long, _").arg(name));
        Continued("ByVal b As Long) As Long");
      } else if (Chance(15)) {
        Directive("#If Win64 Then");
        Put(0, QStringLiteral("Private Sub %1(ByVal h As LongPtr)").arg(name));
        Directive("#Else");
        Put(0, QStringLiteral("Private Sub %1(ByVal h As Long)").arg(name));
        Directive("#End If");
      } else {
        Put(0, QStringLiteral("Private Sub %1()").arg(name));
      }
      Block(1, Pick(4, 14));
      Put(1, function ? "Exit Function" : "Exit Sub");
      Label("Error:");
      Put(1, "Resume Next");
      Put(0, function ? "End Function" : "End Sub");
      Put(0, "");
    }
    return out_;
  }

 private:
  int Pick(int low, int high) { return int(random_.bounded(low, high + 1)); }
  bool Chance(int percent) { return int(random_.bounded(100)) < percent; }

  QString Scrambled() {
    static const char* const leads[] = {"", " ", "  ", "\t", "    ", "\t "};
    return QString::fromLatin1(leads[random_.bounded(int(std::size(leads)))]);
  }

  void Put(int d, const QString& text) {
    if (text.isEmpty()) {
      // An empty line, or one of blanks: either way it gets its block's indent.
      out_.lines << (Chance(50) ? QString() : QStringLiteral("   "));
      out_.indented << QString(d, u'\t');
      return;
    }
    last_lead_ = Scrambled();
    out_.lines << last_lead_ + text;
    out_.indented << QString(d, u'\t') + text;
    last_depth_ = d;
  }
  void Put(int d, const char* text) { Put(d, QString::fromLatin1(text)); }
  // A line that continues the one above keeps its place against it.
  void Continued(const char* text) {
    out_.lines << last_lead_ + QStringLiteral("    ") + QLatin1String(text);
    out_.indented << QString(last_depth_, u'\t') + QStringLiteral("    ") + QLatin1String(text);
  }
  void Label(const char* text) {
    out_.lines << QLatin1String(text);
    out_.indented << QLatin1String(text);
  }
  void Directive(const char* text) {
    out_.lines << QLatin1String(text);
    out_.indented << QLatin1String(text);
  }

  void Simple(int d) {
    static const char* const statements[] = {
        "x = 1",
        "Call Foo(lIndex, sKey:=\"a:b\")",
        "s = \"it's: here\"",
        "Debug.Print \"Total: \"; x; Time$",
        "If bFound Then Exit Sub",
        "If bFound Then: x = 2",
        "If a Then b = 1 Else b = 2",
        "If bFound Then Do: DoEvents: Loop Until bDone",
        "If bFound Then For i = 1 To 3: x = x + i: Next",
        "Do: DoEvents: Loop Until bFound",
        "rs!Name = sText: rs.Update",
        "x = 1 ' it's set",
        "' a note, with \"quotes",
        "Rem an old note",
        "d = #1/31/1999#: Print #1, d",
        "With Me: .Caption = \"x\": End With",
        "Beep",
    };
    const int which = int(random_.bounded(int(std::size(statements)) + 3));
    if (which == int(std::size(statements))) {
      Put(d, "");
    } else if (which == int(std::size(statements)) + 1) {
      Put(d, "x = Array(1, _");
      Continued("2, 3)");
    } else if (which == int(std::size(statements)) + 2) {
      Label("Retry:");
    } else {
      Put(d, statements[which]);
    }
  }

  void Block(int d, int budget) {
    for (int i = 0; i < budget; ++i) {
      const int roll = d < 4 ? Pick(0, 9) : 0;
      switch (roll) {
        case 1:
          if (Chance(30)) {
            Put(d, "If a _");
            Continued("And b Then");
          } else {
            Put(d, Chance(50) ? "If a Then" : "If a Then ' block");
          }
          Block(d + 1, Pick(1, 3));
          if (Chance(40)) {
            Put(d, "ElseIf c Then");
            Block(d + 1, Pick(1, 2));
          }
          if (Chance(40)) {
            Put(d, Chance(30) ? "Else:" : "Else");
            Block(d + 1, Pick(1, 2));
          }
          Put(d, "End If");
          break;
        case 2:
          Put(d, "Select Case x");
          for (int c = 0, cases = Pick(1, 3); c < cases; ++c) {
            if (Chance(30)) {
              Put(d, QStringLiteral("Case %1: y = %1").arg(c));
            } else {
              Put(d, QStringLiteral("Case %1").arg(c));
              Block(d + 1, Pick(1, 2));
            }
          }
          Put(d, "End Select");
          break;
        case 3:
          Put(d, Chance(50) ? "Do While x < 3" : "Do");
          Block(d + 1, Pick(1, 3));
          Put(d, Chance(50) ? "Loop" : "Loop Until x > 5");
          break;
        case 4:
          Put(d, "For i = 1 To 10");
          Block(d + 1, Pick(1, 3));
          Put(d, "Next i");
          break;
        case 5:
          Put(d, "With rs");
          Block(d + 1, Pick(1, 2));
          Put(d, "End With");
          break;
        case 6:
          Put(d, "While x < 3");
          Block(d + 1, 1);
          Put(d, "Wend");
          break;
        default:
          Simple(d);
      }
    }
  }

  QRandomGenerator random_;
  Generated out_;
  QString last_lead_;
  int last_depth_ = 0;
};

/// Each statement as its tokens, kind and text, with a line number in front left out when asked.
QStringList Tokens(const QStringList& lines, bool drop_numbers, bool drop_comments) {
  QStringList out;
  for (const vb::Statement& statement : vb::LogicalStatements(lines)) {
    QStringList tokens;
    for (std::size_t t = 0; t < statement.tokens.size(); ++t) {
      const vb::Token& token = statement.tokens[t];
      if (drop_numbers && t == 0 && token.kind == vb::TokenKind::LineNumber) continue;
      if (drop_comments && token.kind == vb::TokenKind::Comment) continue;
      tokens << QString::number(int(token.kind)) + u'|' + token.Text(statement.text).toString();
    }
    if (!tokens.isEmpty()) out << tokens.join(u' ');
  }
  return out;
}

QStringList Apply(const QStringList& lines, codetools::Rewrite (*transform)(const ModuleRange&)) {
  const vb::ModuleOutline outline = vb::Outline(lines);
  return transform(ModuleRange::Whole(lines, outline)).lines;
}

TEST(TransformProperties, CodeThatCompiledStillCompilesAfterEveryTransform) {
  for (quint32 seed = 1; seed <= 300; ++seed) {
    const Generated module = ModuleGenerator(seed).Module();
    const QStringList& lines = module.lines;
    const vb::ModuleOutline outline = vb::Outline(lines);
    const ModuleRange whole = ModuleRange::Whole(lines, outline);
    const QStringList statements = Tokens(lines, false, false);
    SCOPED_TRACE(seed);

    const QStringList indented = codetools::IndentLines(whole, {QStringLiteral("\t")}).lines;
    ASSERT_EQ(indented, module.indented);
    EXPECT_EQ(Apply(indented, [](const ModuleRange& r) { return codetools::IndentLines(r, {QStringLiteral("\t")}); }),
              indented);

    const QStringList numbered = codetools::NumberLines(whole, {10, false}).lines;
    EXPECT_EQ(Tokens(numbered, true, false), statements);
    EXPECT_EQ(Apply(numbered, codetools::RemoveLineNumbers), lines);

    const QStringList bare = Apply(lines, codetools::RemoveComments);
    EXPECT_EQ(Tokens(bare, false, true), Tokens(lines, false, true));
    for (const vb::Statement& statement : vb::LogicalStatements(bare)) {
      for (const vb::Token& token : statement.tokens) {
        if (token.kind == vb::TokenKind::Comment) {
          EXPECT_TRUE(token.Text(statement.text).startsWith(u"Rem"));
        }
      }
    }

    const QStringList tight = Apply(lines, codetools::RemoveBlankLines);
    EXPECT_EQ(Tokens(tight, false, false), statements);
    EXPECT_EQ(Apply(tight, codetools::RemoveBlankLines), tight);
  }
}

}  // namespace
