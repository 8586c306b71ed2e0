#include "addin/task_commands.h"

#include "commands/commands.h"
#include "core/connect.h"
#include "tasks/tree_tasks.h"

namespace addin {

using commands::MenuAction;
using commands::MenuEntry;
using commands::ToolCall;
using core::Tool;

void TaskCommands::ConnectTools(commands::CommandTable& table) {
  commands::OwnerRows rows = table.RowsOf(commands::Owner::Tasks);
  rows.Connect(Tool::ShowTaskWindow, [this](const ToolCall&) { connect_.ShowTasksWindow(); });
  rows.Connect(Tool::AddToTasks,
               [this](const ToolCall& call) { tasks_.AddToTasks(tasks::TaskOrigin::Command, call.node); });
}

void TaskCommands::ConnectActions(commands::Commands& commands) {
  commands.ConnectAction(MenuAction::AddNewTask, [this](const MenuEntry&, const controls::NodeHandle&) {
    connect_.ShowTasksWindow();
    core::TasksArgs args;
    connect_.CallTasks(int(core::TasksCall::AddNewTask), args);
  });
  commands.ConnectAction(MenuAction::ImportTasks,
                         [this](const MenuEntry&, const controls::NodeHandle& node) { tasks_.ImportTasks(node); });
  commands.ConnectAction(MenuAction::SaveTasks,
                         [this](const MenuEntry&, const controls::NodeHandle& node) { tasks_.SaveProjectTasks(node); });
  commands.ConnectAction(MenuAction::DeleteTask, [this](const MenuEntry&, const controls::NodeHandle& node) {
    bool number = false;
    const qint64 id = node ? node.Tag().toLongLong(&number) : 0;
    if (!number) return;
    connect_.ShowTasksWindow();
    core::TasksArgs args;
    args.task_id = id;
    connect_.CallTasks(int(core::TasksCall::DeleteTask), args);
  });
}

}  // namespace addin
