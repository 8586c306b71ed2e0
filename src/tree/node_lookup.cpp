#include "tree/node_lookup.h"

#include "platform/ide/project.h"
#include "tree/node_key.h"

namespace tree {

using controls::NodeHandle;

namespace {

bool IsChildOfRoot(const NodeHandle& node, const QString& root_key) {
  const NodeHandle parent = node.Parent();
  return parent && parent.Key() == root_key;
}

}  // namespace

NodeHandle FindProjectNode(const controls::TreeModel& nodes, const QString& project_name) {
  const NodeHandle root = nodes.Find(keys::kProjects);
  if (!root || root.Children() < 1) return {};
  for (NodeHandle child = root.Child().LastSibling(); child; child = child.Previous()) {
    if (child.Tag() == project_name) return child;
  }
  return {};
}

NodeHandle ProjectNodeOf(const controls::TreeModel& nodes, const NodeHandle& node) {
  if (!node || !node.Parent()) return {};
  if (node.Parent().Key() == keys::kProjects) return node;
  for (NodeHandle ancestor = node.Parent(); ancestor; ancestor = ancestor.Parent()) {
    if (!ancestor.Parent()) return {};
    if (KindOf(ancestor) == NodeKind::Project && IsChildOfRoot(ancestor, keys::kProjects)) return ancestor;
    if (KindOf(ancestor) == NodeKind::CodePane) {
      // A code pane stands for its project's component: the project's own node answers for it.
      const ide::Project* project = TargetOf(ancestor).project.data();
      return project ? FindProjectNode(nodes, project->Name()) : NodeHandle();
    }
  }
  return {};
}

void DeleteChildNodes(controls::TreeModel& nodes, const NodeHandle& node, bool keep_first) {
  if (!node) return;
  const int keep = keep_first ? 1 : 0;
  while (node.Children() > keep) nodes.Remove(node.Child().LastSibling());
}

}  // namespace tree
