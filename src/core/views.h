#pragma once
/// View strings: one character per option that a view turns on ("1"), off ("0" or any non-digit) or leaves as it
/// is ("2" to "9"). The built-in views are numbered 1 to 11.

#include <QString>
#include <optional>

#include "core/options.h"

namespace core {

/// The built-in views: 1-5 the tool presets, 6 the default view, 7-11 the five initial views.
enum class BuiltInView : int {
  ViewEverything = 1,
  NothingButCode = 2,
  NothingButControls = 3,
  NothingButVariables = 4,
  ProjectExplorer = 5,
  Default = 6,
  SmallProjects = 7,
  MediumProjects = 8,
  LargerProjects = 9,
  AdvancedFullDepth = 10,
  OriginalProjectExplorer = 11,
};

/// The five presets of the Views menu, by the number its items hand on; each applies the built-in view of its name.
enum class ViewPreset : int {
  Everything = 0,
  NothingButCode = 1,
  NothingButControls = 2,
  NothingButVariables = 3,
  ProjectExplorer = 4,
};

/// The preset numbered `n`; none for a number outside the five.
inline std::optional<ViewPreset> ViewPresetOf(int n) {
  return n >= 0 && n <= int(ViewPreset::ProjectExplorer) ? std::optional(ViewPreset(n)) : std::nullopt;
}
/// The built-in view that a preset applies.
inline BuiltInView BuiltInViewOf(ViewPreset preset) {
  return BuiltInView(int(BuiltInView::ViewEverything) + int(preset));
}

/// The built-in view string numbered `n`; the empty text for any other number.
QString DefaultViewString(int n);
inline QString DefaultViewString(BuiltInView view) { return DefaultViewString(static_cast<int>(view)); }

/// Applies a view string to the options. Characters beyond the string leave their options unchanged.
void ApplyViewString(OptionFlags& flags, const QString& view);

/// The options of a first run: the "Larger Projects" view with controls listed and a single click showing code.
OptionFlags FirstRunOptions();

}  // namespace core
