#pragma once
/// The add-in's main tool window: the project tree and what hangs off it. It only owns and wires the collaborators
/// below it; each of them does its own work.

#include <QPointer>
#include <QWidget>
#include <memory>

#include "addin/band_commands.h"
#include "addin/code_links.h"
#include "addin/code_tool_commands.h"
#include "addin/navigation_commands.h"
#include "addin/print_commands.h"
#include "addin/task_commands.h"
#include "branches/branch_builders.h"
#include "commands/commands.h"
#include "core/connect.h"
#include "navigation/branch_commands.h"
#include "navigation/intelli_sync.h"
#include "navigation/node_click.h"
#include "navigation/node_history.h"
#include "navigation/tree_drag.h"
#include "navigation/tree_views.h"
#include "navigation/view_commands.h"
#include "tasks/tree_tasks.h"
#include "toolbar/tool_band.h"
#include "tree/code_locator.h"
#include "tree/main_tree.h"

namespace addin {

class DocOrvanePlexwork : public QWidget {
  Q_OBJECT
 public:
  /// `printer` is the workbench's, which its print commands use; without one the document keeps its own.
  DocOrvanePlexwork(core::Connect& connect, QWidget* parent = nullptr, controls::Printer* printer = nullptr);
  ~DocOrvanePlexwork() override;

  /// Fills the tree, and starts following the object model, as the window's start-up does.
  void Init();
  void Terminate();

  tree::MainTree& Tree() { return *tree_; }
  /// The tasks in the tree, adding a task from a node, reaching a task's code and the tasks files.
  tasks::TreeTasks& Tasks() { return *tasks_; }
  navigation::NodeClick& Clicks() { return *clicks_; }
  navigation::NodeHistory& History() { return history_; }
  navigation::IntelliSync& Sync() { return *sync_; }
  navigation::BranchCommands& BranchCommands() { return *branch_commands_; }
  navigation::TreeViews& Views() { return *views_; }
  navigation::TreeDrag& Drag() { return *drag_; }
  navigation::ViewCommands& ViewCommands() { return *view_commands_; }
  /// The code tools' commands, with the record that Undo Insert takes back.
  CodeToolCommands& CodeTools() { return *code_tools_; }
  /// Print, the reports, Print and Copy Code and the print tags.
  PrintCommands& Printing() { return *printing_; }
  /// Every command of the window: RunTool, the popups and the routines behind them.
  commands::Commands& Commands() { return *commands_; }
  /// Runs a tool as the window's menus do.
  commands::RunResult RunTool(int tool_id, int param = commands::kFromMenu) {
    return commands_->RunTool(tool_id, param);
  }
  /// The band of soft buttons around the tree.
  toolbar::ToolBand& Band() { return *band_; }
  /// Wide enough for a component's name and file beside its icon when the window first docks.
  QSize sizeHint() const override { return {320, 600}; }

 protected:
  /// A hidden window does not follow the code: IntelliSync waits until it shows again.
  void hideEvent(QHideEvent* event) override;
  void showEvent(QShowEvent* event) override;

 private:
  /// What a move of the mouse over the tree does to the band (no button drawn hot, an auto-hidden band hidden again,
  /// Start following the active project), done before a modal dialog takes the mouse.
  void TidyBand();
  /// The popup of the node under the mouse; over blank space the tree's own popup, or with a node selected the main
  /// popup for that node without the items that name one.
  void ShowPopup(const controls::NodeHandle& node, QPoint global);
  /// What the branch builders ask of the tasks, and the locator of the controls.
  void ConnectBranches();
  /// What a click on a node does, favourites and tasks among them.
  void MakeClicks();
  /// IntelliSync, the branch commands, drags and the views, and what a tree filled anew forgets.
  void MakeNavigation();
  /// The commands and the parts that connect their tools; `printer` as the constructor takes it.
  void MakeCommands(controls::Printer* printer);
  /// The band around the tree, filling the window.
  void PlaceBand();
  /// Has TidyBand done whenever a modal dialog comes up.
  void TidyBandForModalDialogs();
  /// The operations that the other windows reach through the connection's dispatcher.
  void RegisterOperations();
  /// Has each part that owns tools connect them, and the routines of the popups.
  void ConnectCommands();
  /// Runs the band's clicks through the dispatcher and the band's own tools from the menus.
  void ConnectBand();
  /// The band's clicks run their tools; Start waits after a press until the mouse is over the tree.
  void RunBandTools();
  /// Whether the band offers a tool now.
  bool BandOffers(core::Tool tool) const;
  /// The band and the main popup's Go Back and Go Forward follow the history.
  void FollowHistory();
  /// Lends the dispatcher the band's buttons, which the toggles read and set.
  void LendBandButtons();
  /// The band's command mask follows the selected node.
  void FollowSelection();
  static toolbar::ToolInfo BandToolInfo(toolbar::ToolId id);
  /// The band's buttons enabled by the selected node, or by the tree's first node when none is selected.
  void ApplyCommandMask();

  core::Connect& connect_;
  tree::MainTree* tree_;
  toolbar::ToolBand* band_;
  /// What opens below components, code panes and references.
  std::unique_ptr<branches::BranchBuilders> branches_;
  /// From a node to its code, for every command that needs it.
  tree::CodeLocator locator_;
  /// The nodes clicked, for Back and Forward.
  navigation::NodeHistory history_;
  /// What a click on a node does.
  std::unique_ptr<navigation::NodeClick> clicks_;
  /// What a click on a favourite or a task brings up.
  std::unique_ptr<CodeLinks> code_links_;
  /// The tree following the code pane's cursor and the designer's selection.
  std::unique_ptr<navigation::IntelliSync> sync_;
  /// Closing nodes frees their branches; Collapse All, Expand and Collapse Branch.
  std::unique_ptr<navigation::BranchCommands> branch_commands_;
  /// The presets, saved views and the view before the last.
  std::unique_ptr<navigation::TreeViews> views_;
  /// Nodes dragged out of the tree: a procedure as its code.
  std::unique_ptr<navigation::TreeDrag> drag_;
  /// View Code and View Object for the selected node.
  std::unique_ptr<navigation::ViewCommands> view_commands_;
  std::unique_ptr<tasks::TreeTasks> tasks_;
  /// The printer the document prints to when the workbench lends none.
  std::unique_ptr<controls::Printer> own_printer_;
  std::unique_ptr<PrintCommands> printing_;
  /// Every command of the window; made last, as it reaches all of the above.
  std::unique_ptr<commands::Commands> commands_;
  std::unique_ptr<CodeToolCommands> code_tools_;
  std::unique_ptr<NavigationCommands> navigation_;
  std::unique_ptr<TaskCommands> task_commands_;
  std::unique_ptr<BandCommands> band_commands_;
  /// Start was pressed on the band; it is enabled again once the mouse moves over the tree.
  bool start_pressed_ = false;
  /// Whether the object model had an active project when the mouse last moved over the tree.
  bool startable_ = true;
  /// The modal dialog that the band was last tidied for.
  QPointer<QWidget> tidied_for_;
};

}  // namespace addin
