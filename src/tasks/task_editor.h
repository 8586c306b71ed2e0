#pragma once
/// The dialog in which a task is entered or changed: its title, due date (typed, or picked in the month calendar),
/// priority, Active flag and description, and what it belongs to: a project, a component and a procedure of the
/// projects open in the IDE, a programmer and a group. It never touches the database: the caller fills the values,
/// prepares the dialog, shows it modally and reads the values back when the user confirmed.

#include <QDate>
#include <QDialog>
#include <functional>
#include <optional>

#include "tasks/task_store.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QToolButton;

namespace controls {
class Prompts;
}
namespace ide {
class Vbe;
}

namespace tasks {

/// What the dialog shows and gives back.
struct TaskEditorValues {
  QString name;
  QString description;
  QString project;
  QString component;
  QString procedure;
  QString programmer;
  QString group;
  /// Never edited here: set by Setup for a new task, else by the caller.
  QString start_date;
  QString due_date;
  bool active = true;
  qint64 prio = 0;
  friend bool operator==(const TaskEditorValues&, const TaskEditorValues&) = default;
};

inline constexpr int kTitleLimit = 80;
inline constexpr int kNameLimit = 50;

/// The priority a text stands for: its number rounded to a whole one (halves to even), 0 for anything else.
qint64 PriorityOf(const QString& text);

class TaskEditor : public QDialog {
  Q_OBJECT
 public:
  using DatePicker = std::function<std::optional<QDate>(QWidget* owner, QPoint at, const std::optional<QDate>& date)>;

  TaskEditor(ide::Vbe& vbe, controls::Prompts& prompts, QWidget* parent = nullptr);

  /// A new task: today as start and due date, the active project with no component.
  void SetupNew();
  /// An existing or prefilled task: its association can no longer be changed.
  void SetupUpdate(const TaskEditorValues& values);

  bool Saved() const { return saved_; }
  /// The values as the user confirmed them; meaningful when Saved.
  const TaskEditorValues& Values() const { return values_; }

  /// How the calendar is shown; the month calendar unless a test says otherwise.
  void SetDatePicker(DatePicker picker) { pick_date_ = std::move(picker); }

  // The controls, for tests that use the dialog as a user would.
  QLineEdit& TitleBox() const { return *name_; }
  QLineEdit& DueDateBox() const { return *due_; }
  QToolButton& DueDateButton() const { return *due_button_; }
  QLineEdit& PriorityBox() const { return *prio_; }
  QCheckBox& ActiveBox() const { return *active_; }
  QPlainTextEdit& DescriptionBox() const { return *description_; }
  QComboBox& ProjectBox() const { return *project_; }
  QComboBox& ComponentBox() const { return *component_; }
  QComboBox& ProcedureBox() const { return *procedure_; }
  QLineEdit& ProgrammerBox() const { return *programmer_; }
  QPushButton& ConfirmButton() const { return *confirm_; }
  QPushButton& CancelButton() const { return *cancel_; }
  QLabel& StartDateLabel() const { return *start_label_; }

  // The association's steps, as choosing in the lists runs them.
  void ProjectChosen();
  void ComponentChosen();
  void ProcedureChosen();

 protected:
  void closeEvent(QCloseEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void FillProjectList();
  void FillComponentList();
  void FillProcedureList();
  void UpdateConfirm();
  void PickDueDate();
  void Confirm();
  void CheckTitleLength();

  ide::Vbe& vbe_;
  controls::Prompts& prompts_;
  DatePicker pick_date_;
  TaskEditorValues values_;
  bool saved_ = false;
  /// The association is complete enough to store: set by the list steps and by an update.
  bool association_ready_ = false;

  QLineEdit* name_;
  QLineEdit* due_;
  QToolButton* due_button_;
  QLineEdit* prio_;
  QCheckBox* active_;
  QPlainTextEdit* description_;
  QComboBox* project_;
  QComboBox* component_;
  QComboBox* procedure_;
  QLineEdit* programmer_;
  QLineEdit* group_;
  QLabel* start_label_;
  QPushButton* cancel_;
  QPushButton* confirm_;
};

}  // namespace tasks
