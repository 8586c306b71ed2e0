#include "tree/progress.h"

namespace tree {

void Progress::Show(int lower, int upper) {
  if (!bar_) return;
  if (!active_) since_show_.start();
  active_ = true;
  if (show_delay_ <= 0) bar_->setVisible(true);
  if (upper < lower || upper == lower) return;
  bar_->setRange(lower, upper);
  bar_->setValue(lower);
  if (!bar_->isHidden()) bar_->repaint();
  since_paint_.start();
}

void Progress::StepProgress() {
  if (!bar_) return;
  constexpr qint64 kPaintInterval = 150;  // milliseconds
  if (bar_->value() + 1 <= bar_->maximum()) bar_->setValue(bar_->value() + 1);
  if (bar_->isHidden()) {
    if (!active_ || since_show_.elapsed() < show_delay_) return;
    bar_->setVisible(true);
    if (relayout_) relayout_();
  }
  if (since_paint_.isValid() && since_paint_.elapsed() < kPaintInterval && bar_->value() < bar_->maximum()) return;
  bar_->repaint();
  since_paint_.start();
}

bool Progress::IsShown() const { return bar_ && (active_ || !bar_->isHidden()); }

void Progress::HideProgress(bool option_on) {
  if (!option_on || !bar_) return;
  active_ = false;
  if (bar_->isHidden()) return;
  bar_->setVisible(false);
  if (relayout_) relayout_();
}

}  // namespace tree
