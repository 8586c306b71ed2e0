#pragma once
/// The kinds of the nodes that the branches below components and references add, numbered after the main tree's
/// own kinds, so that the expand dispatch and the layers above can tell them apart.

#include "tree/node_key.h"

namespace branches {

enum class BranchKind : int {
  /// The tree's own placeholder, which the rules put below a node whose branch is built when it opens.
  Placeholder = int(tree::NodeKind::Placeholder),
  MemberFolder = 1000,
  HandlerFolder,
  Member,   // a procedure, accessor, variable, event or constant
  Declare,  // an external declaration that opens into its parts
  Block,    // an Enum or Type block
  BlockLine,
  MenuItem,
  PropertyList,  // a "Properties" node that opens into the properties of a control or menu
  PropertyFolder,
  Property,
  ReferenceClass,
  ClassMember,
  Detail,  // a line that tells something about its parent
  Control,
  ControlArray,
  ContainedList,  // a container control's "Contained Controls" node
  Procedures,     // a control's or menu item's "Procedures" node
  ObjectMembers,  // the "Object Members" folder of a Procedures node
  Event,
  ObjectMember,
};

inline tree::NodeKind TreeKind(BranchKind kind) { return static_cast<tree::NodeKind>(int(kind)); }

}  // namespace branches
