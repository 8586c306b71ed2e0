#include "navigation/intelli_sync.h"

#include <deque>

#include "branches/branch_kinds.h"
#include "branches/control_name.h"
#include "platform/ide/code_module.h"
#include "platform/ide/component.h"

namespace navigation {

using branches::BranchKind;
using branches::TreeKind;
using controls::NodeHandle;

IntelliSync::IntelliSync(ide::Vbe& vbe, tree::MainTree& tree, tree::CodeLocator& locator,
                         const core::Settings& settings)
    : vbe_(vbe), tree_(tree), locator_(locator), settings_(settings) {}

void IntelliSync::Tick() {
  const ide::Window* window = vbe_.ActiveWindow();
  if (!window) return;
  if (window->Type() == ide::WindowType::CodeWindow) {
    CodeStep();
  } else if (window->Type() == ide::WindowType::Designer) {
    DesignerStep();
  }
}

void IntelliSync::CodeStep() {
  const std::optional<tree::CurrentProcedure> current = locator_.Current();
  if (!current || !current->module || current->name.trimmed().size() < 2) return;
  ide::CodeModule& module = *current->module;
  const bool same = last_module_ == &module && last_procedure_ == current->name && last_accessor_ == current->accessor;
  if (same) {
    // The tree still shows it, unless the user has selected another node since.
    const NodeHandle selected = tree_.Nodes().SelectedItem();
    if (selected) {
      const tree::NodeTarget target = tree::TargetOf(selected);
      if (target.component == module.Parent() && target.member.compare(current->name, Qt::CaseInsensitive) == 0) {
        return;
      }
    }
  }
  const bool under_pane = On(core::Option::SyncCodeToCodepanesFolder);
  const QString name = current->name;
  const vb::ProcKind accessor = current->accessor;
  Select(
      [&] { return FindMemberNode(module, name, accessor, under_pane, On(core::Option::AutoExpandForIntelliSync)); });
  last_module_ = &module;
  last_procedure_ = current->name;
  last_accessor_ = current->accessor;
  last_control_.clear();
}

void IntelliSync::DesignerStep() {
  ide::Component* component = vbe_.SelectedComponent();
  if (!component || !component->GetDesigner()) return;
  const ide::ComponentType type = component->Type();
  // An MDI form is not followed: its only controls are menus and toolbars.
  if (type != ide::ComponentType::VBForm && type != ide::ComponentType::PropPage &&
      type != ide::ComponentType::UserControl && type != ide::ComponentType::DocObject) {
    return;
  }
  const std::vector<ide::Control*> selected = component->GetDesigner()->SelectedControls();
  if (selected.empty() || selected.front()->Name().trimmed().size() < 2) return;
  ide::Control* control = selected.front();
  if (control != last_control_)
    Select([&] { return FindControlNode(*component, *control, On(core::Option::AutoExpandForIntelliSync)); });
  last_control_ = control;
  last_procedure_.clear();
  last_module_.clear();
}

bool IntelliSync::Built(const NodeHandle& node, bool expand) {
  const NodeHandle first = node.Child();
  if (!first) return true;
  if (tree::KindOf(first) != tree::NodeKind::Placeholder) return true;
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

void IntelliSync::Select(const std::function<NodeHandle()>& find) {
  NodeHandle node = find();
  if (!node) return;
  // Opening a closed ancestor to show the node builds that ancestor's branch again: the node is then found anew.
  node.EnsureVisible();
  if (!node) {
    node = find();
    if (!node) return;
    node.EnsureVisible();
  }
  tree_.Nodes().SetSelectedItem(node);
}

NodeHandle IntelliSync::FindMemberNode(ide::CodeModule& module, const QString& name, vb::ProcKind accessor,
                                       bool under_pane, bool expand) {
  NodeHandle start;
  if (under_pane) {
    const ide::CodePane* pane = vbe_.CodePaneOf(&module);
    const NodeHandle root = tree_.Nodes().Find(tree::keys::kCodePanes);
    if (!root || !Built(root, expand)) return {};
    for (NodeHandle child = root.Child(); child; child = child.Next()) {
      if (tree::KindOf(child) == tree::NodeKind::CodePane && tree::TargetOf(child).pane == pane) {
        start = child;
        break;
      }
    }
  } else {
    start = tree_.Builder().ComponentNode(module.Parent());
  }
  if (!start || !Built(start, expand)) return {};
  // The member branch lies below the node and its member-kind and handler-type folders, nowhere else.
  const int member = int(TreeKind(BranchKind::Member));
  const int member_folder = int(TreeKind(BranchKind::MemberFolder));
  const int handler_folder = int(TreeKind(BranchKind::HandlerFolder));
  NodeHandle by_name;
  std::deque<NodeHandle> pending{start};
  while (!pending.empty()) {
    const NodeHandle node = pending.front();
    pending.pop_front();
    for (NodeHandle child = node.Child(); child; child = child.Next()) {
      const int kind = child.Kind();
      if (kind == member_folder || kind == handler_folder) {
        pending.push_back(child);
        continue;
      }
      if (kind != member) continue;
      const tree::NodeTarget target = tree::TargetOf(child);
      if (target.member.compare(name, Qt::CaseInsensitive) != 0) continue;
      if (target.accessor == accessor) return child;
      if (!by_name) by_name = child;
    }
  }
  return by_name;
}

NodeHandle IntelliSync::FindControlNode(ide::Component& component, const ide::Control& control, bool expand) {
  const NodeHandle node = tree_.Builder().ComponentNode(&component);
  if (!node || !Built(node, expand)) return {};
  NodeHandle controls;
  for (NodeHandle child = node.Child(); child; child = child.Next()) {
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

}  // namespace navigation
