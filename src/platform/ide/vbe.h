#pragma once
/// The root of the object model: the open projects, the code panes and windows, the add-ins and command bars, and the
/// events that tell listeners what changed. Everything else is reached from here; nothing here draws.

#include <QObject>
#include <QPointer>
#include <QStringList>
#include <memory>
#include <vector>

#include "platform/ide/command_bars.h"
#include "platform/ide/component.h"
#include "platform/ide/kinds.h"
#include "platform/ide/project.h"
#include "platform/ide/reference.h"
#include "platform/ide/window.h"
#include "platform/typelib/library_cache.h"
#include "platform/vb/codepage.h"

namespace ide {

class CodeModule;
class Control;

/// What the workbench's settings tell the object model.
struct VbeSettings {
  vb::Codepage codepage;
  /// The folder searched for type libraries and controls by file name, after the project's own folder.
  QString library_folder;
  /// The folder whose sub-folders (Forms, Classes, ...) hold the templates of new components.
  QString template_path;
  /// The program that compiles a project, and its arguments; `%1` is replaced by the project file and `%2` by the
  /// output file. Empty when there is no compiler.
  QStringList make_command;
  /// The program that runs a project; `%1` is replaced by the project file.
  QStringList start_command;
};

/// The outcome of running an outside program for Make or Start.
struct RunResult {
  bool ok = false;
  QString message;
};

class Vbe : public QObject {
  Q_OBJECT
 public:
  explicit Vbe(VbeSettings settings = {});
  ~Vbe() override;

  const VbeSettings& Settings() const { return settings_; }
  void SetSettings(VbeSettings settings) { settings_ = std::move(settings); }
  QString Version() const { return QStringLiteral("6.00"); }
  QString TemplatePath() const { return settings_.template_path; }
  QString LastUsedPath() const { return last_used_path_; }

  // Projects
  const std::vector<std::unique_ptr<Project>>& Projects() const { return projects_; }
  Project* FindProject(const QString& name) const;
  /// Error 9 when no open project has that name.
  Project& ProjectNamed(const QString& name) const;
  Project* ActiveProject() const { return active_project_.data(); }
  void SetActiveProject(Project* project);
  Project* StartProject() const { return start_project_.data(); }
  void SetStartProject(Project* project);
  /// Opens a .vbp or a .vbg. Problems with single components are returned; a path that is missing or no project
  /// throws, naming the file, and leaves the open projects as they were.
  std::vector<LoadProblem> Open(const QString& path);
  Project* NewProject(ProjectType type);
  void RemoveProject(Project* project);
  /// The group file the projects were opened from; empty when none.
  QString GroupFileName() const { return group_file_; }
  /// Writes the group file of two or more open projects (to `path`, or where it was read from).
  void SaveGroup(const QString& path = {});

  // Components and code
  Component* SelectedComponent() const { return selected_component_.data(); }
  void SetSelectedComponent(Component* component);
  /// The code pane of a module, created on first use; its window starts hidden.
  CodePane* CodePaneOf(CodeModule* module);
  /// The panes whose windows are open.
  std::vector<CodePane*> CodePanes() const;
  CodePane* ActiveCodePane() const { return active_code_pane_.data(); }
  void SetActiveCodePane(CodePane* pane);

  // Windows
  /// The IDE's own windows first, then the open code and designer windows.
  std::vector<Window*> Windows() const;
  Window* ActiveWindow() const { return active_window_.data(); }
  void SetActiveWindow(Window* window);
  Window* MainWindow() const { return main_window_; }
  /// A window of the IDE's own (project explorer, properties, immediate, ...) by type.
  Window* IdeWindow(WindowType type) const;
  /// A tool window for an add-in's document; its caption and class are the add-in's.
  Window* CreateToolWindow(const QString& caption, const QString& prog_id, const QString& guid);
  /// The window of a code module or designer, created on first use; hidden until shown.
  Window* WindowFor(Component* component, WindowType type);
  /// Called by a code or designer window that closes.
  void ForgetWindow(Window* window);
  /// Closes many code and designer windows in one pass over the lists, and says so once.
  void CloseWindows(const std::vector<Window*>& windows);

  // Add-ins and command bars
  const std::vector<Addin>& Addins() const { return addins_; }
  Addin* FindAddin(const QString& prog_id);
  void RegisterAddin(Addin addin);
  CommandBars& GetCommandBars() { return command_bars_; }
  /// The type libraries read so far, each kept while its file is unchanged.
  typelib::LibraryCache& Libraries() { return libraries_; }
  /// The library of a reference's file: the intrinsic classes for the built-in "VB" reference, any other through the
  /// cache. vb::Error when the file is no type library.
  std::shared_ptr<const typelib::TypeLibrary> OpenLibrary(const QString& path, int resource = 1);
  /// The classes that the language itself provides: forms, the toolbox controls, Class.
  const typelib::TypeLibrary& Intrinsics();

