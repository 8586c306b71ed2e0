#pragma once
/// The main window's popup menus as tables: each menu's items by index, with the tool it runs (and the sub-item it
/// hands on) or the routine it calls, and the sub-menu it opens. An item that runs a tool shows the tool's caption
/// with an access key, unless the table gives it a text of its own. The indexes are those that the node popups and
/// the menu handlers address; a separator keeps its index.

#include <QString>
#include <span>

#include "core/tool_table.h"

namespace commands {

enum class Menu : int {
  None = 0,
  // The popups that open on their own.
  Main,          // projects, components, members, code panes
  Method,        // procedures
  Addin,         // add-ins
  Windows,       // IDE windows
  TreeView,      // roots and IDE nodes
  Favorites,     // a project's favourites
  Tasks,         // tasks
  Views,         // the Views command
  ToolbarPopup,  // the toolbar's own popup
  // Sub-menus.
  Compile,
  Add,
  AddForms,
  AddMdiForms,
  AddModules,
  AddClasses,
  AddControls,
  AddPropPages,
  AddDocuments,
  Designers,
  Toolbar,
  SourceSafe,
  Help,
  Insert,
  Remove,
  Tag,
  FavoriteSnips,
  RecentSnips,
  ViewFavorites,
  DefaultViews,
  ToolbarLayouts,
};

/// What an item does besides running a tool.
enum class MenuAction : int {
  None = 0,
  RunTool,          // RunTool(tool, param)
  SetAsStartup,     // makes the node's project the group's start-up project
  RemoveProcedure,  // removes the node's procedure
  ApplyViewPreset,  // a preset view, numbered by `param`
  ChangeView,       // a saved view, by its slot (the item's index)
  DefaultView,      // a default view, by `param`
  DeleteView,       // the saved-view delete dialog
  AutoHideToolbar,  // flips option 66
  ToolbarLayout,    // a toolbar layout, numbered by `param`
  AddinItem,        // one of the IDE's add-in menu items, by its caption
  AddNewTask,       // shows the tasks window and starts a task there
  DeleteTask,       // the node's task
  ImportTasks,
  SaveTasks,
  AddFormFrom,    // a form from a template (1) or a file (2)
  SourceControl,  // one of the IDE's source-control commands, by its caption
  InsertFavoriteSnip,
  InsertRecentSnip,
};

struct MenuEntry {
  int index;
  /// The item's own text, "-" for a separator; null for an item that shows its tool's caption. Some texts are
  /// placeholders that the popups rewrite when they open.
  const char* text;
  MenuAction action = MenuAction::None;
  int tool = -1;
  int param = -1;
  Menu submenu = Menu::None;
  /// In an item that shows its tool's caption, the letter of the caption that is its access key (its `nth`
  /// occurrence); 0 for none.
  char mnemonic = 0;
  int nth = 1;

  /// The text the item shows, the access key marked by '&'.
  QString Caption() const;
  bool IsSeparator() const { return text && text[0] == '-' && text[1] == '\0'; }
};

/// The items of a menu, in index order.
std::span<const MenuEntry> EntriesOf(Menu menu);
/// The item of `menu` at `index`; null when the menu has none there.
const MenuEntry* EntryAt(Menu menu, int index);

/// The indexes of the main popup's items that the node popups address.
namespace main_item {
inline constexpr int kViewCode = 0, kViewObject = 1, kSeparator2 = 2, kCompile = 3, kProperties = 4, kGoBack = 6,
                     kGoForward = 7, kAdd = 9, kSave = 10, kSaveAs = 11, kRemove = 12, kPrintCode = 15, kCopyCode = 17,
                     kRefreshComponent = 20, kRefreshProject = 21, kMinimizeAll = 25, kDockable = 33, kSourceSafe = 36;
/// Not an index of the array: the popup's first item above it.
inline constexpr int kSetAsStartup = -1;
}  // namespace main_item

namespace method_item {
inline constexpr int kAddToFavorites = 8, kTagForPrinting = 13;
}

namespace add_item {
inline constexpr int kMdiForm = 1, kUserDocument = 6, kDesignerSeparator = 7, kMoreDesigners = 12;
/// The four designer items stand at kFirstDesigner .. kFirstDesigner + kDesignerCount - 1.
inline constexpr int kFirstDesigner = 8, kDesignerCount = 4;
}  // namespace add_item

namespace designers_item {
/// The first item reads "[Empty]" until a designer is found; the slots run from it to kLastSlot.
inline constexpr int kEmpty = 0, kLastSlot = 4;
}  // namespace designers_item

namespace toolbar_item {
inline constexpr int kVisible = 0, kCustomize = 7;
}

namespace tag_item {
inline constexpr int kTagFolder = 1;
}

namespace view_favorites_item {
inline constexpr int kFirstSlot = 0, kDeleteView = 11;
}

namespace addin_item {
inline constexpr int kSeparator = 1, kFirstItem = 2, kLastItem = 11;
}

namespace tree_view_item {
inline constexpr int kRefreshCodePanes = 0, kDockable = 1;
}

namespace favorites_item {
inline constexpr int kClear = 0, kDelete = 1, kRefresh = 2, kSaveAs = 5;
}

namespace tasks_item {
inline constexpr int kAddNewTask = 0, kDeleteTask = 1;
}

}  // namespace commands
