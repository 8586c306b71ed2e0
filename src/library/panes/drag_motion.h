#pragma once
/// How the library tree moves under a drag: a collapsed node with children that the pointer rests on for 1.25
/// seconds opens, and the pointer near the top or bottom edge scrolls the tree a node at a time. And which dropped
/// text is taken for code: a one-line text that names a file is not.

#include <QString>

#include "platform/controls/tree_model.h"

namespace library {

class DragHover {
 public:
  static constexpr qint64 kExpandDelayMs = 1250;

  /// The pointer is over `node` (empty over blank space) at `now_ms`. True when the node should open now: it is the
  /// node of the previous call, the delay has passed since the pointer came to it, and it is collapsed and has
  /// children. Another node starts the time again.
  bool Hover(const controls::NodeHandle& node, qint64 now_ms);
  /// A new drag, or the pointer left the tree: the next node starts afresh.
  void Reset() { node_ = {}; }

 private:
  controls::NodeHandle node_;
  qint64 since_ = 0;
};

/// The band along the top and bottom edges, in pixels, in which a drag scrolls the tree.
inline constexpr int kDragScrollMargin = 8;

/// Which way a drag at height `y` of a view `height` pixels high scrolls it: -1 up, 1 down, 0 not at all.
int DragScrollStep(int y, int height);

/// Whether dropped text is a path and no code: one line holding a colon followed by a backslash.
bool IsDroppedPath(const QString& text);

}  // namespace library
