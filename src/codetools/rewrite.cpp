#include "codetools/rewrite.h"

#include <algorithm>

#include "platform/ide/code_module.h"

namespace codetools {

bool Rewrite::SameAs(const QStringList& original) const {
  if (lines.size() != original.size()) return false;
  for (qsizetype i = 0; i < lines.size(); ++i) {
    if (sources[std::size_t(i)] != int(i) || lines[i] != original[i]) return false;
  }
  return true;
}

Rewrite ApplyInsertions(const QStringList& lines, std::vector<Insertion> insertions) {
  std::stable_sort(insertions.begin(), insertions.end(),
                   [](const Insertion& a, const Insertion& b) { return a.before < b.before; });
  Rewrite out;
  std::size_t next = 0;
  for (int i = 0; i <= int(lines.size()); ++i) {
    while (next < insertions.size() && insertions[next].before <= i) {
      for (const QString& line : insertions[next].lines) out.Add(line);
      ++next;
    }
    if (i < int(lines.size())) out.Keep(lines[i], i);
  }
  return out;
}

LexedLines::LexedLines(const QStringList& lines) {
  lexed.reserve(std::size_t(lines.size()));
  continues_previous.reserve(std::size_t(lines.size()));
  vb::LexState state;
  for (const QString& line : lines) {
    continues_previous.push_back(state.continued);
    lexed.push_back(vb::Tokenize(line, state));
    state = lexed.back().next;
  }
}

const vb::Token* LexedLines::FirstStatementToken(int index) const {
  for (const vb::Token& token : lexed[std::size_t(index)].tokens) {
    if (token.kind != vb::TokenKind::LineNumber && token.kind != vb::TokenKind::Label) return &token;
  }
  return nullptr;
}

std::vector<WrittenLine> WriteRewrite(ide::CodeModule& module, int first, int count, const Rewrite& rewrite) {
  const QStringList& all = module.AllLines();
  const int size = int(rewrite.lines.size());
  auto same = [&](int out_index, int range_index) {
    return rewrite.sources[std::size_t(out_index)] == range_index &&
           rewrite.lines[out_index] == all[first - 1 + range_index];
  };
  int head = 0;
  while (head < size && head < count && same(head, head)) ++head;
  int tail = 0;
  while (tail < size - head && tail < count - head && same(size - 1 - tail, count - 1 - tail)) ++tail;
  if (head == size && head == count) return {};

  const int removed = count - head - tail;
  QStringList middle = rewrite.lines.mid(head, size - head - tail);
  std::vector<int> sources;
  sources.reserve(std::size_t(middle.size()));
  std::vector<WrittenLine> written;
  std::vector<int> written_at;  // offsets in the middle
  for (int i = head; i < size - tail; ++i) {
    const int source = rewrite.sources[std::size_t(i)];
    // A source outside the middle cannot keep its identity here; it is written as new.
    const bool inside = source >= head && source < count - tail;
    sources.push_back(inside ? source - head : -1);
    const QString before = source >= 0 ? all[first - 1 + source] : QString();
    if (!inside || before != rewrite.lines[i]) {
      written.push_back({0, !inside, inside ? before : QString(), rewrite.lines[i]});
      written_at.push_back(i - head);
    }
  }
  module.ReplaceLinesKeeping(first + head, removed, middle, sources);
  const std::vector<quint64>& ids = module.LineIds();
  for (std::size_t i = 0; i < written.size(); ++i)
    written[i].id = ids[std::size_t(first - 1 + head) + std::size_t(written_at[i])];
  return written;
}

QString LeadingSpace(const QString& text) {
  qsizetype n = 0;
  while (n < text.size() && (text[n] == u' ' || text[n] == u'\t')) ++n;
  return text.left(n);
}

}  // namespace codetools
