#include "host/vb_highlighter.h"

#include <QGuiApplication>
#include <QPalette>
#include <algorithm>
#include <array>

#include "platform/vb/lexer.h"

namespace host {

namespace {

// Sorted, lower case: the words of statements and declarations, beside those the lexer already reserves.
constexpr std::array<std::u16string_view, 60> kKeywords = {
    u"alias",      u"and",  u"as",      u"attribute", u"boolean", u"byref",      u"byte",  u"byval",
    u"call",       u"case", u"const",   u"currency",  u"date",    u"declare",    u"dim",   u"do",
    u"double",     u"each", u"else",    u"elseif",    u"end",     u"enum",       u"event", u"exit",
    u"false",      u"for",  u"friend",  u"function",  u"get",     u"gosub",      u"goto",  u"if",
    u"implements", u"in",   u"integer", u"is",        u"let",     u"lib",        u"long",  u"loop",
    u"me",         u"new",  u"next",    u"not",       u"nothing", u"object",     u"on",    u"option",
    u"optional",   u"or",   u"private", u"property",  u"public",  u"raiseevent", u"redim", u"resume",
    u"select",     u"set",  u"single",  u"static",
};
constexpr std::array<std::u16string_view, 16> kMoreKeywords = {
    u"step",    u"string", u"sub",   u"then", u"to",         u"true", u"type",     u"until",
    u"variant", u"wend",   u"while", u"with", u"withevents", u"xor",  u"explicit", u"error",
};

bool InList(const auto& list, std::u16string_view word) {
  return std::find(list.begin(), list.end(), word) != list.end();
}

}  // namespace

bool VbHighlighter::IsKeyword(QStringView word) {
  if (word.size() > 12) return false;
  const QString lower = word.toString().toLower();
  const std::u16string_view view(reinterpret_cast<const char16_t*>(lower.utf16()), std::size_t(lower.size()));
  return InList(kKeywords, view) || InList(kMoreKeywords, view) || vb::IsReservedWord(word);
}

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
        if (IsKeyword(token.Name(text))) setFormat(token.start, token.length, keyword_);
        break;
      default:
        break;
    }
  }
  setCurrentBlockState((lexed.next.continued ? 1 : 0) | (lexed.next.in_comment ? 2 : 0) |
                       (lexed.next.after_separator ? 4 : 0));
}

}  // namespace host
