#include "host/workbench.h"

#include <QDir>
#include <QFileInfo>

#include "platform/ide/code_module.h"
#include "platform/ide/component.h"
#include "platform/ide/project.h"
#include "platform/vb/error.h"

namespace host {

namespace {

const QString kProjectFilter = QStringLiteral("Visual Basic Projects (*.vbp;*.vbg)|*.vbp;*.vbg|All Files (*.*)|*.*");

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
  const QString pattern = QStringLiteral("*.") + ExtensionFor(type);
  const auto filter = [&](const QString& description) {
    return QStringLiteral("%1 (%2)|%2").arg(description, pattern);
  };
  switch (type) {
    case ide::ComponentType::StdModule:
      return filter(QStringLiteral("Modules"));
    case ide::ComponentType::ClassModule:
      return filter(QStringLiteral("Class Modules"));
    case ide::ComponentType::PropPage:
      return filter(QStringLiteral("Property Pages"));
    case ide::ComponentType::UserControl:
      return filter(QStringLiteral("User Controls"));
    case ide::ComponentType::DocObject:
      return filter(QStringLiteral("User Documents"));
    case ide::ComponentType::VBForm:
    case ide::ComponentType::VBMDIForm:
      return filter(QStringLiteral("Forms"));
    default:
      return filter(QStringLiteral("Files"));
  }
}

Workbench::Workbench(ide::Vbe& vbe, controls::Prompts& prompts) : vbe_(vbe), prompts_(prompts) {}

void Workbench::ReportError(const QString& title, const QString& text) {
  prompts_.Tell(text, controls::Icon::Critical, title);
  Q_EMIT ErrorReported(title, text);
}

template <typename F>
bool Workbench::Guard(const QString& title, F&& body) {
  try {
    body();
    return true;
  } catch (const vb::Error& error) {
    ReportError(title, error.Description());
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
    const controls::Answer answer =
        prompts_.Ask(QStringLiteral("Save the changes to project %1?").arg(project->Name()),
                     controls::Buttons::YesNoCancel, controls::Icon::Question, QStringLiteral("Unsaved changes"));
    if (answer == controls::Answer::Cancel) return false;
    if (answer == controls::Answer::Yes && !SaveProject(project.get())) return false;
  }
  return true;
}

bool Workbench::OpenProject(const QString& path) {
  vbe_.CloseAll();
  std::vector<ide::LoadProblem> problems;
  bool opened = Guard(QStringLiteral("Open Project"), [&] { problems = vbe_.Open(path); });
  if (opened && vbe_.Projects().empty()) {
    prompts_.Tell(QStringLiteral("%1 holds no project that could be opened:\n%2")
                      .arg(QDir::toNativeSeparators(path), ProblemList(problems)),
                  controls::Icon::Exclamation, QStringLiteral("Open Project"));
    opened = false;
  } else if (!problems.empty()) {
    prompts_.Tell(QStringLiteral("Some parts of %1 could not be read:\n%2")
                      .arg(QFileInfo(path).fileName(), ProblemList(problems)),
                  controls::Icon::Exclamation, QStringLiteral("Open Project"));
  }
  Q_EMIT ProjectsReplaced();
  return opened;
}

void Workbench::OpenProjectCommand() {
  if (!ConfirmDiscard()) return;
  const QString path = prompts_.OpenFile({QStringLiteral("Open Project"), kProjectFilter, ProjectFolder(), {}});
  if (!path.isEmpty()) OpenProject(path);
}

void Workbench::AddProjectCommand() {
  const QString path = prompts_.OpenFile(
      {QStringLiteral("Add Project"), QStringLiteral("Visual Basic Projects (*.vbp)|*.vbp"), ProjectFolder(), {}});
  if (path.isEmpty()) return;
  const std::size_t before = vbe_.Projects().size();
  std::vector<ide::LoadProblem> problems;
  if (!Guard(QStringLiteral("Add Project"), [&] { problems = vbe_.Open(path); })) return;
  if (!problems.empty()) {
    prompts_.Tell(QStringLiteral("Some parts of %1 could not be added:\n%2")
                      .arg(QFileInfo(path).fileName(), ProblemList(problems)),
                  controls::Icon::Exclamation, QStringLiteral("Add Project"));
  }
  if (vbe_.Projects().size() > before) vbe_.SetActiveProject(vbe_.Projects().back().get());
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
  const QString path = prompts_.SaveFile(
      {QStringLiteral("Save Project As"), QStringLiteral("Project Files (*.vbp)|*.vbp"), {}, proposed});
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
  const QString path = prompts_.SaveFile(
      {QStringLiteral("Save %1 As").arg(component->Name()), FilterFor(component->Type()), {}, proposed});
  if (path.isEmpty()) return false;
  return Guard(QStringLiteral("Save As"), [&] { project->SaveComponentAs(component, path); });
}

void Workbench::RemoveProject(ide::Project* project) {
  if (!project) return;
  if (project->IsDirty()) {
    const controls::Answer answer =
        prompts_.Ask(QStringLiteral("Save the changes to project %1?").arg(project->Name()),
                     controls::Buttons::YesNoCancel, controls::Icon::Question, QStringLiteral("Remove Project"));
    if (answer == controls::Answer::Cancel) return;
    if (answer == controls::Answer::Yes && !SaveProject(project)) return;
  }
  vbe_.RemoveProject(project);
}

void Workbench::RemoveComponent(ide::Component* component) {
  if (!component) return;
  ide::Project* project = component->Collection();
  if (component->IsDirty()) {
    const controls::Answer answer =
        prompts_.Ask(QStringLiteral("Save the changes to %1?").arg(DisplayName(*component)),
                     controls::Buttons::YesNoCancel, controls::Icon::Question, QStringLiteral("Remove"));
    if (answer == controls::Answer::Cancel) return;
    if (answer == controls::Answer::Yes && !SaveComponent(component)) return;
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
  const QString path =
      prompts_.OpenFile({QStringLiteral("Add File"),
                         QStringLiteral("Visual Basic Files (*.frm;*.bas;*.cls;*.ctl;*.pag;*.dob;*.dsr;*.res)|"
                                        "*.frm;*.bas;*.cls;*.ctl;*.pag;*.dob;*.dsr;*.res|All Files (*.*)|*.*"),
                         ProjectFolder(),
                         {}});
  if (path.isEmpty()) return;
  Guard(QStringLiteral("Add File"), [&] {
    ide::Component* added = project->AddFromFile(path);
    if (ide::HasCode(added->Type())) added->Activate();
  });
}

void Workbench::AddDesignerCommand() {
  ide::Project* project = vbe_.ActiveProject();
  if (!project) return;
  const QString path = prompts_.OpenFile({QStringLiteral("Add ActiveX Designer"),
                                          QStringLiteral("ActiveX Designers (*.dsr)|*.dsr|All Files (*.*)|*.*"),
                                          ProjectFolder(),
                                          {}});
  if (path.isEmpty()) return;
  Guard(QStringLiteral("Add ActiveX Designer"), [&] { project->AddFromFile(path)->Activate(); });
}

void Workbench::Make(ide::Project* project) {
  if (!project) return;
  const ide::RunResult result = vbe_.MakeCompiledFile(project);
  if (result.ok) {
    prompts_.Tell(QStringLiteral("%1 was made.%2")
                      .arg(QDir::toNativeSeparators(project->BuildFileName()),
                           result.message.isEmpty() ? QString() : u'\n' + result.message),
                  controls::Icon::Information, QStringLiteral("Make"));
  } else {
    prompts_.Tell(QStringLiteral("%1 was not made: %2").arg(project->Name(), result.message),
                  controls::Icon::Exclamation, QStringLiteral("Make"));
  }
}

void Workbench::Start() {
  const ide::RunResult result = vbe_.StartProjectRun();
  if (!result.ok) {
    prompts_.Tell(QStringLiteral("Not started: %1").arg(result.message), controls::Icon::Exclamation,
                  QStringLiteral("Start"));
  }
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
