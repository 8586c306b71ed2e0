#pragma once
/// A new text for a range of lines that remembers where each of its lines came from, so that writing it keeps the
/// identity of every line that was only changed or moved: its hidden attributes and its bytes on disk stay with it.

#include <QString>
#include <QStringList>
#include <vector>

#include "platform/vb/lexer.h"

namespace ide {
class CodeModule;
}

namespace codetools {

struct Rewrite {
  QStringList lines;
  /// For each line, the index of the line of the range it came from (each used once), or -1 for a new line.
  std::vector<int> sources;

  void Keep(const QString& text, int source) {
    lines << text;
    sources.push_back(source);
  }
  void Add(const QString& text) { Keep(text, -1); }
  /// Whether it is the range as it was.
  bool SameAs(const QStringList& original) const;
};

/// Lines to put in front of a line of a range (0-based; the range's size appends).
struct Insertion {
  int before = 0;
  QStringList lines;
};

/// The range with the insertions made; several at one place keep their order.
Rewrite ApplyInsertions(const QStringList& lines, std::vector<Insertion> insertions);

/// Every line of a module lexed in the context of the lines above it.
struct LexedLines {
  std::vector<vb::LexedLine> lexed;
  std::vector<bool> continues_previous;

  explicit LexedLines(const QStringList& lines);
  /// The first token that is no line number or label; null when there is none.
  const vb::Token* FirstStatementToken(int index) const;
};

/// Writes the rewrite over lines [first, first + count) of the module with one replacement of the part that
/// differs; nothing when nothing differs. Returns the lines that the write made or changed, 1-based in the module as
/// it is afterwards, with what they were (empty for a new line).
struct WrittenLine {
  quint64 id = 0;
  bool inserted = false;
  QString before;
  QString after;
};
std::vector<WrittenLine> WriteRewrite(ide::CodeModule& module, int first, int count, const Rewrite& rewrite);

/// Blanks and tabs at the start of a line.
QString LeadingSpace(const QString& text);

}  // namespace codetools