  /// Whether the project can be compiled at all: it is saved and a compiler is set up and can be found. Asked
  /// before a command changes the code it is about to compile.
  RunResult CanMake(const Project* project) const;
  /// Runs the configured compiler on the project. On success raises FileWritten for the output file.
  RunResult MakeCompiledFile(Project* project);
  /// Runs the configured program on the start project.
  RunResult StartProjectRun();

  /// Closes every project and window.
  void CloseAll();

  // Used by the model's own objects to raise events.
  void NotifyComponentAdded(Component* component) { Q_EMIT ComponentAdded(component); }
  void NotifyComponentRemoved(Component* component) { Q_EMIT ComponentRemoved(component); }
  void NotifyComponentRenamed(Component* component, const QString& old_name) {
    Q_EMIT ComponentRenamed(component, old_name);
  }
  void NotifyComponentChanged(Component* component) { Q_EMIT ComponentChanged(component); }
  void NotifyReferenceAdded(Project* project, const Reference& reference) { Q_EMIT ReferenceAdded(project, reference); }
  void NotifyReferenceRemoved(Project* project, const Reference& reference) {
    Q_EMIT ReferenceRemoved(project, reference);
  }
  void NotifyProjectRenamed(Project* project, const QString& old_name) { Q_EMIT ProjectRenamed(project, old_name); }
  void NotifyProjectChanged(Project* project) { Q_EMIT ProjectChanged(project); }
  void NotifyControlAdded(Control* control) { Q_EMIT ControlAdded(control); }
  void NotifyControlRemoved(Control* control) { Q_EMIT ControlRemoved(control); }
  void NotifyControlRenamed(Control* control, const QString& old_name) { Q_EMIT ControlRenamed(control, old_name); }
  void NotifyFileWritten(Project* project, const QString& path) { Q_EMIT FileWritten(project, path); }

 Q_SIGNALS:
  void ProjectAdded(Project* project);
  /// Raised before the project goes; the pointer is still valid inside the handler.
  void ProjectRemoved(Project* project);
  void ProjectRenamed(Project* project, const QString& old_name);
  void ProjectActivated(Project* project);
  /// Something about the project itself changed: its dirty state, a stored value, its start state.
  void ProjectChanged(Project* project);
  void ComponentAdded(Component* component);
  void ComponentRemoved(Component* component);
  void ComponentRenamed(Component* component, const QString& old_name);
  void ComponentSelected(Component* component);
  /// The component's dirty state changed.
  void ComponentChanged(Component* component);
  void ControlAdded(Control* control);
  void ControlRemoved(Control* control);
  void ControlRenamed(Control* control, const QString& old_name);
  void ReferenceAdded(Project* project, const Reference& reference);
  void ReferenceRemoved(Project* project, const Reference& reference);
  /// A file was written for the project: a source file, the project file or a compiled file.
  void FileWritten(Project* project, const QString& path);
  void ActiveWindowChanged(Window* window);
  /// A code or designer window was created or closed.
  void WindowsChanged();

 private:
  QString UniqueProjectName() const;

  VbeSettings settings_;
  QString last_used_path_;
  QString group_file_;
  /// The group's projects that could not be read when it opened, by path: their lines stay in the group file.
  QStringList unread_members_;
  /// Whether the group's start-up project is one that could not be read, and the user has chosen no other since:
  /// the group file then keeps its start-up line.
  bool keep_listed_startup_ = false;
  std::vector<std::unique_ptr<Project>> projects_;
  QPointer<Project> active_project_;
  QPointer<Project> start_project_;
  QPointer<Component> selected_component_;
  QPointer<CodePane> active_code_pane_;
  QPointer<Window> active_window_;
  std::vector<std::unique_ptr<Window>> ide_windows_;
  Window* main_window_ = nullptr;
  std::vector<std::unique_ptr<Window>> windows_;  // code and designer windows
  std::vector<std::unique_ptr<CodePane>> code_panes_;
  std::vector<Addin> addins_;
  CommandBars command_bars_;
  typelib::LibraryCache libraries_;
  std::shared_ptr<const typelib::TypeLibrary> intrinsics_;
  std::shared_ptr<const typelib::TypeLibrary> vba_;
};

/// Where the built-in "VB" reference says its library is.
inline constexpr char16_t kIntrinsicLibraryPath[] = u":/typelib/intrinsics.json";
/// The language's own library, VBA, served from a catalogue of the program's like the intrinsic classes.
inline constexpr char16_t kVbaLibraryPath[] = u":/typelib/vba.json";

}  // namespace ide
