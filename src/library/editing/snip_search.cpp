#include "library/editing/snip_search.h"

#include <algorithm>
#include <ranges>
#include <utility>

#include "library/panes/library_tree.h"

namespace library {

QStringList SearchWords(const QString& text) {
  QStringList words;
  QString word;
  bool quoted = false;
  bool open = false;          // a word has started and nothing has ended it yet
  bool after_phrase = false;  // the last character closed a phrase
  for (const QChar c : text) {
    const bool closed_phrase = std::exchange(after_phrase, false);
    if (c == u'"') {
      if (quoted) {
        words << word;
        word.clear();
        open = false;
        after_phrase = true;
      } else {
        // The phrase starts after the quote; what came since the last word is dropped.
        word.clear();
        open = true;
      }
      quoted = !quoted;
      continue;
    }
    if (c == u' ' && !quoted) {
      // The blank after a phrase only separates it from what follows.
      if (closed_phrase) continue;
      words << word;
      word.clear();
      open = false;
      continue;
    }
    word += c;
    open = true;
  }
  if (open) words << word;
  return words;
}

bool MatchesWords(const QStringList& words, const QString& name, bool wildcards) {
  for (const QString& word : words) {
    const bool match = wildcards ? name.contains(word, Qt::CaseSensitive)
                                 : name == word || name.contains(u' ' + word, Qt::CaseSensitive) ||
                                       name.contains(word + u' ', Qt::CaseSensitive);
    if (!match) return false;
  }
  return true;
}

std::vector<SearchHit> FindHits(const controls::TreeModel& tree, const QStringList& words, bool wildcards) {
  std::vector<SearchHit> hits;
  // Depth first in the order the tree shows its nodes.
  std::vector<controls::NodeHandle> pending = tree.TopNodes();
  std::reverse(pending.begin(), pending.end());
  while (!pending.empty()) {
    const controls::NodeHandle node = pending.back();
    pending.pop_back();
    const LibraryNodeKind kind = KindOf(node);
    if ((kind == LibraryNodeKind::Snip || kind == LibraryNodeKind::PackageSnip || kind == LibraryNodeKind::Handler ||
         kind == LibraryNodeKind::Header) &&
        MatchesWords(words, node.Text(), wildcards)) {
      hits.push_back({kind, RecordOf(node), RecordOf(node.Parent())});
    }
    std::vector<controls::NodeHandle> children = tree.ChildrenOf(node);
    for (auto& child : std::ranges::reverse_view(children)) pending.push_back(child);
  }
  return hits;
}

controls::NodeHandle NodeOfHit(const controls::TreeModel& tree, const SearchHit& hit) {
  std::vector<controls::NodeHandle> pending = tree.TopNodes();
  while (!pending.empty()) {
    const controls::NodeHandle node = pending.back();
    pending.pop_back();
    if (KindOf(node) == hit.kind && RecordOf(node) == hit.id && RecordOf(node.Parent()) == hit.parent_id) return node;
    for (const controls::NodeHandle& child : tree.ChildrenOf(node)) pending.push_back(child);
  }
  return {};
}

}  // namespace library
