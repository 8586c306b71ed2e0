#include "codetools/line_transforms.h"

#include <gtest/gtest.h>

#include <QRegularExpression>

#include "codetools/formatter.h"
#include "module_fixture.h"
#include "platform/controls/prompts.h"

namespace {

using codetools::ModuleRange;

QStringList Lines(std::initializer_list<const char*> lines) {
  QStringList out;
  for (const char* line : lines) out << QString::fromUtf8(line);
  return out;
}

QStringList Whole(const QStringList& lines, codetools::Rewrite (*transform)(const ModuleRange&)) {
  const vb::ModuleOutline outline = vb::Outline(lines);
  return transform(ModuleRange::Whole(lines, outline)).lines;
}

QStringList Number(const QStringList& lines, codetools::NumberingOptions options = {}) {
  const vb::ModuleOutline outline = vb::Outline(lines);
  return codetools::NumberLines(ModuleRange::Whole(lines, outline), options).lines;
}

QStringList Indent(const QStringList& lines) {
  const vb::ModuleOutline outline = vb::Outline(lines);
  return codetools::IndentLines(ModuleRange::Whole(lines, outline), {QStringLiteral("    ")}).lines;
}

TEST(RemoveBlankLines, KeepsShortLinesTwoTabsAndTheBlankThatEndsAContinuation) {
  const QStringList lines = Lines({"Sub A()", "", "   ", "\t", " \t ", "\t\t", "x", "    y = 1 + _", "", "End Sub"});
  EXPECT_EQ(Whole(lines, codetools::RemoveBlankLines), Lines({"Sub A()", "\t\t", "x", "    y = 1 + _", "", "End Sub"}));
}

TEST(RemoveComments, CutsApostropheCommentsAndKeepsEverythingElse) {
  const QStringList lines = Lines({
      "' top",                // a comment line stays as an empty line
      "",                     // a line that was blank goes
      "   ",                  // so does one of blanks
      "\t\t",                 // tabs count as text, as in Remove Blanks
      "s = \"it's\" ' name",  // the apostrophe in the string is no comment; the blank before the comment stays
      "x = 1: Rem old",       // a Rem statement stays
      "Rem it's kept _",      // and so does a continued one, whole
      "  still Rem",
      "y = 2 ' note _",  // a continued apostrophe comment goes whole
      "      more note",
      "x ' call x",   // a statement of one letter is still a statement
      ": ' nothing",  // a colon alone holds none
      "z = a + _",    // the blank that ends a continuation stays
      "",
      "'***** BEGIN Orvane Plexwork+ Encryption *****",
      "'cipher",
      "  '***** END Orvane Plexwork+ Encryption *****",
      "z = 3",
  });
  EXPECT_EQ(Whole(lines, codetools::RemoveComments),
            Lines({"", "\t\t", "s = \"it's\" ", "x = 1: Rem old", "Rem it's kept _", "  still Rem", "y = 2 ", "", "x ",
                   "z = a + _", "", "'***** BEGIN Orvane Plexwork+ Encryption *****", "'cipher",
                   "  '***** END Orvane Plexwork+ Encryption *****", "z = 3"}));
}

TEST(NumberLines, NumbersOnlyWhereItCompiles) {
  const QStringList lines = Lines({
      "Private m As Long",          // 0: outside a procedure
      "Sub A(ByVal x As Long, _",   // 1: header
      "      ByVal y As Long)",     // 2: continued header
      "    Dim s As String",        // 3: Dim lines are numbered
      "    Const K = 1",            // 4
      "    Select Case x",          // 5
      "        ' note",             // 6
      "        Case 1",             // 7: the first Case may not carry one
      "            s = \"a\" & _",  // 8
      "                \"b\"",      // 9: continued
      "        Case 2",             // 10
      "    End Select",             // 11
      "#If DEBUG Then",             // 12
      "Error:",                     // 13: a label named like a keyword is a label
      "70   x = 2",                 // 14: numbered already
      "    x = 3",                  // 15: 150
      "    x = 4",                  // 16: 160
      "End Sub",                    // 17
  });
  const QStringList numbered = Number(lines, {10, false});
  const QStringList expected =
      Lines({"Private m As Long", "Sub A(ByVal x As Long, _", "      ByVal y As Long)", "30       Dim s As String",
             "    Const K = 1", "50       Select Case x", "        ' note", "        Case 1",
             "80               s = \"a\" & _", "                \"b\"", "100          Case 2", "110      End Select",
             "#If DEBUG Then", "Error:", "70   x = 2", "150      x = 3", "160      x = 4", "End Sub"});
  EXPECT_EQ(numbered, expected);
}

TEST(NumberLines, NeverRepeatsANumberAndPadsLongOnes) {
  const QStringList lines = Lines({"Sub A()", "10   x = 1", "    x = 2", "    x = 3", "End Sub"});
  // Index times ten would give 10 again on line 2: that one stays unnumbered.
  EXPECT_EQ(Number(lines, {10, false}),
            Lines({"Sub A()", "10   x = 1", "20       x = 2", "30       x = 3", "End Sub"}));
  // A string or comment that mentions Enum or Type opens no block.
  const QStringList words = Lines({"Sub A()", "s = \"Public Enum X\" ' Private Type T", "x = 2", "End Sub"});
  EXPECT_EQ(Number(words, {10, false}),
            Lines({"Sub A()", "10   s = \"Public Enum X\" ' Private Type T", "20   x = 2", "End Sub"}));
  const QStringList big = Lines({"Sub A()", "x = 1", "End Sub"});
  EXPECT_EQ(Number(big, {12345, false}), Lines({"Sub A()", "12345 x = 1", "End Sub"}));
}

TEST(RemoveLineNumbers, KeepsJumpTargetsAndContinuedLines) {
  const QStringList lines = Lines({
      "Sub A()",
      "10   On Error GoTo 100",
      "20   x = Array(1, _",
      "30   2)",
      "40 If x Then 60",
      "50   On y GoTo 60, 70",
      "60   x = 1",
      "70   Resume 80",
      "80   GoSub 90",
      "90   x = 12345",
      "100  Exit Sub",
      "110  If Erl = 130 Then x = 3",
      "130  x = 4",
      "12345 x = 2",
      "End Sub",
  });
  EXPECT_EQ(Whole(lines, codetools::RemoveLineNumbers),
            Lines({"Sub A()", "On Error GoTo 100", "x = Array(1, _", "30   2)", "If x Then 60", "On y GoTo 60, 70",
                   "60   x = 1", "70   Resume 80", "80   GoSub 90", "90   x = 12345", "100  Exit Sub",
                   "If Erl = 130 Then x = 3", "130  x = 4", "x = 2", "End Sub"}));
}

TEST(IndentLines, IndentsByBlocksAndASecondRunChangesNothing) {
  const QStringList lines = Lines({
      "Private Type Cell",
      "sub As String",
      "End Type",
      "Sub A()",
      "If a _",
      "   And b Then",
      "x = 1",
      "ElseIf c Then ' note",
      "\t\tx = 2",
      "Else",
      "If d Then x = 3 Else x = 4",
      "End If ' done",
      "Select Case x",
      "Case 1: y = 1",
      "End Select",
      "Do",
      "LoopCount = 1",
      "Loop",
      "For i = 1 To 2",
      "For j = 1 To 2",
      "Next j, i",
      "Do: Poll: Loop",
      "If a Then Do: Poll: Loop Until b",  // a whole loop after Then closes nothing around it
      "",                                  // an empty line gets its block's indent
      "Error:",
      "Retry:",
      "10 x = 1",
      "With Me",
      "End With",
      "End Sub",
      "#If A Then",
      "Private Sub B(x As Long)",
      "#Else",
      "Private Sub B(x As Integer)",
      "#End If",
      "y = 1",
      "End Sub",
  });
  const QStringList once = Indent(lines);
  EXPECT_EQ(once, Lines({
                      "Private Type Cell",
                      "    sub As String",
                      "End Type",
                      "Sub A()",
                      "    If a _",
                      "       And b Then",
                      "        x = 1",
                      "    ElseIf c Then ' note",
                      "        x = 2",
                      "    Else",
                      "        If d Then x = 3 Else x = 4",
                      "    End If ' done",
                      "    Select Case x",
                      "    Case 1: y = 1",
                      "    End Select",
                      "    Do",
                      "        LoopCount = 1",
                      "    Loop",
                      "    For i = 1 To 2",
                      "        For j = 1 To 2",
                      "    Next j, i",
                      "    Do: Poll: Loop",
                      "    If a Then Do: Poll: Loop Until b",
                      "    ",
                      "Error:",
                      "Retry:",
                      "10 x = 1",
                      "    With Me",
                      "    End With",
                      "End Sub",
                      "#If A Then",
                      "Private Sub B(x As Long)",
                      "#Else",
                      "Private Sub B(x As Integer)",
                      "#End If",
                      "    y = 1",
                      "End Sub",
                  }));
  EXPECT_EQ(Indent(once), once);
}

// Only an If whose Then ends its statement, a comment aside, opens a block; a colon after Then keeps the rest of the
// line to the If, even when nothing but a comment follows it.
TEST(IndentLines, OpensABlockOnlyBelowAnIfWhoseThenEndsTheStatement) {
  struct Case {
    const char* if_line;
    bool block;
  };
  const Case cases[] = {
      {"If x Then", true},
      {"If x Then ' note", true},
      {"If x _\n    Then", true},
      {"10 If x Then", true},
      {"If x Then: ' note", false},
      {"If x Then:", false},
      {"If x Then y = 1", false},
      {"If x Then y = 1 ' note", false},
      {"If x Then y = 1: Do", false},
      {"If x Then y = 1 Else z = 2", false},
      {"y = 1: If x Then", true},
  };
  for (const auto& [if_line, block] : cases) {
    SCOPED_TRACE(if_line);
    const QStringList if_lines = QString::fromUtf8(if_line).split(u'\n');
    const QStringList lines = QStringList{QStringLiteral("Sub A()")} + if_lines +
                              QStringList{QStringLiteral("x = 1"), QStringLiteral("End Sub")};
    const QStringList indented = Indent(lines);
    ASSERT_EQ(indented.size(), lines.size());
    EXPECT_EQ(indented[indented.size() - 2], block ? QStringLiteral("        x = 1") : QStringLiteral("    x = 1"));
    EXPECT_EQ(indented.back(), QStringLiteral("End Sub"));
  }
}

// Every transform on a module with the oddities of real projects keeps its statements and attributes, and the
// round trips give back the file's bytes.
class OdditiesTest : public ::testing::Test {
 protected:
  OdditiesTest() : component_(fixture_.AddFile(QStringLiteral("codetools/Oddities.bas"))) {
    original_ = test::ReadFile(component_.FileName());
  }
  codetools::FormatResult Run(codetools::FormatOperation operation) {
    prompts_.Queue(QStringLiteral("Yes"));
    codetools::FormatTarget target;
    target.scope = codetools::FormatScope::Component;
    target.module = component_.GetCodeModule();
    return codetools::RunFormat(target, codetools::TransformRun(operation, {{10, false}, {QStringLiteral("\t")}}),
                                prompts_);
  }
  QStringList Code() const { return component_.GetCodeModule()->AllLines(); }

