#include "commands/commands.h"

#include <QApplication>

#include "commands/add_commands.h"
#include "commands/favorites_branch.h"
#include "commands/help_commands.h"
#include "core/connect.h"
#include "core/static_tables.h"
#include "tree/main_tree.h"

namespace commands {

using core::Tool;

Commands::Commands(core::Connect& connect, tree::MainTree& tree, QWidget* window)
    : connect_(connect),
      tree_(tree),
      window_(window),
      dispatcher_(
          connect.GetSettings(), table_, [] { QApplication::beep(); },
          [this](Tool tool, const std::exception& error) {
            core::ErrorReport report;
            report.title = QStringLiteral("Error in ") + core::GetToolInfo(tool).caption;
            report.component = QStringLiteral("docOrvanePlexwork");
            report.procedure = QStringLiteral("RunTool");
            report.description = QString::fromUtf8(error.what());
            connect_.ShowErrorReport(report);
          }),
      menus_(std::make_unique<PopupMenus>()),
      ide_(connect),
      add_(std::make_unique<AddCommands>(connect, window)),
      help_(std::make_unique<HelpCommands>(connect, window)),
      favorites_(std::make_unique<FavoritesBranch>(connect, tree)) {
  MakeCodeBar();
  menus_->SetRunnable([this](const MenuEntry& entry) {
    if (entry.action == MenuAction::RunTool) return dispatcher_.IsEnabled(static_cast<Tool>(entry.tool));
    return actions_.contains(entry.action);
  });
  QObject::connect(menus_.get(), &PopupMenus::Picked, this, &Commands::OnPicked);
  FollowDisplayToggles();
  // The template picker shows a kind's templates with the picture its components have in the tree.
  add_->SetKindIcon(
      [this](ide::ComponentType type) { return tree_.Images().Icon(core::ComponentTypeInfo(type).image); });
  ConnectTools(table_);
  tree_.Timers().SetBackupHook([this] { BackupProjectFiles(); });
  menus_->RefreshEnabled();
}

Commands::~Commands() = default;

void Commands::ConnectTools(CommandTable& table) {
  OwnerRows rows = table.RowsOf(Owner::Commands);
  ConnectRefreshTools(rows);
  ConnectWindowTools(rows);
  ConnectHelpTools(rows);
  ConnectAddTools(rows);
  ConnectFavoriteTools(rows);
  ConnectViewTools(rows);
  ConnectIdeActions();
}

controls::NodeHandle Commands::SelectedNode() const { return tree_.Nodes().SelectedItem(); }

RunResult Commands::RunTool(int tool_id, int param) {
  const controls::NodeHandle node = acting_on_ ? acting_on_ : SelectedNode();
  return dispatcher_.RunTool(tool_id, param, node);
}

void Commands::ConnectAction(MenuAction action, ActionHandler handler) {
  if (handler) {
    actions_[action] = std::move(handler);
  } else {
    actions_.erase(action);
  }
  menus_->RefreshEnabled();
}

void Commands::OnPicked(Menu menu, int index) {
  const MenuEntry* entry = EntryAt(menu, index);
  if (!entry) return;
  // The popup's commands act on the node it was opened on, whatever the selection has become since.
  acting_on_ = popup_node_ ? popup_node_ : SelectedNode();
  if (entry->action == MenuAction::RunTool) {
    RunTool(entry->tool, entry->param);
  } else if (const auto found = actions_.find(entry->action); found != actions_.end()) {
    try {
      found->second(*entry, acting_on_);
    } catch (const std::exception& error) {
      core::ErrorReport report;
      report.title = QStringLiteral("Error in ") + entry->Caption().remove(u'&');
      report.component = QStringLiteral("docOrvanePlexwork");
      report.procedure = QStringLiteral("MenuClick");
      report.description = QString::fromUtf8(error.what());
      connect_.ShowErrorReport(report);
    }
  }
  acting_on_ = {};
}

}  // namespace commands
