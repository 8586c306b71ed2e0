#pragma once
/// The test driver's steps over a running workbench: each step is one entry of a table, from its name to what it
/// does, so that the steps the add-in brings arrive as entries too. Every step is timed on the error stream, every
/// question is printed there and answered from the queue that `answer:` fills, and a dialog without an answer is
/// cancelled.

#include <QElapsedTimer>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <cstdio>
#include <memory>
#include <vector>

#include "addin/addin.h"
#include "platform/controls/tree_model.h"

namespace controls {
class ScriptedPrompts;
class TreeView;
}  // namespace controls
namespace host {
class Session;
}
class QAbstractItemView;
class QDialog;
class QMenu;
class QTreeWidget;
class QTreeWidgetItem;
class QWidget;

namespace drive {

/// What a step came to: done, or not done and why.
struct StepResult {
  bool done = true;
  QString message;

  static StepResult Failed(QString why) { return {false, std::move(why)}; }
};

class Driver {
 public:
  /// One entry of the step table.
  struct Step {
    /// "menu" for `menu:PATH`, "save-all" for `save-all`.
    const char* name;
    /// How the usage writes it, and what it does.
    const char* usage;
    const char* does;
    /// Whether the step is written `name:ARGUMENT` rather than `name` alone.
    bool takes_argument;
    /// What the step does; none for the steps that act on the add-in, which fail while none is connected.
    StepResult (Driver::*run)(const QString& argument);
  };
  /// Every step there is, in the order the usage lists them.
  static const std::vector<Step>& Steps();
  /// The usage text: the command line and a line for each step.
  static QString Usage();

  /// `prompts` must be the session's own. `out` gets what steps print; `err` the times, questions and failures.
  Driver(host::Session& session, controls::ScriptedPrompts& prompts, std::FILE* out = stdout, std::FILE* err = stderr);
  ~Driver();
  Driver(const Driver&) = delete;
  Driver& operator=(const Driver&) = delete;

  /// The `open` step: shows the window and opens the project; timed from `since_start`.
  StepResult Open(const QString& project, const QElapsedTimer& since_start);
  /// Runs one step as written on the command line, e.g. "menu:File>Save Project", and times it.
  StepResult Run(const QString& step);
  /// Opens the project and runs the steps in order, stopping at the first that is not done. The exit status: 0, or 1
  /// when the project did not open, a step could not be done or the error report appeared.
  int RunAll(const QString& project, const QStringList& steps, const QElapsedTimer& since_start);
  /// The add-in, for programs that time what the steps do.
  addin::Addin& Addin() const { return *addin_; }

 private:
  class DialogCanceller;
  /// The window whose tree or list the tree steps act on.
  enum class Target { Main, Library, Second, Tasks };
  /// What a dialog step does to the next dialog that opens.
  struct DialogAction {
    QString step;
    QString kind;
    QString field;
    QString value;
  };

  StepResult Dispatch(const QString& step);
  StepResult Menu(const QString& path);
  StepResult Answer(const QString& text);
  StepResult PrintTo(const QString& file);
  StepResult SaveAll(const QString&);
  StepResult Where(const QString&);
  StepResult Drag(const QString& target);
  /// A drag inside the library window: from its tree or its second tree onto a node of either.
  StepResult DragInLibrary(const QString& target);
  StepResult Shot(const QString& file);
  StepResult Option(const QString& setting);
  StepResult ShowWindow(const QString& name);
  StepResult Select(const QString& path);
  StepResult Sync(const QString&);
  StepResult Expand(const QString& levels);
  StepResult Click(const QString&);
  StepResult PrintTree(const QString&);
  StepResult Tool(const QString& id);
  StepResult Popup(const QString& path);
  StepResult DoubleClick(const QString&);
  StepResult RightClick(const QString& path);
  StepResult Type(const QString& text);
  StepResult Key(const QString& keys);
  StepResult Focus(const QString& what);
  StepResult CodeSelect(const QString& range);
  StepResult CodeMenu(const QString& path);
  StepResult DesignerMenu(const QString& path);
  StepResult WindowMenu(const QString& path);
  StepResult Text(const QString&);
  StepResult Band(const QString&);
  StepResult SetField(const QString& argument);
  StepResult Tick(const QString& argument);
  StepResult Untick(const QString& argument);
  StepResult Choose(const QString& argument);
  StepResult Press(const QString& argument);
  StepResult DialogShot(const QString& file);
  /// Queues a dialog step for the next dialog that opens.
  StepResult QueueDialogAction(const QString& kind, const QString& argument);
  /// Picks from a bar of the object model by a path of captions and runs the item as its click does.
  StepResult BarItem(const QString& bar_name, const QString& path);
  /// Picks from the popup menu that is open, closes it and runs the item, as a click on it does.
  StepResult PickFromOpenPopup(const QString& path);
  /// The tree of the window the steps act on; none, with why, while that window or tree is not open.
  controls::TreeView* TargetTree(QString* why) const;
  /// Where typing goes: the focused widget, or the one its window gives the focus back to.
  QWidget* TypingTarget() const;
  /// The tasks window's list; none while that window is not open.
  QTreeWidget* TasksList() const;
  /// The document widget of the window the steps act on; none while it is not open.
  QWidget* TargetWindow() const;
  /// The item of a path in the tasks list, opening the rows on the way; none with why.
  QTreeWidgetItem* FindRow(const QString& path, QString* why) const;
  /// The view and the point the mouse steps act on: the node or row of `path`, or the selected one without a path.
  StepResult ItemUnderPointer(const QString* path, QAbstractItemView** view, QRect* rect);
  /// Applies the queued dialog steps to a dialog that opened; `shown` for one on screen, whose closing button is
  /// pressed, rather than one asked through the prompts, whose closing button becomes the queued answer.
  void FillDialog(QDialog& dialog, bool shown);
  /// The node that the steps acting on the selected node act on (click, double-click, expand, popup, drag): the one
  /// that a select: chose, for the step after it (sync steps aside), and otherwise the tree's selection. IntelliSync
  /// takes the selection back to the procedure that holds the cursor on its next tick, since the cursor has not moved;
  /// a user who has found a node clicks that one.
  controls::NodeHandle SelectedNode(controls::TreeModel& nodes) const;
  /// Saves a picture of a dialog that is shown and prints its frame beside the screen's room; empty when done.
  QString SaveDialogPicture(QDialog& dialog, const QString& path);
  /// The main window's tree, once the window is shown; none before.
  tree::MainTree* MainTree() const;
  /// After a step: it failed when the error report appeared during it.
  StepResult CheckErrorReport(StepResult result);
  void Print(std::FILE* stream, const QStringList& fields);

  host::Session& session_;
  controls::ScriptedPrompts& prompts_;
  std::unique_ptr<addin::Addin> addin_;
  std::FILE* out_;
  std::FILE* err_;
  std::unique_ptr<DialogCanceller> canceller_;
  QString error_report_;
  Target target_ = Target::Main;
  std::vector<DialogAction> dialog_actions_;
  /// Why a queued dialog step could not be done, for the step during which the dialog opened.
  QString dialog_failure_;
  /// The node the last select: chose, and whether the step under way still acts on it.
  controls::NodeHandle chosen_;
  bool chosen_for_next_ = false;
  /// The widget a `focus` step gave the focus, for typing while the window is not the active one.
  QPointer<QWidget> focused_;
};

}  // namespace drive