  test::ModuleFixture fixture_;
  ide::Component& component_;
  controls::ScriptedPrompts prompts_;
  QByteArray original_;
};

TEST_F(OdditiesTest, TransformsKeepStatementsAndAttributes) {
  const QStringList before = Code();
  const QStringList statements = test::StatementsOf(before);
  const QStringList attributes = component_.GetCodeModule()->AttributesOf(QStringLiteral("Total"));
  for (const auto operation : {codetools::FormatOperation::RemoveBlanks, codetools::FormatOperation::AutoIndent}) {
    Run(operation);
    EXPECT_EQ(test::StatementsOf(Code()), statements) << int(operation);
  }
  Run(codetools::FormatOperation::RemoveComments);
  EXPECT_EQ(test::StatementsOf(Code(), false), test::StatementsOf(before, false));
  EXPECT_EQ(component_.GetCodeModule()->AttributesOf(QStringLiteral("Total")), attributes);
  const QByteArray saved = component_.Serialize();
  EXPECT_TRUE(
      saved.contains("Public Function Total(ByVal a As Long, _\r\n                      ByVal b As Long) As Long\r\n"
                     "Attribute Total.VB_Description"));
  EXPECT_TRUE(saved.contains("Private Sub Stub(): End Sub\r\nPublic Property Get Caption"));
}

TEST_F(OdditiesTest, NumberingThenRemovingGivesBackTheBytes) {
  const codetools::FormatResult numbered = Run(codetools::FormatOperation::InsertLineNumbers);
  ASSERT_EQ(numbered.modules_changed, 1);
  EXPECT_NE(component_.Serialize(), original_);
  const QStringList dims = Code().filter(QStringLiteral("Dim s As String"));
  ASSERT_EQ(dims.size(), 1);
  EXPECT_TRUE(dims.front().front().isDigit()) << dims.front().toStdString();
  Run(codetools::FormatOperation::RemoveLineNumbers);
  EXPECT_EQ(component_.Serialize(), original_);
}

TEST_F(OdditiesTest, IndentingTwiceIsIndentingOnce) {
  Run(codetools::FormatOperation::AutoIndent);
  const QStringList once = Code();
  const codetools::FormatResult again = Run(codetools::FormatOperation::AutoIndent);
  EXPECT_EQ(again.modules_changed, 0);
  EXPECT_EQ(Code(), once);
}

}  // namespace

