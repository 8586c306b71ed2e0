#pragma once
// The tasks window and the main tree's tasks through a real connection over a copy of the sample group, with the
// settings and the database in a scratch folder. Questions are answered from a queue; one nobody expected fails.

#include <gtest/gtest.h>

#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <memory>

#include "branches/branch_builders.h"
#include "core/connect.h"
#include "core/settings_store.h"
#include "platform/controls/prompts.h"
#include "platform/ide/project.h"
#include "platform/ide/vbe.h"
#include "support/fixtures.h"
#include "tasks/task_editor.h"
#include "tasks/tasks_window.h"
#include "tasks/tree_tasks.h"
#include "tree/code_locator.h"
#include "tree/main_tree.h"

namespace tasks::test {

/// The main window's document as far as the tasks need it: the tree, its branches, the locator and the tasks.
class MainDocument : public QWidget {
 public:
  explicit MainDocument(core::Connect& connect)
      : tree_(new tree::MainTree(connect.Vbe(), connect.GetSettings(), this)),
        branches_(*tree_, connect.Vbe()),
        locator_(connect.Vbe()),
        tasks_(*tree_, connect, locator_) {
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(tree_);
    branches_.SetProcedureTask(
        [this](const ide::CodeModule& module, const QString& procedure) -> std::optional<QColor> {
          const std::optional<qint64> colour = tasks_.FindProcedureTask(procedure, module);
          if (!colour) return std::nullopt;
          return ScreenColor(*colour);
        });
    tasks_.Register();
    tree_->Init();
  }
  ~MainDocument() override { tree_->Terminate(); }
  tree::MainTree& Tree() { return *tree_; }
  TreeTasks& Tasks() { return tasks_; }

 private:
  tree::MainTree* tree_;
  branches::BranchBuilders branches_;
  tree::CodeLocator locator_;
  TreeTasks tasks_;
};

class Workbench : public ::testing::Test {
 protected:
  Workbench() {
    qputenv("PLEXWORK_HOME", dir_.Path().toUtf8());
    group_ = dir_.CopyFolder(::test::SamplePath(QString())) + QStringLiteral("/Shop.vbg");
    vbe_.Open(group_);
    vbe_.SetActiveProject(vbe_.FindProject(QStringLiteral("Till")));
    prompts_.OnUnexpected([](const controls::Asked& asked) {
      ADD_FAILURE() << "unexpected question: " << asked.title.toStdString() << ": " << asked.text.toStdString();
    });
    Connect();
  }
  ~Workbench() override {
    Disconnect();
    qunsetenv("PLEXWORK_HOME");
  }

  void Connect() {
    store_ = std::make_unique<core::SettingsStore>(dir_.Path());
    connect_ = std::make_unique<core::Connect>(vbe_, prompts_, *store_);
    core::WindowHost host;
    host.make_main = [this]() -> QWidget* { return new MainDocument(*connect_); };
    host.make_tasks = [this]() -> QWidget* { return new TasksWindow(*connect_); };
    host.dock = [](ide::Window*, QWidget*) {};
    connect_->SetWindowHost(host);
    connect_->OnConnection();
    core::Settings& settings = connect_->GetSettings();
    settings.options.Set(core::Option::Tasks, true);
    settings.options.Set(core::Option::ProjectTasks, true);
    settings.options.Set(core::Option::HighlightNodesWithActiveTasks, true);
    settings.options.Set(core::Option::AutoShowTaskEditWindowAfterNodeDrop, false);
    settings.programmers_name = QStringLiteral("Ann");
    settings.programmers_color = 0xFF0000;
    if (!reconnected_) settings.task_view = 0;
    reconnected_ = true;
    ASSERT_TRUE(connect_->EnsureDatabase());
    connect_->Show();
    connect_->ShowTasksWindow();
    Window().SetEditorRunner([this](TaskEditor& editor) { return RunEditor(editor); });
  }
  void Disconnect() {
    if (connect_) connect_->OnDisconnection();
    connect_.reset();
    store_.reset();
  }

  /// What the next editor does before it is confirmed; without one the editor is cancelled.
  void OnEditor(std::function<bool(TaskEditor&)> step) { editor_steps_.push_back(std::move(step)); }
  bool RunEditor(TaskEditor& editor) {
    if (editor_steps_.empty()) return false;
    auto step = std::move(editor_steps_.front());
    editor_steps_.erase(editor_steps_.begin());
    if (!step(editor)) return false;
    editor.ConfirmButton().click();
    return editor.Saved();
  }

  TasksWindow& Window() { return *qobject_cast<TasksWindow*>(connect_->DocumentOf(core::ToolWindow::Tasks)); }
  MainDocument& Main() { return *static_cast<MainDocument*>(connect_->DocumentOf(core::ToolWindow::Main)); }
  controls::TreeModel& Nodes() { return Main().Tree().Nodes(); }
  db::Database& Db() { return connect_->Database().Db()->Db(); }
  TaskStore Store() { return TaskStore(Db()); }
  qint64 ProjId(const QString& project) { return connect_->GetProjID(project); }

  /// Adds a task straight to the table, as another part of the program would.
  qint64 Seed(const QString& project, const QString& name, const QString& programmer = QStringLiteral("Ann"),
              const QString& component = QStringLiteral("modMain"), const QString& procedure = QStringLiteral("Main"),
              bool active = true) {
    TaskRecord task;
    task.proj_id = ProjId(project);
    task.name = name;
    task.description = name + QStringLiteral(" - line one\r\nline two");
    task.project = project;
    task.component = component;
    task.procedure = procedure;
    task.start_date = QStringLiteral("12-13-2026");
    task.due_date = QStringLiteral("12-24-2026");
    task.programmer = programmer;
    task.status = active;
    task.prio = 2;
    return Store().Add(task);
  }
  QStringList ListedTitles() {
    QStringList titles;
    QTreeWidget& list = Window().List();
    for (int i = 0; i < list.topLevelItemCount(); ++i) titles << list.topLevelItem(i)->text(1);
    return titles;
  }

  ::test::ScratchDir dir_;
  QString group_;
  ide::Vbe vbe_;
  controls::ScriptedPrompts prompts_;
  std::unique_ptr<core::SettingsStore> store_;
  std::unique_ptr<core::Connect> connect_;
  std::vector<std::function<bool(TaskEditor&)>> editor_steps_;
  bool reconnected_ = false;
};

}  // namespace tasks::test
