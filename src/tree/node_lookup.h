#pragma once
/// The lookups that every tree builder uses: a project's node by name, the project that a node belongs to, and
/// clearing a node's children. They walk one node's children or one chain of ancestors, never the whole tree, and
/// they find nothing rather than fail.

#include <QString>

#include "platform/controls/tree_model.h"

namespace tree {

/// The project node (a child of the projects root) whose tag is the project's name, searched from the last.
controls::NodeHandle FindProjectNode(const controls::TreeModel& nodes, const QString& project_name);
/// The project node that a node belongs to: itself for a project node, its ancestor below the projects root, or for
/// a node below a code pane the node of the project that the pane stands for. Empty for roots, for a code pane node
/// itself and when that project has no node.
controls::NodeHandle ProjectNodeOf(const controls::TreeModel& nodes, const controls::NodeHandle& node);
/// Removes the node's children from the last back to the first, or back to the second with `keep_first`.
void DeleteChildNodes(controls::TreeModel& nodes, const controls::NodeHandle& node, bool keep_first = false);

}  // namespace tree
