#pragma once
/// The handlers of the code library's menus, popups and toolbar buttons that are not an editor's, a panel's or a
/// tree's own: creating, deleting and moving items, defaults, options and filters, favourites, inserting into
/// code, the window's own commands, and which popup a node's kind shows.

#include <QPoint>
#include <functional>

#include "library/window/current_item.h"
#include "library/window/pending_pick.h"
#include "platform/controls/tree_model.h"

namespace library {

class CodeLibraryWindow;

class LibraryCommands {
 public:
  explicit LibraryCommands(CodeLibraryWindow& window);

  /// Gives every command of this class its handler.
  void Register();
  /// Sets the check marks of the filters and options as the settings are now.
  void InitMenuChecks();
  /// Shows a popup at a point of the screen: the one for a node's kind, or the window's over blank space.
  void ShowPopupFor(const controls::NodeHandle& node, QPoint global_point);
  /// The popup of the second tree: its import items for a parsed item, a snip or a category, else the window's.
  void ShowSecondPopupFor(const controls::NodeHandle& node, QPoint global_point);
  /// Refresh: the library tree, or the second tree when the window's popup was opened on it.
  void RefreshTree();

  /// The hook that inserts a snip, handler, header or package into code; until it is set those commands stay off.
  using InsertHook = std::function<int(ShownKind kind, const QString& text, const QString& name, qint64 id)>;
  void SetInsertHook(InsertHook hook);

 private:
  void ShowWindowPopup(int tree, QPoint global_point);
  /// Runs a command's work; a failure goes to the shared error report under the procedure's name.
  void Guard(const QString& procedure, const std::function<void()>& work);
  void AddToFavorites();
  void Insert(ShownKind kind);
  void InsertListed();
  /// Tells how an insertion ended: the status bar on success, a message otherwise. `named` is empty or the item's
  /// name and one blank.
  void ReportInsertResult(int result, const QString& kind_word, const QString& named);
  void ArmSnipPick(PickKind kind);
  void ChangeDatabase();

  CodeLibraryWindow& window_;
  InsertHook insert_hook_;
  /// The tree that the window's popup was opened on: 1 the library, 2 the second tree.
  int popup_tree_ = 1;
};

}  // namespace library
