#include "tasks/tasks_window.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QContextMenuEvent>
#include <QDragEnterEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMimeData>
#include <QSet>
#include <QStatusBar>
#include <QStyle>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <algorithm>

#include "core/connect.h"
#include "core/error_text.h"
#include "platform/controls/prompts.h"
#include "platform/db/transaction.h"
#include "platform/ide/project.h"
#include "platform/ide/vbe.h"
#include "tasks/task_dates.h"
#include "tasks/task_sources.h"
#include "tasks/task_views.h"
#include "tasks/tree_tasks.h"
#include "tree/node_drag.h"

namespace tasks {
namespace {

constexpr int kIdRole = Qt::UserRole + 1;
/// The status box, whose check is the task's status and which carries the task's id.
constexpr int kStatusColumn = int(TaskColumn::Active);
constexpr int kTwipsPerPixel = 15;

const char* const kCaptions[] = {"Active",     "Title",    "Description", "Project", "Object", "Routine",
                                 "Start Date", "Due Date", "Programmer",  "Group",   "Prio"};
const char* const kPanelTags[] = {"Active", "Inactive", "Total"};

TaskEditorValues ValuesOf(const TaskRecord& task) {
  TaskEditorValues values;
  values.name = task.name;
  values.description = task.description.value_or(QString());
  values.project = task.project;
  values.component = task.component;
  values.procedure = task.procedure;
  values.programmer = task.programmer;
  values.group = task.group;
  values.start_date = task.start_date;
  values.due_date = task.due_date;
  values.active = task.status;
  values.prio = task.prio;
  return values;
}

/// A row of the list: the task as it was read, whose texts are made when the view asks for them. A list of many
/// thousand tasks so holds each task once, not again as a text a cell.
class TaskRow : public QTreeWidgetItem {
 public:
  explicit TaskRow(TaskRecord task) : QTreeWidgetItem(UserType), task_(std::move(task)) {
    setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
    setCheckState(kStatusColumn, task_.status ? Qt::Checked : Qt::Unchecked);
  }

  QVariant data(int column, int role) const override {
    if (role == kIdRole && column == kStatusColumn) return task_.id;
    if (role == Qt::DisplayRole || role == Qt::EditRole) {
      switch (TaskColumn(column)) {
        case TaskColumn::Active:
          break;
        case TaskColumn::Title:
          return task_.name;
        case TaskColumn::Description:
          return OneLine(task_.description.value_or(QString()));
        case TaskColumn::Project:
          return task_.project;
        case TaskColumn::Object:
          return task_.component;
        case TaskColumn::Routine:
          return task_.procedure;
        case TaskColumn::StartDate:
          return task_.start_date;
        case TaskColumn::DueDate:
          return task_.due_date;
        case TaskColumn::Programmer:
          return task_.programmer;
        case TaskColumn::Group:
          return task_.group;
        case TaskColumn::Prio:
          return QString::number(task_.prio);
      }
    }
    // The full description, line breaks and all, where the row has room for one line only.
    if (role == Qt::ToolTipRole && column == int(TaskColumn::Description) && task_.description &&
        task_.description->contains(u'\n')) {
      return *task_.description;
    }
    return QTreeWidgetItem::data(column, role);
  }

