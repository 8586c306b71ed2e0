#include "tree/progress.h"

namespace tree {

void Progress::Show(int lower, int upper) {
  if (!bar_) return;
  bar_->setVisible(true);
  if (upper < lower || upper == lower) return;
  bar_->setRange(lower, upper);
  bar_->setValue(lower);
  bar_->repaint();
}

void Progress::StepProgress() {
  if (!bar_) return;
  if (bar_->value() + 1 <= bar_->maximum()) bar_->setValue(bar_->value() + 1);
  bar_->repaint();
}

void Progress::HideProgress(bool option_on) {
  if (!option_on || !bar_) return;
  bar_->setVisible(false);
  if (relayout_) relayout_();
}

}  // namespace tree
