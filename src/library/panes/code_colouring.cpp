#include "library/panes/code_colouring.h"

#include <QColor>

#include "platform/controls/colour_palette.h"
#include "platform/vb/keywords.h"

namespace library {
namespace {

// A word is coloured only where it stands alone: these may stand before it and after it.
bool MayPrecede(QChar c) { return c == u' ' || c == u'(' || c == u'.' || c == u'\t'; }
bool MayFollow(QChar c) { return c == u' ' || c == u',' || c == u'(' || c == u')' || c == u'$'; }

}  // namespace

std::vector<ColourSpan> ColourLine(QStringView line, const QStringList& variable_tokens, vb::LexState state,
                                   vb::LexState* next) {
  const vb::LexedLine lexed = vb::Tokenize(line, state);
  if (next != nullptr) *next = lexed.next;
  std::vector<ColourSpan> spans;
  std::vector<ColourSpan> comments;
  for (const vb::Token& token : lexed.tokens) {
    if (token.kind == vb::TokenKind::Comment) {
      comments.push_back({token.start, token.length, CodeColour::Comment});
      continue;
    }
    if (token.kind != vb::TokenKind::Identifier && token.kind != vb::TokenKind::Directive) continue;
    const bool before_ok = token.start == 0 || MayPrecede(line[token.start - 1]);
    const bool after_ok = token.End() >= line.size() || MayFollow(line[token.End()]);
    if (!before_ok || !after_ok) continue;
    if (token.kind == vb::TokenKind::Directive) {
      spans.push_back({token.start, token.length, CodeColour::Keyword});
      continue;
    }
    switch (vb::EditorWordOf(token.Text(line).toString())) {
      case vb::EditorWord::Keyword:
        spans.push_back({token.start, token.length, CodeColour::Keyword});
        break;
      case vb::EditorWord::BuiltIn:
        spans.push_back({token.start, token.length, CodeColour::ReservedWord});
        break;
      case vb::EditorWord::None:
        // `Left$`: the built-in function is coloured without its suffix.
        if (token.suffix != 0 && vb::EditorWordOf(token.Name(line).toString()) == vb::EditorWord::BuiltIn) {
          spans.push_back({token.start, int(token.Name(line).size()), CodeColour::ReservedWord});
        }
        break;
    }
  }
  for (const QString& token : variable_tokens) {
    if (token.isEmpty()) continue;
    for (qsizetype at = line.indexOf(token); at >= 0; at = line.indexOf(token, at + token.size())) {
      spans.push_back({int(at), int(token.size()), CodeColour::SmartVariable});
    }
  }
  spans.insert(spans.end(), comments.begin(), comments.end());
  return spans;
}

CodeHighlighter::CodeHighlighter(QTextDocument* document) : QSyntaxHighlighter(document) {
  QTextCharFormat black;
  black.setForeground(QColor(Qt::black));
  formats_.fill(black);
}

void CodeHighlighter::SetColours(const std::array<qint64, 6>& colours) {
  for (std::size_t i = 0; i < colours.size(); ++i) {
    QTextCharFormat format;
    format.setForeground(controls::ColourOfValue(colours[i]));
    formats_[i] = format;
  }
  rehighlight();
}

void CodeHighlighter::SetVariableTokens(const QStringList& tokens) {
  if (tokens == tokens_) return;
  tokens_ = tokens;
  rehighlight();
}

int CodeHighlighter::TakeLinesColoured() { return std::exchange(lines_coloured_, 0); }

void CodeHighlighter::highlightBlock(const QString& text) {
  ++lines_coloured_;
  // The state a line hands on, packed into the block's number; -1 (no state yet) reads as a fresh start.
  const int previous = previousBlockState();
  vb::LexState state;
  if (previous > 0) {
    state.continued = (previous & 1) != 0;
    state.in_comment = (previous & 2) != 0;
    state.after_separator = (previous & 4) != 0;
  }
  vb::LexState next;
  const std::vector<ColourSpan> spans = ColourLine(text, tokens_, state, &next);
  setFormat(0, int(text.size()), formats_[0]);
  for (const ColourSpan& span : spans) setFormat(span.start, span.length, formats_[std::size_t(int(span.colour) - 1)]);
  // A line that hands nothing on keeps the state of a new line, so that Enter does not make Qt colour the line
  // after the new one only because its state went from "none yet" to "nothing".
  const int packed = int(next.continued) | int(next.in_comment) << 1 | int(next.after_separator) << 2;
  setCurrentBlockState(packed == 0 ? -1 : packed);
}

}  // namespace library