 private:
  TaskRecord task_;
};

}  // namespace

QString OneLine(const QString& description) {
  QString line = description;
  line.remove(u'\r');
  line.replace(u'\n', u' ');
  return line;
}

TasksWindow::TasksWindow(core::Connect& connection, QWidget* parent) : QWidget(parent), connect_(connection) {
  setObjectName(QStringLiteral("TasksWindow"));
  list_ = new QTreeWidget(this);
  list_->setObjectName(QStringLiteral("TasksList"));
  list_->setRootIsDecorated(false);
  list_->setUniformRowHeights(true);
  list_->setSelectionMode(QAbstractItemView::ExtendedSelection);
  list_->setContextMenuPolicy(Qt::PreventContextMenu);
  list_->setAcceptDrops(true);
  list_->viewport()->setAcceptDrops(true);
  list_->setDragDropMode(QAbstractItemView::DropOnly);
  QStringList captions;
  for (const char* caption : kCaptions) captions << QString::fromLatin1(caption);
  list_->setHeaderLabels(captions);
  list_->header()->setSectionsMovable(true);
  list_->header()->setSectionsClickable(true);
  list_->header()->setStretchLastSection(false);
  list_->viewport()->installEventFilter(this);
  list_->installEventFilter(this);

  auto* status = new QStatusBar(this);
  status->setSizeGripEnabled(false);
  for (std::size_t i = 0; i < panels_.size(); ++i) {
    panels_[i] = new QLabel(status);
    panels_[i]->setObjectName(QStringLiteral("Panel%1").arg(i + 1));
    status->addWidget(panels_[i], i == 3 ? 1 : 0);
  }
  panels_[4]->setText(QStringLiteral("Orvane Plexwork+"));

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  layout->addWidget(list_, 1);
  layout->addWidget(status);

  BuildPopup();
  RestoreLayout();

  connect(list_->header(), &QHeaderView::sectionClicked, this, [this](int column) { SortByColumn(column); });
  connect(list_->header(), &QHeaderView::sectionResized, this, [this] { StoreLayout(); });
  connect(list_->header(), &QHeaderView::sectionMoved, this, [this] { StoreLayout(); });
  connect(list_, &QTreeWidget::itemChanged, this,
          [this](QTreeWidgetItem* row, int column) { RowChecked(row, column); });
  connect(list_, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem* row, int column) {
    if (column != int(TaskColumn::Active)) LocateRow(row);
  });
  connect(list_, &QTreeWidget::itemDoubleClicked, this, [this] { EditSelected(); });
  connect(&connect_.Database(), &core::DatabaseLink::Closing, this, [this] {
    filling_ = true;
    list_->clear();
    filling_ = false;
  });
  connect(&connect_.Database(), &core::DatabaseLink::Opened, this, [this] { FillList(); });

  connect_.RegisterTasks(core::TasksCall::AddNewTask, [this](core::TasksArgs&) {
    AddNewTask();
    return true;
  });
  connect_.RegisterTasks(core::TasksCall::EditNewTask, [this](core::TasksArgs& args) {
    return EditNewTask(args.project, args.component, args.procedure, args.color);
  });
  connect_.RegisterTasks(core::TasksCall::FillList, [this](core::TasksArgs&) {
    FillList();
    return true;
  });
  connect_.RegisterTasks(core::TasksCall::DeleteTask, [this](core::TasksArgs& args) {
    DeleteTask(args.task_id);
    return true;
  });
}

TasksWindow::~TasksWindow() { StoreLayout(); }

std::optional<TaskStore> TasksWindow::Store() const {
  core::MasterDatabase* master = connect_.Database().Db();
  if (!master) return std::nullopt;
  return TaskStore(master->Db());
}

void TasksWindow::BuildPopup() {
  popup_ = new QMenu(this);
  add_ = popup_->addAction(QStringLiteral("&Add Task"), this, [this] { AddNewTask(); });
  edit_ = popup_->addAction(QStringLiteral("&Edit Task"), this, [this] { EditSelected(); });
  delete_ = popup_->addAction(QStringLiteral("&Delete Task"), this, [this] { DeleteSelected(); });
  popup_->addSeparator();
  toggle_ = popup_->addAction(QStringLiteral("&Toggle Active / InActive"), this, [this] { ToggleSelected(); });
  popup_->addSeparator();
  popup_->addAction(QStringLiteral("&Refresh"), this, [this] { FillList(); });
  QMenu* views = popup_->addMenu(QStringLiteral("&View"));
  auto* group = new QActionGroup(views);
  const char* const captions[] = {"&Global", "&Project All", "Pro&ject / Programmer", "Pro&grammer All"};
  for (int view = 0; view < 4; ++view) {
    QAction* action = views->addAction(QString::fromLatin1(captions[view]), this, [this, view] { SetView(view); });
    action->setCheckable(true);
    group->addAction(action);
    views_[std::size_t(view)] = action;
  }
  popup_->addSeparator();
  dockable_ = popup_->addAction(QStringLiteral("Doc&kable"), this, [this] {
    dockable_->setChecked(connect_.SetDockState(!dockable_->isChecked(), core::ToolWindow::Tasks));
  });
  dockable_->setCheckable(true);
  popup_->addAction(QStringLiteral("&Hide"), this, [this] { connect_.SetWindowState(false, core::ToolWindow::Tasks); });
  popup_->setDefaultAction(edit_);
  const int view = View();
  if (view >= 0 && view < 4) views_[std::size_t(view)]->setChecked(true);
}

