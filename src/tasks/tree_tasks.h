#pragma once
/// The tasks in the main tree: the Global Tasks root with every project's tasks, each project's Tasks folder with
/// the tasks of the current programmer or of nobody, the colour of code that has active tasks, a task made from a
/// node (by command, or a node dropped on a Tasks folder or on the tasks window), the way from a task to its code,
/// and the tasks files of a project. The main window's document owns it; it reaches the tasks window only through
/// the connection.

#include <QColor>
#include <QString>
#include <optional>
#include <vector>

#include "navigation/node_locator.h"
#include "platform/controls/tree_model.h"
#include "tasks/task_store.h"

namespace core {
class Connect;
}
namespace ide {
class CodeModule;
}
namespace tree {
class CodeLocator;
class MainTree;
}  // namespace tree

namespace tasks {

/// Where a task to add comes from.
enum class TaskOrigin : int { Command = 1, TreeDrop = 2, WindowDrop = 3 };

/// A colour as the database keeps it (red in the low byte) as a colour of the screen.
QColor ScreenColor(qint64 color);

class TreeTasks {
 public:
  TreeTasks(tree::MainTree& tree, core::Connect& connect, tree::CodeLocator& locator);

  /// Registers the branch builders, the colouring after every build, the count of the Global Tasks root and the
  /// main window's operations AddToTasks, LocateTask and UpdateTasks.
  void Register();

  /// Rebuilds the Global Tasks root (every task, grouped by project) or a project's Tasks folder.
  void GetTasks(const controls::NodeHandle& node);
  /// Rebuilds every tasks branch that is open.
  void UpdateTasks();
  /// Colours the code nodes below `node` (and `node` itself) that have active tasks of the current programmer or of
  /// nobody.
  void HighlightTaskNodes(const controls::NodeHandle& node);
  /// The colour of the active task of the current programmer or of nobody on that procedure of the module; none
  /// when it has none.
  std::optional<qint64> FindProcedureTask(const QString& procedure, const ide::CodeModule& module);

  /// Makes a task of what the node stands for, or opens the editor prefilled with it (option 57). True when a task
  /// was stored.
  bool AddToTasks(TaskOrigin origin, const controls::NodeHandle& node);
  /// The command Add To Tasks on the tree's selected node.
  bool AddSelectedToTasks();
  /// Brings up the code of a task: `where` is project "~~" component, `what` procedure "~~" title.
  void LocateTask(const QString& where, const QString& what);

  /// Saves the tasks of the project that holds the node to its tasks file, replacing the file whole.
  void SaveProjectTasks(const controls::NodeHandle& node);
  /// Asks for a tasks file and adds its tasks to the project that holds the node: all of them, or none when the
  /// file does not read whole.
  void ImportTasks(const controls::NodeHandle& node);
  /// The same with the file given; true when tasks were added.
  bool ImportTasksFile(const controls::NodeHandle& node, const QString& path);

 private:
  std::optional<TaskStore> Store() const;
  /// The project node above the node (or the node itself), or empty.
  controls::NodeHandle ProjectNodeOf(const controls::NodeHandle& node) const;
  void Fill(const controls::NodeHandle& node, bool global);
  void RebuildOpenBranches(const QString& project_name);
  void AddDetails(const controls::NodeHandle& task_node, const TaskRecord& task);

  tree::MainTree& tree_;
  core::Connect& connect_;
  tree::CodeLocator& locator_;
  /// Finds the nodes of the code that tasks name.
  navigation::NodeLocator nodes_;
  int counter_ = 0;
};

}  // namespace tasks
