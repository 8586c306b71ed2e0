#include "tree/tree_freeze.h"

#include <QGuiApplication>

namespace tree {

TreeFreeze::~TreeFreeze() {
  if (frozen_ || busy_) Freeze(false);
}

void TreeFreeze::Freeze(bool freeze) {
  if (freeze) {
    // The pointer is set once however often a freeze nests, so that one release restores it.
    if (!busy_ && qGuiApp) {
      QGuiApplication::setOverrideCursor(Qt::WaitCursor);
      busy_ = true;
    }
    if (!frozen_) {
      frozen_ = true;
      if (view_) view_->setUpdatesEnabled(false);
    }
    return;
  }
  if (view_) view_->setUpdatesEnabled(true);
  if (busy_) {
    QGuiApplication::restoreOverrideCursor();
    busy_ = false;
  }
  frozen_ = false;
}

}  // namespace tree
