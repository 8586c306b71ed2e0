#include "tree/expand_dispatch.h"

#include <exception>

#include "tree/tree_builder.h"

namespace tree {

using core::Option;

using controls::NodeHandle;

ExpandDispatch::ExpandDispatch(TreeBuilder& builder, const core::Settings& settings) : settings_(settings) {
  Register(NodeKind::Component, [&builder, this](const NodeHandle& node) {
    builder.GetComponentMembers(node);
    AutoExpandChildren(node);
  });
  Register(NodeKind::CodePane, [&builder](const NodeHandle& node) { builder.BuildCodePaneBranch(node); });
  Register(NodeKind::ProjectProperties, [&builder](const NodeHandle& node) { builder.BuildProjectProperties(node); });
  Register(NodeKind::References, [&builder](const NodeHandle& node) { builder.BuildReferences(node); });
  Register(NodeKind::Files, [&builder](const NodeHandle& node) { builder.BuildFiles(node); });
  Register(NodeKind::ObjectProcedures, [&builder](const NodeHandle& node) { builder.BuildObjectProcedures(node); });
  Register(NodeKind::BinaryContents, [&builder](const NodeHandle& node) { builder.GetBinaryContents(node); });
  Register(NodeKind::IdeRoot, [&builder](const NodeHandle& node) { builder.GetInstance(node); });
  Register(NodeKind::AddinsRoot, [&builder](const NodeHandle& node) { builder.BuildAddinBranch(node); });
  Register(NodeKind::WindowsRoot, [&builder](const NodeHandle& node) { builder.BuildWindowsBranch(node); });
  Register(NodeKind::CodePanesRoot, [&builder](const NodeHandle&) { builder.FillCodePanes(); });
}

void ExpandDispatch::Expand(const NodeHandle& node) {
  if (suppress_expand_ || !node) return;
  try {
    const auto found = builders_.find(KindOf(node));
    if (found != builders_.end()) found->second(node);
    for (const Builder& hook : built_hooks_) {
      if (node) hook(node);
    }
    if (node) AutoScroll(node);
  } catch (const std::exception&) {
    // The builders report what the user must know; a failed build leaves the branch as far as it got.
  }
}

void ExpandDispatch::AutoScroll(const NodeHandle& node) {
  if (!settings_.options[Option::AutoScrollOnExpand] || suppress_auto_scroll_ || node.Children() < 1 ||
      !ensure_visible_) {
    return;
  }
  const int visible = visible_count_ ? visible_count_() : 0;
  const NodeHandle last = node.Child().LastSibling();
  if (node.Children() <= visible) {
    ensure_visible_(last);
    return;
  }
  if (visible <= 3) return;
  // Show as much of the branch as fits, its first child at the top.
  NodeHandle target = node.Child();
  for (int i = 0; i < visible - 2 && target.Next(); ++i) target = target.Next();
  ensure_visible_(target);
}

void ExpandDispatch::AutoExpandChildren(const NodeHandle& node) {
  if (settings_.options[Option::AutoExpandComponent]) {
    suppress_auto_scroll_ = true;
    try {
      for (NodeHandle child = node.Children() > 0 ? node.Child().LastSibling() : NodeHandle(); child;
           child = child.Previous()) {
        if (child.Children() > 0) child.SetExpanded(true);
      }
    } catch (const std::exception&) {
      // Opening the children is a convenience on top of the branch the user asked for, which is already built;
      // a child that cannot be opened stays closed, and opening it by hand reports what stops it.
    }
  }
  suppress_auto_scroll_ = false;
}

}  // namespace tree
