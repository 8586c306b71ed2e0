#include "host/workbench.h"

#include <QDir>
#include <QFileInfo>

#include "platform/ide/code_module.h"
#include "platform/ide/component.h"
#include "platform/ide/project.h"
#include "platform/vb/error.h"

namespace host {

namespace {

const QString kProjectFilter = QStringLiteral("Visual Basic projects (*.vbp *.vbg);;All files (*)");

QString ProblemList(const std::vector<ide::LoadProblem>& problems) {
  QStringList lines;
  for (const ide::LoadProblem& problem : problems) {
    lines << QStringLiteral("%1: %2").arg(QDir::toNativeSeparators(problem.file), problem.message);
  }
  return lines.join(u'\n');
}

}  // namespace

QString ExtensionFor(ide::ComponentType type) {
  switch (type) {
    case ide::ComponentType::StdModule:
      return QStringLiteral("bas");
    case ide::ComponentType::ClassModule:
      return QStringLiteral("cls");
    case ide::ComponentType::PropPage:
      return QStringLiteral("pag");
    case ide::ComponentType::UserControl:
      return QStringLiteral("ctl");
    case ide::ComponentType::DocObject:
      return QStringLiteral("dob");
    case ide::ComponentType::ActiveXDesigner:
      return QStringLiteral("dsr");
    case ide::ComponentType::ResFile:
      return QStringLiteral("res");
    case ide::ComponentType::RelatedDocument:
      return QStringLiteral("txt");
    default:
      return QStringLiteral("frm");
  }
}

QString FilterFor(ide::ComponentType type) {
  const QString extension = ExtensionFor(type);
  switch (type) {
    case ide::ComponentType::StdModule:
      return QStringLiteral("Modules (*.bas)");
    case ide::ComponentType::ClassModule:
      return QStringLiteral("Class modules (*.cls)");
    case ide::ComponentType::PropPage:
      return QStringLiteral("Property pages (*.pag)");
    case ide::ComponentType::UserControl:
      return QStringLiteral("User controls (*.ctl)");
    case ide::ComponentType::DocObject:
      return QStringLiteral("User documents (*.dob)");
    default:
      return QStringLiteral("Files (*.%1)").arg(extension);
  }
}

Workbench::Workbench(ide::Vbe& vbe, Questions& questions) : vbe_(vbe), questions_(questions) {}

template <typename F>
bool Workbench::Guard(const QString& title, F&& body) {
  try {
    body();
    return true;
  } catch (const vb::Error& error) {
    questions_.Warn(title, error.Description());
    return false;
  }
}

QString Workbench::DisplayName(const ide::Component& component) {
  return component.FileName().isEmpty() ? component.Name() : QFileInfo(component.FileName()).fileName();
}

QString Workbench::ProjectFolder() const {
  if (ide::Project* project = vbe_.ActiveProject(); project && project->Saved()) return project->Folder();
  return vbe_.LastUsedPath().isEmpty() ? QDir::homePath() : vbe_.LastUsedPath();
}

bool Workbench::HasUnsavedWork() const {
  for (const auto& project : vbe_.Projects()) {
    if (project->IsDirty()) return true;
  }
  return false;
}

bool Workbench::ConfirmDiscard() {
  for (const auto& project : vbe_.Projects()) {
    if (!project->IsDirty()) continue;
    const Answer answer = questions_.AskYesNoCancel(
        QStringLiteral("Unsaved changes"), QStringLiteral("Save the changes to project %1?").arg(project->Name()));
    if (answer == Answer::Cancel) return false;
    if (answer == Answer::Yes && !SaveProject(project.get())) return false;
  }
  return true;
}

bool Workbench::OpenProject(const QString& path) {
  vbe_.CloseAll();
  std::vector<ide::LoadProblem> problems;
  bool opened = Guard(QStringLiteral("Open Project"), [&] { problems = vbe_.Open(path); });
  if (opened && vbe_.Projects().empty()) {
    questions_.Warn(QStringLiteral("Open Project"), QStringLiteral("%1 holds no project that could be opened:\n%2")
                                                        .arg(QDir::toNativeSeparators(path), ProblemList(problems)));
    opened = false;
  } else if (!problems.empty()) {
    questions_.Warn(QStringLiteral("Open Project"), QStringLiteral("Some parts of %1 could not be read:\n%2")
                                                        .arg(QFileInfo(path).fileName(), ProblemList(problems)));
  }
  Q_EMIT ProjectsReplaced();
  return opened;
}

void Workbench::OpenProjectCommand() {
  if (!ConfirmDiscard()) return;
  const QString path = questions_.OpenFileName(QStringLiteral("Open Project"), ProjectFolder(), kProjectFilter);
  if (!path.isEmpty()) OpenProject(path);
}

void Workbench::NewProjectCommand() {
  if (!ConfirmDiscard()) return;
  vbe_.CloseAll();
  Guard(QStringLiteral("New Project"), [&] {
    ide::Project* project = vbe_.NewProject(ide::ProjectType::Exe);
    ide::Component* form = project->AddComponent(ide::ComponentType::VBForm);
    vbe_.SetSelectedComponent(form);
  });
  Q_EMIT ProjectsReplaced();
}

bool Workbench::SaveProject(ide::Project* project) {
  if (!project) return false;
  if (!project->Saved()) return SaveProjectAs(project);
  return Guard(QStringLiteral("Save Project"), [&] { project->Save(); });
}

bool Workbench::SaveProjectAs(ide::Project* project) {
  if (!project) return false;
  const QString proposed = QDir(ProjectFolder()).filePath(project->Name() + QStringLiteral(".vbp"));
  const QString path = questions_.SaveFileName(QStringLiteral("Save Project As"), proposed,
                                               QStringLiteral("Visual Basic projects (*.vbp)"));
  if (path.isEmpty()) return false;
  return Guard(QStringLiteral("Save Project As"), [&] { project->SaveAs(path); });
}

bool Workbench::SaveComponent(ide::Component* component) {
  if (!component) return false;
  if (component->FileName().isEmpty()) return SaveComponentAs(component);
  return Guard(QStringLiteral("Save"), [&] {
    component->Save();
    vbe_.NotifyFileWritten(component->Collection(), component->FileName());
  });
}

bool Workbench::SaveComponentAs(ide::Component* component) {
  if (!component) return false;
  ide::Project* project = component->Collection();
  const QString folder = project->Saved() ? project->Folder() : ProjectFolder();
  const QString proposed = QDir(folder).filePath(component->Name() + u'.' + ExtensionFor(component->Type()));
  const QString path = questions_.SaveFileName(QStringLiteral("Save %1 As").arg(component->Name()), proposed,
                                               FilterFor(component->Type()));
  if (path.isEmpty()) return false;
  return Guard(QStringLiteral("Save As"), [&] { project->SaveComponentAs(component, path); });
}

void Workbench::RemoveProject(ide::Project* project) {
  if (!project) return;
  if (project->IsDirty()) {
    const Answer answer = questions_.AskYesNoCancel(
        QStringLiteral("Remove Project"), QStringLiteral("Save the changes to project %1?").arg(project->Name()));
    if (answer == Answer::Cancel) return;
    if (answer == Answer::Yes && !SaveProject(project)) return;
  }
  vbe_.RemoveProject(project);
}

void Workbench::RemoveComponent(ide::Component* component) {
  if (!component) return;
  ide::Project* project = component->Collection();
  if (component->IsDirty()) {
    const Answer answer = questions_.AskYesNoCancel(
        QStringLiteral("Remove"), QStringLiteral("Save the changes to %1?").arg(DisplayName(*component)));
    if (answer == Answer::Cancel) return;
    if (answer == Answer::Yes && !SaveComponent(component)) return;
  }
  Guard(QStringLiteral("Remove"), [&] { project->RemoveComponent(component); });
}

ide::Component* Workbench::AddComponent(ide::ComponentType type) {
  ide::Project* project = vbe_.ActiveProject();
  if (!project) return nullptr;
  ide::Component* added = nullptr;
  Guard(QStringLiteral("Add"), [&] {
    added = project->AddComponent(type);
    added->Activate();
  });
  return added;
}

void Workbench::AddFileCommand() {
  ide::Project* project = vbe_.ActiveProject();
  if (!project) return;
  const QString path = questions_.OpenFileName(
      QStringLiteral("Add File"), ProjectFolder(),
      QStringLiteral("Visual Basic files (*.frm *.bas *.cls *.ctl *.pag *.dob *.dsr *.res);;All files (*)"));
  if (path.isEmpty()) return;
  Guard(QStringLiteral("Add File"), [&] {
    ide::Component* added = project->AddFromFile(path);
    if (ide::HasCode(added->Type())) added->Activate();
  });
}

void Workbench::Make(ide::Project* project) {
  if (!project) return;
  const ide::RunResult result = vbe_.MakeCompiledFile(project);
  if (result.ok) {
    questions_.Inform(QStringLiteral("Make"), QStringLiteral("%1 was made.%2")
                                                  .arg(QDir::toNativeSeparators(project->BuildFileName()),
                                                       result.message.isEmpty() ? QString() : u'\n' + result.message));
  } else {
    questions_.Warn(QStringLiteral("Make"), QStringLiteral("%1 was not made: %2").arg(project->Name(), result.message));
  }
}

void Workbench::Start() {
  const ide::RunResult result = vbe_.StartProjectRun();
  if (!result.ok) questions_.Warn(QStringLiteral("Start"), QStringLiteral("Not started: %1").arg(result.message));
}

void Workbench::Undo() {
  ide::CodePane* pane = vbe_.ActiveCodePane();
  if (!pane || !pane->Module()->CanUndo()) return;
  Guard(QStringLiteral("Undo"), [&] { pane->Module()->Undo(); });
}

void Workbench::ShowProjectProperties(ide::Project* project) {
  if (project && dialogs_) dialogs_->ProjectProperties(*project);
}

void Workbench::ShowReferences(ide::Project* project) {
  if (project && dialogs_) dialogs_->References(*project);
}

void Workbench::ShowComponents(ide::Project* project) {
  if (project && dialogs_) dialogs_->Components(*project);
}

void Workbench::ShowAddinManager() {
  if (dialogs_) dialogs_->AddinManager();
}

}  // namespace host
