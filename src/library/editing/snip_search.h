#pragma once
/// The find box's rules: the find text cut into words (a double quote holds blanks inside a word), and whether
/// a name matches all of them, letter case counting. With wildcards a word may stand anywhere in the name;
/// without, it must be the whole name or stand at a blank.

#include <QString>
#include <QStringList>
#include <vector>

#include "library/panes/library_node_key.h"
#include "platform/controls/tree_model.h"

namespace library {

QStringList SearchWords(const QString& text);

bool MatchesWords(const QStringList& words, const QString& name, bool wildcards);

/// A hit, named by its record so that it survives changes of the tree.
struct SearchHit {
  LibraryNodeKind kind;
  qint64 id;
  /// The record of the node's parent: a snip may stand under several packages.
  qint64 parent_id;
};

/// The node of a hit now, or empty when it has left the tree.
controls::NodeHandle NodeOfHit(const controls::TreeModel& tree, const SearchHit& hit);

/// The snips, handlers and headers of a tree whose labels match, in the tree's order. Snip placeholders and
/// containers are never hits.
std::vector<SearchHit> FindHits(const controls::TreeModel& tree, const QStringList& words, bool wildcards);

}  // namespace library
