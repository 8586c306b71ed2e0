#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QStringList>
#include <algorithm>
#include <random>

#include "platform/vb/lexer.h"
#include "platform/vb/outline.h"
#include "support/fixtures.h"

namespace {

// A module as real ones look: declarations first (some under #If), then procedures with strings, comments,
// continuations, labels, single-line Ifs, alternative headers and one-line stubs.
QStringList SyntheticModule(int procedures) {
  QStringList lines = {"Option Explicit", "DefLng I-N"};
  for (int i = 0; i < procedures / 3; ++i) {
    lines << QStringLiteral("Private Const LIMIT_%1 As Long = %1 ' limit").arg(i)
          << QStringLiteral("Public m_%1 As String, n_%1(1 To 3) As New Collection").arg(i);
    if (i % 10 == 0) {
      lines << "#If Win64 Then"
            << QStringLiteral("Private Declare PtrSafe Function Api%1 Lib \"user32\" (ByVal h As LongPtr) As LongPtr")
                   .arg(i)
            << "#Else" << QStringLiteral("Private Declare Function Api%1 Lib \"user32\" _").arg(i)
            << "    (ByVal h As Long) As Long"
            << "#End If";
    }
  }
  lines << "";
  for (int i = 0; i < procedures; ++i) {
    lines << "" << QStringLiteral("' Procedure %1 does what it says: it's \"quoted\" here _").arg(i)
          << "  and the comment goes on";
    if (i % 20 == 0) {
      lines << "#If VBA7 Then" << QStringLiteral("Public Function Proc%1(ByVal a As LongPtr, _").arg(i)
            << "    Optional ByVal b As String = \"Sub X()\") As LongPtr"
            << "#Else" << QStringLiteral("Public Function Proc%1(ByVal a As Long, Optional b As String) As Long").arg(i)
            << "#End If";
    } else if (i % 7 == 0) {
      lines << QStringLiteral("Private Sub Stub%1(): End Sub").arg(i);
      continue;
    } else {
      lines << QStringLiteral("Friend Property Get Proc%1() As Variant").arg(i);
    }
    for (int j = 0; j < 6; ++j) {
      lines << QStringLiteral("    s = \"it's ' not a comment: End Sub\" & Format$(#1/31/1999#, \"yyyy\") ' note %1")
                   .arg(j)
            << "    If s = \"\" Then Exit Function Else s = s & \"x\": n = n + 1"
            << "    Call Foo(a:=1, _"
            << "             b:=2)";
    }
    lines << "Retry:"
          << "    Do: DoEvents: Loop Until n > 3"
          << "10  Print #1, s;" << (i % 20 == 0 ? "End Function" : "End Property ' done");
  }
  lines << ""
        << "' the end of the module";
  return lines;
}

// What must hold for any input, however broken.
void ExpectConsistent(const vb::ModuleOutline& outline) {
  const int count = outline.LineCount();
  ASSERT_GE(outline.CountOfDeclarationLines(), 0);
  ASSERT_LE(outline.CountOfDeclarationLines(), count);
  const std::vector<vb::Procedure>& procedures = outline.Procedures();
  for (std::size_t i = 0; i < procedures.size(); ++i) {
    const vb::Procedure& p = procedures[i];
    ASSERT_GE(p.start_line, 1);
    ASSERT_LE(p.start_line, p.BodyLine());
    ASSERT_LE(p.BodyLine(), p.header.last);
    ASSERT_LE(p.header.last, p.end_line);
    ASSERT_LE(p.end_line, p.last_line);
    ASSERT_LE(p.last_line, count);
    if (i == 0) {
      ASSERT_EQ(p.start_line, outline.CountOfDeclarationLines() + 1);
    } else {
      ASSERT_GE(p.start_line, procedures[i - 1].start_line);
      ASSERT_LE(p.start_line, procedures[i - 1].end_line + 1);
    }
    const vb::Procedure* found = outline.FindProcedure(p.name, p.kind);
    ASSERT_NE(found, nullptr);
    ASSERT_EQ(found->name.compare(p.name, Qt::CaseInsensitive), 0);
  }
  if (!procedures.empty()) {
    ASSERT_EQ(procedures.back().last_line, count);
  }
  // Every line after the declarations has an owner, and ProcOfLine agrees with the extents.
  for (int line = 1; line <= count; ++line) {
    const std::optional<int> index = outline.ProcedureIndexOfLine(line);
    if (line <= outline.CountOfDeclarationLines() || procedures.empty()) {
      ASSERT_FALSE(index.has_value()) << line;
      continue;
    }
    ASSERT_TRUE(index.has_value()) << line;
    const vb::Procedure& owner = procedures[std::size_t(*index)];
    ASSERT_GE(line, owner.start_line);
    ASSERT_LE(line, owner.last_line);
  }
  for (const vb::Member& member : outline.Members()) {
    ASSERT_EQ(outline.FindMember(member.name), &member);
    ASSERT_TRUE(vb::FindDeclarationLine(outline, member.name).has_value()) << member.name.toStdString();
  }
}

// Tokens lie inside the statement's text, in order, without overlap; the statements cover every line once.
void ExpectStatementsSane(const QStringList& lines) {
  int next_line = 1;
  for (const vb::Statement& statement : vb::LogicalStatements(lines)) {
    ASSERT_EQ(statement.first_line, next_line);
    ASSERT_LE(statement.first_line, statement.last_line);
    next_line = statement.last_line + 1;
    int end = 0;
    for (const vb::Token& token : statement.tokens) {
      ASSERT_GE(token.start, end) << statement.text.toStdString();
      ASSERT_GE(token.length, 1) << statement.text.toStdString();
      ASSERT_LE(token.End(), statement.text.size()) << statement.text.toStdString();
      ASSERT_NE(token.kind, vb::TokenKind::Continuation);
      end = token.End();
    }
  }
  ASSERT_EQ(next_line, lines.size() + 1);
}

QStringList LinesOf(const QByteArray& bytes) { return QString::fromLatin1(bytes).split(u'\n'); }

TEST(OutlineRobustness, SyntheticModuleIsOutlinedWhole) {
  const QStringList lines = SyntheticModule(60);
  const vb::ModuleOutline outline = vb::Outline(lines);
  ExpectConsistent(outline);
  ASSERT_EQ(outline.Procedures().size(), 60u);
  // Every alternative header pair is one procedure, every continued comment stays a comment.
  for (const vb::Procedure& procedure : outline.Procedures()) {
    if (procedure.name.startsWith(u"Proc") && procedure.type == vb::ProcType::Function) {
      EXPECT_EQ(procedure.alternative_headers.size(), 1u) << procedure.name.toStdString();
    }
  }
  EXPECT_EQ(outline.Members().size(), 60u + 20u * 3 + 2u);  // procedures, constants and variables twice, declares
}

TEST(OutlineRobustness, MutatedModulesNeverBreakTheOutline) {
  const QByteArray source = SyntheticModule(12).join(u'\n').toLatin1();
  for (const QByteArray& mutated : test::Mutations(source, 20240229, 400)) {
    const QStringList lines = LinesOf(mutated);
    ExpectConsistent(vb::Outline(lines));
    ExpectStatementsSane(lines);
    if (HasFatalFailure()) return;
    const std::vector<vb::Line> scanned = vb::ScanLines(lines);
    ASSERT_EQ(scanned.size(), std::size_t(lines.size()));
  }
}

TEST(OutlineRobustness, AbsurdInputEndsInTime) {
  std::mt19937 random(7);
  QByteArray garbage(1 << 20, '\0');
  for (char& byte : garbage) byte = char(random());

  const std::pair<const char*, QStringList> inputs[] = {
      {"100,000 continuations", QStringList(100000, "x = x + _") << "1"},
      {"100,000 continued comment lines", QStringList(100000, "' and so on _")},
      {"100,000 nested #If", QStringList(100000, "#If A Then") << "Sub A()"
                                                               << "#Else"
                                                               << "Sub A()"},
      {"100,000 alternating headers",
       [] {
         QStringList lines;
         for (int i = 0; i < 50000; ++i)
           lines << "#If A Then"
                 << "Sub A()"
                 << "#Else"
                 << "Sub A()"
                 << "#End If";
         return lines;
       }()},
      {"100,000 headers without End", QStringList(100000, "Sub A(")},
      {"100,000 open blocks", QStringList(100000, "Type T")},
      {"a line of 100,000 parentheses", {"Dim x(" + QString(100000, u'(')}},
      {"a line of a million characters", {QString(1000000, u'"') + QString(1000000, u'a') + "Sub _"}},
      {"binary garbage", LinesOf(garbage)},
  };
  for (const auto& [what, lines] : inputs) {
    QElapsedTimer timer;
    timer.start();
    const vb::ModuleOutline outline = vb::Outline(lines);
    const qint64 elapsed = timer.elapsed();
    EXPECT_LT(elapsed, 30000) << what;
    std::printf("%s: %lld ms\n", what, static_cast<long long>(elapsed));
    ExpectConsistent(outline);
    (void)vb::ScanLines(lines);
    (void)vb::SplitStatements(lines.value(0));
    (void)vb::StripComment(lines.value(0));
  }
}

}  // namespace
