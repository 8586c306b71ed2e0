#include "printing/line_counts.h"

#include <QLocale>
#include <algorithm>

#include "platform/ide/code_module.h"
#include "platform/vb/lexer.h"

namespace printing {

namespace {

bool IsBlankText(const QString& text) {
  return std::all_of(text.begin(), text.end(), [](QChar c) { return c == u' ' || c == u'\t' || c.isSpace(); });
}

/// Walks the lines through the lexer and calls back with each line's number (from 0) and whether it holds a comment.
template <typename F>
void ForEachLine(const QStringList& lines, F&& visit) {
  vb::LexState state;
  for (qsizetype i = 0; i < lines.size(); ++i) {
    const vb::LexedLine lexed = vb::Tokenize(lines[i], state);
    const bool comment = std::any_of(lexed.tokens.begin(), lexed.tokens.end(),
                                     [](const vb::Token& token) { return token.kind == vb::TokenKind::Comment; });
    visit(i, comment);
    state = lexed.next;
  }
}

}  // namespace

qint64 CountCommentLines(const QStringList& lines) {
  qint64 count = 0;
  ForEachLine(lines, [&](qsizetype, bool comment) { count += comment ? 1 : 0; });
  return count;
}

qint64 CountCommentLines(const ide::CodeModule* module) { return module ? CountCommentLines(module->AllLines()) : 0; }

LineCounts CountModuleLines(const QStringList& lines, int declaration_lines) {
  LineCounts counts;
  ForEachLine(lines, [&](qsizetype i, bool comment) {
    if (i < declaration_lines) return;
    if (comment) {
      ++counts.comments;
    } else if (IsBlankText(lines[i])) {
      ++counts.blank;
    } else {
      ++counts.code;
    }
  });
  return counts;
}

LineCounts CountModuleLines(const ide::CodeModule* module) {
  if (!module) return {};
  return CountModuleLines(module->AllLines(), module->CountOfDeclarationLines());
}

float CommentRatio(qint64 code_lines, qint64 comment_lines) {
  if (comment_lines == 0) return 0;
  const double code = code_lines == 0 ? 1.0 : double(code_lines);
  return float(100.0 / (code / double(comment_lines)));
}

QString RatioText(float ratio) {
  QLocale locale;
  locale.setNumberOptions(QLocale::OmitGroupSeparator);
  return locale.toString(double(ratio), 'g', 7);
}

}  // namespace printing
