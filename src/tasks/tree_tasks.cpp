#include "tasks/tree_tasks.h"

#include <QHash>

#include "branches/branch_kinds.h"
#include "core/connect.h"
#include "core/error_text.h"
#include "core/paths.h"
#include "platform/controls/colour_palette.h"
#include "platform/controls/prompts.h"
#include "platform/ide/code_module.h"
#include "platform/ide/component.h"
#include "platform/ide/project.h"
#include "platform/ide/vbe.h"
#include "platform/vb/file_io.h"
#include "tasks/task_dates.h"
#include "tasks/task_node_kinds.h"
#include "tasks/task_sources.h"
#include "tasks/tasks_file.h"
#include "tree/code_locator.h"
#include "tree/main_tree.h"
#include "tree/node_images.h"
#include "tree/node_lookup.h"

namespace tasks {
namespace {

using controls::NodeHandle;
using core::Option;
using tree::Image;
using tree::NodeKind;

struct Detail {
  char letter;
  const char* label;
};
constexpr Detail kDetails[] = {{'A', "Description - "}, {'B', "Project     - "}, {'C', "Component   - "},
                               {'D', "Function    - "}, {'E', "Group       - "}, {'F', "Programmer  - "},
                               {'G', "Start Date  - "}, {'H', "Due Date    - "}, {'I', "Status      - "},
                               {'J', "Priority    - "}};

QString DetailValue(char letter, const TaskRecord& task) {
  switch (letter) {
    case 'A':
      return task.description.value_or(QString());
    case 'B':
      return task.project;
    case 'C':
      return task.component;
    case 'D':
      return task.procedure;
    case 'E':
      return task.group;
    case 'F':
      return task.programmer;
    case 'G':
      return task.start_date;
    case 'H':
      return task.due_date;
    case 'I':
      return task.status ? QStringLiteral("Active") : QStringLiteral("InActive");
    default:
      return QString::number(task.prio);
  }
}

/// The nodes whose build may show code that has tasks: members and events appear below them.
bool ShowsCode(int kind) {
  switch (kind) {
    case int(NodeKind::Component):
    case int(NodeKind::CodePane):
    case int(NodeKind::ComponentProcedures):
    case int(NodeKind::ObjectProcedure):
    case int(branches::BranchKind::Procedures):
    case int(branches::BranchKind::MemberFolder):
    case int(branches::BranchKind::HandlerFolder):
      return true;
    default:
      return false;
  }
}

}  // namespace

QColor ScreenColor(qint64 color) { return controls::ColourOfValue(color); }

TreeTasks::TreeTasks(tree::MainTree& tree, core::Connect& connect, tree::CodeLocator& locator)
    : tree_(tree), connect_(connect), locator_(locator), nodes_(connect.Vbe(), tree) {}

void TreeTasks::Register() {
  tree::ExpandDispatch& dispatch = tree_.Dispatch();
  dispatch.Register(NodeKind::TasksRoot, [this](const NodeHandle& node) { GetTasks(node); });
  dispatch.Register(NodeKind::Tasks, [this](const NodeHandle& node) { GetTasks(node); });
  dispatch.AddBuiltHook([this](const NodeHandle& node) {
    if (ShowsCode(node.Kind())) HighlightTaskNodes(node);
  });
  tree_.Builder().SetGlobalTaskCount([this] { return connect_.GetSettings().task_count; });

  connect_.RegisterBrowser(core::BrowserCall::UpdateTasks, [this](core::BrowserArgs&) {
    UpdateTasks();
    return QVariant();
  });
  connect_.RegisterBrowser(core::BrowserCall::LocateTask, [this](core::BrowserArgs& args) {
    LocateTask(args.task_where, args.task_what);
    return QVariant();
  });
  // i1 says where the task comes from; a dropped node travels as its key in s1.
  connect_.RegisterBrowser(core::BrowserCall::AddToTasks, [this](core::BrowserArgs& args) {
    if (args.task_origin == int(TaskOrigin::Command)) return QVariant(AddSelectedToTasks());
    return QVariant(AddToTasks(TaskOrigin(args.task_origin), tree_.Nodes().Find(args.node_key)));
  });
}

std::optional<TaskStore> TreeTasks::Store() const {
  core::MasterDatabase* master = connect_.Database().Db();
  if (!master) return std::nullopt;
  return TaskStore(master->Db());
}

void TreeTasks::GetTasks(const NodeHandle& node) {
  if (!node) return;
  const bool global = node.Kind() == int(NodeKind::TasksRoot);
  if (!global && node.Kind() != int(NodeKind::Tasks)) return;
  if (!connect_.DbLoaded()) {
    connect_.GetPrompts().Tell(QStringLiteral("The database is not loaded, tasks are not available"),
                               controls::Icon::Exclamation, QStringLiteral("Get Tasks"));
    return;
  }
  try {
    Fill(node, global);
  } catch (const std::exception& error) {
    connect_.GetPrompts().Tell(core::ErrorText(error), controls::Icon::Exclamation, QStringLiteral("GetTasks failed"));
  }
}

void TreeTasks::AddDetails(const NodeHandle& task_node, const TaskRecord& task) {
  controls::TreeModel& nodes = tree_.Nodes();
  const QString task_key = task_node.Key();
  for (const Detail& detail : kDetails) {
    // Ten lines a task: each text is made in one piece.
    const QString value = DetailValue(detail.letter, task);
    const QLatin1StringView label(detail.label);
    QString text;
    text.reserve(label.size() + value.size());
    text.append(label).append(value);
    const NodeHandle child = nodes.Add(task_node, controls::Relationship::Child, task_key + QChar(detail.letter), text,
                                       int(Image::Property));
    child.SetKind(int(TaskNodeKind::Detail));
  }
}

void TreeTasks::Fill(const NodeHandle& node, bool global) {
  TaskStore store = *Store();
  const core::Settings& settings = connect_.GetSettings();
  std::vector<TaskRecord> tasks;
  if (global) {
    tasks = store.AllByProject();
  } else {
    tasks = store.OfProject(LookupProjectId(store, connect_.Vbe(), node.Tag()));
  }
  controls::TreeModel& nodes = tree_.Nodes();
  tree::FrozenTree frozen(tree_.Freeze());
  controls::TreeModel::Update update(nodes);
  tree::DeleteChildNodes(nodes, node);
  counter_ = 0;
  int shown = 0;
  if (tasks.empty()) {
    const NodeHandle marker = nodes.Add(node, controls::Relationship::Child, QStringLiteral("TX") + node.Key(),
                                        QStringLiteral("No Tasks"), int(Image::Project));
    marker.SetKind(int(NodeKind::Information));
  }
  NodeHandle group;
  qint64 group_project = 0;
  int group_count = 0;
  for (const TaskRecord& task : tasks) {
    if (!global && !OfProgrammerOrNobody(task.programmer, settings.programmers_name)) continue;
    ++counter_;
    ++shown;
    NodeHandle parent = node;
    if (global) {
      if (!group || task.proj_id != group_project) {
        group_project = task.proj_id;
        group_count = 0;
        group = nodes.Add(node, controls::Relationship::Child, QStringLiteral("ET") + QString::number(task.proj_id),
                          QString(), int(Image::TaskProject));
        group.SetKind(int(TaskNodeKind::ProjectGroup));
        group.SetTag(QString::number(task.proj_id));
      }
      ++group_count;
      group.SetText(task.project + QStringLiteral(" (") + QString::number(group_count) + u')');
      parent = group;
    }
    const NodeHandle task_node =
        nodes.Add(parent, controls::Relationship::Child,
                  QStringLiteral("TSK") + parent.Key() + QString::number(counter_), task.name, int(Image::Task));
    task_node.SetKind(int(TaskNodeKind::Task));
    task_node.SetTag(QString::number(task.id));
    AddDetails(task_node, task);
  }
  if (global) {
    connect_.GetSettings().task_count = int(tasks.size());
    node.SetText(tree::texts::GlobalTasksRoot(shown));
  } else {
    node.SetText(tree::texts::Counted(QStringLiteral("Tasks"), shown));
  }
}

void TreeTasks::UpdateTasks() {
  controls::TreeModel& nodes = tree_.Nodes();
  if (connect_.GetSettings().options[Option::Tasks]) {
    const NodeHandle root = nodes.Find(tree::keys::kTasks);
    if (root && root.Expanded()) GetTasks(root);
  }
  for (const auto& project : connect_.Vbe().Projects()) {
    const NodeHandle project_node = tree::FindProjectNode(nodes, project->Name());
    if (!project_node) continue;
    const NodeHandle folder = nodes.Find(tree::keys::Tasks(project_node.Key()));
    if (folder && folder.Expanded()) GetTasks(folder);
  }
}

void TreeTasks::RebuildOpenBranches(const QString& project_name) {
  controls::TreeModel& nodes = tree_.Nodes();
  if (connect_.GetSettings().options[Option::Tasks]) {
    const NodeHandle root = nodes.Find(tree::keys::kTasks);
    if (root && root.Expanded()) GetTasks(root);
  }
  if (const NodeHandle project_node = tree::FindProjectNode(nodes, project_name)) {
    const NodeHandle folder = nodes.Find(tree::keys::Tasks(project_node.Key()));
    if (folder && folder.Expanded()) GetTasks(folder);
  }
}

void TreeTasks::HighlightTaskNodes(const NodeHandle& node) {
  const core::Settings& settings = connect_.GetSettings();
  if (!settings.options[Option::HighlightNodesWithActiveTasks] || !connect_.DbLoaded() || !node) return;
  const tree::NodeTarget target = tree::TargetOf(node);
  ide::Component* component = target.component.data();
  if (!component && target.pane && target.pane->Module()) component = target.pane->Module()->Parent();
  if (!component || !component->Collection()) return;
  try {
    TaskStore store = *Store();
    const qint64 project = LookupProjectId(store, connect_.Vbe(), component->Collection()->Name());
    if (project == -1) return;
    // The code is coloured where it was built: below the component, or below its code pane.
    navigation::LocateUnder under = navigation::LocateUnder::Component;
    for (NodeHandle up = node; up; up = up.Parent()) {
      if (tree::KindOf(up) == NodeKind::CodePane) under = navigation::LocateUnder::CodePane;
    }
    QHash<QString, QColor> colours;
    for (const auto& [procedure, programmer] :
         store.ActiveProcedures(project, component->Name(), settings.programmers_name)) {
      const QColor colour = ScreenColor(TaskColor(programmer, settings.programmers_name, settings.programmers_color));
      if (procedure == kNone) {
        // A task that names no procedure marks the component itself.
        navigation::NodePlace place;
        place.component = component;
        nodes_.Color(place, under, colour);
      } else {
        colours.insert(procedure.toLower(), colour);
      }
    }
    nodes_.ColorMembers(*component, under, colours);
  } catch (const std::exception&) {
    // Colouring is a hint; a failure leaves the nodes as they are.
  }
}

std::optional<qint64> TreeTasks::FindProcedureTask(const QString& procedure, const ide::CodeModule& module) {
  const core::Settings& settings = connect_.GetSettings();
  const ide::Component* component = module.Parent();
  if (!connect_.DbLoaded() || !component || !component->Collection()) return std::nullopt;
  try {
    TaskStore store = *Store();
    const qint64 project = LookupProjectId(store, connect_.Vbe(), component->Collection()->Name());
    for (const auto& [name, programmer] :
         store.ActiveProcedures(project, component->Name(), settings.programmers_name)) {
      if (name == procedure) return TaskColor(programmer, settings.programmers_name, settings.programmers_color);
    }
  } catch (const std::exception&) {
    // The colour is a hint; a node whose tasks cannot be read keeps its own colour.
  }
  return std::nullopt;
}

NodeHandle TreeTasks::ProjectNodeOf(const NodeHandle& node) const { return tree::ProjectNodeOf(tree_.Nodes(), node); }

bool TreeTasks::AddSelectedToTasks() { return AddToTasks(TaskOrigin::Command, tree_.Nodes().SelectedItem()); }

bool TreeTasks::AddToTasks(TaskOrigin origin, const NodeHandle& node) {
  if (!node) return false;
  const std::optional<TaskSource> source = SourceOf(node);
  if (!source) return false;
  core::Settings& settings = connect_.GetSettings();
  controls::Prompts& prompts = connect_.GetPrompts();
  qint64 color = -1;
  bool added = false;
  if (settings.options[Option::AutoShowTaskEditWindowAfterNodeDrop]) {
    connect_.ShowTasksWindow();
    core::TasksArgs args;
    args.project = source->project;
    args.component = source->component;
    args.procedure = source->procedure;
    added = connect_.CallTasks(int(core::TasksCall::EditNewTask), args);
    color = args.color;
  } else {
    // The project that the code belongs to must be saved, whichever project is active.
    const ide::Project* project = connect_.Vbe().FindProject(source->project);
    if (!project || !project->Saved()) {
      prompts.Tell(QStringLiteral("Project must be saved first"), controls::Icon::Information);
      return false;
    }
    const qint64 proj_id = connect_.GetProjID(source->project);
    if (proj_id == -1) {
      prompts.Tell(QStringLiteral("Error adding task to ") + source->project, controls::Icon::Exclamation,
                   QStringLiteral("Add New Task"));
      return false;
    }
    TaskRecord task;
    task.proj_id = proj_id;
    task.color = settings.programmers_color;
    task.project = source->project;
    task.component = source->component;
    task.procedure = source->procedure;
    task.status = true;
    task.name = TitleOf(*source);
    task.description = source->project + QStringLiteral(" - ") + source->component + QStringLiteral(" - ") +
                       source->procedure + QStringLiteral("\r\n");
    task.start_date = TodayText();
    task.due_date = task.start_date;
    task.programmer = settings.programmers_name;
    try {
      Store()->Add(task);
    } catch (const std::exception& error) {
      prompts.Tell(core::ErrorText(error) + QStringLiteral("\r\nUnable to add new task"), controls::Icon::Critical,
                   QStringLiteral("Add New Task"));
      return false;
    }
    color = settings.programmers_color;
    added = true;
  }
  if (!added) return false;
  RebuildOpenBranches(source->project);
  if (color != -1 && node) node.SetForeColor(ScreenColor(color));
  if (!settings.options[Option::AutoShowTaskEditWindowAfterNodeDrop]) {
    core::TasksArgs args;
    connect_.CallTasks(int(core::TasksCall::FillList), args);
  }
  (void)origin;
  return true;
}

void TreeTasks::LocateTask(const QString& where, const QString& what) {
  const TaskCode code = CodeOfLocation(where, what);
  if (code.component == kNone || code.component.isEmpty()) return;
  ide::Project* project = connect_.Vbe().FindProject(code.project);
  ide::Component* component = project ? project->FindComponent(code.component) : nullptr;
  if (!component || !component->GetCodeModule()) return;
  tree::NodeTarget target;
  target.project = project;
  target.component = component;
  try {
    if (code.procedure != kNone) {
      target.member = code.procedure;
      target.accessor = code.accessor;
      if (locator_.Locate(target, true).line != -1) return;
      // A procedure the module no longer has: the pane is shown with the cursor on its first line.
      target.member.clear();
      const tree::CodeLocation top = locator_.Locate(target, true, 1);
      if (top.pane) top.pane->SetSelection(1, 1, 1, 1);
      return;
    }
    // No procedure: the top of the module.
    locator_.Locate(target, true, 1);
  } catch (const std::exception&) {
    // Reaching code is a convenience: a pane that cannot be shown leaves the IDE as it was.
  }
}

void TreeTasks::SaveProjectTasks(const NodeHandle& node) {
  const NodeHandle project_node = ProjectNodeOf(node);
  if (!project_node) return;
  const QString name = project_node.Tag();
  controls::Prompts& prompts = connect_.GetPrompts();
  const QString title = QStringLiteral("Save Project Tasks");
  const ide::Project* project = connect_.Vbe().FindProject(name);
  if (!project || !project->Saved()) {
    prompts.Tell(QStringLiteral("You must save this project before you can save tasks for it"),
                 controls::Icon::Information, title);
    return;
  }
  if (!connect_.EnsureDatabase()) return;
  try {
    TaskStore store = *Store();
    const std::vector<TaskRecord> tasks = store.OfProject(LookupProjectId(store, connect_.Vbe(), name));
    if (tasks.empty()) {
      prompts.Tell(QStringLiteral("There are no tasks assigned to the ") + name + QStringLiteral("project"),
                   controls::Icon::Information, title);
      return;
    }
    const QString path = TasksFilePath(project->FileName(), name);
    if (path.isEmpty()) {
      prompts.Tell(QStringLiteral("The tasks could not be saved.\r\nThe project's name \"") + name +
                       QStringLiteral("\" cannot name a file in its folder"),
                   controls::Icon::Exclamation, title);
      return;
    }
    vb::SaveFileBytes(path, WriteTasksFile(name, tasks), std::nullopt);
    prompts.Tell(QStringLiteral("Tasks saved as: ") + path, controls::Icon::Information, title);
  } catch (const std::exception& error) {
    prompts.Tell(QStringLiteral("The tasks could not be saved.\r\n") + core::ErrorText(error),
                 controls::Icon::Exclamation, title);
  }
}

void TreeTasks::ImportTasks(const NodeHandle& node) {
  const NodeHandle project_node = ProjectNodeOf(node);
  if (!project_node) return;
  const ide::Project* project = connect_.Vbe().FindProject(project_node.Tag());
  if (!project || !project->Saved()) {
    connect_.GetPrompts().Tell(QStringLiteral("You must save this project before you can create tasks for it"),
                               controls::Icon::Information, QStringLiteral("Save Project Tasks"));
    return;
  }
  controls::FileQuestion question;
  question.filter = QStringLiteral("Visual Basic Tasks (*.vbt)|*.vbt");
  question.initial_folder = project->Folder();
  QString path = connect_.GetPrompts().OpenFile(question);
  if (path.isEmpty()) return;
  if (!path.toUpper().endsWith(QStringLiteral(".VBT"))) path += QStringLiteral(".vbt");
  // A name without its extension means the tasks file of that name; when there is none, there is nothing to import.
  if (!core::FileExists(path)) return;
  ImportTasksFile(node, path);
}

bool TreeTasks::ImportTasksFile(const NodeHandle& node, const QString& path) {
  const NodeHandle project_node = ProjectNodeOf(node);
  if (!project_node) return false;
  const QString name = project_node.Tag();
  controls::Prompts& prompts = connect_.GetPrompts();
  const QString title = QStringLiteral("Import Tasks");
  const ide::Project* project = connect_.Vbe().FindProject(name);
  if (!project || !project->Saved()) return false;
  TasksFileResult read;
  try {
    read = ReadTasksFile(vb::ReadFileBytes(path).bytes, name);
  } catch (const std::exception& error) {
    prompts.Tell(core::ErrorText(error), controls::Icon::Exclamation, title);
    return false;
  }
  if (read.wrong_header) {
    prompts.Tell(QStringLiteral("This is not a valid Visual Basic Tasks 4.0 File\r\n") + read.header,
                 controls::Icon::Exclamation, title);
    return false;
  }
  // A damaged file gives the tasks before the damage; what stopped the import is told after they are stored.
  const auto tell_damage = [&](qsizetype imported) {
    if (read.Ok()) return;
    const QString what = imported == 0   ? QStringLiteral("Nothing was imported from ")
                         : imported == 1 ? QStringLiteral("1 task was imported from ")
                                         : QString::number(imported) + QStringLiteral(" tasks were imported from ");
    prompts.Tell(what + path + QStringLiteral(":\r\nline ") + QString::number(read.error_line) + QStringLiteral(": ") +
                     read.error,
                 controls::Icon::Exclamation, title);
  };
  if (read.tasks.empty()) {
    tell_damage(0);
    return false;
  }
  const qint64 proj_id = connect_.GetProjID(name);
  if (proj_id == -1) {
    prompts.Tell(QStringLiteral("Error adding task to ") + name, controls::Icon::Exclamation,
                 QStringLiteral("Add New Task"));
    return false;
  }
  const core::Settings& settings = connect_.GetSettings();
  for (TaskRecord& task : read.tasks) {
    // A task of the project it is imported into, titled by its procedure, in the programmer's colour.
    task.proj_id = proj_id;
    task.project = name;
    task.name = task.procedure;
    task.color = settings.programmers_color;
  }
  try {
    Store()->AddAll(read.tasks);
  } catch (const std::exception& error) {
    prompts.Tell(core::ErrorText(error) + QStringLiteral("\r\nUnable to add new task"), controls::Icon::Critical,
                 QStringLiteral("Add New Task"));
    return false;
  }
  RebuildOpenBranches(name);
  project_node.SetForeColor(ScreenColor(settings.programmers_color));
  // No editor was shown for these, so the list must follow whatever option 57 says.
  core::TasksArgs args;
  connect_.CallTasks(int(core::TasksCall::FillList), args);
  tell_damage(qsizetype(read.tasks.size()));
  return true;
}

}  // namespace tasks
