#pragma once
/// The main window's commands: the dispatcher with its table, the popup menus and what each of their items runs,
/// the IDE commands, the Add commands and the help. The main window's document owns one and hands it the tree. It
/// connects the rows of the tools it owns as it is made; the parts of the program that own other tools connect them
/// through Table() and ConnectAction(). Its routines are kept by concern in files of their own: the refresh, window,
/// add and favourite tools, the code window's bar with the snippet menus, and the node popups.

#include <QObject>
#include <QPoint>
#include <functional>
#include <map>
#include <memory>

#include "commands/code_window_bar.h"
#include "commands/command_table.h"
#include "commands/ide_commands.h"
#include "commands/popup_menus.h"
#include "commands/tool_dispatcher.h"
#include "core/settings.h"

class QWidget;

namespace core {
class Connect;
}
namespace tree {
class MainTree;
}
namespace ide {
class Project;
}

namespace commands {

class AddCommands;
class FavoritesBranch;
class HelpCommands;

/// What the main popup's Toolbar sub-menu shows of the band: check marks on Visible and on the band's edge, and
/// which items may be chosen.
struct ToolbarMenuState {
  bool visible = false;
  /// 1 top, 2 bottom, 3 left, 4 right.
  int edge = 0;
  bool customizing = false;
  /// The user's own layout is chosen: only that one is customised.
  bool own_layout = false;
};

/// A menu item's routine that is not a tool: it gets the item's entry and the node the popup was opened on.
using ActionHandler = std::function<void(const MenuEntry& entry, const controls::NodeHandle& node)>;

class Commands : public QObject {
  Q_OBJECT
 public:
  /// `window` owns the dialogs that commands open.
  Commands(core::Connect& connect, tree::MainTree& tree, QWidget* window);
  ~Commands() override;

  CommandTable& Table() { return table_; }
  ToolDispatcher& Dispatcher() { return dispatcher_; }
  PopupMenus& Menus() { return *menus_; }
  IdeCommands& Ide() { return ide_; }
  HelpCommands& Help() { return *help_; }
  FavoritesBranch& Favorites() { return *favorites_; }

  /// Runs a tool as the window's menus do, on the tree's selected node.
  RunResult RunTool(int tool_id, int param = kFromMenu);
  /// Connects a menu routine that another part owns (views, tasks, snippets); an empty one disconnects it.
  void ConnectAction(MenuAction action, ActionHandler handler);

  /// Sets the popup's items for the clicked node and tells which popup it is; nothing is shown.
  PopupKind PreparePopup(const controls::NodeHandle& clicked);
  /// Shows the node's popup at `global` (the tree's right click, and tool 9); a beep when there is no node.
  void DisplayPopup(const controls::NodeHandle& node, QPoint global);
  /// Picks from the popup of `node` by a path of captions, as a user would after a right click. Empty when
  /// picked, else why not.
  QString PickPopup(const controls::NodeHandle& node, const QString& path);
  /// The IDE's Add-Ins menu copied into the add-in popup, the designers into the Add menu, the Add menu's kinds
  /// enabled by the popup node's project (the active one when the node has none), and the project commands by the
  /// active project.
  void FillAddinMenu();
  void FillDesignerMenus();
  void EnableAddMenu();
  void EnableProjectCommands();

  /// The entries on the code window's and the designer's bars, shown by option 51. Init applies it; the options
  /// dialog applies it again when the option changed; Terminate hides the entries.
  CodeWindowBar& CodeBar() { return *code_bar_; }
  void ApplyCodeWindowMenus();
  void Terminate();
  /// Connects a command of the code window's bar that another part owns (undo, security, add to library, the
  /// control array wizard); an empty one disconnects it.
  void ConnectBarCommand(BarCommand command, std::function<void()> handler);
  /// Connects the insertion of a snip by the favourite and recent menus; an empty one disconnects it.
  void SetSnipInserter(std::function<void(const core::SnipRef&)> inserter);
  /// Sorts the favourites by title, used ones first, and gives the snippet menus and the bar's snippet entries their
  /// captions.
  void FillCodeMenus();

  /// Where the Toolbar sub-menu reads the band's state; without one its items carry no check marks.
  void SetToolbarState(std::function<ToolbarMenuState()> state) { toolbar_state_ = std::move(state); }
  /// Where a command changes the tool tip of its own soft button, when the button is on the band.
  void SetToolTipSetter(std::function<void(int tool, const QString& tip)> setter) { tool_tip_ = std::move(setter); }
  /// Sets the Toolbar sub-menu's check marks and enabled items from the band, as the main popup does when it opens.
  void SyncToolbarMenu();

