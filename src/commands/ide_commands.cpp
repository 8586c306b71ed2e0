#include "commands/ide_commands.h"

#include <QFileInfo>

#include "core/connect.h"
#include "platform/ide/component.h"
#include "platform/ide/project.h"
#include "platform/ide/vbe.h"
#include "platform/ide/window.h"
#include "tree/node_key.h"

namespace commands {

using tree::NodeKind;

QString ComponentFileName(const ide::Component& component) {
  return component.FileName().isEmpty() ? component.Name() : QFileInfo(component.FileName()).fileName();
}

SaveTarget SaveTargetOf(const controls::NodeHandle& node) {
  SaveTarget target;
  if (!node) return target;
  const tree::NodeTarget what = tree::TargetOf(node);
  target.project = what.project.data();
  switch (tree::KindOf(node)) {
    case NodeKind::Project:
      target.kind = SaveTarget::Kind::Project;
      break;
    case NodeKind::References:
      target.kind = SaveTarget::Kind::References;
      break;
    case NodeKind::Reference:
      target.kind = SaveTarget::Kind::Reference;
      break;
    case NodeKind::Component:
      target.component = what.component.data();
      target.kind = target.component ? SaveTarget::Kind::Component : SaveTarget::Kind::None;
      if (target.component && !target.project) target.project = target.component->Collection();
      break;
    default:
      // The folders of a project save and remove their project.
      if (target.project) target.kind = SaveTarget::Kind::Project;
      break;
  }
  if (target.kind != SaveTarget::Kind::None && !target.project) target.kind = SaveTarget::Kind::None;
  return target;
}

IdeCommands::IdeCommands(core::Connect& connect) : connect_(connect) {}

void IdeCommands::SetAsStartup(const controls::NodeHandle& node) {
  if (!node || tree::KindOf(node) != NodeKind::Project) return;
  ide::Project* project = tree::TargetOf(node).project.data();
  if (!project) return;
  for (controls::NodeHandle sibling = node.Parent().Child(); sibling; sibling = sibling.Next()) {
    sibling.SetBold(false);
  }
  node.SetBold(true);
  connect_.Vbe().SetStartProject(project);
}

void IdeCommands::ShowProjectProperties() {
  ide::Project* project = connect_.Vbe().ActiveProject();
  if (!project) return;
  connect_.RunIdeMenuCommand(QStringLiteral("&Project"), project->Name() + QStringLiteral(" Prop&erties..."));
}

void IdeCommands::ShowAddinManager() {
  connect_.RunIdeMenuCommand(QStringLiteral("&Add-Ins"), QStringLiteral("&Add-In Manager..."));
}

void IdeCommands::RunAddinMenuItem(const QString& caption) {
  connect_.RunIdeMenuCommand(QStringLiteral("&Add-Ins"), caption);
}

void IdeCommands::RunSourceControl(const QString& caption) {
  connect_.RunIdeMenuCommand(QStringLiteral("&Tools"), caption, QStringLiteral("&SourceSafe"));
}

void IdeCommands::PointAt(const SaveTarget& target) {
  ide::Vbe& vbe = connect_.Vbe();
  if (target.project && vbe.ActiveProject() != target.project) vbe.SetActiveProject(target.project);
  if (target.component) vbe.SetSelectedComponent(target.component);
}

void IdeCommands::SaveCurrent(const controls::NodeHandle& node) {
  const SaveTarget target = SaveTargetOf(node);
  PointAt(target);
  switch (target.kind) {
    case SaveTarget::Kind::References:
    case SaveTarget::Kind::Reference:
      return connect_.RunIdeMenuCommand(QStringLiteral("&Project"), QStringLiteral("Refere&nces..."));
    case SaveTarget::Kind::Project:
      return connect_.RunIdeMenuCommand(QStringLiteral("&File"), QStringLiteral("Sa&ve Project"));
    case SaveTarget::Kind::Component:
      connect_.ActivateSelectedComponent();
      return connect_.RunIdeMenuCommand(QStringLiteral("&File"),
                                        QStringLiteral("&Save ") + ComponentFileName(*target.component));
    case SaveTarget::Kind::None:
      return;
  }
}

void IdeCommands::SaveCurrentAs(const controls::NodeHandle& node) {
  const SaveTarget target = SaveTargetOf(node);
  PointAt(target);
  switch (target.kind) {
    case SaveTarget::Kind::Project:
      return connect_.RunIdeMenuCommand(QStringLiteral("&File"), QStringLiteral("Save Project &As..."));
    case SaveTarget::Kind::Component:
      connect_.ActivateSelectedComponent();
      return connect_.RunIdeMenuCommand(
          QStringLiteral("&File"),
          QStringLiteral("Save ") + ComponentFileName(*target.component) + QStringLiteral(" &As..."));
    default:
      return;
  }
}

bool IdeCommands::RemoveCurrent(const controls::NodeHandle& node) {
  const SaveTarget target = SaveTargetOf(node);
  PointAt(target);
  switch (target.kind) {
    case SaveTarget::Kind::Project: {
      QPointer<ide::Project> project = target.project;
      connect_.RunIdeMenuCommand(QStringLiteral("&File"), QStringLiteral("&Remove Project"));
      return project.isNull();
    }
    case SaveTarget::Kind::References:
    case SaveTarget::Kind::Reference:
      connect_.RunIdeMenuCommand(QStringLiteral("&Project"), QStringLiteral("Refere&nces..."));
      return false;
    case SaveTarget::Kind::Component: {
      QPointer<ide::Component> component = target.component;
      connect_.RunIdeMenuCommand(QStringLiteral("&Project"),
                                 QStringLiteral("&Remove ") + ComponentFileName(*target.component));
      return component.isNull();
    }
    case SaveTarget::Kind::None:
      return false;
  }
  return false;
}

int IdeCommands::ArrangeAllWindows(Arrangement arrangement) {
  int acted = 0;
  // The list is taken first: closing a window takes it off the IDE's list.
  std::vector<QPointer<ide::Window>> windows;
  for (ide::Window* window : connect_.Vbe().Windows()) {
    if (window->Type() == ide::WindowType::CodeWindow || window->Type() == ide::WindowType::Designer) {
      windows.emplace_back(window);
    }
  }
  if (arrangement == Arrangement::Close) {
    std::vector<ide::Window*> closing;
    for (const QPointer<ide::Window>& window : windows) {
      if (window) closing.push_back(window);
    }
    // One pass over the IDE's lists, however many windows are open.
    connect_.Vbe().CloseWindows(closing);
    return int(closing.size());
  }
  const bool minimize = arrangement == Arrangement::Minimize;
  for (const QPointer<ide::Window>& window : windows) {
    if (!window) continue;
    window->SetState(minimize ? ide::WindowState::Minimized : ide::WindowState::Normal);
    ++acted;
  }
  windows_minimized_ = minimize;
  return acted;
}

int IdeCommands::CloseNodeCodeWindows(const controls::NodeHandle& node) {
  if (!node) return 0;
  ide::Project* project = tree::TargetOf(node).project.data();
  if (!project) return 0;
  std::vector<QPointer<ide::Window>> windows;
  for (ide::Window* window : connect_.Vbe().Windows()) {
    const bool code_or_designer =
        window->Type() == ide::WindowType::CodeWindow || window->Type() == ide::WindowType::Designer;
    // Judged by the window's component, so that a project named like the start of another keeps its windows.
    if (code_or_designer && window->Owner() && window->Owner()->Collection() == project) windows.emplace_back(window);
  }
  std::vector<ide::Window*> closing;
  for (const QPointer<ide::Window>& window : windows) {
    if (window) closing.push_back(window);
  }
  connect_.Vbe().CloseWindows(closing);
  return int(closing.size());
}

bool IdeCommands::CheckSourceControlAddin(bool enabled_by_option) const {
  if (!enabled_by_option) return false;
  const ide::Addin* addin = connect_.Vbe().FindAddin(QStringLiteral("vbscc"));
  return addin && addin->connected;
}

bool IdeCommands::AnyUnderSourceControl() const {
  // The file's own read-only mark, whoever may write it anyway.
  const auto checked_in = [](const QString& file) {
    const QFileInfo info(file);
    return !file.isEmpty() && info.exists() && !(info.permissions() & QFileDevice::WriteOwner);
  };
  for (const auto& project : connect_.Vbe().Projects()) {
    if (checked_in(project->FileName())) return true;
    for (const auto& component : project->Components()) {
      if (checked_in(component->FileName())) return true;
    }
  }
  return false;
}

void IdeCommands::Start() {
  connect_.ActivateSelectedComponent();
  connect_.RunIdeMenuCommand(QStringLiteral("&Run"), QStringLiteral("&Start"));
}

}  // namespace commands
