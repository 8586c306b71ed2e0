#pragma once
/// The picture of a control node by the control's class: a theme icon for each class we know, and the plain control
/// image for any other, so that a control node always has a picture. A class's picture is made once and kept in the
/// tree's image list under the class name.

#include <QString>
#include <optional>
#include <span>

#include "branches/images.h"

namespace branches {

/// The theme icon for a control class, found by its prog id ("VB.CommandButton", "MSComctlLib.TreeView"); the class
/// alone is used when the prog id names no library. Empty for a class we have no picture for.
std::optional<QString> ControlClassIcon(const QString& class_name, const QString& prog_id);

/// The image a control node shows when its class has no picture of its own.
inline constexpr Image kControlFallbackImage = Image::Control;

/// Every class the table knows, with its icon, for those who check that the icons exist.
struct ControlIconEntry {
  const char* library;  // "VB", "MSComctlLib", ...
  const char* class_name;
  const char* icon;
};
std::span<const ControlIconEntry> ControlIconTable();

}  // namespace branches
