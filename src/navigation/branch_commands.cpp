#include "navigation/branch_commands.h"

#include <QScopeGuard>

#include "branches/branch_kinds.h"
#include "tree/node_lookup.h"
#include "tree/tree_freeze.h"

namespace navigation {

using branches::BranchKind;
using controls::NodeHandle;
using tree::NodeKind;

BranchCommands::BranchCommands(tree::MainTree& tree, const core::Settings& settings)
    : tree_(tree), settings_(settings) {}

void BranchCommands::Connect() {
  QObject::connect(&tree_.Nodes(), &controls::TreeModel::NodeCollapsed, &tree_,
                   [this](const NodeHandle& node) { Collapsed(node); });
}

bool BranchCommands::Frees(const NodeHandle& node) {
  switch (tree::KindOf(node)) {
    case NodeKind::Component:
    case NodeKind::CodePane:
    case NodeKind::ProjectProperties:
    case NodeKind::Controls:
    case NodeKind::Menus:
    case NodeKind::ContainedControls:
    case NodeKind::ComponentProcedures:
    case NodeKind::ObjectProcedures:
    case NodeKind::ObjectProcedure:
    case NodeKind::ReferenceObjects:
    case NodeKind::IdeRoot:
    case NodeKind::AddinsRoot:
    case NodeKind::WindowsRoot:
    case NodeKind::CodePanesRoot:
      return true;
    default:
      break;
  }
  switch (BranchKind(node.Kind())) {
    case BranchKind::ContainedList:
    case BranchKind::PropertyList:  // a control's or menu item's; the component's own Properties stay
    case BranchKind::Procedures:
    case BranchKind::ObjectMembers:
    case BranchKind::ReferenceClass:
      return true;
    case BranchKind::Member: {
      // A procedure's local variables are read again from its code.
      const NodeHandle first = node.Child();
      return first && (tree::KindOf(first) == NodeKind::Information || tree::KindOf(first) == NodeKind::Placeholder);
    }
    default:
      return false;
  }
}

void BranchCommands::Collapsed(const NodeHandle& node) {
  // A tree being built or filled again closes nodes of its own; that is no user's closing.
  if (!node || node.Children() == 0) return;
  if (!collapsing_all_ && (tree_.Freeze().Frozen() || tree_.Nodes().Updating())) return;
  controls::TreeModel& nodes = tree_.Nodes();
  for (NodeHandle up = nodes.SelectedItem(); up; up = up.Parent()) {
    if (up.Parent() == node) {
      nodes.SetSelectedItem(node);
      break;
    }
  }
  if (tree::KindOf(node) == NodeKind::Project) {
    // The children stay; with option 56 the project's own windows close, whatever other projects are called.
    if (settings_.options[core::Option::CloseWindowsOnProjectNodeCollapse] && close_project_windows_) {
      close_project_windows_(node);
    }
    return;
  }
  if (!Frees(node)) return;
  tree::FrozenTree frozen(tree_.Freeze());
  tree::DeleteChildNodes(nodes, node, true);
}

void BranchCommands::CollapseAll() {
  const NodeHandle first = tree_.Nodes().FirstTop();
  // Most of an open tree goes: the views hear of it once, at the end, as one reset.
  controls::TreeModel::Update update(tree_.Nodes(), true);
  collapsing_all_ = true;
  const auto done = qScopeGuard([this] { collapsing_all_ = false; });
  // Closing a node may free its branch: the handles of the nodes that went with it are empty by then.
  for (const NodeHandle& node : tree_.Nodes().ExpandedNodes()) {
    if (node && node != first && node.Expanded()) node.SetExpanded(false);
  }
}

void BranchCommands::Expand(const NodeHandle& node, bool expand) {
  if (!node) return;
  tree::ExpandDispatch& dispatch = tree_.Dispatch();
  dispatch.SetSuppressAutoScroll(true);
  try {
    node.SetExpanded(expand);
    if (!expand) {
      for (NodeHandle child = node.Child() ? node.Child().LastSibling() : NodeHandle(); child;) {
        const NodeHandle previous = child.Previous();
        if (child.Children() > 0) Expand(child, false);
        child = previous;
      }
    }
  } catch (const std::exception&) {
    dispatch.SetSuppressAutoScroll(false);
    throw;
  }
  dispatch.SetSuppressAutoScroll(false);
}

}  // namespace navigation
