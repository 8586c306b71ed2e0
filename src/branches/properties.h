#pragma once
/// The rules of a "Properties" branch: a property's category folder, the text of its value, whether and how its node
/// is painted in its colour, and the branch's nodes in the order the options ask for.

#include <QString>
#include <optional>
#include <vector>

#include "branches/node_spec.h"
#include "platform/ide/designer.h"

namespace branches {

/// The ten category folders, numbered as in their table.
enum class PropertyCategory : int {
  Appearance = 1,
  Behavior = 2,
  Data = 3,
  Dde = 4,
  Font = 5,
  List = 6,
  Misc = 7,
  Position = 8,
  Scale = 9,
  Text = 10,
};

/// The folder of a property by its name, letter case ignored: "DrawStyle" is Appearance, "AutoRedraw" Behavior.
PropertyCategory CategoryOf(const QString& property_name);
/// "Appearance" to "Text".
QString CategoryCaption(PropertyCategory category);

/// The value as the node shows it: "?" when values are not shown, "Custom Object" for a picture or an icon,
/// "True" or "False" for a Boolean, otherwise the value as stored.
QString PropertyValueText(const ide::ControlProperty& property, bool show_values);

/// The colours of a node that shows a colour: the colour itself behind it and its inverse as the text colour.
struct ColorPaint {
  qint64 back = 0;  // the stored 32-bit value; a system colour has its top bit set
  qint64 fore = 0;  // the three colour bytes inverted
  bool IsSystemColor() const { return back & 0x80000000LL; }
};
/// Only a colour property (its name ends in "Color", UseMaskColor not) with a number for its value is painted;
/// -1 means no colour.
std::optional<ColorPaint> PaintOf(const ide::ControlProperty& property);

struct PropertyBranchOptions {
  bool show_values = false;    // values in the texts
  bool categories = false;     // the ten category folders
  bool sorted = false;         // alphabetical order of the texts
  bool folder_icons = false;   // folders as folders
  bool empty_folders = false;  // keep folders that received nothing
  bool paint_colors = false;   // colour properties in their colour
};

struct PropertyNode {
  NodeSpec node;
  std::optional<ColorPaint> paint;
};

struct PropertyBranch {
  std::vector<PropertyNode> nodes;
  /// The number the next property key takes: keys stay unique across branches built one after another.
  int next_number = 0;
};

/// The nodes below the "Properties" node with that key and tag. Property keys are key "PP" n from `first_number`;
/// folders are key "PCAT" n, titled with their count at the end; an indexed property gets a "PLEX" placeholder.
PropertyBranch PropertyBranchNodes(const QString& key, const QString& tag,
                                   const std::vector<ide::ControlProperty>& properties,
                                   const PropertyBranchOptions& options, int first_number);

}  // namespace branches
