#include "platform/ide/vbe.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QSet>
#include <QStandardPaths>
#include <algorithm>

#include "platform/ide/code_module.h"
#include "platform/ide/component.h"
#include "platform/ide/window.h"
#include "platform/typelib/intrinsics.h"
#include "platform/vb/error.h"
#include "platform/vb/file_io.h"
#include "platform/vb/paths.h"
#include "platform/vb/project_file.h"

namespace ide {

namespace {

/// The IDE's own windows, which are always there (some hidden), with their captions.
struct IdeWindowInfo {
  WindowType type;
  const char* caption;
  bool visible;
};

constexpr IdeWindowInfo kIdeWindows[] = {
    {WindowType::MainWindow, "Plexwork Workbench", true},
    {WindowType::ProjectWindow, "Project", true},
    {WindowType::PropertyWindow, "Properties", true},
    {WindowType::Immediate, "Immediate", false},
    {WindowType::Locals, "Locals", false},
    {WindowType::Watch, "Watches", false},
    {WindowType::Toolbox, "General", true},
    {WindowType::Browser, "Object Browser", false},
    {WindowType::ColorPalette, "Color Palette", false},
};

/// Replaces %1 and %2 in each argument; the program is the first entry.
QStringList Expand(const QStringList& command, const QString& first, const QString& second) {
  QStringList out;
  for (QString argument : command) {
    argument.replace(QStringLiteral("%1"), first);
    argument.replace(QStringLiteral("%2"), second);
    out << argument;
  }
  return out;
}

const QString kNoProgram = QStringLiteral("No program is set up for this. Name one under Tools > Workbench Options.");

RunResult Run(const QStringList& command, const QString& folder) {
  if (command.isEmpty() || command.first().isEmpty()) return {false, kNoProgram};
  QProcess process;
  process.setWorkingDirectory(folder);
  process.setProgram(command.first());
  process.setArguments(command.mid(1));
  process.start();
  if (!process.waitForStarted()) {
    return {false, QStringLiteral("%1 could not be started: %2").arg(command.first(), process.errorString())};
  }
  process.waitForFinished(-1);
  const QString output = QString::fromLocal8Bit(process.readAllStandardError() + process.readAllStandardOutput());
  if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) {
    return {false, QStringLiteral("%1 failed (exit code %2)%3")
                       .arg(command.first())
                       .arg(process.exitCode())
                       .arg(output.isEmpty() ? QString() : QStringLiteral(":\n") + output.trimmed())};
  }
  return {true, output.trimmed()};
}

}  // namespace

Vbe::Vbe(VbeSettings settings) : settings_(std::move(settings)) {
  for (const IdeWindowInfo& info : kIdeWindows) {
    auto window = std::make_unique<Window>(this, info.type, QLatin1String(info.caption));
    window->SetVisible(info.visible);
    if (info.type == WindowType::MainWindow) main_window_ = window.get();
    ide_windows_.push_back(std::move(window));
  }
  CommandBar* menu = command_bars_.Add(QStringLiteral("Menu Bar"), CommandBarType::MenuBar);
  for (const char* caption :
       {"&File", "&Edit", "&View", "&Project", "F&ormat", "&Debug", "&Run", "&Tools", "&Add-Ins", "&Window", "&Help"}) {
    menu->Add(CommandBarControlType::Popup)->SetCaption(QLatin1String(caption));
  }
  command_bars_.Add(QStringLiteral("Standard"));
  for (const char* name : {"Code Window", "Controls", "Project Window"}) {
    command_bars_.Add(QLatin1String(name), CommandBarType::Popup);
  }
}

Vbe::~Vbe() {
  // Windows and panes refer to modules: they go first.
  code_panes_.clear();
  windows_.clear();
  projects_.clear();
}

Project* Vbe::FindProject(const QString& name) const {
  for (const auto& project : projects_) {
    if (project->Name().compare(name, Qt::CaseInsensitive) == 0) return project.get();
  }
  return nullptr;
}

Project& Vbe::ProjectNamed(const QString& name) const {
  if (Project* project = FindProject(name)) return *project;
  throw vb::Error(vb::ErrorNumber::SubscriptOutOfRange, QStringLiteral("No open project is named %1").arg(name));
}

