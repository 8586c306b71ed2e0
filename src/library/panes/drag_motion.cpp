#include "library/panes/drag_motion.h"

namespace library {

bool DragHover::Hover(const controls::NodeHandle& node, qint64 now_ms) {
  if (node != node_) {
    node_ = node;
    since_ = now_ms;
    return false;
  }
  return node && !node.Expanded() && node.Children() > 0 && now_ms - since_ >= kExpandDelayMs;
}

int DragScrollStep(int y, int height) {
  if (y < kDragScrollMargin) return -1;
  if (y >= height - kDragScrollMargin) return 1;
  return 0;
}

bool IsDroppedPath(const QString& text) { return text.contains(u":\\") && !text.contains(u'\n'); }

}  // namespace library