void TasksWindow::RestoreLayout() {
  const core::Settings& settings = connect_.GetSettings();
  QHeaderView* header = list_->header();
  // A date is never cut to "12-29-20..." either: its columns hold a date of the desktop's format whole.
  const int margin = 2 * (list_->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, list_) + 1);
  const int date_width = list_->fontMetrics().horizontalAdvance(LocaleDateText(QDate(2000, 12, 28))) + 2 * margin;
  for (int column = 0; column < core::kTaskColumnCount; ++column) {
    // Never narrower than its caption: a heading cut to "Activ" names nothing.
    const int stored = settings.task_column_widths[std::size_t(column)] / kTwipsPerPixel;
    const bool date = column == int(TaskColumn::StartDate) || column == int(TaskColumn::DueDate);
    header->resizeSection(column, std::max({8, stored, header->sectionSizeHint(column), date ? date_width : 0}));
  }
  // Place the columns from the first position to the last, so that earlier moves are not undone by later ones.
  for (int position = 0; position < core::kTaskColumnCount; ++position) {
    for (int column = 0; column < core::kTaskColumnCount; ++column) {
      if (settings.task_column_positions[std::size_t(column)] == position + 1) {
        header->moveSection(header->visualIndex(column), position);
      }
    }
  }
}

void TasksWindow::StoreLayout() {
  core::Settings& settings = connect_.GetSettings();
  const QHeaderView* header = list_->header();
  for (int column = 0; column < core::kTaskColumnCount; ++column) {
    settings.task_column_widths[std::size_t(column)] = header->sectionSize(column) * kTwipsPerPixel;
    settings.task_column_positions[std::size_t(column)] = header->visualIndex(column) + 1;
  }
}

int TasksWindow::View() const { return connect_.GetSettings().task_view; }

void TasksWindow::SetView(int view) {
  connect_.GetSettings().task_view = view;
  for (int i = 0; i < 4; ++i) views_[std::size_t(i)]->setChecked(i == view);
  FillList();
}

std::optional<qint64> TasksWindow::CurrentProjectId() {
  ide::Project* active = connect_.Vbe().ActiveProject();
  if (!active) return -1;
  if (!active->Saved()) return std::nullopt;
  std::optional<TaskStore> store = Store();
  if (!store) return -1;
  return LookupProjectId(*store, connect_.Vbe(), active->Name());
}

void TasksWindow::FillList() {
  filling_ = true;
  // The rows selected before come back selected, so that a refill does not lose the user's place.
  QSet<qint64> selected;
  for (const QTreeWidgetItem* row : list_->selectedItems()) selected.insert(IdOf(row));
  const qint64 current = IdOf(list_->currentItem());
  list_->setUpdatesEnabled(false);
  list_->clear();
  const int view = View();
  std::optional<TaskStore> store = Store();
  try {
    std::optional<qint64> project = -1;
    if (ByProject(view)) project = CurrentProjectId();
    if (store && project) {
      const QString& name = connect_.GetSettings().programmers_name;
      QList<QTreeWidgetItem*> rows;
      // Each task goes into its row as it is read. The texts that many tasks have alike (a project, a date, a
      // programmer) are held once for all of them.
      QSet<QString> alike;
      const auto share = [&alike](QString& text) {
        const auto found = alike.constFind(text);
        if (found != alike.cend()) {
          text = *found;
        } else {
          alike.insert(text);
        }
      };
      store->ForEachTask([&](const TaskRecord& task) {
        if (!Listed(task, view, *project, name)) return;
        TaskRecord kept = task;
        for (QString* text : {&kept.project, &kept.component, &kept.procedure, &kept.start_date, &kept.due_date,
                              &kept.programmer, &kept.group}) {
          share(*text);
        }
        rows << new TaskRow(std::move(kept));
      });
      list_->addTopLevelItems(rows);
      if (sorted_) list_->sortItems(sort_column_, sort_order_);
      for (QTreeWidgetItem* row : rows) {
        const qint64 id = IdOf(row);
        if (id == current) list_->setCurrentItem(row, 0, QItemSelectionModel::NoUpdate);
        if (selected.contains(id)) row->setSelected(true);
      }
    }
  } catch (const std::exception& error) {
    connect_.GetPrompts().Tell(core::ErrorText(error), controls::Icon::Exclamation, QStringLiteral("Tasks"));
  }
  panels_[3]->setText(QStringLiteral("View: ") + ViewName(view));
  list_->setUpdatesEnabled(true);
  filling_ = false;
  UpdateCounts();
  Q_EMIT Filled();
}

