#pragma once
/// A node that a branch rule asks for, before it is in the tree: where it goes, its key, text, tag, images and kind.
/// Builders add these in order; the rules that make them need no tree.

#include <QString>

#include "branches/branch_kinds.h"
#include "branches/images.h"
#include "platform/vb/outline.h"

namespace branches {

struct NodeSpec {
  QString parent_key;
  QString key;
  QString text;
  Image image = Image::None;
  QString tag;
  /// The picture shown while the node is open; None keeps its image.
  Image expanded_image = Image::None;
  /// The member a member or event node names, and the accessor of a property, for the node's target.
  QString member{};
  vb::ProcKind accessor = vb::ProcKind::Proc;
  /// What the node is; a line that only tells something about its parent unless the rule says otherwise.
  BranchKind kind = BranchKind::Detail;
  /// A reference class node's type in its library, for the node's target; -1 for the library's global members.
  int library_type = -1;

  friend bool operator==(const NodeSpec&, const NodeSpec&) = default;
};

/// The placeholder child of a branch that is built when it is opened.
inline NodeSpec Placeholder(const QString& parent_key, const QString& key,
                            const QString& text = QStringLiteral("Expander"), Image image = Image::None) {
  NodeSpec spec{parent_key, key, text, image, {}, Image::None};
  spec.kind = BranchKind::Placeholder;
  return spec;
}

/// The same node, of the kind given.
inline NodeSpec OfKind(BranchKind kind, NodeSpec spec) {
  spec.kind = kind;
  return spec;
}

}  // namespace branches
