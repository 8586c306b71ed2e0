#pragma once
/// Colours Visual Basic code line by line for the library's editor: keywords, reserved words (the built-in
/// functions), comments and smart-variable tokens, found through the one lexer, so that a quote or a keyword inside
/// a string or comment never colours anything beyond its own line. The highlighter recolours only the lines that
/// changed, and the lines after them only while the state that a line hands on changes.

#include <QStringList>
#include <QSyntaxHighlighter>
#include <QTextCharFormat>
#include <array>
#include <vector>

#include "platform/vb/lexer.h"

namespace library {

/// The editor's colours, numbered as the settings number them.
enum class CodeColour : int {
  Text = 1,
  Keyword = 2,
  ReservedWord = 3,
  Comment = 4,
  SmartVariable = 5,
  SearchHighlight = 6,
};

struct ColourSpan {
  int start = 0;
  int length = 0;
  CodeColour colour = CodeColour::Text;
  friend bool operator==(const ColourSpan&, const ColourSpan&) = default;
};

/// The coloured stretches of one line, in the order they are painted: a later span paints over an earlier one.
/// `state` is what the line above handed on; `next`, when given, receives what this line hands on.
std::vector<ColourSpan> ColourLine(QStringView line, const QStringList& variable_tokens, vb::LexState state = {},
                                   vb::LexState* next = nullptr);

class CodeHighlighter : public QSyntaxHighlighter {
  Q_OBJECT
 public:
  explicit CodeHighlighter(QTextDocument* document);
  /// The six colours as stored, 1 to 6.
  void SetColours(const std::array<qint64, 6>& colours);
  /// The tokens of the smart variables; the whole text is coloured again.
  void SetVariableTokens(const QStringList& tokens);
  /// How many lines were coloured since the last call; tells what an edit cost.
  int TakeLinesColoured();

 protected:
  void highlightBlock(const QString& text) override;

 private:
  /// One format a colour, made when the colours are set: every coloured stretch of every line shares it, rather
  /// than each carrying a copy of its own.
  std::array<QTextCharFormat, 6> formats_;
  QStringList tokens_;
  int lines_coloured_ = 0;
};

}  // namespace library