namespace {

// Damaged and spliced variants of the fixture: whatever the code, the transforms keep its statements, indenting twice
// is indenting once, and numbering then removing gives back code that had no numbers of its own.
TEST(LineTransforms, HoldOnMutatedCode) {
  const QByteArray original = test::ReadFile(test::FixturePath(QStringLiteral("codetools/Oddities.bas")));
  int checked = 0;
  for (const QByteArray& bytes : test::Mutations(original, 1234, 150)) {
    QStringList lines = QString::fromLatin1(bytes).split(QRegularExpression(QStringLiteral("\r\n|\r|\n")));
    lines.removeIf([](const QString& line) { return line.startsWith(QStringLiteral("Attribute ")); });
    const vb::ModuleOutline outline = vb::Outline(lines);
    const ModuleRange range = ModuleRange::Whole(lines, outline);
    const QStringList statements = test::StatementsOf(lines);
    const QStringList indented = codetools::IndentLines(range, {QStringLiteral("\t")}).lines;
    EXPECT_EQ(test::StatementsOf(indented), statements);
    EXPECT_EQ(Indent(Indent(lines)), Indent(lines));
    EXPECT_EQ(test::StatementsOf(codetools::RemoveBlankLines(range).lines), statements);
    const bool has_numbers = std::any_of(lines.begin(), lines.end(), [](const QString& line) {
      const auto tokens = vb::Tokenize(line).tokens;
      return !tokens.empty() && tokens.front().kind == vb::TokenKind::LineNumber;
    });
    if (has_numbers) continue;
    const QStringList numbered = Number(lines);
    const vb::ModuleOutline numbered_outline = vb::Outline(numbered);
    EXPECT_EQ(codetools::RemoveLineNumbers(ModuleRange::Whole(numbered, numbered_outline)).lines, lines);
    ++checked;
  }
  EXPECT_GT(checked, 50);
}

}  // namespace
