#pragma once
/// Views of the main tree: sets of display options applied at once from the built-in presets, the user's saved views,
/// the view before the last and the default view; and the current options saved as a view of the user's own.

#include <functional>

#include "core/settings.h"
#include "core/views.h"

namespace navigation {

class TreeViews {
 public:
  /// Numbers of ChangeView beside 0-9 (a saved view) and 11-21 (a built-in view, kBuiltInViews + its number).
  static constexpr int kBuiltInViews = 10;
  static constexpr int kRestoreLast = 10001;
  static constexpr int kRestoreDefault = 11001;
  /// 11011 to 11015: the five initial views of the Views menu.
  static constexpr int kInitialViews = 11011;

  /// `refill` fills the tree again under the options applied.
  TreeViews(core::Settings& settings, std::function<void()> refill);

  /// Applies a view; the one applied before becomes the last view. Restoring the last view swaps the two, and does
  /// nothing while there is none.
  void ChangeView(int view, bool refill);
  /// One of the five tool presets.
  void ApplyViewPreset(core::ViewPreset preset);
  /// Saves the current options into the first free saved view and gives its number; -1 when all ten are in use.
  /// The options that belong to the user rather than to a view are saved as "leave unchanged".
  int SaveCurrentView();

 private:
  core::Settings& settings_;
  std::function<void()> refill_;
};

}  // namespace navigation
