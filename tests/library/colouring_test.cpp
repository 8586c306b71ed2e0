#include <gtest/gtest.h>

#include <QPlainTextEdit>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>

#include "library/panes/code_colouring.h"

namespace library {
namespace {

using C = CodeColour;

/// The line with each coloured stretch marked by its colour's number: "Dim" as a keyword reads "{2:Dim}".
QString Marked(const QString& line, const QStringList& tokens = {}) {
  std::vector<C> colours(std::size_t(line.size()), C::Text);
  for (const ColourSpan& span : ColourLine(line, tokens)) {
    for (int i = span.start; i < span.start + span.length; ++i) colours[std::size_t(i)] = span.colour;
  }
  QString out;
  for (qsizetype i = 0; i < line.size();) {
    const C colour = colours[std::size_t(i)];
    qsizetype end = i;
    while (end < line.size() && colours[std::size_t(end)] == colour) ++end;
    const QString piece = line.mid(i, end - i);
    out += colour == C::Text ? piece : QStringLiteral("{%1:%2}").arg(int(colour)).arg(piece);
    i = end;
  }
  return out;
}

TEST(ColourLine, WordsStringsAndComments) {
  const std::pair<const char*, const char*> cases[] = {
      {"Dim s As String", "{2:Dim} s {2:As} {2:String}"},
      {"x.Name = 1", "x.{2:Name} = 1"},
      {"MyName = 1", "MyName = 1"},
      {"dim s", "dim s"},
      {"y = Year(Now) Xor 1", "y = {3:Year}({3:Now}) {2:Xor} 1"},
      {"s = \"it's If\" ' note", "s = \"it's If\" {4:' note}"},
      {"Rem As it is", "{4:Rem As it is}"},
      {"    If a Then", "    {2:If} a {2:Then}"},
      {"s = Left$(t, 2)", "s = {3:Left}$(t, 2)"},
      {"#If Win32 Then", "{2:#If} Win32 {2:Then}"},
  };
  for (const auto& [line, expected] : cases) {
    EXPECT_EQ(Marked(QString::fromLatin1(line)), QString::fromLatin1(expected)) << line;
  }
}

TEST(ColourLine, SmartVariablesAnywhereButUnderAComment) {
  const QStringList tokens = {QStringLiteral("[%%NAME%%]")};
  EXPECT_EQ(Marked(QStringLiteral("s = \"[%%NAME%%]\" ' by [%%NAME%%]"), tokens),
            QStringLiteral("s = \"{5:[%%NAME%%]}\" {4:' by [%%NAME%%]}"));
}

TEST(ColourLine, AnOddQuoteInACommentStaysOnItsLine) {
  vb::LexState state;
  vb::LexState next;
  ColourLine(u"' it\"s odd", {}, state, &next);
  EXPECT_FALSE(next.in_comment);
  EXPECT_EQ(Marked(QStringLiteral("Dim x")), QStringLiteral("{2:Dim} x"));
  // A comment continued with an underscore carries on to the next line, and only there.
  ColourLine(u"' one _", {}, {}, &next);
  EXPECT_TRUE(next.in_comment);
  const std::vector<ColourSpan> carried = ColourLine(u"Dim two", {}, next);
  ASSERT_FALSE(carried.empty());
  EXPECT_EQ(carried.back(), (ColourSpan{0, 7, C::Comment}));
}

TEST(CodeHighlighter, EnterRecoloursOnlyTheLinesItTouches) {
  QPlainTextEdit editor;
  auto* highlighter = new CodeHighlighter(editor.document());
  highlighter->SetColours({0x0, 0x800000, 0x800080, 0x8000, 0x808000, 0xFF});
  QStringList lines;
  for (int i = 0; i < 10000; ++i) lines << QStringLiteral("Dim v%1 As Long ' n").arg(i);
  editor.setPlainText(lines.join(u'\n'));
  EXPECT_GE(highlighter->TakeLinesColoured(), 10000);
  QTextCursor cursor(editor.document()->findBlockByNumber(5000));
  cursor.movePosition(QTextCursor::EndOfBlock);
  editor.setTextCursor(cursor);
  editor.textCursor().insertText(QStringLiteral("\n"));
  // The line that Enter ends and the new one.
  EXPECT_LE(highlighter->TakeLinesColoured(), 2);
  const QTextBlock block = editor.document()->findBlockByNumber(7000);
  const QList<QTextLayout::FormatRange> formats = block.layout()->formats();
  ASSERT_FALSE(formats.isEmpty());
  bool keyword = false;
  for (const QTextLayout::FormatRange& range : formats) {
    if (range.start == 0 && range.length == 3) keyword = range.format.foreground().color() == QColor(0, 0, 0x80);
  }
  EXPECT_TRUE(keyword);
}

}  // namespace
}  // namespace library
