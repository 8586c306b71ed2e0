#pragma once
/// The nodes of a form's "Menus" branch: one per menu control, nested as the menus are, each with its optional
/// "Properties" and "Procedures" children and, for a plain command, four lines about the control.

#include <vector>

#include "branches/menu_model.h"
#include "branches/node_spec.h"

namespace branches {

struct MenuBranchOptions {
  bool control_properties = false;    // a "Properties" child under each item
  bool folder_icons = false;          // menus that hold menus show as folders
  bool component_procedures = false;  // a "Procedures" child under each item
};

/// "  &Open^O    - mnuOpen", "/ Ticked - mnuTick", "&File - mnuFile (6)".
QString MenuNodeText(const MenuItem& item, int contained_count);
Image MenuItemImage(const MenuItem& item, int contained_count, bool top_level, bool folder_icons);

/// The branch below the "Menus" node with that key and tag, from the designer's menu controls in its order.
std::vector<NodeSpec> MenuBranchNodes(const QString& menus_key, const QString& menus_tag,
                                      const std::vector<MenuControl>& controls, const MenuBranchOptions& options);

}  // namespace branches
