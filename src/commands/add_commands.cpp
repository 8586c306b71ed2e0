#include "commands/add_commands.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>

#include "commands/template_picker.h"
#include "core/connect.h"
#include "platform/controls/prompts.h"
#include "platform/ide/command_bars.h"
#include "platform/ide/project.h"
#include "platform/ide/vbe.h"
#include "platform/vb/error.h"

namespace commands {

using core::Tool;
using ide::ComponentType;

std::optional<AddRow> AddRowOf(Tool tool) {
  switch (tool) {
    case Tool::AddMdiForm:
      return AddRow{ComponentType::VBMDIForm,
                    "MDIForms",
                    "frm",
                    "MDI Form",
                    "Visual Basic MDI Form (*.frm)|*.frm",
                    "Add MDI Form"};
    case Tool::AddModule:
      return AddRow{
          ComponentType::StdModule, "modules", "bas", "Module", "Visual Basic Module (*.bas)|*.bas", "Add Module"};
    case Tool::AddClass:
      return AddRow{
          ComponentType::ClassModule, "Classes", "cls", "Class Module", "Visual Basic Class Module (*.cls)|*.cls",
          "Add Class Module"};
    case Tool::AddUserControl:
      return AddRow{
          ComponentType::UserControl, "UserCtls", "ctl", "User Control", "Visual Basic User Control (*.ctl)|*.ctl",
          "Add User Control"};
    case Tool::AddPropertyPage:
      return AddRow{
          ComponentType::PropPage, "Proppage", "pag", "Property Page", "Visual Basic Property Page (*.pag)|*.pag",
          "Add Property Page"};
    case Tool::AddActiveXDocument:
      return AddRow{
          ComponentType::DocObject, "UserDocs", "dob", "User Document", "Visual Basic User Document (*.dob)|*.dob",
          "Add User Document"};
    case Tool::AddFile:
      return AddRow{
          ComponentType::RelatedDocument, "", "txt", "Related Document", "Text File (*.txt)|*.txt|All Files (*.*)|*.*",
          "Add Related Document"};
    default:
      return std::nullopt;
  }
}

AddRow FormRow() {
  return {ComponentType::VBForm, "Forms", "frm", "Form", "Visual Basic Forms (*.frm)|*.frm", "Add Form"};
}

AddRow ResourceRow() {
  return {ComponentType::ResFile, "", "res", "Resource File", "Visual Basic Resource File (*.res)|*.res",
          "Add Resource File"};
}

QString FindTemplateFolder(const QString& root, const QString& folder) {
  if (root.isEmpty() || folder.isEmpty()) return {};
  const QDir dir(root);
  for (const QString& name : dir.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
    if (name.compare(folder, Qt::CaseInsensitive) == 0) return dir.filePath(name);
  }
  return {};
}

AddCommands::AddCommands(core::Connect& connect, QWidget* window) : connect_(connect), window_(window) {}

QString AddCommands::PickTemplate(const AddRow& row) {
  const QString folder = FindTemplateFolder(connect_.Vbe().TemplatePath(), row.folder);
  TemplatePicker picker(folder, row.extension, row.kind, kind_icon_ ? kind_icon_(row.type) : QIcon(), window_);
  if (connect_.GetPrompts().Exec(picker) != QDialog::Accepted) return {};
  return picker.TemplatePath();
}

std::optional<AddCommands::AddFrom> AddCommands::AddFromOf(int n) {
  return n >= int(AddFrom::New) && n <= int(AddFrom::File) ? std::optional(AddFrom(n)) : std::nullopt;
}

ide::Component* AddCommands::AddComponent(AddFrom from, const AddRow& row) {
  ide::Project* project = connect_.Vbe().ActiveProject();
  if (!project) return nullptr;
  try {
    switch (from) {
      case AddFrom::New:
        return project->AddComponent(row.type);
      case AddFrom::Template: {
        const QString file = PickTemplate(row);
        return file.isEmpty() ? nullptr : project->AddFromTemplate(file);
      }
      case AddFrom::File: {
        controls::FileQuestion question;
        question.title = row.title;
        question.filter = row.filter;
        question.initial_folder = project->Saved() ? project->Folder() : QString();
        const QString file = connect_.GetPrompts().OpenFile(question);
        return file.isEmpty() ? nullptr : project->AddFromFile(file);
      }
    }
  } catch (const vb::Error& error) {
    connect_.GetPrompts().Tell(
        QStringLiteral("Error:") + QString::number(int(error.Number())) + QStringLiteral(" - ") + error.Description(),
        controls::Icon::Exclamation, row.title);
  }
  return nullptr;
}

void AddCommands::AddDesigner(const QString& caption, DesignerMenu menu) {
  ide::CommandBar* menu_bar = connect_.Vbe().GetCommandBars().Find(QStringLiteral("Menu Bar"));
  ide::CommandBarControl* project_menu = menu_bar ? menu_bar->FindByCaption(QStringLiteral("&Project")) : nullptr;
  if (!project_menu || !project_menu->Controls()) return;
  ide::CommandBar* items = project_menu->Controls();
  if (menu == DesignerMenu::MoreDesigners) {
    ide::CommandBarControl* more = items->FindByCaption(QStringLiteral("More ActiveX Desi&gners..."));
    if (!more || !more->Controls()) {
      QApplication::beep();
      return;
    }
    items = more->Controls();
  }
  const QString wanted = menu == DesignerMenu::MoreDesigners ? caption : QStringLiteral("Add ") + caption;
  if (ide::CommandBarControl* item = items->FindByCaption(wanted)) item->Execute();
}

void AddCommands::AddResourceFile() {
  if (const ide::Addin* editor = connect_.Vbe().FindAddin(QStringLiteral("ResEdit.Connect"));
      editor && editor->connected) {
    connect_.RunIdeMenuCommand(QStringLiteral("&Project"), QStringLiteral("Add New Resource File"));
    return;
  }
  AddComponent(AddFrom::New, ResourceRow());
}

}  // namespace commands
