// The rules that are values to values: lines of a document, wrapping, counting with the lexer, ratios, the menus
// report's fill.

#include <gtest/gtest.h>

#include <QLocale>

#include "printing/document.h"
#include "printing/line_counts.h"
#include "printing/menus_report.h"
#include "printing/paper.h"

namespace {

using printing::Document;
using printing::TextRole;

TEST(Document, EveryLineBreakStartsALineAndABreakAtTheEndLeavesAnEmptyOne) {
  Document document;
  document.Add(QStringLiteral("a\r\nb\rc\nd\n"), TextRole::Code, true);
  document.PageBreak();
  document.Add(QStringLiteral("e"));
  ASSERT_EQ(document.Lines().size(), 6u);
  EXPECT_EQ(document.PlainText(), QStringLiteral("a\nb\nc\nd\n\ne"));
  EXPECT_TRUE(document.Lines()[0].bold);
  EXPECT_EQ(document.Lines()[3].role, TextRole::Code);
  EXPECT_FALSE(document.Lines()[4].page_break);
  EXPECT_TRUE(document.Lines()[5].page_break);
  EXPECT_FALSE(document.Lines()[5].bold);
}

TEST(WrapLine, PiecesFitKeepEveryCharacterAndCarryTheIndent) {
  // One unit a character, so that widths are counts.
  const auto measure = [](QStringView text) { return double(text.size()); };
  struct Case {
    QString line;
    double width;
    std::vector<QString> pieces;
  };
  const Case cases[] = {
      {"short", 10, {"short"}},
      {"", 10, {""}},
      {"one two three four", 16, {"one two three", "    four"}},
      {"\tIf a Then b = c + d", 16, {"\tIf a Then b = c", "\t    + d"}},
      {"abcdefghijklmnopqrstuvwxyz", 10, {"abcdefghij", "klmnopqrst", "uvwxyz"}},
  };
  for (const Case& c : cases) {
    const std::vector<QString> pieces = printing::WrapLine(c.line, c.width, measure);
    EXPECT_EQ(pieces, c.pieces) << c.line.toStdString();
    QString joined;
    for (const QString& piece : pieces) {
      EXPECT_LE(piece.size(), c.width) << piece.toStdString();
      joined += piece.trimmed();
    }
    EXPECT_EQ(joined.remove(u' ').remove(u'\t'), QString(c.line).remove(u' ').remove(u'\t'));
  }
}

TEST(CountCommentLines, TheLexerDecidesAndTheFirstLineCounts) {
  struct Case {
    QStringList lines;
    qint64 comments;
  };
  const Case cases[] = {
      {{"' first line"}, 1},
      {{"s = \"it's\""}, 0},
      {{"s = \"it's\" ' but this is one"}, 1},
      {{"Rem old style", "x = 1"}, 1},
      {{"' continued _", "still the comment", "x = 1"}, 2},
      {{"MsgBox \"'\"", "Do", "Loop"}, 0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(printing::CountCommentLines(c.lines), c.comments) << c.lines.join('|').toStdString();
  }
}

TEST(CountModuleLines, ShortStatementsAreCodeAndTheDeclarationsAreLeftOut) {
  const QStringList lines = {"Option Explicit",  "Private x As Long", "",   "Sub A()", "  Do",
                             "  Loop ' forever", "  s = \"'\"",       "  ", "End Sub"};
  const printing::LineCounts counts = printing::CountModuleLines(lines, 2);
  EXPECT_EQ(counts, (printing::LineCounts{4, 1, 2}));
  EXPECT_EQ(printing::CountModuleLines(lines, int(lines.size())), printing::LineCounts{});
}

TEST(CommentRatio, KeepsTheFormulaAndItsShortestText) {
  struct Case {
    qint64 code;
    qint64 comments;
    const char* text;
  };
  const Case cases[] = {{30, 10, "33.33333"},
                        {40, 10, "25"},
                        {1, 5, "500"},
                        {0, 5, "500"},
                        {12, 0, "0"},
                        {0, 0, "0"},
                        {3'000'000'000LL, 1'500'000'000LL, "50"}};
  QLocale::setDefault(QLocale::c());
  for (const Case& c : cases) {
    EXPECT_EQ(printing::RatioText(printing::CommentRatio(c.code, c.comments)), QString::fromLatin1(c.text))
        << c.code << "/" << c.comments;
  }
}

TEST(MenusReport, FillsTextToFortyFiveColumnsAndNamesTypes) {
  EXPECT_EQ(printing::PadMenuCaption(QStringLiteral("&File")), QString(40, u' ') + u'\t');
  EXPECT_EQ(printing::PadMenuCaption(QString(44, u'x')), QStringLiteral(" \t"));
  EXPECT_EQ(printing::PadMenuCaption(QString(50, u'x')), QStringLiteral(" \t"));
  EXPECT_EQ(printing::ControlTypeName(10), QStringLiteral("Popup"));
  EXPECT_EQ(printing::ControlTypeName(20), QStringLiteral("GraphicCombo"));
  EXPECT_EQ(printing::ControlTypeName(21), QString());
  EXPECT_EQ(printing::ControlTypeName(-1), QString());
}

}  // namespace
