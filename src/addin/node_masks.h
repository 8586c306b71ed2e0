#pragma once
/// Which mask of the band's commands a node of the main tree chooses, by its kind and where it stands.

#include "platform/controls/tree_model.h"
#include "toolbar/command_mask.h"

namespace addin {

/// What the choice reads of a node; kept apart from the tree so that the rule can be tried on its own.
struct MaskNode {
  /// A tree::NodeKind or branches::BranchKind; 0 when nothing is selected.
  int kind = 0;
  /// The node lies below a code pane rather than below a component of a project.
  bool under_code_pane = false;
  /// The node lies in a project's Favorites folder: one favourite.
  bool in_favorites = false;
  /// A member node that stands for a Sub or Function, whose code the insertion and formatting commands work on.
  bool procedure = false;
};

toolbar::MaskName MaskFor(const MaskNode& node);
MaskNode MaskNodeOf(const controls::NodeHandle& node);

}  // namespace addin
