#pragma once
/// Brackets a bulk change of the tree: the busy pointer shows and the view stops repainting until the change ends.
/// It is a flag, not a counter: a nested freeze takes the lock once, and the first release ends the freeze, also
/// when an outer change still works. FrozenTree holds a freeze for its lifetime, so an error cannot leave it on.

#include <QPointer>
#include <QWidget>

namespace tree {

class TreeFreeze {
 public:
  /// Without a view only the flag and the pointer are kept (trees that nobody shows).
  explicit TreeFreeze(QWidget* view = nullptr) : view_(view) {}
  ~TreeFreeze();
  TreeFreeze(const TreeFreeze&) = delete;
  TreeFreeze& operator=(const TreeFreeze&) = delete;

  void SetView(QWidget* view) { view_ = view; }
  /// True shows the busy pointer and, unless frozen already, locks the view; false always unlocks and restores.
  void Freeze(bool freeze);
  bool Frozen() const { return frozen_; }
  /// Whether the busy pointer is showing.

 private:
  QPointer<QWidget> view_;
  bool frozen_ = false;
  bool busy_ = false;
};

class FrozenTree {
 public:
  explicit FrozenTree(TreeFreeze& freeze) : freeze_(freeze) { freeze_.Freeze(true); }
  ~FrozenTree() { freeze_.Freeze(false); }
  FrozenTree(const FrozenTree&) = delete;
  FrozenTree& operator=(const FrozenTree&) = delete;

 private:
  TreeFreeze& freeze_;
};

}  // namespace tree