void TasksWindow::UpdateCounts() {
  int ticked = 0;
  const int total = list_->topLevelItemCount();
  for (int i = 0; i < total; ++i) {
    if (list_->topLevelItem(i)->checkState(kStatusColumn) == Qt::Checked) ++ticked;
  }
  const int counts[] = {ticked, total - ticked, total};
  for (int i = 0; i < 3; ++i) {
    panels_[std::size_t(i)]->setText(QString::fromLatin1(kPanelTags[i]) + u' ' + QString::number(counts[i]));
  }
}

QString TasksWindow::PanelText(int panel) const {
  if (panel < 1 || panel > int(panels_.size())) return {};
  return panels_[std::size_t(panel - 1)]->text();
}

qint64 TasksWindow::IdOf(const QTreeWidgetItem* row) {
  return row ? row->data(kStatusColumn, kIdRole).toLongLong() : 0;
}

QTreeWidgetItem* TasksWindow::RowOf(qint64 id) const {
  for (int i = 0; i < list_->topLevelItemCount(); ++i) {
    if (IdOf(list_->topLevelItem(i)) == id) return list_->topLevelItem(i);
  }
  return nullptr;
}

std::vector<QTreeWidgetItem*> TasksWindow::SelectedRows() const {
  std::vector<QTreeWidgetItem*> rows;
  for (int i = 0; i < list_->topLevelItemCount(); ++i) {
    if (list_->topLevelItem(i)->isSelected()) rows.push_back(list_->topLevelItem(i));
  }
  return rows;
}

void TasksWindow::SortByColumn(int column) {
  sort_column_ = column;
  sort_order_ = sort_order_ == Qt::AscendingOrder ? Qt::DescendingOrder : Qt::AscendingOrder;
  sorted_ = true;
  list_->sortItems(sort_column_, sort_order_);
  list_->header()->setSortIndicatorShown(true);
  list_->header()->setSortIndicator(sort_column_, sort_order_);
}

bool TasksWindow::RunEditor(TaskEditor& editor) {
  if (run_editor_) return run_editor_(editor);
  return editor.exec() == QDialog::Accepted && editor.Saved();
}

void TasksWindow::NotifyBrowser() { connect_.CallBrowser(int(core::BrowserCall::UpdateTasks)); }

bool TasksWindow::Apply(TaskAction action, qint64 id, bool status, const TaskEditorValues* values) {
  controls::Prompts& prompts = connect_.GetPrompts();
  std::optional<TaskStore> store = Store();
  if (!store) {
    prompts.Tell(QStringLiteral("The database is not loaded, tasks are not available"), controls::Icon::Exclamation,
                 QStringLiteral("Tasks"));
    return false;
  }
  try {
    const core::Settings& settings = connect_.GetSettings();
    std::optional<TaskRecord> record;
    if (values) record = RecordOf(*values, settings.programmers_name, settings.programmers_color);
    // The project's row is looked up only for a task that is to be added.
    const qint64 proj_id = action == TaskAction::Add && values ? connect_.GetProjID(values->project) : -1;
    const TaskOutcome outcome = ApplyTask(*store, action, id, status, record, proj_id);
    if (!outcome.message.isEmpty()) prompts.Tell(outcome.message, outcome.icon, outcome.title);
    return outcome.done;
  } catch (const std::exception& error) {
    prompts.Tell(core::ErrorText(error));
  }
  return false;
}

bool TasksWindow::SaveTask(TaskAction action, qint64 id, bool status, const TaskEditorValues* values) {
  const bool saved = Apply(action, id, status, values);
  if (saved) NotifyBrowser();
  return saved;
}

void TasksWindow::AddNewTask() {
  ide::Project* active = connect_.Vbe().ActiveProject();
  if (!active) return;
  if (!active->Saved()) {
    connect_.GetPrompts().Tell(QStringLiteral("You must save this project before you can create tasks for it"),
                               controls::Icon::Information, QStringLiteral("Create New Task"));
    return;
  }
  TaskEditor editor(connect_.Vbe(), connect_.GetPrompts(), this);
  editor.SetupNew();
  if (RunEditor(editor)) SaveTask(TaskAction::Add, 0, true, &editor.Values());
  FillList();
}

