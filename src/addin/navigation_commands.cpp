#include "addin/navigation_commands.h"

#include <QAction>

#include "commands/commands.h"
#include "navigation/branch_commands.h"
#include "navigation/node_click.h"
#include "navigation/node_history.h"
#include "navigation/tree_views.h"
#include "navigation/view_commands.h"
#include "tree/main_tree.h"
#include "tree/node_key.h"

namespace addin {

using commands::ToolCall;
using core::Tool;
using core::ViewPreset;
using Direction = navigation::NodeHistory::Direction;

void NavigationCommands::ConnectTools(commands::CommandTable& table) {
  commands::OwnerRows rows = table.RowsOf(commands::Owner::Navigation);
  const Parts& parts = parts_;
  rows.Connect(Tool::ViewCode, [parts](const ToolCall& call) { parts.view.ViewCode(call.node); });
  rows.Connect(Tool::ViewObject, [parts](const ToolCall& call) { parts.view.ViewObject(call.node); });
  rows.Connect(Tool::GoBack, [parts](const ToolCall&) { parts.clicks.GoHistory(Direction::Back); });
  rows.Connect(Tool::GoForward, [parts](const ToolCall&) { parts.clicks.GoHistory(Direction::Forward); });
  rows.Connect(Tool::CollapseAll, [parts](const ToolCall&) {
    if (parts.tree.Nodes().Count() > 0) parts.branches.CollapseAll();
  });
  rows.Connect(Tool::CollapseBranch, [parts](const ToolCall& call) {
    if (call.node) parts.branches.Expand(call.node, false);
  });
  rows.Connect(Tool::CollapseParent, [parts](const ToolCall& call) {
    if (call.node && call.node.Parent()) parts.branches.Expand(call.node.Parent(), false);
  });
  rows.Connect(Tool::ExpandBranch, [parts](const ToolCall& call) {
    if (call.node) parts.branches.Expand(call.node, true);
  });
  for (const auto& [tool, preset] : {std::pair{Tool::ViewEverything, ViewPreset::Everything},
                                     std::pair{Tool::NothingButCode, ViewPreset::NothingButCode},
                                     std::pair{Tool::NothingButControls, ViewPreset::NothingButControls},
                                     std::pair{Tool::NothingButVariables, ViewPreset::NothingButVariables},
                                     std::pair{Tool::ProjectExplorer, ViewPreset::ProjectExplorer}}) {
    rows.Connect(tool, [this, preset](const ToolCall&) { ApplyViewPreset(preset); });
  }
  rows.Connect(Tool::RestoreLastView,
               [parts](const ToolCall&) { parts.views.ChangeView(navigation::TreeViews::kRestoreLast, true); });
  rows.Connect(Tool::RestoreDefaultView,
               [parts](const ToolCall&) { parts.views.ChangeView(navigation::TreeViews::kRestoreDefault, true); });
}

void NavigationCommands::ConnectActions(commands::Commands& commands) {
  using commands::MenuAction;
  using commands::MenuEntry;
  commands.ConnectAction(MenuAction::ApplyViewPreset, [this](const MenuEntry& entry, const controls::NodeHandle&) {
    if (const std::optional<ViewPreset> preset = core::ViewPresetOf(entry.param)) ApplyViewPreset(*preset);
  });
  navigation::TreeViews& views = parts_.views;
  const auto view = [&views](const MenuEntry& entry, const controls::NodeHandle&) {
    views.ChangeView(entry.param, true);
  };
  commands.ConnectAction(MenuAction::ChangeView, view);
  commands.ConnectAction(MenuAction::DefaultView, view);
  commands.SetViewSaver([&views] { return views.SaveCurrentView(); });
}

void NavigationCommands::ConnectKeys() {
  const auto make = [this](Tool tool, Qt::Key key, Direction direction) {
    auto* action = new QAction(core::GetToolInfo(tool).caption, &parts_.tree);
    action->setShortcut(QKeySequence(Qt::ALT | key));
    action->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    navigation::NodeClick& clicks = parts_.clicks;
    QObject::connect(action, &QAction::triggered, action, [&clicks, direction] { clicks.GoHistory(direction); });
    parts_.tree.addAction(action);
    return action;
  };
  QAction* back = make(Tool::GoBack, Qt::Key_Left, Direction::Back);
  QAction* forward = make(Tool::GoForward, Qt::Key_Right, Direction::Forward);
  navigation::NodeHistory& history = parts_.history;
  const auto follow_history = [&history, back, forward] {
    back->setEnabled(history.CanGoBack());
    forward->setEnabled(history.CanGoForward());
  };
  QObject::connect(&history, &navigation::NodeHistory::Changed, back, follow_history);
  follow_history();
}

void NavigationCommands::ApplyViewPreset(ViewPreset preset) {
  parts_.views.ApplyViewPreset(preset);
  // The tree filled anew shows the start of what the preset is for: the code panes, the first project.
  const auto show_first_child = [this](const QString& key) {
    const controls::NodeHandle node = parts_.tree.Nodes().Find(key);
    if (node && node.Child()) node.Child().EnsureVisible();
  };
  if (preset == ViewPreset::NothingButCode || preset == ViewPreset::NothingButVariables) {
    show_first_child(tree::keys::kCodePanes);
  }
  show_first_child(tree::keys::Project(1));
}

}  // namespace addin