  /// Packs the saved views by name and shows them in the Favorite Views menu.
  void FillViewMenu();
  /// Asks for a name and saves the current options under it.
  void ViewsAddToFav();
  /// How the view is taken from the options: the navigation's own rule, which leaves the user's own options out. It
  /// gives the slot it used, -1 when all are used. Without one, every option is saved.
  void SetViewSaver(std::function<int()> saver) { view_saver_ = std::move(saver); }

  /// Whether the tree follows source control: option 52 on and the source-control add-in connected. The tree's
  /// images are then wide, with room for the marks, when option 73 asks for it and a project is under source
  /// control; otherwise normal. Run when the tree is filled and when the options change.
  void CheckSourceControlAddin();
  bool SourceControlAware() const { return source_control_aware_; }

  /// The timed backup of every saved project, as the backup timer runs it.
  void BackupProjectFiles();

  /// What the code tools lend the compile: numbering and un-numbering the whole of a project. `add` tells whether
  /// it numbered the lines (the user may decline).
  struct LineNumbering {
    std::function<bool(ide::Project&)> add;
    std::function<void(ide::Project&)> remove;
  };
  enum class CompileMode { WithLineNumbers, WithoutLineNumbers };
  /// Compiles the active project, first numbering its lines, or offering to take the numbers out.
  void Compile(CompileMode mode, const LineNumbering& numbering);
  /// Set before the compile, and only when the lines were numbered, so that the compile's file event reads it.
  bool LineNumbersAdded() const { return line_numbers_added_; }

 Q_SIGNALS:
  /// The options dialog switched the add-in's entries on the code window's bar on or off.
  void CodeWindowMenusChanged();
  /// The options dialog applied its options: what shows them (the band's toggles) follows at once.
  void OptionsApplied();

 private:
  /// The rows of the tools that the window's commands own, each concern in a function (and a file) of its own.
  void ConnectTools(CommandTable& table);
  void ConnectRefreshTools(OwnerRows& rows);
  void ConnectWindowTools(OwnerRows& rows);
  void ConnectHelpTools(OwnerRows& rows);
  void ConnectAddTools(OwnerRows& rows);
  void ConnectFavoriteTools(OwnerRows& rows);
  void ConnectViewTools(OwnerRows& rows);
  void ConnectIdeActions();
  void FollowDisplayToggles();
  void MakeCodeBar();
  void InsertSnip(bool favorite, int slot);
  void OnPicked(Menu menu, int index);
  controls::NodeHandle SelectedNode() const;
  NodeFacts FactsOf(const controls::NodeHandle& node) const;
  /// The items of the popup that follow the IDE and the band, as the popup opens.
  void FollowIde(PopupKind kind);
  void ShowOptions(int button);
  void ShowMenuAt(Menu menu);
  void ArrangeWindows(IdeCommands::Arrangement arrangement);
  void ActivateProjectOf(const controls::NodeHandle& node);
  void AddDesigner(const ToolCall& call);
  void RemoveSelected(const controls::NodeHandle& node);

  core::Connect& connect_;
  tree::MainTree& tree_;
  QWidget* window_;
  CommandTable table_;
  ToolDispatcher dispatcher_;
  std::unique_ptr<PopupMenus> menus_;
  IdeCommands ide_;
  std::unique_ptr<AddCommands> add_;
  std::unique_ptr<HelpCommands> help_;
  std::unique_ptr<FavoritesBranch> favorites_;
  std::map<MenuAction, ActionHandler> actions_;
  std::map<BarCommand, std::function<void()>> bar_commands_;
  std::function<void(const core::SnipRef&)> snip_inserter_;
  std::unique_ptr<CodeWindowBar> code_bar_;
  controls::NodeHandle popup_node_;
  /// While a popup's item runs: the node it acts on.
  controls::NodeHandle acting_on_;
  bool line_numbers_added_ = false;
  bool source_control_aware_ = false;
  QStringList last_backup_failures_;
  std::function<int()> view_saver_;
  std::function<ToolbarMenuState()> toolbar_state_;
  std::function<void(int, const QString&)> tool_tip_;
};

}  // namespace commands