bool TasksWindow::EditNewTask(const QString& project, const QString& component, const QString& procedure,
                              qint64& color) {
  ide::Vbe& vbe = connect_.Vbe();
  const ide::Project* target = vbe.FindProject(project);
  if (!vbe.ActiveProject() || !target) return false;
  if (!target->Saved()) {
    connect_.GetPrompts().Tell(QStringLiteral("You must save this project before you can create tasks for it"),
                               controls::Icon::Information, QStringLiteral("Edit New Task"));
    return false;
  }
  const core::Settings& settings = connect_.GetSettings();
  TaskEditorValues values;
  values.active = true;
  values.project = project;
  values.component = component;
  values.procedure = procedure;
  values.name = TitleOf({project, component, procedure});
  values.description =
      project + QStringLiteral(" - ") + component + QStringLiteral(" - ") + procedure + QStringLiteral("\r\n");
  values.start_date = TodayText();
  values.due_date = values.start_date;
  values.programmer = settings.programmers_name;
  TaskEditor editor(vbe, connect_.GetPrompts(), this);
  editor.SetupUpdate(values);
  if (!RunEditor(editor)) return false;
  const QString& programmer = editor.Values().programmer;
  color = NewTaskNodeColor(programmer, settings.programmers_name, settings.programmers_color);
  const bool stored = SaveTask(TaskAction::Add, 0, true, &editor.Values());
  FillList();
  return stored;
}

void TasksWindow::DeleteTask(qint64 id) {
  if (connect_.GetPrompts().Ask(QStringLiteral("Are you sure you wish to delete the current task"),
                                controls::Buttons::YesNo, controls::Icon::Question) != controls::Answer::Yes) {
    return;
  }
  SaveTask(TaskAction::Delete, id, false);
  FillList();
}

void TasksWindow::EditSelected() {
  const std::vector<QTreeWidgetItem*> rows = SelectedRows();
  QTreeWidgetItem* row = list_->currentItem() && list_->currentItem()->isSelected() ? list_->currentItem()
                         : rows.empty()                                             ? nullptr
                                                                                    : rows.front();
  if (!row) {
    connect_.GetPrompts().Tell(QStringLiteral("An item for editing must be selected"));
    return;
  }
  const qint64 id = IdOf(row);
  std::optional<TaskStore> store = Store();
  std::optional<TaskRecord> task;
  try {
    if (store) task = store->Find(id);
  } catch (const std::exception& error) {
    connect_.GetPrompts().Tell(core::ErrorText(error));
    return;
  }
  if (!task) {
    connect_.GetPrompts().Tell(QStringLiteral("Error in database - cannot find taskid - ") + QString::number(id));
    FillList();
    return;
  }
  // The stored row, not the list's cells: the description keeps its line breaks.
  TaskEditor editor(connect_.Vbe(), connect_.GetPrompts(), this);
  editor.SetupUpdate(ValuesOf(*task));
  if (RunEditor(editor)) SaveTask(TaskAction::Edit, id, true, &editor.Values());
  FillList();
}

void TasksWindow::DeleteSelected() {
  const std::vector<QTreeWidgetItem*> rows = SelectedRows();
  if (rows.empty()) return;
  if (connect_.GetPrompts().Ask(QStringLiteral("Are you sure you wish to delete the selected task(s)"),
                                controls::Buttons::YesNo, controls::Icon::Question) != controls::Answer::Yes) {
    return;
  }
  std::vector<qint64> ids;
  ids.reserve(rows.size());
  for (const QTreeWidgetItem* row : rows) ids.push_back(IdOf(row));
  bool any = false;
  // Each row is deleted whole or not at all; a row that is gone already is told and the others are still deleted.
  // They are written to the file together, and the tree is rebuilt once.
  try {
    std::optional<db::Transaction> batch;
    if (core::MasterDatabase* master = connect_.Database().Db()) batch.emplace(master->Db());
    for (const qint64 id : ids) {
      if (Apply(TaskAction::Delete, id, false, nullptr)) any = true;
    }
    if (batch) batch->Commit();
  } catch (const std::exception& error) {
    any = false;
    connect_.GetPrompts().Tell(core::ErrorText(error));
  }
  if (any) NotifyBrowser();
  FillList();
}

void TasksWindow::ToggleSelected() {
  const std::vector<QTreeWidgetItem*> rows = SelectedRows();
  if (rows.empty()) return;
  std::vector<QTreeWidgetItem*> toggled;
  try {
    std::optional<db::Transaction> batch;
    if (core::MasterDatabase* master = connect_.Database().Db()) batch.emplace(master->Db());
    // A row that is gone already is told, and the rows after it are still switched.
    for (QTreeWidgetItem* row : rows) {
      if (Apply(TaskAction::SetStatus, IdOf(row), row->checkState(kStatusColumn) != Qt::Checked, nullptr))
        toggled.push_back(row);
    }
    if (batch) batch->Commit();
  } catch (const std::exception& error) {
    toggled.clear();
    connect_.GetPrompts().Tell(core::ErrorText(error));
  }
  // The boxes show what the database holds now; the selection stays.
  filling_ = true;
  for (QTreeWidgetItem* row : toggled)
    row->setCheckState(kStatusColumn, row->checkState(kStatusColumn) == Qt::Checked ? Qt::Unchecked : Qt::Checked);
  filling_ = false;
  if (!toggled.empty()) NotifyBrowser();
  UpdateCounts();
}

