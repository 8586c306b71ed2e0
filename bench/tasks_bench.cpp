/// Times the tasks at 1,000 and at 10,000 tasks: importing a tasks file, listing every task in the tasks window and
/// deleting them all, each with the tree's open tasks branches rebuilt once; and the expansion of a component with
/// none and with 10,000 tasks in the table. Prints each figure and its target, and exits 1 when one is missed.
/// Usage: bench_tasks GROUP.vbg [--repeat N] (a copy of its folder is used; the original is not touched). Each figure
/// is the median of N runs, 3 by default, the two sizes taking turns.
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

#include "branches/branch_builders.h"
#include "core/connect.h"
#include "core/settings_store.h"
#include "platform/controls/prompts.h"
#include "platform/ide/code_module.h"
#include "platform/ide/component.h"
#include "platform/ide/project.h"
#include "platform/ide/vbe.h"
#include "platform/vb/file_io.h"
#include "tasks/tasks_file.h"
#include "tasks/tasks_window.h"
#include "tasks/tree_tasks.h"
#include "tree/code_locator.h"
#include "tree/main_tree.h"
#include "tree/node_lookup.h"

namespace {

bool CopyFolder(const QString& from, const QString& to) {
  QDir().mkpath(to);
  for (const QFileInfo& entry : QDir(from).entryInfoList(QDir::NoDotAndDotDot | QDir::AllEntries)) {
    const QString target = QDir(to).filePath(entry.fileName());
    if (entry.isDir() ? !CopyFolder(entry.filePath(), target) : !QFile::copy(entry.filePath(), target)) return false;
  }
  return true;
}

double Ms(const std::function<void()>& run) {
  QElapsedTimer timer;
  timer.start();
  run();
  return double(timer.nsecsElapsed()) / 1e6;
}

double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  return values[values.size() / 2];
}

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication application(argc, argv);
  const QStringList arguments = QCoreApplication::arguments();
  if (arguments.size() < 2) {
    std::fprintf(stderr, "Usage: bench_tasks GROUP.vbg [--repeat N]\n");
    return 2;
  }
  const qsizetype repeat_at = arguments.indexOf(QStringLiteral("--repeat"));
  const int repeat = repeat_at > 0 ? std::max(1, arguments.value(repeat_at + 1).toInt()) : 3;
  QTemporaryDir scratch;
  const QFileInfo group(arguments[1]);
  const QString folder = scratch.filePath(QStringLiteral("project"));
  if (!CopyFolder(group.absolutePath(), folder)) return 2;
  qputenv("PLEXWORK_HOME", scratch.filePath(QStringLiteral("home")).toUtf8());

  ide::Vbe vbe;
  vbe.Open(QDir(folder).filePath(group.fileName()));
  ide::Project* project = vbe.Projects().front().get();
  vbe.SetActiveProject(project);
  ide::Component* component = nullptr;
  // The component with the most code, whose expansion costs most of its own.
  for (const auto& candidate : project->Components()) {
    const ide::CodeModule* module = candidate->GetCodeModule();
    if (module && (!component || module->CountOfLines() > component->GetCodeModule()->CountOfLines())) {
      component = candidate.get();
    }
  }
  controls::ScriptedPrompts prompts;
  core::SettingsStore store(scratch.filePath(QStringLiteral("home")));
  core::Connect connect(vbe, prompts, store);
  tasks::TreeTasks* tree_tasks = nullptr;
  tree::MainTree* main_tree = nullptr;
  std::unique_ptr<branches::BranchBuilders> branch_builders;
  std::unique_ptr<tree::CodeLocator> locator;
  std::unique_ptr<tasks::TreeTasks> owned_tasks;
  core::WindowHost host;
  host.make_main = [&]() -> QWidget* {
    main_tree = new tree::MainTree(vbe, connect.GetSettings());
    branch_builders = std::make_unique<branches::BranchBuilders>(*main_tree, vbe);
    locator = std::make_unique<tree::CodeLocator>(vbe);
    owned_tasks = std::make_unique<tasks::TreeTasks>(*main_tree, connect, *locator);
    tree_tasks = owned_tasks.get();
    tree_tasks->Register();
    main_tree->Init();
    return main_tree;
  };
  host.make_tasks = [&]() -> QWidget* { return new tasks::TasksWindow(connect); };
  host.dock = [](ide::Window*, QWidget*) {};
  connect.SetWindowHost(host);
  connect.OnConnection();
  core::Settings& settings = connect.GetSettings();
  settings.options.Set(core::Option::Tasks, true);
  settings.options.Set(core::Option::ProjectTasks, true);
  settings.options.Set(core::Option::HighlightNodesWithActiveTasks, true);
  settings.task_view = 0;
  settings.programmers_name = QStringLiteral("Ann");
  if (!connect.EnsureDatabase()) return 2;
  connect.Show();
  connect.ShowTasksWindow();
  auto* window = qobject_cast<tasks::TasksWindow*>(connect.DocumentOf(core::ToolWindow::Tasks));
  if (!window || !tree_tasks || !component) return 2;
  controls::TreeModel& nodes = main_tree->Nodes();
  // A rebuild of a tasks branch is one bulk update of the tree's model; a fill of the list one reset of the list's.
  int tree_resets = 0;
  int list_resets = 0;
  QObject::connect(&nodes, &controls::TreeModel::UpdateEnded, [&tree_resets] { ++tree_resets; });
  QObject::connect(window, &tasks::TasksWindow::Filled, [&list_resets] { ++list_resets; });
  const controls::NodeHandle project_node = tree::FindProjectNode(nodes, project->Name());
  const controls::NodeHandle folder_node = nodes.Find(tree::keys::Tasks(project_node.Key()));
  nodes.Find(tree::keys::kTasks).SetExpanded(true);
  folder_node.SetExpanded(true);
  const controls::NodeHandle component_node = main_tree->Builder().ComponentNode(component);
  const auto expand_ms = [&] {
    std::vector<double> times;
    for (int i = 0; i < 7; ++i) times.push_back(Ms([&] { main_tree->Dispatch().Expand(component_node); }));
    return Median(times);
  };
  // The project has its row, as any project with tasks has; the table holds none yet.
  connect.GetProjID(project->Name());
  const double expand_empty = expand_ms();
  db::Database& database = connect.Database().Db()->Db();

  struct Figures {
    double import = 0, list = 0, remove = 0, expand = 0, tree = 0;
    int import_tree = 0, import_list = 0, remove_tree = 0, remove_list = 0;
  };
  const auto run = [&](int count) {
    Figures figures;
    std::vector<tasks::TaskRecord> records;
    for (int i = 0; i < count; ++i) {
      tasks::TaskRecord task;
      task.id = i + 1;
      task.description = QStringLiteral("Task %1\r\nsecond line").arg(i);
      task.project = project->Name();
      // One in a hundred on the component that is expanded, the rest spread over others.
      task.component = i % 100 ? QStringLiteral("Other%1").arg(i % 99) : component->Name();
      task.procedure = QStringLiteral("Proc%1").arg(i % 50);
      task.start_date = QStringLiteral("12-13-2026");
      task.due_date = QStringLiteral("12-24-2026");
      task.programmer = i % 3 ? QStringLiteral("Ann") : QStringLiteral("Bob");
      task.prio = i % 5;
      records.push_back(task);
    }
    const QString file = scratch.filePath(QStringLiteral("bench.vbt"));
    vb::SaveFileBytes(file, tasks::WriteTasksFile(project->Name(), records), std::nullopt);
    tree_resets = list_resets = 0;
    figures.import = Ms([&] { tree_tasks->ImportTasksFile(folder_node, file); });
    figures.import_tree = tree_resets;
    figures.import_list = list_resets;
    figures.list = Ms([&] { window->FillList(); });
    figures.tree = Ms([&] { tree_tasks->UpdateTasks(); });
    figures.expand = expand_ms();
    window->List().selectAll();
    prompts.Queue(QStringLiteral("Yes"));
    tree_resets = list_resets = 0;
    figures.remove = Ms([&] { window->DeleteSelected(); });
    figures.remove_tree = tree_resets;
    figures.remove_list = list_resets;
    database.Execute(u"DELETE FROM Tasks");
    return figures;
  };
  // The two sizes take turns, so that a machine busy with other work weighs on both alike; each figure is the median
  // of its size's runs.
  std::vector<Figures> small_runs;
  std::vector<Figures> large_runs;
  for (int i = 0; i < repeat; ++i) {
    small_runs.push_back(run(1000));
    large_runs.push_back(run(10000));
  }
  const auto median_of = [](const std::vector<Figures>& runs) {
    Figures median = runs.back();
    const auto pick = [&runs](double Figures::*field) {
      std::vector<double> values;
      for (const Figures& figures : runs) values.push_back(figures.*field);
      return Median(values);
    };
    median.import = pick(&Figures::import);
    median.list = pick(&Figures::list);
    median.remove = pick(&Figures::remove);
    median.expand = pick(&Figures::expand);
    median.tree = pick(&Figures::tree);
    return median;
  };
  const Figures small = median_of(small_runs);
  const Figures large = median_of(large_runs);

  int failed = 0;
  const auto ratio = [&failed](const char* name, double base, double value, double limit) {
    const double r = value / std::max(base, 0.001);
    const bool met = r <= limit;
    if (!met) ++failed;
    std::printf("%-22s %9.1f ms  against %9.1f ms  ratio %5.2f  target <= %4.1f  %s\n", name, value, base, r, limit,
                met ? "met" : "MISSED");
  };
  ratio("tasks-import-10000", small.import, large.import, 12);
  ratio("tasks-list-10000", small.list, large.list, 12);
  ratio("tasks-delete-10000", small.remove, large.remove, 12);
  ratio("tasks-tree-10000", small.tree, large.tree, 12);
  ratio("tasks-expand-10000", expand_empty, large.expand, 2);
  const auto exactly = [&failed](const char* name, int value, int target) {
    if (value != target) ++failed;
    std::printf("%-22s %9d     target == %d  %s\n", name, value, target, value == target ? "met" : "MISSED");
  };
  // Two branches are open (Global Tasks and the project's folder): one refresh rebuilds each once.
  exactly("tasks-import-tree", large.import_tree, 2);
  exactly("tasks-import-list", large.import_list, 1);
  exactly("tasks-delete-tree", large.remove_tree, 2);
  exactly("tasks-delete-list", large.remove_list, 1);
  connect.OnDisconnection();
  return failed == 0 ? 0 : 1;
}
