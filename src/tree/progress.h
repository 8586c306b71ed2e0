#pragma once
/// The main window's progress bar, which long builds and the formatter step. It is hidden while nothing runs; the
/// callers show and step it only while the "Show Progress Bar" option is on, and Hide asks that option itself.

#include <QElapsedTimer>
#include <QPointer>
#include <QProgressBar>
#include <functional>

namespace tree {

class Progress {
 public:
  explicit Progress(QProgressBar* bar) : bar_(bar) {}

  /// Shows the bar at its lower bound; a range that the bar refuses leaves it as it was, visible. With a delay set,
  /// the bar appears only at a step once the work has run that long: quick work (a branch of a few members, opened
  /// among hundreds) neither flashes the bar nor makes the window lay itself out twice.
  void Show(int lower, int upper);
  /// Milliseconds from Show until the bar appears; 0, the default, shows it at once.
  void SetShowDelay(int milliseconds) { show_delay_ = milliseconds; }
  /// One step, never past the maximum. The bar is repainted a few times a second, and when it reaches its end, so
  /// that a build of thousands of members is not slowed by painting.
  void StepProgress();
  /// True from Show until the bar is hidden, whether it has appeared yet or not (a build that does not own it steps
  /// it without setting its range).
  bool IsShown() const;
  /// Hides the bar and lets the window lay itself out again, when `option_on`; otherwise nothing.
  void HideProgress(bool option_on);
  /// Run after the bar was hidden, so that the window can give its room back.
  void SetRelayout(std::function<void()> relayout) { relayout_ = std::move(relayout); }

 private:
  QPointer<QProgressBar> bar_;
  std::function<void()> relayout_;
  QElapsedTimer since_paint_;
  QElapsedTimer since_show_;
  int show_delay_ = 0;
  bool active_ = false;
};

}  // namespace tree
