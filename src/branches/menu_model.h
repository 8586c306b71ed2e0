#pragma once
/// The menus of a form as a tree of items, made from the designer's menu controls: each item knows its own node key,
/// its parent's node key and its display values, so that the menu branch adds one node per menu control without
/// searching the tree. A model lives while one branch is built.

#include <QString>
#include <memory>
#include <vector>

namespace ide {
class Control;
class Designer;
}  // namespace ide

namespace branches {

/// The design-time values of one menu control, with its sub-menus (the controls it contains directly).
struct MenuControl {
  QString name;
  int index = -1;  // the element of a control array; -1 for a menu that is none
  QString caption;
  QString shortcut;  // as stored: "^S", "{F5}", "+{F2}"
  bool checked = false;
  bool enabled = true;
  bool visible = true;
  QString prog_id = QStringLiteral("VB.Menu");
  int property_count = 0;
  std::vector<MenuControl> contained;
};

/// The menu controls of a designer in its order, each with the menus it contains.
std::vector<MenuControl> MenuControlsOf(const ide::Designer& designer);
MenuControl MenuControlOf(const ide::Control& control);

/// A shortcut as a user reads it: "^S" gives "Ctrl+S", "+{F2}" "Shift+F2", "%{BKSP}" "Alt+Backspace".
QString ReadableShortcut(const QString& stored);

struct MenuItem {
  QString key;
  QString parent_key;
  QString tag;
  QString name;
  int index = -1;
  QString caption;
  QString shortcut;
  bool checked = false;
  bool enabled = true;
  bool visible = true;
  std::vector<std::unique_ptr<MenuItem>> sub_menus;

  int Count() const { return int(sub_menus.size()); }
  /// The sub-item at a position from 1; none outside 1 to Count().
  MenuItem* MenuItemAt(int position) const;
  /// Appends a sub-item for a menu control under the given key.
  MenuItem* AddSubMenu(const MenuControl& control, const QString& sub_key);
};

class MenuModel {
 public:
  /// `key` and `tag` are the "Menus" node's: the prefix of every item key and the tag of every item.
  MenuModel(QString key, QString tag);

  /// Adds one menu control: the item already made for it (found by name, index and caption), or a new top-level
  /// item "key^n"; either way the control's sub-menus are appended to it as items "keyMm".
  MenuItem* AddMenu(const MenuControl& control);
  /// The first item, depth first in the order of creation, with that name and caption and, unless index is below 0,
  /// that index. Texts are compared exactly.
  MenuItem* FindMenu(const QString& name, int index, const QString& caption);
  int MenuCount() const { return int(top_menus_.size()); }
  MenuItem* LastFoundMenu() const { return last_found_; }
  /// Forgets every item; the key counters go on counting.
  void FreeMenus();

 private:
  QString key_;
  QString tag_;
  std::vector<std::unique_ptr<MenuItem>> top_menus_;
  MenuItem* last_found_ = nullptr;
  int top_key_counter_ = 0;
  int sub_key_counter_ = 0;
};

}  // namespace branches
