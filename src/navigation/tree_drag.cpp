#include "navigation/tree_drag.h"

#include "branches/branch_kinds.h"
#include "platform/ide/code_module.h"
#include "platform/ide/component.h"
#include "tree/node_drag.h"
#include "tree/node_key.h"

namespace navigation {

using branches::BranchKind;
using branches::TreeKind;
using controls::NodeHandle;
using tree::NodeKind;

namespace {

const vb::Procedure* ProcedureOf(const NodeHandle& node) {
  const tree::NodeTarget target = tree::TargetOf(node);
  if (target.member.isEmpty() || !target.component || !target.component->GetCodeModule()) return nullptr;
  const vb::ModuleOutline& outline = target.component->GetCodeModule()->Outline();
  if (const vb::Procedure* procedure = outline.FindProcedure(target.member, target.accessor)) return procedure;
  for (const vb::ProcKind kind : {vb::ProcKind::Proc, vb::ProcKind::Get, vb::ProcKind::Let, vb::ProcKind::Set}) {
    if (const vb::Procedure* procedure = outline.FindProcedure(target.member, kind)) return procedure;
  }
  return nullptr;
}

}  // namespace

void TreeDrag::Connect(controls::TreeView& view) {
  view.SetDragText([this](const NodeHandle& node) { return Start(node); });
  // The node beside the text, for the other windows' drop targets.
  view.SetDragData([this](const NodeHandle& node, QMimeData& data) {
    if (!dragged_ || dragged_ != node) return false;
    tree::PutDraggedNode(data, node.Key(), node.Kind());
    return true;
  });
  // A node that carries no text (a component, a project) is dropped all the same.
  view.SetDropFormats({tree::kNodeKeyMimeType});
  connect(&view, &controls::TreeView::DragOver, this,
          [this](const NodeHandle& node, const QString&, QPoint, bool* accept) { *accept = Accepts(node); });
  connect(&view, &controls::TreeView::TextDropped, this,
          [this](const NodeHandle& node, const QString&, QPoint, Qt::DropAction) { Drop(node); });
  connect(&view, &controls::TreeView::DragCompleted, this, [this](const NodeHandle&, Qt::DropAction) { End(); });
}

DragSourceKind TreeDrag::KindOf(const NodeHandle& node) {
  if (!node) return DragSourceKind::None;
  switch (tree::KindOf(node)) {
    case NodeKind::Component:
      return DragSourceKind::Component;
    case NodeKind::Project:
      return DragSourceKind::Project;
    case NodeKind::CodePane:
      return DragSourceKind::CodePane;
    default:
      break;
  }
  const int kind = node.Kind();
  if (kind == int(TreeKind(BranchKind::Member))) {
    const vb::Procedure* procedure = ProcedureOf(node);
    return procedure && procedure->kind == vb::ProcKind::Proc ? DragSourceKind::Method : DragSourceKind::None;
  }
  if (kind != int(TreeKind(BranchKind::Event)) || !ProcedureOf(node)) return DragSourceKind::None;
  // An event whose procedure exists, by where it is listed.
  const NodeHandle list = node.Parent();
  if (!list) return DragSourceKind::None;
  if (tree::KindOf(list) == NodeKind::ComponentProcedures) return DragSourceKind::ComponentEvent;
  if (list.Kind() == int(TreeKind(BranchKind::Procedures))) {
    return list.Parent() && list.Parent().Kind() == int(TreeKind(BranchKind::MenuItem)) ? DragSourceKind::MenuClick
                                                                                        : DragSourceKind::ControlEvent;
  }
  if (tree::KindOf(list) == NodeKind::ObjectProcedure) {
    switch (tree::TargetOf(list).pane_object) {
      case tree::PaneObject::Component:
        return DragSourceKind::ComponentEventUnderPane;
      case tree::PaneObject::WithEvents:
      case tree::PaneObject::Implements:
        return DragSourceKind::ObjectEventUnderPane;
      default:
        return DragSourceKind::ControlEventUnderPane;
    }
  }
  return DragSourceKind::None;
}

QString TreeDrag::ProcedureBody(const NodeHandle& node) {
  const vb::Procedure* procedure = ProcedureOf(node);
  if (!procedure || procedure->end_line <= procedure->header.last) return {};
  const ide::CodeModule& module = *tree::TargetOf(node).component->GetCodeModule();
  const int first = procedure->header.last + 1;
  const int count = procedure->end_line - first;
  // A one-line procedure has no body to carry.
  if (count < 1) return {};
  // Each line ends with its line break, so that a target that takes lines gets whole ones.
  return module.Lines(first, count) + QStringLiteral("\r\n");
}

QString TreeDrag::Start(const NodeHandle& node) {
  kind_ = KindOf(node);
  dragged_ = kind_ == DragSourceKind::None ? NodeHandle() : node;
  if (!dragged_) return {};
  return ProcedureBody(node);
}

bool TreeDrag::Accepts(const NodeHandle& target) const {
  if (!dragged_ || !target) return false;
  const NodeKind kind = tree::KindOf(target);
  const bool tasks = kind == NodeKind::Tasks && tasks_;
  const bool favorites = kind == NodeKind::Favorites && favorites_ && kind_ == DragSourceKind::Method;
  if (!tasks && !favorites) return false;
  // Only on the dragged node's own project.
  const ide::Project* project = tree::TargetOf(target).project;
  return project && tree::TargetOf(dragged_).project == project;
}

bool TreeDrag::Drop(const NodeHandle& target) {
  if (!Accepts(target)) return false;
  const DropHandler& handler = tree::KindOf(target) == NodeKind::Tasks ? tasks_ : favorites_;
  handler(dragged_, kind_);
  return true;
}

void TreeDrag::End() {
  dragged_ = {};
  kind_ = DragSourceKind::None;
}

void TreeDrag::SetDropHandler(Target target, DropHandler handler) {
  (target == Target::Tasks ? tasks_ : favorites_) = std::move(handler);
}

}  // namespace navigation