void TasksWindow::RowChecked(QTreeWidgetItem* row, int column) {
  if (filling_ || column != kStatusColumn || !row) return;
  const bool status = row->checkState(kStatusColumn) == Qt::Checked;
  if (!SaveTask(TaskAction::SetStatus, IdOf(row), status)) {
    // Not stored: the box shows what the database holds.
    filling_ = true;
    row->setCheckState(kStatusColumn, status ? Qt::Unchecked : Qt::Checked);
    filling_ = false;
  }
  UpdateCounts();
}

void TasksWindow::LocateRow(QTreeWidgetItem* row) {
  if (!row) return;
  std::optional<TaskStore> store = Store();
  std::optional<TaskRecord> task;
  try {
    if (store) task = store->Find(IdOf(row));
  } catch (const std::exception& error) {
    connect_.GetPrompts().Tell(core::ErrorText(error));
    return;
  }
  if (!task) return;
  const auto [where, what] = TaskLocation(*task);
  core::BrowserArgs args;
  args.task_where = where;
  args.task_what = what;
  connect_.CallBrowser(int(core::BrowserCall::LocateTask), args);
}

void TasksWindow::PreparePopup(const QPoint& at) {
  const bool on_row = list_->itemAt(at) != nullptr;
  edit_->setEnabled(on_row && SelectedRows().size() <= 1);
  delete_->setEnabled(on_row);
  toggle_->setEnabled(on_row);
  dockable_->setChecked(connect_.GetDockState(core::ToolWindow::Tasks));
}

void TasksWindow::ShowPopup(const QPoint& at) {
  PreparePopup(at);
  popup_->popup(list_->viewport()->mapToGlobal(at));
}

bool TasksWindow::eventFilter(QObject* watched, QEvent* event) {
  if (watched == list_->viewport()) {
    switch (event->type()) {
      case QEvent::MouseButtonRelease: {
        auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() == Qt::RightButton) {
          ShowPopup(mouse->position().toPoint());
          return true;
        }
        break;
      }
      case QEvent::DragEnter:
      case QEvent::DragMove: {
        auto* drag = static_cast<QDragMoveEvent*>(event);
        const std::optional<tree::DraggedNode> node = tree::ReadDraggedNode(drag->mimeData());
        if (node && CanBecomeTask(node->kind)) {
          drag->setDropAction(Qt::CopyAction);
          drag->accept();
        } else {
          drag->ignore();
        }
        return true;
      }
      case QEvent::Drop: {
        auto* drop = static_cast<QDropEvent*>(event);
        const std::optional<tree::DraggedNode> node = tree::ReadDraggedNode(drop->mimeData());
        if (!node || !CanBecomeTask(node->kind)) return true;
        drop->setDropAction(Qt::CopyAction);
        drop->accept();
        core::BrowserArgs args;
        args.node_key = node->key;
        args.task_origin = int(TaskOrigin::WindowDrop);
        connect_.CallBrowser(int(core::BrowserCall::AddToTasks), args);
        FillList();
        return true;
      }
      default:
        break;
    }
  }
  if (watched == list_ && event->type() == QEvent::KeyPress) {
    auto* key = static_cast<QKeyEvent*>(event);
    switch (key->key()) {
      case Qt::Key_Return:
      case Qt::Key_Enter:
        EditSelected();
        return true;
      case Qt::Key_Delete:
        DeleteSelected();
        return true;
      case Qt::Key_Insert:
        AddNewTask();
        return true;
      case Qt::Key_Menu: {
        QTreeWidgetItem* current = list_->currentItem();
        ShowPopup(current ? list_->visualItemRect(current).center() : QPoint(4, 4));
        return true;
      }
      default:
        break;
    }
  }
  return QWidget::eventFilter(watched, event);
}

void TasksWindow::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_F5) {
    FillList();
    return;
  }
  QWidget::keyPressEvent(event);
}

}  // namespace tasks
