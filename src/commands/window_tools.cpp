// The tools of the windows and the IDE: the options, the tool windows, the node's own IDE commands (properties, save,
// remove), the code and designer windows, docking, start and compile, the add-in manager, and help.

#include <QCursor>
#include <array>

#include "commands/commands.h"
#include "commands/help_commands.h"
#include "core/connect.h"
#include "core/options_dialog.h"
#include "platform/controls/prompts.h"
#include "platform/ide/project.h"
#include "platform/ide/vbe.h"
#include "tree/main_tree.h"

namespace commands {

using core::Tool;
namespace mi = main_item;

void Commands::ConnectWindowTools(OwnerRows& rows) {
  rows.Connect(Tool::Options, [this](const ToolCall& call) { ShowOptions(call.button); });
  rows.Connect(Tool::CodeLibrary, [this](const ToolCall&) { connect_.ShowLibWindow(true); });
  rows.Connect(Tool::Menus, [this](const ToolCall& call) { DisplayPopup(call.node, QCursor::pos()); });
  rows.Connect(Tool::Properties, [this](const ToolCall&) { ide_.ShowProjectProperties(); });
  rows.Connect(Tool::Insert, [this](const ToolCall& call) {
    if (call.node && call.node.Key().startsWith(u'M')) ShowMenuAt(Menu::Insert);
  });
  rows.Connect(Tool::Save, [this](const ToolCall& call) { ide_.SaveCurrent(call.node); });
  rows.Connect(Tool::SaveAs, [this](const ToolCall& call) { ide_.SaveCurrentAs(call.node); });
  rows.Connect(Tool::Remove, [this](const ToolCall& call) { RemoveSelected(call.node); });
  rows.Connect(Tool::CloseAllWindows, [this](const ToolCall&) { ArrangeWindows(IdeCommands::Arrangement::Close); });
  rows.Connect(Tool::MinimizeAllWindows, [this](const ToolCall&) {
    ArrangeWindows(ide_.WindowsMinimized() ? IdeCommands::Arrangement::Restore : IdeCommands::Arrangement::Minimize);
  });
  rows.Connect(Tool::Dockable, [this](const ToolCall&) {
    const bool docked = connect_.SetDockState(connect_.GetDockState(core::ToolWindow::Main), core::ToolWindow::Main);
    menus_->Action(Menu::Main, mi::kDockable)->setChecked(docked);
    menus_->Action(Menu::TreeView, tree_view_item::kDockable)->setChecked(docked);
  });
  rows.Connect(Tool::Hide, [this](const ToolCall&) { connect_.SetWindowState(false, core::ToolWindow::Main); });
  rows.Connect(Tool::AddinManager, [this](const ToolCall&) { ide_.ShowAddinManager(); });
  rows.Connect(Tool::Start, [this](const ToolCall&) { ide_.Start(); });
}

void Commands::ConnectHelpTools(OwnerRows& rows) {
  rows.Connect(Tool::HelpContents, [this](const ToolCall& call) { help_->HelpTopics(-1, call.node); });
  rows.Connect(Tool::TipOfTheDay, [this](const ToolCall&) { help_->ShowTipOfTheDay(); });
  rows.Connect(Tool::NewFeatures, [this](const ToolCall&) { help_->ShowTextFile(TextFile::NewFeatures); });
  rows.Connect(Tool::Readme, [this](const ToolCall&) { help_->ShowTextFile(TextFile::Readme); });
  rows.Connect(Tool::SendFeedback, [this](const ToolCall&) { help_->SendFeedback(); });
  rows.Connect(Tool::WebPage, [this](const ToolCall&) { help_->ShowWebPage(); });
  rows.Connect(Tool::About, [this](const ToolCall&) { help_->ShowAbout(); });
}

void Commands::ConnectIdeActions() {
  actions_[MenuAction::SetAsStartup] = [this](const MenuEntry&, const controls::NodeHandle& node) {
    ide_.SetAsStartup(node);
  };
  actions_[MenuAction::AddinItem] = [this](const MenuEntry& entry, const controls::NodeHandle&) {
    if (QAction* item = menus_->Action(Menu::Addin, entry.index)) ide_.RunAddinMenuItem(item->text());
  };
  actions_[MenuAction::SourceControl] = [this](const MenuEntry& entry, const controls::NodeHandle&) {
    ide_.RunSourceControl(entry.Caption());
  };
}

void Commands::Compile(CompileMode mode, const LineNumbering& numbering) {
  ide::Project* project = connect_.Vbe().ActiveProject();
  if (!project) return;
  const QString title = core::GetToolInfo(mode == CompileMode::WithLineNumbers ? Tool::CompileWithLineNumbers
                                                                               : Tool::CompileWithoutLineNumbers)
                            .caption;
  // Told before the numbers are added or taken out: a compile that cannot run must leave the code as it was.
  if (const ide::RunResult can = connect_.Vbe().CanMake(project); !can.ok) {
    connect_.GetPrompts().Tell(can.message + QStringLiteral("; nothing was changed."), controls::Icon::Exclamation,
                               title);
    return;
  }
  if (mode == CompileMode::WithLineNumbers) {
    // Set before the compile, whose file event reads it, and only when the lines were numbered.
    line_numbers_added_ = numbering.add && numbering.add(*project);
  } else {
    const controls::Answer answer =
        connect_.GetPrompts().Ask({QStringLiteral("Remove all existing Line Numbers?"), title,
                                   controls::Buttons::YesNoCancel, controls::Icon::Question});
    if (answer == controls::Answer::Cancel) return;
    if (answer == controls::Answer::Yes && numbering.remove) numbering.remove(*project);
    line_numbers_added_ = false;
  }
  const ide::RunResult result = connect_.Vbe().MakeCompiledFile(project);
  if (!result.ok) connect_.GetPrompts().Tell(result.message, controls::Icon::Exclamation, title);
}

void Commands::ArrangeWindows(IdeCommands::Arrangement arrangement) {
  ide_.ArrangeAllWindows(arrangement);
  if (arrangement == IdeCommands::Arrangement::Close) return;
  // The item and the soft button say what they will do next.
  const bool minimized = ide_.WindowsMinimized();
  menus_->Action(Menu::Main, mi::kMinimizeAll)
      ->setText(minimized ? QStringLiteral("Normali&ze All Windows")
                          : EntryAt(Menu::Main, mi::kMinimizeAll)->Caption());
  if (tool_tip_) {
    tool_tip_(int(Tool::MinimizeAllWindows),
              minimized ? QStringLiteral("Restore All Windows") : core::GetToolInfo(Tool::MinimizeAllWindows).caption);
  }
}

void Commands::RemoveSelected(const controls::NodeHandle& node) {
  const controls::NodeHandle parent = node ? node.Parent() : controls::NodeHandle();
  // The node goes with its item, by the tree's own events; the parent is selected only when the item is gone.
  if (!ide_.RemoveCurrent(node)) return;
  tree_.FlushPendingRefresh();
  if (parent && !SelectedNode()) tree_.Nodes().SetSelectedItem(parent);
}

void Commands::ShowOptions(int /*button*/) {
  core::Settings& settings = connect_.GetSettings();
  const bool use_toolbar = settings.use_toolbar;
  const bool code_window_menus = settings.options[core::Option::UseCodeWindowMenus];
  const std::pair source_safe{settings.options[core::Option::EnableSourceSafeAwareness],
                              settings.options[core::Option::UseWideIconsForSourceSafe]};
  const std::array<bool, 4> sync{
      settings.options[core::Option::SyncProjectEvents], settings.options[core::Option::SyncComponentEvents],
      settings.options[core::Option::SyncControlEvents], settings.options[core::Option::SyncReferenceEvents]};
  core::OptionsDialog dialog(connect_, connect_.OptionPages(), window_);
  // The timers follow each Apply at once, not only when the dialog closes.
  QObject::connect(&dialog, &core::OptionsDialog::Applied, this, [this] {
    tree_.Timers().StartTimers();
    Q_EMIT OptionsApplied();
  });
  dialog.exec();
  if (settings.use_toolbar != use_toolbar) connect_.UpdateToolbar(settings.use_toolbar);
  if (settings.options[core::Option::UseCodeWindowMenus] != code_window_menus) Q_EMIT CodeWindowMenusChanged();
  const std::array<bool, 4> sync_now{
      settings.options[core::Option::SyncProjectEvents], settings.options[core::Option::SyncComponentEvents],
      settings.options[core::Option::SyncControlEvents], settings.options[core::Option::SyncReferenceEvents]};
  if (sync_now != sync) tree_.Events().BindIdeEvents();
  if (std::pair{settings.options[core::Option::EnableSourceSafeAwareness],
                settings.options[core::Option::UseWideIconsForSourceSafe]} != source_safe) {
    CheckSourceControlAddin();
  }
  if (connect_.options_refresh_needed) {
    tree_.RefreshTree(tree::RefreshScope::Whole);
    connect_.options_refresh_needed = false;
  }
}

void Commands::ShowMenuAt(Menu menu) {
  menus_->RefreshEnabled();
  if (QMenu* widget = menus_->Widget(menu)) widget->popup(QCursor::pos());
}

}  // namespace commands