void Vbe::SetActiveProject(Project* project) {
  if (project == active_project_) return;
  active_project_ = project;
  Q_EMIT ProjectActivated(project);
}

void Vbe::SetStartProject(Project* project) {
  if (project == start_project_) return;
  keep_listed_startup_ = false;
  Project* old = start_project_.data();
  start_project_ = project;
  if (old) Q_EMIT ProjectChanged(old);
  if (project) Q_EMIT ProjectChanged(project);
}

QString Vbe::UniqueProjectName() const {
  for (int n = 1;; ++n) {
    const QString name = QStringLiteral("Project%1").arg(n);
    if (!FindProject(name)) return name;
  }
}

std::vector<LoadProblem> Vbe::Open(const QString& path) {
  const QFileInfo info(path);
  if (!info.isFile()) {
    throw vb::Error(vb::ErrorNumber::FileNotFound, QStringLiteral("%1 does not exist").arg(path));
  }
  const QString suffix = info.suffix().toLower();
  std::vector<LoadProblem> problems;
  QStringList project_paths;
  QString startup;
  QStringList unread;
  const bool group_file = suffix == u"vbg";
  if (group_file) {
    const vb::FileContents contents = vb::ReadFileBytes(info.absoluteFilePath());
    const vb::GroupFile group = vb::GroupFile::Parse(contents.bytes, settings_.codepage, info.absoluteFilePath());
    for (const vb::GroupFile::Member& member : group.Projects()) {
      const auto resolved = vb::ResolveStoredPath(info.absolutePath(), member.path);
      if (member.startup) startup = resolved.value_or(vb::LocalPath(info.absolutePath(), member.path));
      if (!resolved) {
        problems.push_back({vb::LocalPath(info.absolutePath(), member.path), QStringLiteral("Project file not found")});
        unread << vb::LocalPath(info.absolutePath(), member.path);
        continue;
      }
      project_paths << *resolved;
    }
  } else if (suffix == u"vbp") {
    project_paths << info.absoluteFilePath();
  } else {
    throw vb::Error(vb::ErrorNumber::BadFileFormat,
                    QStringLiteral("%1 is no Visual Basic project or project group").arg(path));
  }

  // Every project is read before any is added, so that a project that cannot be read leaves the others as they were.
  std::vector<std::unique_ptr<Project>> loaded;
  for (const QString& project_path : project_paths) {
    auto project = std::make_unique<Project>(this, QString(), ProjectType::Exe);
    try {
      std::vector<LoadProblem> found = project->Load(project_path);
      problems.insert(problems.end(), found.begin(), found.end());
    } catch (const vb::Error& error) {
      if (project_paths.size() == 1) throw;
      problems.push_back({project_path, error.Description()});
      unread << project_path;
      continue;
    }
    loaded.push_back(std::move(project));
  }
  bool startup_opened = false;
  for (auto& project : loaded) {
    Project* raw = project.get();
    if (FindProject(raw->Name())) {
      problems.push_back({raw->FileName(), QStringLiteral("A project named %1 is already open").arg(raw->Name())});
      unread << raw->FileName();
      continue;
    }
    projects_.push_back(std::move(project));
    if (raw->FileName() == startup) startup_opened = true;
    if (raw->FileName() == startup || !start_project_) start_project_ = raw;
    Q_EMIT ProjectAdded(raw);
    if (!active_project_) SetActiveProject(raw);
  }
  if (group_file) {
    group_file_ = info.absoluteFilePath();
    unread_members_ = unread;
    // Something must start meanwhile, but the group keeps the start-up project it named.
    keep_listed_startup_ = !startup.isEmpty() && !startup_opened;
  }
  last_used_path_ = info.absolutePath();
  return problems;
}

Project* Vbe::NewProject(ProjectType type) {
  projects_.push_back(std::make_unique<Project>(this, UniqueProjectName(), type));
  Project* project = projects_.back().get();
  project->SetDirty(true);
  if (!start_project_) start_project_ = project;
  Q_EMIT ProjectAdded(project);
  SetActiveProject(project);
  return project;
}

