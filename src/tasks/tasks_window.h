#pragma once
/// The tasks tool window: the tasks of the master database in one of four views, a row per task with a check box
/// for its status, and a status line with the counts and the view. From it tasks are added, edited, deleted and
/// switched on and off through the task editor; a click on a task brings up its code, and a node of the main tree
/// dropped on the list becomes a task. It answers the connection's CallTasks operations and reaches the main window
/// only through CallBrowser.

#include <QWidget>
#include <functional>
#include <optional>

#include "tasks/task_changes.h"
#include "tasks/task_editor.h"
#include "tasks/task_store.h"

class QAction;
class QLabel;
class QMenu;
class QTreeWidget;
class QTreeWidgetItem;

namespace core {
class Connect;
}

namespace tasks {

/// The list's columns by number from 0: the status box, then the fields.
enum class TaskColumn : int {
  Active = 0,
  Title,
  Description,
  Project,
  Object,
  Routine,
  StartDate,
  DueDate,
  Programmer,
  Group,
  Prio,
};

/// A description as one line of the list: line feeds become blanks, carriage returns go.
QString OneLine(const QString& description);

class TasksWindow : public QWidget {
  Q_OBJECT
 public:
  /// Shows the editor modally; true when the user confirmed it.
  using EditorRunner = std::function<bool(TaskEditor& editor)>;

  explicit TasksWindow(core::Connect& connection, QWidget* parent = nullptr);
  ~TasksWindow() override;

  /// Refills the list and the counts for the current view.
  void FillList();
  /// Opens the editor for a new task of the active project and stores it.
  void AddNewTask();
  /// Opens the editor prefilled for the project, component and procedure ("< None >" for none) and stores the
  /// task. True when a task was stored; `color` then holds the colour that the caller marks the code with (-1 for
  /// none).
  bool EditNewTask(const QString& project, const QString& component, const QString& procedure, qint64& color);
  /// Asks, then deletes the task with that id.
  void DeleteTask(qint64 id);

  // The commands of the popup menu, on the selected rows.
  void EditSelected();
  void DeleteSelected();
  void ToggleSelected();
  void SetView(int view);
  int View() const;
  /// Sorts by the column as text, in the order opposite to the last sort.
  void SortByColumn(int column);
  /// Has the main window bring up the code of the task on this row.
  void LocateRow(QTreeWidgetItem* row);

  /// Applies one action in one transaction and then has the main window rebuild its tasks branches. Tells the user
  /// what went wrong and gives false when nothing was changed.
  bool SaveTask(TaskAction action, qint64 id, bool status, const TaskEditorValues* values = nullptr);

  void SetEditorRunner(EditorRunner runner) { run_editor_ = std::move(runner); }

  QTreeWidget& List() const { return *list_; }
  /// The status line's panels, 1 to 5.
  QString PanelText(int panel) const;
  QMenu& PopupMenu() const { return *popup_; }
  /// Enables the popup's items for a right click at the point of the list's viewport, as before it is shown.
  void PreparePopup(const QPoint& at);
  /// The row of a task, or null.
  QTreeWidgetItem* RowOf(qint64 id) const;
  static qint64 IdOf(const QTreeWidgetItem* row);

 Q_SIGNALS:
  /// The list was filled again.
  void Filled();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  std::optional<TaskStore> Store() const;
  void BuildPopup();
  void RestoreLayout();
  void StoreLayout();
  void UpdateCounts();
  void RowChecked(QTreeWidgetItem* row, int column);
  void ShowPopup(const QPoint& at);
  bool RunEditor(TaskEditor& editor);
  void NotifyBrowser();
  /// The rows selected, in list order.
  std::vector<QTreeWidgetItem*> SelectedRows() const;
  /// The active project's row for the views by project: -1 for no project or no id, none for a project never saved.
  std::optional<qint64> CurrentProjectId();
  /// SaveTask without the rebuild of the tree, for commands on many rows that rebuild once.
  bool Apply(TaskAction action, qint64 id, bool status, const TaskEditorValues* values);

  core::Connect& connect_;
  QTreeWidget* list_ = nullptr;
  std::array<QLabel*, 5> panels_{};
  QMenu* popup_ = nullptr;
  QAction* add_ = nullptr;
  QAction* edit_ = nullptr;
  QAction* delete_ = nullptr;
  QAction* toggle_ = nullptr;
  QAction* dockable_ = nullptr;
  std::array<QAction*, 4> views_{};
  EditorRunner run_editor_;
  bool filling_ = false;
  bool sorted_ = false;
  int sort_column_ = int(TaskColumn::Active);
  Qt::SortOrder sort_order_ = Qt::DescendingOrder;
};

}  // namespace tasks
