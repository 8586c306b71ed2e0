#pragma once
/// Remembers which branches of part of the tree are open, and which node is selected, by what the nodes stand for
/// rather than by their position or key, so that the branches open again after that part was rebuilt.

#include <QSet>
#include <QString>

#include "platform/controls/tree_model.h"

namespace tree {

/// Names a node by its kind and what it stands for (its object, or its caption without a count) and the same of
/// each of its ancestors.
QString NodeIdentity(const controls::NodeHandle& node);

struct OpenBranches {
  QSet<QString> expanded;
  QString selected;
  /// The ancestors of the open and selected nodes: the walk that reopens goes down these.
  QSet<QString> on_path;
};

/// The open branches at and below `scope`; the whole tree when `scope` is empty.
OpenBranches RememberOpenBranches(const controls::TreeModel& nodes, const controls::NodeHandle& scope = {});
/// Opens again, from the top down, every branch at and below `scope` that was open (opening builds it), and
/// selects the node that was selected when it is there again.
void ReopenBranches(controls::TreeModel& nodes, const OpenBranches& open, const controls::NodeHandle& scope = {});

/// The built branch of a node, a node a line: depth below the node, key, text and tag, separated by tabs.
QStringList ListBranch(const controls::NodeHandle& node);

}  // namespace tree
