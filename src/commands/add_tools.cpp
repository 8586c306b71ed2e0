// The Add tools: a component of each kind new, from a template or from a file, a designer, a file, a resource
// file and a project, each into the project of the node it was asked on.

#include "commands/add_commands.h"
#include "commands/commands.h"
#include "core/connect.h"
#include "platform/ide/command_bars.h"
#include "platform/ide/project.h"
#include "platform/ide/vbe.h"
#include "tree/main_tree.h"
#include "tree/node_key.h"

namespace commands {

using core::Tool;

namespace {

/// The item of the IDE's menu bar, by captions compared without their accelerators; null when it has none.
ide::CommandBarControl* IdeMenuItem(ide::Vbe& vbe, const QString& menu, const QString& item) {
  ide::CommandBar* bar = vbe.GetCommandBars().Find(QStringLiteral("Menu Bar"));
  ide::CommandBarControl* top = bar ? bar->FindByCaption(menu) : nullptr;
  return top && top->Controls() ? top->Controls()->FindByCaption(item) : nullptr;
}

}  // namespace

void Commands::ConnectAddTools(OwnerRows& rows) {
  rows.Connect(Tool::AddForm, [this](const ToolCall& call) {
    ActivateProjectOf(call.node);
    add_->AddComponent(AddCommands::AddFrom::New, FormRow());
  });
  for (Tool tool : {Tool::AddMdiForm, Tool::AddModule, Tool::AddClass, Tool::AddUserControl, Tool::AddPropertyPage,
                    Tool::AddActiveXDocument}) {
    rows.Connect(tool, [this, tool](const ToolCall& call) {
      ActivateProjectOf(call.node);
      if (const auto from = AddCommands::AddFromOf(call.param)) add_->AddComponent(*from, *AddRowOf(tool));
    });
  }
  rows.Connect(Tool::AddFile, [this](const ToolCall& call) {
    ActivateProjectOf(call.node);
    add_->AddComponent(AddCommands::AddFrom::File, *AddRowOf(Tool::AddFile));
  });
  rows.Connect(Tool::AddDesigner, [this](const ToolCall& call) { AddDesigner(call); });
  rows.Connect(Tool::AddResourceFile, [this](const ToolCall& call) {
    ActivateProjectOf(call.node);
    add_->AddResourceFile();
  });
  // The IDE of this workbench may have no command to add a project to the group; then the command stays off.
  if (IdeMenuItem(connect_.Vbe(), QStringLiteral("&File"), QStringLiteral("A&dd Project..."))) {
    rows.Connect(Tool::AddProject, [this](const ToolCall&) {
      connect_.RunIdeMenuCommand(QStringLiteral("&File"), QStringLiteral("A&dd Project..."));
    });
  }
  actions_[MenuAction::AddFormFrom] = [this](const MenuEntry& entry, const controls::NodeHandle& node) {
    ActivateProjectOf(node);
    if (const auto from = AddCommands::AddFromOf(entry.param)) add_->AddComponent(*from, FormRow());
  };
}

void Commands::AddDesigner(const ToolCall& call) {
  if (call.param < 0) return;
  ActivateProjectOf(call.node);
  if (call.param < 100) {
    if (QAction* item = menus_->Action(Menu::Designers, call.param))
      add_->AddDesigner(item->text(), AddCommands::DesignerMenu::MoreDesigners);
  } else if (QAction* item = menus_->Action(Menu::Add, add_item::kFirstDesigner + call.param - 100)) {
    add_->AddDesigner(item->text(), AddCommands::DesignerMenu::Project);
  }
}

void Commands::ActivateProjectOf(const controls::NodeHandle& node) {
  // What is added from a node's popup goes into that node's project, not into whichever the IDE had active.
  ide::Project* project = node ? tree::TargetOf(node).project.data() : nullptr;
  if (project && connect_.Vbe().ActiveProject() != project) connect_.Vbe().SetActiveProject(project);
}

}  // namespace commands