void Vbe::RemoveProject(Project* project) {
  const auto found =
      std::find_if(projects_.begin(), projects_.end(), [&](const auto& p) { return p.get() == project; });
  if (found == projects_.end()) return;
  Q_EMIT ProjectRemoved(project);
  // Windows and panes of its components close with it.
  for (const auto& component : project->Components()) {
    for (auto it = code_panes_.begin(); it != code_panes_.end();) {
      if ((*it)->Module() == component->GetCodeModule()) {
        it = code_panes_.erase(it);
      } else {
        ++it;
      }
    }
    windows_.erase(
        std::remove_if(windows_.begin(), windows_.end(), [&](const auto& w) { return w->Owner() == component.get(); }),
        windows_.end());
  }
  auto keep = std::move(*found);
  projects_.erase(found);
  if (!active_project_ || active_project_ == project)
    SetActiveProject(projects_.empty() ? nullptr : projects_.front().get());
  if (start_project_ == project || !start_project_)
    start_project_ = projects_.empty() ? nullptr : projects_.front().get();
  Q_EMIT WindowsChanged();
}

void Vbe::SaveGroup(const QString& path) {
  const QString target = path.isEmpty() ? group_file_ : QFileInfo(path).absoluteFilePath();
  if (target.isEmpty()) throw vb::Error(vb::ErrorNumber::BadFileName, QStringLiteral("The group has no file yet"));
  std::optional<vb::FileStamp> expected;
  vb::GroupFile group(target, settings_.codepage);
  const QString folder = QFileInfo(target).absolutePath();
  const bool same_group = target == group_file_ && QFileInfo::exists(target);
  auto same_file = [](const QString& a, const QString& b) {
    return QDir::cleanPath(QFileInfo(a).absoluteFilePath()) == QDir::cleanPath(QFileInfo(b).absoluteFilePath());
  };
  auto open_project = [&](const QString& stored) -> Project* {
    const QString listed = vb::ResolveStoredPath(folder, stored).value_or(vb::LocalPath(folder, stored));
    for (const auto& project : projects_) {
      if (!project->FileName().isEmpty() && same_file(project->FileName(), listed)) return project.get();
    }
    return nullptr;
  };
  auto unread = [&](const QString& stored) {
    const QString listed = vb::ResolveStoredPath(folder, stored).value_or(vb::LocalPath(folder, stored));
    return std::any_of(unread_members_.begin(), unread_members_.end(),
                       [&](const QString& member) { return same_file(member, listed); });
  };
  if (same_group) {
    const vb::FileContents contents = vb::ReadFileBytes(target);
    group = vb::GroupFile::Parse(contents.bytes, settings_.codepage, target);
    expected = contents.stamp;
    // Every line stays where it is: only a project that has left the group loses its line.
    for (const vb::GroupFile::Member& member : group.Projects()) {
      if (!open_project(member.path) && !unread(member.path)) group.RemoveProject(member.path);
    }
  }
  std::vector<Project*> listed;
  for (const vb::GroupFile::Member& member : group.Projects()) {
    if (Project* project = open_project(member.path)) listed.push_back(project);
  }
  for (const auto& project : projects_) {
    if (project->FileName().isEmpty() || std::find(listed.begin(), listed.end(), project.get()) != listed.end()) {
      continue;
    }
    group.AddProject(vb::StoredPathFor(folder, project->FileName()));
  }
  if (start_project_ && !(same_group && keep_listed_startup_)) {
    for (const vb::GroupFile::Member& member : group.Projects()) {
      if (open_project(member.path) == start_project_) {
        group.SetStartupProject(member.path);
        break;
      }
    }
  }
  vb::SaveFileBytes(target, group.Serialize(), expected);
  if (target != group_file_) {
    unread_members_.clear();
    keep_listed_startup_ = false;
  }
  group_file_ = target;
}

void Vbe::SetSelectedComponent(Component* component) {
  if (component == selected_component_) return;
  selected_component_ = component;
  Q_EMIT ComponentSelected(component);
}

