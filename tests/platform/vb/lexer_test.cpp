#include "platform/vb/lexer.h"

#include <gtest/gtest.h>

namespace {

using vb::TokenKind;

char KindLetter(TokenKind kind) {
  switch (kind) {
    case TokenKind::Identifier:
      return 'i';
    case TokenKind::Number:
      return 'n';
    case TokenKind::String:
      return 's';
    case TokenKind::Date:
      return 'd';
    case TokenKind::BracketedName:
      return 'b';
    case TokenKind::Operator:
      return 'o';
    case TokenKind::Separator:
      return ':';
    case TokenKind::Comment:
      return 'c';
    case TokenKind::Directive:
      return '#';
    case TokenKind::Label:
      return 'L';
    case TokenKind::LineNumber:
      return 'N';
    case TokenKind::Continuation:
      return '_';
    case TokenKind::Other:
      return '?';
  }
  return '!';
}

// Tokens as `kind|text` joined by blanks, with the suffix after a slash: `i|Left$/$`.
std::string Describe(const QString& line, vb::LexState state = {}) {
  QString out;
  for (const vb::Token& token : vb::Tokenize(line, state).tokens) {
    if (!out.isEmpty()) out += u' ';
    out += QChar::fromLatin1(KindLetter(token.kind)) + u'|' + token.Text(line);
    if (token.suffix) out += u'/' + QChar(token.suffix);
  }
  return out.toStdString();
}

struct Case {
  const char* line;
  const char* tokens;
};

TEST(Tokenize, TellsApartTheTrickyLines) {
  const Case cases[] = {
      // strings with doubled quotes, apostrophes in strings, unterminated strings
      {R"(s = "it's ""quoted""" ' note)", R"(i|s o|= s|"it's ""quoted""" c|' note)"},
      {R"(s = "no end)", R"(i|s o|= s|"no end)"},
      {R"(s = "'" & x)", R"(i|s o|= s|"'" o|& i|x)"},
      // comments: apostrophe and Rem only where a statement starts; unpaired quotes inside
      {R"(Rem it's "odd)", R"(c|Rem it's "odd)"},
      {"x = 1: Rem tail", "i|x o|= n|1 :|: c|Rem tail"},
      {"Remark = 1", "i|Remark o|= n|1"},
      {"x = Rem", "i|x o|= i|Rem"},
      {"If a Then Rem why", "i|If i|a i|Then c|Rem why"},
      // dates against file numbers
      {"d = #1/31/1999#", "i|d o|= d|#1/31/1999#"},
      {"t = #10:30:00 PM#", "i|t o|= d|#10:30:00 PM#"},
      {"Print #1, #1/1/2000#", "i|Print o|# n|1 o|, d|#1/1/2000#"},
      {"Close #1: Open f For Input As #1", "i|Close o|# n|1 :|: i|Open i|f i|For i|Input i|As o|# n|1"},
      {"Get #f, , rec", "i|Get o|# i|f o|, o|, i|rec"},
      // directives only at a statement start
      {"#If Win64 Then", "#|#If i|Win64 i|Then"},
      {"  #End If", "#|#End i|If"},
      {"#Const DEBUG_MODE = 1", "#|#Const i|DEBUG_MODE o|= n|1"},
      // bracketed names, bang, type suffixes
      {"[Some Name] = rs!Field", "b|[Some Name] o|= i|rs o|! i|Field"},
      {"s$ = Left$(a, 1) & b%", "i|s$/$ o|= i|Left$/$ o|( i|a o|, n|1 o|) o|& i|b%/%"},
      {"x! = y# + z@ + w&", "i|x!/! o|= i|y#/# o|+ i|z@/@ o|+ i|w&/&"},
      {"n = &HFF& + &O17 + 1.5E+3 + 2#", "i|n o|= n|&HFF&/& o|+ n|&O17 o|+ n|1.5E+3 o|+ n|2#/#"},
      {"a = b&c", "i|a o|= i|b o|& i|c"},
      // named arguments are not separators; colons in strings are not either
      {R"(Foo a:=1, b:="x:y")", R"(i|Foo i|a o|:= n|1 o|, i|b o|:= s|"x:y")"},
      {"Case 1: x = 2", "i|Case n|1 :|: i|x o|= n|2"},
      // labels in column 1 and line numbers; a keyword that is a statement by itself is no label, one that needs
      // more is
      {"Retry: x = 1", "L|Retry: i|x o|= n|1"},
      {"Do: Poll: Loop", "i|Do :|: i|Poll :|: i|Loop"},
      {"Else:", "i|Else :|:"},
      {"End: x = 1", "i|End :|: i|x o|= n|1"},
      {"Resume:", "i|Resume :|:"},
      {"Error:", "L|Error:"},
      {"EXIT: Close", "L|EXIT: i|Close"},
      {"Error 5", "i|Error n|5"},
      {"  Indented: x", "i|Indented :|: i|x"},
      {"100 End Sub", "N|100 i|End i|Sub"},
      {"10 Rem numbered", "N|10 c|Rem numbered"},
      {"x = 10", "i|x o|= n|10"},
      // continuations: space and underscore, trailing blanks after it, and underscores that are no continuation
      {"Sub A(x, _", "i|Sub i|A o|( i|x o|, _|_"},
      {"Sub A(x, _   ", "i|Sub i|A o|( i|x o|, _|_"},
      {"x = a_", "i|x o|= i|a_"},
      {R"(x = "a _")", R"(i|x o|= s|"a _")"},
      {"' comment _", "c|' comment  _|_"},
      {"x = 1 ' comment _", "i|x o|= n|1 c|' comment  _|_"},
      // rubbish never stops the lexer
      {"\x01\x02 x \x7f", "i|x ?|\x7f"},
      {"[unclosed", "b|[unclosed"},
      {"#", "o|#"},
  };
  for (const auto& [line, tokens] : cases) EXPECT_EQ(Describe(QString::fromLatin1(line)), tokens) << line;
}

TEST(Tokenize, CarriesContinuedCommentsAndStatementStarts) {
  const vb::LexedLine comment = vb::Tokenize(u"' first _");
  EXPECT_TRUE(comment.next.continued);
  EXPECT_TRUE(comment.next.in_comment);
  // The next line is comment whatever it holds, and may continue again.
  EXPECT_EQ(Describe(R"(Sub Foo() "x" _)", comment.next), R"(c|Sub Foo() "x"  _|_)");
  EXPECT_FALSE(vb::Tokenize(u"Sub Foo()", comment.next).next.continued);

  // A continued line never starts with a label or a line number.
  const vb::LexedLine code = vb::Tokenize(u"x = Foo(1, _");
  EXPECT_TRUE(code.next.continued);
  EXPECT_FALSE(code.next.in_comment);
  EXPECT_EQ(Describe("Bar: 10", code.next), "i|Bar :|: n|10");
  EXPECT_EQ(Describe("Rem", code.next), "i|Rem");
  // After a separator and a continuation, a statement starts on the next line.
  EXPECT_EQ(Describe("Rem x", vb::Tokenize(u"x = 1: _").next), "c|Rem x");
}

TEST(IsReservedWord, KnowsKeywordsInAnyCase) {
  for (const char* word : {"Do", "LOOP", "end", "Else", "WithEvents", "xor"})
    EXPECT_TRUE(vb::IsReservedWord(QString::fromLatin1(word))) << word;
  for (const char* word : {"Retry", "ErrHandler", "x", "", "Dox", "Subs"})
    EXPECT_FALSE(vb::IsReservedWord(QString::fromLatin1(word))) << word;
}

// The workbench colours statement words in any case, the library's editor only as the language writes them, and a
// built-in function is no keyword to either.
TEST(Keywords, EachViewReadsItsPartOfTheOneList) {
  const struct {
    const char* word;
    bool keyword;
    vb::EditorWord editor;
  } cases[] = {
      {"ByVal", true, vb::EditorWord::Keyword}, {"byval", true, vb::EditorWord::None},
      {"Alias", true, vb::EditorWord::Keyword}, {"Attribute", true, vb::EditorWord::None},
      {"Me", true, vb::EditorWord::BuiltIn},    {"Left", false, vb::EditorWord::BuiltIn},
      {"CInt", false, vb::EditorWord::Keyword}, {"Left$", false, vb::EditorWord::None},
      {"Total", false, vb::EditorWord::None},   {"", false, vb::EditorWord::None},
      {"Ende", false, vb::EditorWord::None},    {"\u00c4nd", false, vb::EditorWord::None},
  };
  for (const auto& [word, keyword, editor] : cases) {
    const QString text = QString::fromUtf8(word);
    EXPECT_EQ(vb::IsKeyword(text), keyword) << word;
    EXPECT_EQ(vb::EditorWordOf(text), editor) << word;
  }
}

TEST(StripComment, CutsOnlyOutsideStrings) {
  const std::pair<const char*, const char*> cases[] = {
      {"x = 1 ' one", "x = 1 "},      {R"(s = "it's" ' name)", R"(s = "it's" )"},
      {R"(s = "'")", R"(s = "'")"},   {"Rem all of it", ""},
      {"x = 1: Rem tail", "x = 1: "}, {"' continued _", ""},
      {"no comment", "no comment"},
  };
  for (const auto& [line, expected] : cases)
    EXPECT_EQ(vb::StripComment(QString::fromLatin1(line)), QString::fromLatin1(expected)) << line;
}

TEST(ScanLines, MarksContinuationsCommentsAndStatements) {
  const QStringList lines = {
      "Option Explicit",  // 0: statement 0
      "' a comment _",    // 1: statement 1, continued comment
      "Sub Foo() still",  // 2: comment too
      "",                 // 3: statement 2
      "x = Foo(1, _",     // 4: statement 3
      "        2)",       // 5
      "y = 2 _",          // 6: statement 4, continues into a blank line
      "",                 // 7
      "z = 3",            // 8: statement 5
  };
  const std::vector<vb::Line> scanned = vb::ScanLines(lines);
  ASSERT_EQ(scanned.size(), 9u);
  const int statements[] = {0, 1, 1, 2, 3, 3, 4, 4, 5};
  const bool previous[] = {false, false, true, false, false, true, false, true, false};
  const bool comment[] = {false, true, true, false, false, false, false, false, false};
  const bool blank[] = {false, false, false, true, false, false, false, true, false};
  for (int i = 0; i < 9; ++i) {
    EXPECT_EQ(scanned[i].statement, statements[i]) << i;
    EXPECT_EQ(scanned[i].continues_previous, previous[i]) << i;
    EXPECT_EQ(scanned[i].is_comment_only, comment[i]) << i;
    EXPECT_EQ(scanned[i].IsBlank(), blank[i]) << i;
    EXPECT_EQ(scanned[i].text, lines[i]);
  }
  EXPECT_TRUE(scanned[4].continues_next);
  EXPECT_FALSE(scanned[5].continues_next);
}

TEST(LogicalStatements, JoinsContinuedLinesWithTheirRange) {
  const QStringList lines = {
      "Private Declare Function GetTickCount _",
      "    Lib \"kernel32\" () As Long",
      "' one _",
      "  two",
      "",
      "x = 1: y = 2 _  ",
  };
  const std::vector<vb::Statement> statements = vb::LogicalStatements(lines);
  ASSERT_EQ(statements.size(), 4u);
  EXPECT_EQ(statements[0].text, "Private Declare Function GetTickCount Lib \"kernel32\" () As Long");
  EXPECT_EQ(statements[0].first_line, 1);
  EXPECT_EQ(statements[0].last_line, 2);
  // Token offsets point into the joined text.
  const vb::Token& lib = statements[0].tokens[4];
  EXPECT_EQ(lib.Text(statements[0].text), u"Lib");
  EXPECT_EQ(statements[0].tokens.back().Text(statements[0].text), u"Long");

  EXPECT_EQ(statements[1].text, "' one two");
  ASSERT_EQ(statements[1].tokens.size(), 1u);
  EXPECT_TRUE(statements[1].IsCommentOnly());
  EXPECT_EQ(statements[1].last_line, 4);

  EXPECT_TRUE(statements[2].IsBlank());
  EXPECT_EQ(statements[2].first_line, 5);
  // A continuation on the last line ends the statement there.
  EXPECT_EQ(statements[3].first_line, 6);
  EXPECT_EQ(statements[3].last_line, 6);
}

TEST(SplitStatements, CutsAtSeparatorsOnly) {
  const std::pair<const char*, QStringList> cases[] = {
      {"Case 1: x = 2", {"Case 1", "x = 2"}},
      {"Do: Poll: Loop", {"Do", "Poll", "Loop"}},
      {R"(Foo a:=1, b:="x:y")", {R"(Foo a:=1, b:="x:y")"}},
      {"t = #10:30:00 PM#: u = 1", {"t = #10:30:00 PM#", "u = 1"}},
      {"Retry: x = 1 ' a: b", {"Retry:", "x = 1 ' a: b"}},
      {"Else:", {"Else"}},
      {"Sub Stub(): End Sub", {"Sub Stub()", "End Sub"}},
      {"", {}},
  };
  for (const auto& [line, expected] : cases)
    EXPECT_EQ(vb::SplitStatements(QString::fromLatin1(line)), expected) << line;
}

}  // namespace
