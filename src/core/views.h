#pragma once
/// View strings: one character per option that a view turns on ("1"), off ("0" or any non-digit) or leaves as it
/// is ("2" to "9"). The built-in views are numbered 1 to 11.

#include <QString>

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

/// The built-in view string numbered `n`; the empty text for any other number.
QString DefaultViewString(int n);
inline QString DefaultViewString(BuiltInView view) { return DefaultViewString(static_cast<int>(view)); }

/// Applies a view string to the options. Characters beyond the string leave their options unchanged.
void ApplyViewString(OptionFlags& flags, const QString& view);

/// The options of a first run: the "Larger Projects" view with controls listed and a single click showing code.
OptionFlags FirstRunOptions();

}  // namespace core