Window* Vbe::WindowFor(Component* component, WindowType type) {
  for (const auto& window : windows_) {
    if (window->Owner() == component && window->Type() == type) return window.get();
  }
  const QString kind = type == WindowType::CodeWindow ? QStringLiteral("Code") : QStringLiteral("Designer");
  const QString caption = QStringLiteral("%1 - %2 (%3)").arg(component->Collection()->Name(), component->Name(), kind);
  windows_.push_back(std::make_unique<Window>(this, type, caption));
  Window* window = windows_.back().get();
  window->SetOwner(component);
  connect(component, &Component::destroyed, this, [this, tracked = QPointer<Window>(window)] {
    if (tracked) ForgetWindow(tracked);
  });
  Q_EMIT WindowsChanged();
  return window;
}

CodePane* Vbe::CodePaneOf(CodeModule* module) {
  for (const auto& pane : code_panes_) {
    if (pane->Module() == module) {
      if (std::none_of(windows_.begin(), windows_.end(), [&](const auto& w) { return w.get() == pane->GetWindow(); })) {
        break;  // its window was closed: a new one below
      }
      return pane.get();
    }
  }
  code_panes_.erase(
      std::remove_if(code_panes_.begin(), code_panes_.end(), [&](const auto& p) { return p->Module() == module; }),
      code_panes_.end());
  Window* window = WindowFor(module->Parent(), WindowType::CodeWindow);
  code_panes_.push_back(std::make_unique<CodePane>(this, module, window));
  return code_panes_.back().get();
}

std::vector<CodePane*> Vbe::CodePanes() const {
  std::vector<CodePane*> out;
  for (const auto& pane : code_panes_) {
    if (pane->GetWindow()->Visible()) out.push_back(pane.get());
  }
  return out;
}

void Vbe::SetActiveCodePane(CodePane* pane) {
  if (pane == active_code_pane_) return;
  active_code_pane_ = pane;
  if (pane) SetSelectedComponent(pane->Module()->Parent());
}

std::vector<Window*> Vbe::Windows() const {
  std::vector<Window*> out;
  for (const auto& window : ide_windows_) out.push_back(window.get());
  for (const auto& window : windows_) {
    if (window->Visible()) out.push_back(window.get());
  }
  return out;
}

void Vbe::SetActiveWindow(Window* window) {
  if (window == active_window_) return;
  active_window_ = window;
  if (window && window->Owner()) {
    Component* component = window->Owner();
    SetSelectedComponent(component);
    SetActiveProject(component->Collection());
    if (window->Type() == WindowType::CodeWindow && component->GetCodeModule()) {
      for (const auto& pane : code_panes_) {
        if (pane->GetWindow() == window) SetActiveCodePane(pane.get());
      }
    }
  }
  Q_EMIT ActiveWindowChanged(window);
}

Window* Vbe::IdeWindow(WindowType type) const {
  for (const auto& window : ide_windows_) {
    if (window->Type() == type) return window.get();
  }
  return nullptr;
}

Window* Vbe::CreateToolWindow(const QString& caption, const QString& prog_id, const QString& guid) {
  for (const auto& window : ide_windows_) {
    if (window->Type() == WindowType::ToolWindow && window->objectName() == guid) return window.get();
  }
  auto window = std::make_unique<Window>(this, WindowType::ToolWindow, caption);
  window->setObjectName(guid);
  // A new tool window is docked into the main window's frame, and can be undocked from there.
  window->SetLinkedWindowFrame(main_window_);
  window->setProperty("prog_id", prog_id);
  ide_windows_.push_back(std::move(window));
  Q_EMIT WindowsChanged();
  return ide_windows_.back().get();
}

void Vbe::ForgetWindow(Window* window) {
  if (active_window_ == window) active_window_ = nullptr;
  for (auto it = code_panes_.begin(); it != code_panes_.end(); ++it) {
    if ((*it)->GetWindow() == window) {
      if (active_code_pane_ == it->get()) active_code_pane_ = nullptr;
      code_panes_.erase(it);
      break;
    }
  }
  const auto found = std::find_if(windows_.begin(), windows_.end(), [&](const auto& w) { return w.get() == window; });
  if (found == windows_.end()) return;
  // The window may be the sender of the call that ends here: it is deleted once control is back in the event loop.
  (*found)->deleteLater();
  (void)found->release();
  windows_.erase(found);
  Q_EMIT WindowsChanged();
}

