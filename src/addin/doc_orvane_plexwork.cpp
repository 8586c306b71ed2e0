#include "addin/doc_orvane_plexwork.h"

#include <QAction>
#include <QVBoxLayout>

#include "core/master_database.h"
#include "platform/controls/shell.h"
#include "tasks/task_node_kinds.h"
#include "tasks/task_store.h"

namespace addin {

DocOrvanePlexwork::DocOrvanePlexwork(core::Connect& connect, QWidget* parent)
    : QWidget(parent),
      connect_(connect),
      tree_(new tree::MainTree(connect.Vbe(), connect.GetSettings(), this)),
      branches_(std::make_unique<branches::BranchBuilders>(*tree_, connect.Vbe())),
      locator_(connect.Vbe()) {
  tasks_ = std::make_unique<tasks::TreeTasks>(*tree_, connect_, locator_);
  branches_->SetProcedureTask([this](const ide::CodeModule& module, const QString& procedure) -> std::optional<QColor> {
    const std::optional<qint64> colour = tasks_->FindProcedureTask(procedure, module);
    if (!colour) return std::nullopt;
    return tasks::ScreenColor(*colour);
  });
  locator_.SetControlJump([this](ide::CodeModule& module, const QString& procedure) {
    return branches_->JumpToControl(module, procedure);
  });
  navigation::ClickServices services{
      connect.Vbe(),
      *tree_,
      locator_,
      *branches_,
      connect.GetSettings(),
      connect.GetPrompts(),
      [&connect](const QString& path) { return connect.ShellOpen(path); },
      [](const QString& program, const QStringList& arguments) {
        return controls::Shell().StartProgram(program, arguments);
      },
      [&connect](const QString& menu, const QString& item) { connect.RunIdeMenuCommand(menu, item); }};
  clicks_ = std::make_unique<navigation::NodeClick>(services, history_);
  clicks_->Connect(tree_->View());
  // A task, or one of its lines, brings up the task's code; a number that is no task's is told.
  const auto locate_task = [this](const controls::NodeHandle& node) {
    const controls::NodeHandle task = node.Kind() == int(tasks::TaskNodeKind::Detail) ? node.Parent() : node;
    bool number = false;
    const qint64 id = task ? task.Tag().toLongLong(&number) : 0;
    core::MasterDatabase* master = connect_.Database().Db();
    const std::optional<tasks::TaskRecord> record =
        number && master ? tasks::TaskStore(master->Db()).Find(id) : std::nullopt;
    if (!record) {
      connect_.GetPrompts().Ask(QStringLiteral("Can't find taskid - ") + (task ? task.Tag() : QString()),
                                controls::Buttons::Ok, controls::Icon::Critical, QStringLiteral("Locate Task"));
      return navigation::ClickEnd::AtOnce;
    }
    tasks_->LocateTask(record->project + QStringLiteral("~~") + record->component,
                       record->procedure + QStringLiteral("~~") + record->name);
    return navigation::ClickEnd::Record;
  };
  clicks_->SetKindHandler(int(tasks::TaskNodeKind::Task), locate_task);
  clicks_->SetKindHandler(int(tasks::TaskNodeKind::Detail), locate_task);
  sync_ = std::make_unique<navigation::IntelliSync>(connect.Vbe(), *tree_, locator_, connect.GetSettings());
  tree_->Timers().SetSyncHook([this] { sync_->Tick(); });
  branch_commands_ = std::make_unique<navigation::BranchCommands>(*tree_, connect.Vbe(), connect.GetSettings());
  branch_commands_->Connect();
  view_commands_ = std::make_unique<navigation::ViewCommands>(connect.Vbe(), connect.GetPrompts());
  drag_ = std::make_unique<navigation::TreeDrag>();
  drag_->Connect(tree_->View());
  // A node dropped on its project's Tasks folder becomes a task; the Favorites drop waits for the favourites.
  drag_->SetDropHandler(navigation::TreeDrag::Target::Tasks,
                        [this](const controls::NodeHandle& node, navigation::DragSourceKind) {
                          tasks_->AddToTasks(tasks::TaskOrigin::TreeDrop, node);
                        });
  views_ = std::make_unique<navigation::TreeViews>(connect.GetSettings(), [this] { tree_->FillTree(); });
  // A tree filled anew holds none of the nodes remembered.
  tree_->Builder().SetFilledHook([this] { history_.Clear(); });
  // Back and Forward from the keyboard, as in a browser.
  auto* back = new QAction(tr("Go Back in History"), tree_);
  back->setShortcut(QKeySequence(Qt::ALT | Qt::Key_Left));
  back->setShortcutContext(Qt::WidgetWithChildrenShortcut);
  QObject::connect(back, &QAction::triggered, this,
                   [this] { clicks_->GoHistory(navigation::NodeHistory::Direction::Back); });
  auto* forward = new QAction(tr("Go Forward in History"), tree_);
  forward->setShortcut(QKeySequence(Qt::ALT | Qt::Key_Right));
  forward->setShortcutContext(Qt::WidgetWithChildrenShortcut);
  QObject::connect(forward, &QAction::triggered, this,
                   [this] { clicks_->GoHistory(navigation::NodeHistory::Direction::Forward); });
  tree_->addAction(back);
  tree_->addAction(forward);
  const auto update_history = [this, back, forward] {
    back->setEnabled(history_.CanGoBack());
    forward->setEnabled(history_.CanGoForward());
  };
  QObject::connect(&history_, &navigation::NodeHistory::Changed, this, update_history);
  update_history();
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(tree_);
  setMinimumWidth(220);
}

DocOrvanePlexwork::~DocOrvanePlexwork() { Terminate(); }

void DocOrvanePlexwork::Init() {
  RegisterOperations();
  connect_.layout_suspended = true;
  tree_->Init();
  connect_.layout_suspended = false;
}

void DocOrvanePlexwork::Terminate() { tree_->Terminate(); }

void DocOrvanePlexwork::RegisterOperations() {
  tasks_->Register();
  connect_.RegisterBrowser(core::BrowserCall::FillTree, [this](core::BrowserArgs&) {
    tree_->FillTree();
    return QVariant();
  });
  connect_.RegisterBrowser(core::BrowserCall::GetWidth, [this](core::BrowserArgs&) { return QVariant(width()); });
  connect_.RegisterBrowser(core::BrowserCall::GetHeight, [this](core::BrowserArgs&) { return QVariant(height()); });
  // The options changed: the tree is filled again under them.
  connect_.RegisterBrowser(core::BrowserCall::UpdateOptions, [this](core::BrowserArgs&) {
    tree_->RefreshTree(tree::RefreshScope::Whole);
    return QVariant();
  });
}

}  // namespace addin
