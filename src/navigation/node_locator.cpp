#include "navigation/node_locator.h"

#include <deque>

#include "branches/branch_kinds.h"
#include "branches/control_name.h"
#include "navigation/branch_commands.h"
#include "platform/ide/code_module.h"
#include "platform/ide/component.h"
#include "platform/ide/designer.h"
#include "platform/ide/project.h"
#include "tree/node_key.h"

namespace navigation {

using branches::BranchKind;
using branches::TreeKind;
using controls::NodeHandle;

bool NodeLocator::Built(const NodeHandle& node, bool expand) {
  const NodeHandle first = node.Child();
  if (!first) return true;
  // A branch that was opened and closed again keeps only its first child, which stands in for the placeholder.
  const bool freed = !node.Expanded() && !first.Next() && BranchCommands::Frees(node);
  if (tree::KindOf(first) != tree::NodeKind::Placeholder && !freed) return true;
  if (!expand) return false;
  // A node shown open that still waits for its branch raises no expand when opened again: it is built directly.
  if (node.Expanded()) {
    tree_.Dispatch().Expand(node);
  } else {
    node.SetExpanded(true);
  }
  const NodeHandle after = node.Child();
  return !after || tree::KindOf(after) != tree::NodeKind::Placeholder;
}

NodeHandle NodeLocator::StartNode(const NodePlace& place, LocateUnder under, bool expand) {
  if (!place.component) {
    ide::Project* project = place.project;
    return project ? tree_.Builder().ProjectNode(project) : NodeHandle();
  }
  if (place.project && place.component->Collection() != place.project) return {};
  if (under == LocateUnder::Component) return tree_.Builder().ComponentNode(place.component);
  ide::CodeModule* module = place.component->GetCodeModule();
  const ide::CodePane* pane = module ? vbe_.CodePaneOf(module) : nullptr;
  const NodeHandle root = tree_.Nodes().Find(tree::keys::kCodePanes);
  if (!pane || !root || !Built(root, expand)) return {};
  for (NodeHandle child = root.Child(); child; child = child.Next()) {
    if (tree::KindOf(child) == tree::NodeKind::CodePane && tree::TargetOf(child).pane == pane) return child;
  }
  return {};
}

void NodeLocator::VisitMembers(const NodeHandle& start, const std::function<void(const NodeHandle&)>& visit) {
  // The member branch lies below the node and its member-kind and handler-type folders, nowhere else: an event
  // node of the same name, a favourite or a task is another node.
  const int member = int(TreeKind(BranchKind::Member));
  const int member_folder = int(TreeKind(BranchKind::MemberFolder));
  const int handler_folder = int(TreeKind(BranchKind::HandlerFolder));
  std::deque<NodeHandle> pending{start};
  while (!pending.empty()) {
    const NodeHandle node = pending.front();
    pending.pop_front();
    for (NodeHandle child = node.Child(); child; child = child.Next()) {
      const int kind = child.Kind();
      if (kind == member_folder || kind == handler_folder) {
        pending.push_back(child);
      } else if (kind == member) {
        visit(child);
      }
    }
  }
}

std::vector<NodeHandle> NodeLocator::MemberNodes(const NodeHandle& start, const NodePlace& place) {
  std::vector<NodeHandle> found;
  VisitMembers(start, [&](const NodeHandle& node) {
    const tree::NodeTarget target = tree::TargetOf(node);
    if (target.member.compare(place.member, Qt::CaseInsensitive) != 0) return;
    // The accessor asked for comes first.
    if (place.accessor && target.accessor == *place.accessor) {
      found.insert(found.begin(), node);
    } else {
      found.push_back(node);
    }
  });
  return found;
}

NodeHandle NodeLocator::ControlNode(const NodeHandle& component_node, const ide::Control& control, bool expand) {
  NodeHandle controls;
  for (NodeHandle child = component_node.Child(); child; child = child.Next()) {
    if (tree::KindOf(child) == tree::NodeKind::Controls) {
      controls = child;
      break;
    }
  }
  if (!controls || !Built(controls, expand)) return {};
  const int control_kind = int(TreeKind(BranchKind::Control));
  const int array_kind = int(TreeKind(BranchKind::ControlArray));
  std::deque<NodeHandle> pending{controls};
  while (!pending.empty()) {
    const NodeHandle parent = pending.front();
    pending.pop_front();
    for (NodeHandle child = parent.Child(); child; child = child.Next()) {
      if (child.Kind() == array_kind) {
        pending.push_back(child);
        continue;
      }
      if (child.Kind() != control_kind) continue;
      const branches::ControlName name = branches::ParseControlName(tree::TargetOf(child).name);
      if (name.name.compare(control.Name(), Qt::CaseInsensitive) == 0 && name.index == control.Index()) return child;
    }
  }
  return {};
}

std::vector<NodeHandle> NodeLocator::Find(const NodePlace& place, LocateUnder under, bool expand) {
  const NodeHandle start = StartNode(place, under, expand);
  if (!start) return {};
  if (!place.component) return {start};
  if (place.control) {
    if (under != LocateUnder::Component || !Built(start, expand)) return {};
    const NodeHandle node = ControlNode(start, *place.control, expand);
    return node ? std::vector<NodeHandle>{node} : std::vector<NodeHandle>{};
  }
  if (place.member.isEmpty()) return {start};
  if (!Built(start, expand)) return {};
  return MemberNodes(start, place);
}

NodeHandle NodeLocator::Select(const NodePlace& place, LocateUnder under, bool expand) {
  if (!place.component || (place.member.isEmpty() && !place.control)) return {};
  const auto first = [&] {
    const std::vector<NodeHandle> nodes = Find(place, under, expand);
    return nodes.empty() ? NodeHandle() : nodes.front();
  };
  NodeHandle node = first();
  if (!node) return {};
  // Opening a closed ancestor to show the node builds that ancestor's branch again: the node is then found anew.
  node.EnsureVisible();
  if (!node) {
    node = first();
    if (!node) return {};
    node.EnsureVisible();
  }
  tree_.Nodes().SetSelectedItem(node);
  return node;
}

int NodeLocator::Color(const NodePlace& place, LocateUnder under, const QColor& color) {
  const std::vector<NodeHandle> nodes = Find(place, under, false);
  for (const NodeHandle& node : nodes) node.SetForeColor(color);
  return int(nodes.size());
}

int NodeLocator::ColorMembers(ide::Component& component, LocateUnder under, const QHash<QString, QColor>& colours) {
  NodePlace place;
  place.component = &component;
  const NodeHandle start = StartNode(place, under, false);
  if (!start || colours.isEmpty()) return 0;
  int coloured = 0;
  VisitMembers(start, [&](const NodeHandle& node) {
    const auto found = colours.constFind(tree::TargetOf(node).member.toLower());
    if (found == colours.cend()) return;
    node.SetForeColor(*found);
    ++coloured;
  });
  return coloured;
}

int NodeLocator::Bold(const NodePlace& place, LocateUnder under) {
  if (!place.component || (place.member.isEmpty() && !place.control)) return 0;
  const std::vector<NodeHandle> nodes = Find(place, under, false);
  for (const NodeHandle& node : nodes) node.SetBold(true);
  return int(nodes.size());
}

NodeHandle NodeLocator::Collapse(const NodePlace& place, LocateUnder under) {
  if (!place.component || (place.member.isEmpty() && !place.control)) return {};
  const std::vector<NodeHandle> nodes = Find(place, under, false);
  if (nodes.empty()) return {};
  const NodeHandle& node = nodes.front();
  node.SetExpanded(false);
  // Closing may free the node's own branch, never the node.
  return node;
}

}  // namespace navigation