void Vbe::CloseWindows(const std::vector<Window*>& windows) {
  QSet<const Window*> closing;
  for (Window* window : windows) {
    if (!window || (window->Type() != WindowType::CodeWindow && window->Type() != WindowType::Designer)) continue;
    window->SetVisible(false);
    closing.insert(window);
  }
  if (closing.isEmpty()) return;
  if (closing.contains(active_window_.data())) active_window_ = nullptr;
  if (active_code_pane_ && closing.contains(active_code_pane_->GetWindow())) active_code_pane_ = nullptr;
  std::erase_if(code_panes_, [&](const auto& pane) { return closing.contains(pane->GetWindow()); });
  std::erase_if(windows_, [&](auto& window) {
    if (!closing.contains(window.get())) return false;
    // As in ForgetWindow: deleted once control is back in the event loop.
    window.release()->deleteLater();
    return true;
  });
  Q_EMIT WindowsChanged();
}

Addin* Vbe::FindAddin(const QString& prog_id) {
  for (Addin& addin : addins_) {
    if (addin.prog_id.compare(prog_id, Qt::CaseInsensitive) == 0) return &addin;
  }
  return nullptr;
}

void Vbe::RegisterAddin(Addin addin) {
  if (Addin* existing = FindAddin(addin.prog_id)) {
    *existing = std::move(addin);
  } else {
    addins_.push_back(std::move(addin));
  }
}

RunResult Vbe::CanMake(const Project* project) const {
  if (!project) return {false, QStringLiteral("There is no project to make")};
  if (project->FileName().isEmpty()) return {false, QStringLiteral("Save the project before making it")};
  const QStringList& command = settings_.make_command;
  if (command.isEmpty() || command.first().isEmpty()) return {false, kNoProgram};
  const QString& program = command.first();
  const bool found = program.contains(u'/') ? QFileInfo(QDir(project->Folder()), program).isExecutable()
                                            : !QStandardPaths::findExecutable(program).isEmpty();
  if (!found) return {false, QStringLiteral("The compiler %1 cannot be found").arg(program)};
  return {true, {}};
}

RunResult Vbe::MakeCompiledFile(Project* project) {
  if (RunResult can = CanMake(project); !can.ok) return can;
  const QString output = project->BuildFileName();
  RunResult result = Run(Expand(settings_.make_command, project->FileName(), output), project->Folder());
  if (result.ok) {
    if (!QFileInfo::exists(output)) {
      return {false, QStringLiteral("The compiler reported success but wrote no %1").arg(output)};
    }
    Q_EMIT FileWritten(project, output);
  }
  return result;
}

RunResult Vbe::StartProjectRun() {
  Project* project = start_project_ ? start_project_.data() : active_project_.data();
  if (!project) return {false, QStringLiteral("There is no project to start")};
  if (project->FileName().isEmpty()) return {false, QStringLiteral("Save the project before starting it")};
  return Run(Expand(settings_.start_command, project->FileName(), project->BuildFileName()), project->Folder());
}

const typelib::TypeLibrary& Vbe::Intrinsics() {
  if (!intrinsics_) intrinsics_ = std::make_shared<const typelib::TypeLibrary>(typelib::IntrinsicLibrary());
  return *intrinsics_;
}

std::shared_ptr<const typelib::TypeLibrary> Vbe::OpenLibrary(const QString& path, int resource) {
  if (path == QStringView(kIntrinsicLibraryPath)) {
    Intrinsics();
    return intrinsics_;
  }
  if (path == QStringView(kVbaLibraryPath)) {
    if (!vba_) vba_ = std::make_shared<const typelib::TypeLibrary>(typelib::BuiltInLibrary(path));
    return vba_;
  }
  return libraries_.Open(path, resource);
}

void Vbe::CloseAll() {
  while (!projects_.empty()) RemoveProject(projects_.back().get());
  group_file_.clear();
  unread_members_.clear();
  keep_listed_startup_ = false;
}

}  // namespace ide
