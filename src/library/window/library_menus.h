#pragma once
/// The code library's commands as tables: every command with a stable id, the toolbar's seventeen buttons, the main
/// menu with its submenus, the popups, and the command mask that enables 37 of them by the kind of the selected
/// node. Widgets are made from these tables; the rules here need none.

#include <QString>
#include <array>
#include <span>

#include "library/panes/library_node_key.h"

namespace library {

/// Every command the window offers. A menu item, a toolbar button and a popup item that do the same thing name
/// the same command.
enum class LibraryCommand : int {
  None = 0,  // a separator, or a submenu
  ChangeDatabase,
  ImportDatabase,
  CompactAndRepair,
  ExportDatabase,
  AddNewLibrary,
  DeleteLibrary,
  Exit,
  Cut,
  Copy,
  Paste,
  SelectAll,
  Find,
  FindNext,
  Favorites,
  ChangeColors,
  ChangeFont,
  ConfirmChanges,
  ConfirmDeletes,
  AddNewCategory,
  CreateCategoryFromFile,
  DeleteCategory,
  InsertSnip,
  AddNewSnip,
  AddFromFile,
  DeleteSnip,
  EditSnip,
  SaveSnip,
  AddToFavorites,
  AddToPackage,
  ChangeCategory,
  InsertHandler,
  AddNewHandler,
  DeleteHandler,
  SaveHandler,
  SetDefaultHandler,
  InsertHeader,
  AddNewHeader,
  DeleteHeader,
  SaveHeader,
  SetDefaultHeader,
  InsertPackage,
  AddNewPackage,
  DeletePackage,
  SetDefaultPackage,
  AddVariable,
  DeleteVariable,
  Filter,  // with the code kind's number as argument
  Refresh,
  Dockable,
  Hide,
  HelpContents,
  CopyCurrent,
  ImportCode,
  ImportCategory,
  ImportInsert,
  PreviewCode,
  ExitPreview,
  ExitImport,
  UseWildcards,
  ShowMainMenu,
};

struct MenuItem;

/// A menu: its items in order.
using MenuTable = std::span<const MenuItem>;

struct MenuItem {
  const char* caption;  // "-" for a separator; "&" marks the access key
  LibraryCommand command = LibraryCommand::None;
  const char* shortcut = nullptr;
  int help_id = 0;
  /// A submenu of the main menu; empty for a plain item.
  MenuTable submenu = {};
  int argument = 0;
  bool checkable = false;

  bool IsSeparator() const { return caption[0] == '-' && caption[1] == '\0'; }
};

struct ToolButtonSpec {
  const char* tip;
  const char* description;
  const char* icon;
  LibraryCommand command;
  /// Starts a new group, after an etched line.
  bool group;
};

/// The toolbar in its order: button i is index i.
std::span<const ToolButtonSpec> ToolButtons();

/// The main menu that the last toolbar button pops up, with its submenus.
MenuTable MainMenu();

/// The popups of the trees, the editor, the find box and the window, numbered as the window shows them.
enum class LibraryPopup : int {
  Library = 0,
  Category,
  Snip,
  EditSnip,
  Editor,
  SecondTree,
  Window,
  Wildcards,
  AddLibrary,
  AddPackage,
  AddHeader,
  AddHandler,
  AddVariable,
};
MenuTable Popup(LibraryPopup popup);

inline constexpr int kMaskLength = 37;

/// One position of the command mask: the command of a main-menu item and the toolbar button paired with it (-1 for
/// none). Position 9 is a separator of the Edit menu and names no command.
struct MaskPosition {
  LibraryCommand command;
  int button;
};
const std::array<MaskPosition, kMaskLength>& MaskPositions();

/// The mask of a node kind; the all-zero mask for a kind that offers nothing.
QString MaskOfKind(LibraryNodeKind kind);

/// Which of the 37 positions a mask enables: any character but "0". An empty mask means all or none, as `all_on`
/// says; positions a short mask does not reach stay off.
std::array<bool, kMaskLength> EnabledPositions(const QString& mask, bool all_on);

/// The menu caption with its shortcut, as a menu item shows it.
QString CaptionOf(const MenuItem& item);

}  // namespace library
