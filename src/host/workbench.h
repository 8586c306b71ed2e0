#pragma once
/// What the workbench does for its commands, apart from any window: open, new, save and remove projects and
/// components, add components, make and start, undo, and the question before unsaved work is lost. The menus call
/// these; so do the tests, without widgets.

#include <QObject>

#include "platform/controls/prompts.h"
#include "platform/ide/vbe.h"

namespace host {

/// The dialogs that some commands open; the window gives them, tests give stand-ins.
class WorkbenchDialogs {
 public:
  virtual ~WorkbenchDialogs() = default;
  virtual void ProjectProperties(ide::Project& project) = 0;
  virtual void References(ide::Project& project) = 0;
  virtual void Components(ide::Project& project) = 0;
  virtual void AddinManager() = 0;
};

class Workbench : public QObject {
  Q_OBJECT
 public:
  Workbench(ide::Vbe& vbe, controls::Prompts& prompts);

  ide::Vbe& Vbe() const { return vbe_; }
  controls::Prompts& Prompts() const { return prompts_; }
  void SetDialogs(WorkbenchDialogs* dialogs) { dialogs_ = dialogs; }

  /// Opens a project or group in place of the open ones. A path that is missing or no project is reported and
  /// leaves the workbench empty; problems with single components are listed once. False when nothing was opened.
  bool OpenProject(const QString& path);
  /// Asks for a file first (after the question about unsaved work).
  void OpenProjectCommand();
  /// Asks for a project file and adds its project beside the open ones, which makes them a group; the added project
  /// becomes the active one. A project of a name already open is refused and told.
  void AddProjectCommand();
  /// A new standard project with one form, in place of the open ones.
  void NewProjectCommand();
  /// Asks for a file when the project has none. False when not saved.
  bool SaveProject(ide::Project* project);
  bool SaveProjectAs(ide::Project* project);
  bool SaveComponent(ide::Component* component);
  bool SaveComponentAs(ide::Component* component);
  void RemoveProject(ide::Project* project);
  void RemoveComponent(ide::Component* component);
  /// A new component of the type in the active project; none without one.
  ide::Component* AddComponent(ide::ComponentType type);
  void AddFileCommand();
  /// Asks for an ActiveX designer's file and adds it to the active project.
  void AddDesignerCommand();
  void Make(ide::Project* project);
  void Start();
  /// Takes back the last edit of the active code pane's module.
  void Undo();
  void ShowProjectProperties(ide::Project* project);
  void ShowReferences(ide::Project* project);
  void ShowComponents(ide::Project* project);
  void ShowAddinManager();

  /// Asks, for every project with unsaved work, whether to save it. False when the user cancelled or a save failed;
  /// then nothing may be lost.
  bool ConfirmDiscard();
  /// Whether any open project has unsaved work.
  bool HasUnsavedWork() const;

  /// The error report: a command failed with this error. It is shown and announced.
  void ReportError(const QString& title, const QString& text);

  /// The name that commands give a component: its file's name once it has one, else its own name.
  static QString DisplayName(const ide::Component& component);

 Q_SIGNALS:
  /// A project was opened or a new one made: windows may follow.
  void ProjectsReplaced();
  /// A command failed and its error was reported to the user.
  void ErrorReported(const QString& title, const QString& text);

 private:
  /// Runs one command; a platform error becomes that command's message.
  template <typename F>
  bool Guard(const QString& title, F&& body);
  QString ProjectFolder() const;

  ide::Vbe& vbe_;
  controls::Prompts& prompts_;
  WorkbenchDialogs* dialogs_ = nullptr;
};

/// The file filter for a component type, in Visual Basic's form: "Modules (*.bas)|*.bas".
QString FilterFor(ide::ComponentType type);
/// The extension of a component type's file, without a dot.
QString ExtensionFor(ide::ComponentType type);

}  // namespace host
