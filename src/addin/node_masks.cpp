#include "addin/node_masks.h"

#include "branches/branch_kinds.h"
#include "platform/ide/code_module.h"
#include "tree/node_key.h"

namespace addin {

using toolbar::MaskName;

MaskName MaskFor(const MaskNode& node) {
  using branches::BranchKind;
  using tree::NodeKind;
  if (node.in_favorites && node.kind != int(NodeKind::Information)) return MaskName::Favorite;
  if (node.kind >= int(BranchKind::MemberFolder)) {
    switch (BranchKind(node.kind)) {
      case BranchKind::HandlerFolder:
        return MaskName::HandlerFolder;
      // A procedure's node offers the commands that work on its code, whether or not its local variables are listed
      // below it; a variable, constant, property or declaration offers those of a member.
      case BranchKind::Member:
        return node.procedure ? MaskName::Code : MaskName::Member;
      case BranchKind::Declare:
      case BranchKind::Block:
        return MaskName::Member;
      case BranchKind::Event:
        return MaskName::Code;
      default:
        return node.under_code_pane ? MaskName::Code : MaskName::None;
    }
  }
  switch (NodeKind(node.kind)) {
    case NodeKind::Project:
    case NodeKind::Favorites:
      return MaskName::Project;
    case NodeKind::ProjectFile:
      return MaskName::ProjectFile;
    case NodeKind::Component:
      return MaskName::Component;
    case NodeKind::CodePane:
      return MaskName::CodePane;
    case NodeKind::Reference:
      return MaskName::Reference;
    case NodeKind::LocalVariables:
      return MaskName::Member;
    case NodeKind::ObjectProcedures:
    case NodeKind::ObjectProcedure:
      return MaskName::Code;
    default:
      return node.under_code_pane ? MaskName::Code : MaskName::None;
  }
}

MaskNode MaskNodeOf(const controls::NodeHandle& node) {
  MaskNode facts;
  if (!node) return facts;
  facts.kind = int(tree::KindOf(node));
  for (controls::NodeHandle up = node.Parent(); up; up = up.Parent()) {
    const tree::NodeKind kind = tree::KindOf(up);
    if (kind == tree::NodeKind::CodePane) facts.under_code_pane = true;
    if (kind == tree::NodeKind::Favorites && up == node.Parent()) facts.in_favorites = true;
  }
  if (facts.kind == int(branches::BranchKind::Member)) {
    const tree::NodeTarget target = tree::TargetOf(node);
    if (target.component && target.component->GetCodeModule() && !target.member.isEmpty()) {
      const vb::Procedure* procedure =
          target.component->GetCodeModule()->Outline().FindProcedure(target.member, vb::ProcKind::Proc);
      facts.procedure = procedure && procedure->type != vb::ProcType::Property;
    }
  }
  return facts;
}

}  // namespace addin
