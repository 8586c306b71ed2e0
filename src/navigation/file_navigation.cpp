#include "navigation/file_navigation.h"

#include <QFileInfo>
#include <QProcess>

#include "core/static_tables.h"
#include "platform/controls/shell.h"
#include "platform/ide/code_module.h"
#include "platform/ide/component.h"
#include "platform/ide/project.h"

namespace navigation {

using controls::NodeHandle;

QStringList FileNavigation::EditorCommand(const QString& editor_setting, const QString& path) {
  QStringList command = QProcess::splitCommand(editor_setting);
  if (command.isEmpty()) return {};
  command << QFileInfo(path).absoluteFilePath();
  return command;
}

ClickEnd FileNavigation::StartEditor(const QString& path) {
  if (context_.keyboard || context_.double_click || path.isEmpty()) return ClickEnd::Record;
  const QStringList command = EditorCommand(context_.Services().settings.editor_path, path);
  if (command.isEmpty()) {
    // No editor of one's own: the desktop's program for the file.
    OpenDocument(path);
    return ClickEnd::Record;
  }
  const bool started =
      context_.Services().start_program && context_.Services().start_program(command.front(), command.mid(1));
  if (started) return ClickEnd::Record;
  context_.Services().prompts.Ask(QStringLiteral("Cannot execute ") + command.join(u' '), controls::Buttons::Ok,
                                  controls::Icon::None);
  return ClickEnd::Failed;
}

void FileNavigation::OpenDocument(const QString& path) {
  if (context_.keyboard || context_.double_click || path.isEmpty()) return;
  const auto tell = [this](const QString& text) {
    context_.Services().prompts.Ask(text, controls::Buttons::Ok, controls::Icon::Exclamation,
                                    QStringLiteral("Launch Related Document"));
  };
  const int code = context_.Services().open_document ? context_.Services().open_document(path)
                                                     : int(controls::ShellCode::NoAssociation);
  if (code <= 32) tell(controls::ShellMessage(code));
}

void FileNavigation::ResourceEditor() {
  if (context_.keyboard || context_.double_click || !context_.Services().run_ide_menu) return;
  context_.Services().run_ide_menu(QStringLiteral("Tools"), QStringLiteral("Resource Editor"));
}

void FileNavigation::OpenComponentFile(ide::Component& component) {
  if (component.Type() == ide::ComponentType::ResFile) {
    ResourceEditor();
  } else {
    OpenDocument(component.FileName());
  }
}

ClickEnd FileNavigation::File(const NodeHandle& node) {
  const tree::NodeTarget target = tree::TargetOf(node);
  const QString path = target.name;
  if (path.isEmpty()) return ClickEnd::Record;  // never saved: there is no file yet
  switch (tree::KindOf(node)) {
    case tree::NodeKind::ProjectFile:
      return StartEditor(path);
    case tree::NodeKind::StorageFile:
      // The binary companions of forms, user controls and documents are no text to edit.
      return ClickEnd::Record;
    default:
      break;
  }
  if (QFileInfo(path).suffix().compare(QLatin1StringView("res"), Qt::CaseInsensitive) == 0) {
    ResourceEditor();
    return ClickEnd::Record;
  }
  const core::FileKind kind = core::FileKindText(path);
  if (kind.component_file) {
    ide::CodeModule* module = target.component ? target.component->GetCodeModule() : nullptr;
    ide::CodePane* pane = module ? context_.Services().vbe.CodePaneOf(module) : nullptr;
    if (pane && context_.ShowComponentOnClick()) pane->Show();
  } else if (kind.document) {
    OpenDocument(path);
  }
  return ClickEnd::Record;
}

ClickEnd FileNavigation::Window(const NodeHandle& node) {
  ide::Window* window = tree::TargetOf(node).window;
  // Once a gesture, and never by moving over the node.
  if (!window || context_.keyboard || context_.double_click) return ClickEnd::Record;
  // This add-in's own tool windows stay as they are.
  if (window->Type() == ide::WindowType::ToolWindow &&
      window->Caption().startsWith(QLatin1StringView("Orvane Plexwork+"))) {
    return ClickEnd::Record;
  }
  const bool show = !window->Visible();
  window->SetVisible(show);
  // The node keeps the caption it was listed with, as its tag holds it; only the mark changes.
  node.SetText(tree::texts::Window(*window, node.Tag(), show));
  return ClickEnd::Record;
}

ClickEnd FileNavigation::Project(const NodeHandle& node) {
  ide::Project* project = tree::TargetOf(node).project;
  ide::Project* active = context_.Services().vbe.ActiveProject();
  if (project && active && project != active) FindIdeWindow(*project);
  return ClickEnd::Record;
}

void FileNavigation::FindIdeWindow(ide::Project& project) {
  ide::Vbe& vbe = context_.Services().vbe;
  for (ide::Window* window : vbe.Windows()) {
    if (window->Visible() && window->Owner() && window->Owner()->Collection() == &project) {
      window->SetFocus();
      return;
    }
  }
  for (const std::unique_ptr<ide::Component>& component : project.Components()) {
    if (component->Type() == ide::ComponentType::RelatedDocument || component->Type() == ide::ComponentType::ResFile)
      continue;
    ide::CodeModule* module = component->GetCodeModule();
    if (!module) continue;
    if (ide::CodePane* pane = vbe.CodePaneOf(module)) {
      pane->Show();
      return;
    }
  }
  // A project without code is still made the active one.
  vbe.SetActiveProject(&project);
}

}  // namespace navigation
