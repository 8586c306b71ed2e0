#pragma once
/// The tasks' tools in the main window's command table, Show Task Window and Add To Tasks, and the routines of the
/// tasks popup: a new task, deleting one, importing and saving a project's tasks.

namespace commands {
class CommandTable;
class Commands;
}  // namespace commands
namespace core {
class Connect;
}
namespace tasks {
class TreeTasks;
}

namespace addin {

class TaskCommands {
 public:
  /// Both are lent and must outlive the commands.
  TaskCommands(core::Connect& connect, tasks::TreeTasks& tasks) : connect_(connect), tasks_(tasks) {}

  /// Fills the tasks' rows of the command table.
  void ConnectTools(commands::CommandTable& table);
  /// The routines of the tasks popup.
  void ConnectActions(commands::Commands& commands);

 private:
  core::Connect& connect_;
  tasks::TreeTasks& tasks_;
};

}  // namespace addin
