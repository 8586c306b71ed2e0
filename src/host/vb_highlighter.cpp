#include "host/vb_highlighter.h"

#include <QGuiApplication>
#include <QPalette>

#include "platform/vb/keywords.h"
#include "platform/vb/lexer.h"

namespace host {

VbHighlighter::VbHighlighter(QTextDocument* document) : QSyntaxHighlighter(document) {
  // Colours that read on the desktop's light and dark palettes alike.
  const bool dark = QGuiApplication::palette().color(QPalette::Base).lightness() < 128;
  keyword_.setForeground(dark ? QColor(0x6c, 0x9e, 0xf8) : QColor(0x00, 0x00, 0xa0));
  comment_.setForeground(dark ? QColor(0x7f, 0xbf, 0x7f) : QColor(0x00, 0x80, 0x00));
  comment_.setFontItalic(true);
  string_.setForeground(dark ? QColor(0xe0, 0xa0, 0x70) : QColor(0xa3, 0x15, 0x15));
  number_.setForeground(dark ? QColor(0xc0, 0x9a, 0xe0) : QColor(0x80, 0x00, 0x80));
  directive_.setForeground(dark ? QColor(0xb0, 0xb0, 0xb0) : QColor(0x60, 0x60, 0x60));
}

void VbHighlighter::highlightBlock(const QString& text) {
  const int previous = previousBlockState();
  vb::LexState state;
  if (previous > 0) {
    state.continued = previous & 1;
    state.in_comment = previous & 2;
    state.after_separator = previous & 4;
  }
  const vb::LexedLine lexed = vb::Tokenize(text, state);
  for (const vb::Token& token : lexed.tokens) {
    switch (token.kind) {
      case vb::TokenKind::Comment:
        setFormat(token.start, token.length, comment_);
        break;
      case vb::TokenKind::String:
      case vb::TokenKind::Date:
        setFormat(token.start, token.length, string_);
        break;
      case vb::TokenKind::Number:
        setFormat(token.start, token.length, number_);
        break;
      case vb::TokenKind::Directive:
        setFormat(token.start, token.length, directive_);
        break;
      case vb::TokenKind::Identifier:
        if (vb::IsKeyword(token.Name(text))) setFormat(token.start, token.length, keyword_);
        break;
      default:
        break;
    }
  }
  setCurrentBlockState((lexed.next.continued ? 1 : 0) | (lexed.next.in_comment ? 2 : 0) |
                       (lexed.next.after_separator ? 4 : 0));
}

}  // namespace host
