#pragma once
/// The code library's menus, popups and toolbar buttons made from the command tables, with one handler a command.
/// A command that nobody handles yet stays disabled everywhere; a command of the mask is enabled only while the
/// mask of the selected node allows it.

#include <QObject>
#include <QString>
#include <functional>
#include <map>
#include <vector>

#include "library/window/library_menus.h"

class QAction;
class QMenu;
class QWidget;

namespace controls {
class SoftButton;
}

namespace library {

class LibraryActions : public QObject {
  Q_OBJECT
 public:
  /// The main menu's shortcuts work anywhere inside `window`; the window hands its keys to RunKey.
  explicit LibraryActions(QWidget* window);
  ~LibraryActions() override;

  using Handler = std::function<void(int argument)>;
  /// Who runs a command; a command gets one handler, which replaces any given before.
  void SetHandler(LibraryCommand command, Handler handler);
  bool IsBuilt(LibraryCommand command) const { return handlers_.count(command) > 0; }
  /// Runs before every command: the window finishes an open label edit there.
  void SetBeforeRun(std::function<void()> before) { before_ = std::move(before); }

  /// Runs a command as its menu item would, when it is built and enabled.
  void Run(LibraryCommand command, int argument = 0);

  void AddButton(controls::SoftButton* button, LibraryCommand command);
  /// Whether the key is the shortcut that a main-menu item shows.
  bool OwnsKey(QKeyCombination key) const;
  /// Whether the command whose shortcut the key is may run now.
  bool KeyEnabled(QKeyCombination key) const;
  /// Runs the command whose shortcut the key is, as its menu item would; false when the key is no shortcut of ours.
  bool RunKey(QKeyCombination key);
  QMenu* Main() const { return main_; }
  QMenu* PopupMenu(LibraryPopup popup) const { return popups_.at(std::size_t(popup)); }
  /// A submenu of the main menu by its place (0 File ... 8 Filters); some node kinds pop these up.
  QMenu* MainSubmenu(int index) const { return main_submenus_.at(std::size_t(index)); }

  /// Switches a command off or on again apart from any mask (Find Next waits for the first search).
  void SetSwitchedOff(LibraryCommand command, bool off);
  /// Applies a command mask: every masked menu item and its toolbar button follow it.
  void ApplyMask(const QString& mask, bool all_on);
  /// Whether the main menu offers the command now (built, and allowed by the mask).
  bool IsEnabled(LibraryCommand command) const;
  /// Sets the check mark of every item of a command (a filter by its argument).
  void SetChecked(LibraryCommand command, bool checked, int argument = 0);
  bool IsChecked(LibraryCommand command, int argument = 0) const;
  /// The main menu's items of a command, for the driver and tests.
  QAction* MainAction(LibraryCommand command, int argument = 0) const;

 private:
  QMenu* BuildMenu(MenuTable table, QWidget* parent, bool main);
  /// Runs a command when it is built and, if `masked`, allowed by the mask.
  void RunAs(LibraryCommand command, int argument, bool masked);
  void Refresh();
  bool Allowed(LibraryCommand command) const;

  struct Entry {
    QAction* action;
    LibraryCommand command;
    int argument;
    bool main;
    QKeyCombination key;
  };
  QMenu* main_ = nullptr;
  std::vector<QMenu*> popups_;
  std::vector<QMenu*> main_submenus_;
  std::vector<Entry> entries_;
  std::vector<std::pair<controls::SoftButton*, LibraryCommand>> buttons_;
  std::map<LibraryCommand, Handler> handlers_;
  std::map<LibraryCommand, bool> mask_;
  std::map<LibraryCommand, bool> switched_off_;
  std::function<void()> before_;
};

}  // namespace library
