#pragma once
/// Builds a library tree from a library database: five roots, libraries with their categories and snips,
/// packages with their snips, handlers (the built-in System Default first), headers and smart variables with their
/// values, each text with its count. Every item node carries its kind and its record id, so that later commands
/// find records, never positions.

#include <QString>

#include "library/panes/library_node_key.h"
#include "platform/controls/tree_model.h"

namespace library {

class LibraryStore;

/// The default items that a main tree shows bold; a second tree shows none.
struct TreeDefaults {
  qint64 handler = -1;
  qint64 header = 1;
  qint64 package = 1;
  bool mark = true;
};

/// The record id that an item node stands for; 0 for roots and other nodes.
qint64 RecordOf(const controls::NodeHandle& node);
LibraryNodeKind KindOf(const controls::NodeHandle& node);

/// Clears the tree and fills it from the store; the counters start again at 0. Nothing is expanded or selected.
/// An error (a snip kind outside the table, a failing query) stops the build and is thrown; what was added stays.
void BuildLibraryTree(controls::TreeModel& tree, const LibraryStore& store, const TreeDefaults& defaults,
                      LibraryKeyCounters& counters);

/// Rewrites the count behind a parent's text after a child was added (`added`) or before one is removed.
void UpdateNodeCount(const controls::NodeHandle& node, bool added);

/// The node of a record of a kind, or empty.
controls::NodeHandle FindRecordNode(const controls::TreeModel& tree, LibraryNodeKind kind, qint64 id);

/// The picture of a snip by its code kind; an error for a kind outside the table.
int SnipImage(int type);

/// Adds a snip node and its expander under a parent and returns the snip node.
controls::NodeHandle AddSnipNode(controls::TreeModel& tree, const controls::NodeHandle& parent, const QString& key,
                                 qint64 func_id, const QString& name, int type, LibraryNodeKind kind);

}  // namespace library
