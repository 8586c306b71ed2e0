#include "commands/commands.h"

#include <QApplication>
#include <QCursor>
#include <QWidget>
#include <array>

#include "branches/branch_kinds.h"
#include "commands/add_commands.h"
#include "commands/backup.h"
#include "commands/favorites_branch.h"
#include "commands/help_commands.h"
#include "commands/saved_views.h"
#include "core/connect.h"
#include "core/options_dialog.h"
#include "core/static_tables.h"
#include "platform/controls/prompts.h"
#include "platform/ide/code_module.h"
#include "platform/ide/command_bars.h"
#include "platform/ide/component.h"
#include "platform/ide/project.h"
#include "platform/ide/vbe.h"
#include "tree/main_tree.h"
#include "tree/node_key.h"

namespace commands {

using core::Tool;
using tree::NodeKind;
namespace mi = main_item;

namespace {

QString Stripped(const QString& caption) { return QString(caption).remove(u'&'); }

/// The item of the IDE's menu bar, by captions compared without their accelerators; null when it has none.
ide::CommandBarControl* IdeMenuItem(ide::Vbe& vbe, const QString& menu, const QString& item) {
  ide::CommandBar* bar = vbe.GetCommandBars().Find(QStringLiteral("Menu Bar"));
  ide::CommandBarControl* top = bar ? bar->FindByCaption(menu) : nullptr;
  return top && top->Controls() ? top->Controls()->FindByCaption(item) : nullptr;
}

/// The number of children that are favourites, not the line that says there are none.
int FavoriteCount(const controls::NodeHandle& folder) {
  int count = 0;
  for (controls::NodeHandle child = folder.Child(); child; child = child.Next()) {
    count += tree::KindOf(child) == NodeKind::FavoriteEntry;
  }
  return count;
}

}  // namespace

Commands::Commands(core::Connect& connect, tree::MainTree& tree, QWidget* window)
    : connect_(connect),
      tree_(tree),
      window_(window),
      dispatcher_(
          connect.GetSettings(), table_, [] { QApplication::beep(); },
          [this](Tool tool, const std::exception& error) {
            core::ErrorReport report;
            report.title = QStringLiteral("Error in ") + core::GetToolInfo(tool).caption;
            report.component = QStringLiteral("docOrvanePlexwork");
            report.procedure = QStringLiteral("RunTool");
            report.description = QString::fromUtf8(error.what());
            connect_.ShowErrorReport(report);
          }),
      menus_(std::make_unique<PopupMenus>()),
      ide_(connect),
      add_(std::make_unique<AddCommands>(connect, window)),
      help_(std::make_unique<HelpCommands>(connect, window)),
      favorites_(std::make_unique<FavoritesBranch>(connect, tree)) {
  CodeWindowBar::Hooks hooks;
  hooks.run_tool = [this](int tool) { dispatcher_.RunTool(tool, kFromCodeWindow, SelectedNode()); };
  hooks.tool_enabled = [this](int tool) { return dispatcher_.IsEnabled(static_cast<Tool>(tool)); };
  hooks.run = [this](BarCommand command, int slot) {
    if (command == BarCommand::FavoriteSnip || command == BarCommand::RecentSnip) {
      InsertSnip(command == BarCommand::FavoriteSnip, slot);
    } else if (const auto found = bar_commands_.find(command); found != bar_commands_.end()) {
      found->second();
    }
  };
  hooks.enabled = [this](BarCommand command) {
    if (command == BarCommand::FavoriteSnip || command == BarCommand::RecentSnip) return bool(snip_inserter_);
    return bar_commands_.contains(command);
  };
  code_bar_ = std::make_unique<CodeWindowBar>(connect.Vbe(), std::move(hooks));
  menus_->SetRunnable([this](const MenuEntry& entry) {
    if (entry.action == MenuAction::RunTool) return dispatcher_.IsEnabled(static_cast<Tool>(entry.tool));
    return actions_.contains(entry.action);
  });
  QObject::connect(menus_.get(), &PopupMenus::Picked, this, &Commands::OnPicked);
  // A display toggle changes what the tree shows.
  dispatcher_.SetOptionsWritten([this](Tool tool) {
    switch (tool) {
      case Tool::DisplayComponentFolders:
      case Tool::DisplayMemberFolders:
      case Tool::DisplayControlArrays:
      case Tool::DisplayValues:
      case Tool::DisplayProperties:
      case Tool::DisplayControls:
        tree_.RefreshTree(tree::RefreshScope::Whole);
        break;
      case Tool::SyncEvents:
        tree_.Events().BindIdeEvents();
        break;
      default:
        break;
    }
  });
  // The template picker shows a kind's templates with the picture its components have in the tree.
  add_->SetKindIcon(
      [this](ide::ComponentType type) { return tree_.Images().Icon(core::ComponentTypeInfo(type).image); });
  ConnectOwnTools();
  tree_.Timers().SetBackupHook([this] { BackupProjectFiles(); });
  menus_->RefreshEnabled();
}

Commands::~Commands() = default;

controls::NodeHandle Commands::SelectedNode() const { return tree_.Nodes().SelectedItem(); }

namespace {

/// The component and project that a node or the nearest of its ancestors stands for.
tree::NodeTarget OwnerOf(controls::NodeHandle node) {
  tree::NodeTarget found;
  for (; node; node = node.Parent()) {
    const tree::NodeTarget target = tree::TargetOf(node);
    if (!found.component) found.component = target.component;
    if (!found.project) found.project = target.project;
    if (found.project) break;
  }
  return found;
}

}  // namespace

RunResult Commands::RunTool(int tool_id, int param) {
  const controls::NodeHandle node = acting_on_ ? acting_on_ : SelectedNode();
  return dispatcher_.RunTool(tool_id, param, node);
}

void Commands::ConnectAction(MenuAction action, ActionHandler handler) {
  if (handler) {
    actions_[action] = std::move(handler);
  } else {
    actions_.erase(action);
  }
  menus_->RefreshEnabled();
}

void Commands::ConnectOwnTools() {
  auto on = [this](Tool tool, ToolHandler handler) { table_.Connect(tool, std::move(handler)); };
  auto refresh = [this](tree::RefreshScope scope) {
    return [this, scope](const ToolCall&) { tree_.RefreshTree(scope); };
  };
  on(Tool::RefreshTreeview, refresh(tree::RefreshScope::Whole));
  on(Tool::RefreshCodepanes, refresh(tree::RefreshScope::CodePanes));
  // From a popup these act on the node the popup was opened on, which is the call's node, not the selection.
  on(Tool::RefreshProject, [this](const ToolCall& call) {
    if (ide::Project* project = OwnerOf(call.node).project) tree_.Refresher().RefreshProject(project);
  });
  on(Tool::RefreshComponent, [this](const ToolCall& call) {
    if (ide::Component* component = OwnerOf(call.node).component) tree_.Refresher().RefreshComponent(component);
  });
  on(Tool::Options, [this](const ToolCall& call) { ShowOptions(call.button); });
  on(Tool::CodeLibrary, [this](const ToolCall&) { connect_.ShowLibWindow(true); });
  on(Tool::Menus, [this](const ToolCall& call) { DisplayPopup(call.node, QCursor::pos()); });
  on(Tool::Properties, [this](const ToolCall&) { ide_.ShowProjectProperties(); });
  on(Tool::Insert, [this](const ToolCall& call) {
    if (call.node && call.node.Key().startsWith(u'M')) ShowMenuAt(Menu::Insert);
  });
  on(Tool::Save, [this](const ToolCall& call) { ide_.SaveCurrent(call.node); });
  on(Tool::SaveAs, [this](const ToolCall& call) { ide_.SaveCurrentAs(call.node); });
  on(Tool::Remove, [this](const ToolCall& call) { RemoveSelected(call.node); });
  on(Tool::CloseAllWindows, [this](const ToolCall&) { ArrangeWindows(IdeCommands::Arrangement::Close); });
  on(Tool::MinimizeAllWindows, [this](const ToolCall&) {
    ArrangeWindows(ide_.WindowsMinimized() ? IdeCommands::Arrangement::Restore : IdeCommands::Arrangement::Minimize);
  });
  on(Tool::Dockable, [this](const ToolCall&) {
    const bool docked = connect_.SetDockState(connect_.GetDockState(core::ToolWindow::Main), core::ToolWindow::Main);
    menus_->Action(Menu::Main, mi::kDockable)->setChecked(docked);
    menus_->Action(Menu::TreeView, tree_view_item::kDockable)->setChecked(docked);
  });
  on(Tool::Hide, [this](const ToolCall&) { connect_.SetWindowState(false, core::ToolWindow::Main); });
  on(Tool::AddForm, [this](const ToolCall& call) {
    ActivateProjectOf(call.node);
    add_->AddComponent(AddCommands::AddFrom::New, FormRow());
  });
  for (Tool tool : {Tool::AddMdiForm, Tool::AddModule, Tool::AddClass, Tool::AddUserControl, Tool::AddPropertyPage,
                    Tool::AddActiveXDocument}) {
    on(tool, [this, tool](const ToolCall& call) {
      ActivateProjectOf(call.node);
      if (const auto from = AddCommands::AddFromOf(call.param)) add_->AddComponent(*from, *AddRowOf(tool));
    });
  }
  on(Tool::AddFile, [this](const ToolCall& call) {
    ActivateProjectOf(call.node);
    add_->AddComponent(AddCommands::AddFrom::File, *AddRowOf(Tool::AddFile));
  });
  on(Tool::AddDesigner, [this](const ToolCall& call) {
    if (call.param < 0) return;
    ActivateProjectOf(call.node);
    if (call.param < 100) {
      if (QAction* item = menus_->Action(Menu::Designers, call.param))
        add_->AddDesigner(item->text(), AddCommands::DesignerMenu::MoreDesigners);
    } else if (QAction* item = menus_->Action(Menu::Add, add_item::kFirstDesigner + call.param - 100)) {
      add_->AddDesigner(item->text(), AddCommands::DesignerMenu::Project);
    }
  });
  on(Tool::AddResourceFile, [this](const ToolCall& call) {
    ActivateProjectOf(call.node);
    add_->AddResourceFile();
  });
  // The IDE of this workbench may have no command to add a project to the group; then the command stays off.
  if (IdeMenuItem(connect_.Vbe(), QStringLiteral("&File"), QStringLiteral("A&dd Project..."))) {
    on(Tool::AddProject, [this](const ToolCall&) {
      connect_.RunIdeMenuCommand(QStringLiteral("&File"), QStringLiteral("A&dd Project..."));
    });
  }
  on(Tool::AddToFavorites, [this](const ToolCall& call) { favorites_->Add(call.node); });
  on(Tool::ClearFavorites, [this](const ToolCall& call) { favorites_->Clear(call.node); });
  on(Tool::DeleteFavorite, [this](const ToolCall& call) { favorites_->Delete(call.node); });
  on(Tool::RefreshFavorites, [this](const ToolCall& call) { favorites_->Refresh(call.node); });
  on(Tool::LoadFavorites, [this](const ToolCall& call) { favorites_->LoadFrom(call.node); });
  on(Tool::SaveFavoritesAs, [this](const ToolCall& call) { favorites_->SaveAs(call.node); });
  on(Tool::Views, [this](const ToolCall&) {
    FillViewMenu();
    ShowMenuAt(Menu::Views);
  });
  on(Tool::AddNewView, [this](const ToolCall&) { ViewsAddToFav(); });
  on(Tool::FavoriteViews, [this](const ToolCall&) {
    FillViewMenu();
    ShowMenuAt(Menu::ViewFavorites);
  });
  actions_[MenuAction::DeleteView] = [this](const MenuEntry&, const controls::NodeHandle&) {
    DeleteViewsDialog dialog(connect_.GetSettings().saved_views, window_);
    dialog.exec();
  };
  on(Tool::HelpContents, [this](const ToolCall& call) { help_->HelpTopics(-1, call.node); });
  on(Tool::TipOfTheDay, [this](const ToolCall&) { help_->ShowTipOfTheDay(); });
  on(Tool::NewFeatures, [this](const ToolCall&) { help_->ShowTextFile(TextFile::NewFeatures); });
  on(Tool::Readme, [this](const ToolCall&) { help_->ShowTextFile(TextFile::Readme); });
  on(Tool::SendFeedback, [this](const ToolCall&) { help_->SendFeedback(); });
  on(Tool::WebPage, [this](const ToolCall&) { help_->ShowWebPage(); });
  on(Tool::About, [this](const ToolCall&) { help_->ShowAbout(); });
  on(Tool::AddinManager, [this](const ToolCall&) { ide_.ShowAddinManager(); });
  on(Tool::Start, [this](const ToolCall&) { ide_.Start(); });
  // The dispatcher has written option 65; the poll starts or stops with it at once.
  on(Tool::IntelliSync, [this](const ToolCall&) { tree_.Timers().StartTimers(); });

  on(Tool::InsertFavorites, [this](const ToolCall&) {
    FillCodeMenus();
    ShowMenuAt(Menu::FavoriteSnips);
  });
  on(Tool::InsertRecent, [this](const ToolCall&) {
    FillCodeMenus();
    ShowMenuAt(Menu::RecentSnips);
  });
  actions_[MenuAction::SetAsStartup] = [this](const MenuEntry&, const controls::NodeHandle& node) {
    ide_.SetAsStartup(node);
  };
  actions_[MenuAction::AddFormFrom] = [this](const MenuEntry& entry, const controls::NodeHandle& node) {
    ActivateProjectOf(node);
    if (const auto from = AddCommands::AddFromOf(entry.param)) add_->AddComponent(*from, FormRow());
  };
  actions_[MenuAction::AddinItem] = [this](const MenuEntry& entry, const controls::NodeHandle&) {
    if (QAction* item = menus_->Action(Menu::Addin, entry.index)) ide_.RunAddinMenuItem(item->text());
  };
  actions_[MenuAction::SourceControl] = [this](const MenuEntry& entry, const controls::NodeHandle&) {
    ide_.RunSourceControl(QString::fromLatin1(entry.caption));
  };
}

void Commands::SyncToolbarMenu() {
  if (!toolbar_state_) return;
  const ToolbarMenuState state = toolbar_state_();
  // Visible, a separator, the four edges, a separator, Customize.
  QAction* visible = menus_->Action(Menu::Toolbar, toolbar_item::kVisible);
  visible->setCheckable(true);
  visible->setChecked(state.visible);
  for (int edge = 1; edge <= 4; ++edge) {
    QAction* align = menus_->Action(Menu::Toolbar, toolbar_item::kVisible + 1 + edge);
    align->setCheckable(true);
    align->setChecked(state.edge == edge);
  }
  // While customising, the band stays shown; the customiser opens only over the user's own layout.
  menus_->Apply(ItemState{Menu::Toolbar, toolbar_item::kVisible, {}, !state.customizing, {}});
  menus_->Apply(ItemState{Menu::Toolbar, toolbar_item::kCustomize, {}, !state.customizing && state.own_layout, {}});
  menus_->RefreshEnabled();
}

void Commands::FillViewMenu() {
  core::Settings& settings = connect_.GetSettings();
  settings.saved_views = PackViews(settings.saved_views);
  const int used = UsedViews(settings.saved_views);
  for (int slot = 0; slot < core::kSavedViewCount; ++slot) {
    if (slot < used) {
      menus_->Apply(ItemState{Menu::ViewFavorites, slot, true, true,
                              u'&' + QString::number(slot) + u' ' + settings.saved_views[std::size_t(slot)].name});
    } else {
      menus_->Apply(ItemState{Menu::ViewFavorites, slot, false, {}, {}});
    }
  }
  if (used == 0)
    menus_->Apply(
        ItemState{Menu::ViewFavorites, view_favorites_item::kFirstSlot, true, false, QStringLiteral("[Empty]")});
  menus_->Apply(ItemState{Menu::ViewFavorites, view_favorites_item::kDeleteView, {}, used > 0, {}});
  menus_->RefreshEnabled();
}

void Commands::ViewsAddToFav() {
  const QString name = GetInput(connect_.GetPrompts(), InputMode::ViewName);
  if (name.isEmpty()) return;
  core::Settings& settings = connect_.GetSettings();
  int slot = -1;
  if (view_saver_) {
    slot = view_saver_();
    if (slot >= 0 && slot < core::kSavedViewCount) settings.saved_views[std::size_t(slot)].name = name;
  } else {
    // The view of the options in use: one digit an option.
    slot = SaveView(settings.saved_views, name, settings.options.ToString());
  }
  if (slot < 0) {
    connect_.GetPrompts().Tell(QStringLiteral("Your View Favorites are full"), controls::Icon::Information,
                               QStringLiteral("Add View To Favorites"));
  }
}

void Commands::CheckSourceControlAddin() {
  const core::Settings& settings = connect_.GetSettings();
  source_control_aware_ = ide_.CheckSourceControlAddin(settings.options[core::Option::EnableSourceSafeAwareness]);
  const bool wide = source_control_aware_ && settings.options[core::Option::UseWideIconsForSourceSafe] &&
                    ide_.AnyUnderSourceControl();
  tree_.FillImageList(wide ? 24 : 16);
}

void Commands::BackupProjectFiles() {
  commands::BackupProjectFiles(connect_.Vbe(), connect_.GetPrompts(), &last_backup_failures_);
}

void Commands::ApplyCodeWindowMenus() {
  code_bar_->Apply(connect_.GetSettings().options[core::Option::UseCodeWindowMenus], connect_.layout_suspended);
  connect_.code_window_bar_built = code_bar_->Built();
  FillCodeMenus();
}

void Commands::Terminate() {
  if (code_bar_->Built()) code_bar_->SetCodeWindowBar(false);
}

void Commands::ConnectBarCommand(BarCommand command, std::function<void()> handler) {
  if (handler) {
    bar_commands_[command] = std::move(handler);
  } else {
    bar_commands_.erase(command);
  }
  code_bar_->Refresh([this](BarCommand kind, int slot) {
    const core::Settings& settings = connect_.GetSettings();
    const auto& snips = kind == BarCommand::FavoriteSnip ? settings.favorite_snips : settings.recent_snips;
    return SnipCaption(slot, snips[std::size_t(slot)]);
  });
}

void Commands::SetSnipInserter(std::function<void(const core::SnipRef&)> inserter) {
  snip_inserter_ = std::move(inserter);
  if (snip_inserter_) {
    actions_[MenuAction::InsertFavoriteSnip] = [this](const MenuEntry& entry, const controls::NodeHandle&) {
      InsertSnip(true, entry.param);
    };
    actions_[MenuAction::InsertRecentSnip] = [this](const MenuEntry& entry, const controls::NodeHandle&) {
      InsertSnip(false, entry.param);
    };
  } else {
    actions_.erase(MenuAction::InsertFavoriteSnip);
    actions_.erase(MenuAction::InsertRecentSnip);
  }
  FillCodeMenus();
}

void Commands::InsertSnip(bool favorite, int slot) {
  if (slot < 0 || slot >= core::kSnipSlotCount || !snip_inserter_) return;
  const core::Settings& settings = connect_.GetSettings();
  const core::SnipRef snip = (favorite ? settings.favorite_snips : settings.recent_snips)[std::size_t(slot)];
  if (snip.id != 0) snip_inserter_(snip);
}

void Commands::FillCodeMenus() {
  core::Settings& settings = connect_.GetSettings();
  settings.favorite_snips = SortedFavorites(settings.favorite_snips);
  for (const auto& [menu, snips] : {std::pair{Menu::FavoriteSnips, &settings.favorite_snips},
                                    std::pair{Menu::RecentSnips, &settings.recent_snips}}) {
    int used = 0;
    for (int slot = 0; slot < core::kSnipSlotCount; ++slot) {
      const QString caption = SnipCaption(slot, (*snips)[std::size_t(slot)]);
      if (!caption.isEmpty()) {
        ++used;
        menus_->Apply(ItemState{menu, slot, true, true, caption});
      } else if (slot > 0) {
        menus_->Apply(ItemState{menu, slot, false, {}, {}});
      }
    }
    if (used == 0) menus_->Apply(ItemState{menu, 0, true, false, QStringLiteral("[Empty]")});
  }
  code_bar_->Refresh([&settings](BarCommand kind, int slot) {
    const auto& snips = kind == BarCommand::FavoriteSnip ? settings.favorite_snips : settings.recent_snips;
    QString caption = SnipCaption(slot, snips[std::size_t(slot)]);
    // The first entry says when a list is empty, as the menus do.
    if (caption.isEmpty() && slot == 0 &&
        std::all_of(snips.begin(), snips.end(), [](const core::SnipRef& s) { return s.id == 0; })) {
      caption = QStringLiteral("[Empty]");
    }
    return caption;
  });
  menus_->RefreshEnabled();
}

void Commands::SetLineNumbering(LineNumbering numbering) {
  numbering_ = std::move(numbering);
  table_.Connect(Tool::CompileWithLineNumbers,
                 numbering_.add ? ToolHandler([this](const ToolCall&) { CompileMe(1); }) : ToolHandler());
  table_.Connect(Tool::CompileWithoutLineNumbers,
                 numbering_.remove ? ToolHandler([this](const ToolCall&) { CompileMe(2); }) : ToolHandler());
  menus_->RefreshEnabled();
}

void Commands::CompileMe(int mode) {
  ide::Project* project = connect_.Vbe().ActiveProject();
  if (!project) return;
  const QString title =
      mode == 1 ? QStringLiteral("Compile With Line Numbers") : QStringLiteral("Compile Without Line Numbers");
  // Told before the numbers are added or taken out: a compile that cannot run must leave the code as it was.
  if (const ide::RunResult can = connect_.Vbe().CanMake(project); !can.ok) {
    connect_.GetPrompts().Tell(can.message + QStringLiteral("; nothing was changed."), controls::Icon::Exclamation,
                               title);
    return;
  }
  if (mode == 1) {
    // Set before the compile, whose file event reads it, and only when the lines were numbered.
    line_numbers_added_ = numbering_.add && numbering_.add(*project);
  } else {
    const controls::Answer answer = connect_.GetPrompts().Ask(
        {QStringLiteral("Remove all existing Line Numbers?"), QStringLiteral("Compile Without Line Numbers"),
         controls::Buttons::YesNoCancel, controls::Icon::Question});
    if (answer == controls::Answer::Cancel) return;
    if (answer == controls::Answer::Yes && numbering_.remove) numbering_.remove(*project);
    line_numbers_added_ = false;
  }
  const ide::RunResult result = connect_.Vbe().MakeCompiledFile(project);
  if (!result.ok) connect_.GetPrompts().Tell(result.message, controls::Icon::Exclamation, title);
}

void Commands::ActivateProjectOf(const controls::NodeHandle& node) {
  // What is added from a node's popup goes into that node's project, not into whichever the IDE had active.
  ide::Project* project = node ? tree::TargetOf(node).project.data() : nullptr;
  if (project && connect_.Vbe().ActiveProject() != project) connect_.Vbe().SetActiveProject(project);
}

void Commands::ArrangeWindows(IdeCommands::Arrangement arrangement) {
  ide_.ArrangeAllWindows(arrangement);
  if (arrangement == IdeCommands::Arrangement::Close) return;
  // The item and the soft button say what they will do next.
  const bool minimized = ide_.WindowsMinimized();
  menus_->Action(Menu::Main, mi::kMinimizeAll)
      ->setText(minimized ? QStringLiteral("Normali&ze All Windows") : QStringLiteral("Minimi&ze All Windows"));
  if (tool_tip_) {
    tool_tip_(int(Tool::MinimizeAllWindows),
              minimized ? QStringLiteral("Restore All Windows") : QStringLiteral("Minimize All Windows"));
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

PopupKind Commands::PreparePopup(const controls::NodeHandle& clicked) {
  // The line that says a folder holds no favourites stands for its folder.
  controls::NodeHandle node = clicked;
  if (node && tree::KindOf(node) == NodeKind::Information && node.Parent() &&
      tree::KindOf(node.Parent()) == NodeKind::Favorites) {
    node = node.Parent();
  }
  NodeFacts facts;
  if (node) {
    const controls::NodeHandle parent = node.Parent();
    const NodeKind kind = tree::KindOf(node);
    const tree::NodeTarget target = tree::TargetOf(node);
    facts.kind = int(kind);
    facts.parent_kind = int(tree::KindOf(parent));
    // A line that only tells something stands for the node it tells about.
    controls::NodeHandle owner = node;
    const auto is_line = [](const controls::NodeHandle& line) {
      const int line_kind = line.Kind();
      return line_kind == int(NodeKind::Information) || line_kind == int(NodeKind::Placeholder) ||
             line_kind == int(branches::BranchKind::Detail);
    };
    while (owner.Parent() && is_line(owner)) owner = owner.Parent();
    facts.owner_kind = int(tree::KindOf(owner));
    if (facts.owner_kind == int(branches::BranchKind::Member)) {
      const tree::NodeTarget of_owner = tree::TargetOf(owner);
      const ide::CodeModule* module = of_owner.component ? of_owner.component->GetCodeModule() : nullptr;
      const vb::Member* member = module ? module->Outline().FindMember(of_owner.member) : nullptr;
      facts.is_method = member && member->type == vb::MemberType::Method;
    }
    if (kind == NodeKind::Component && target.component) {
      facts.component_name = ComponentFileName(*target.component);
      facts.component_type = int(target.component->Type());
    }
    if (kind == NodeKind::Favorites) facts.favorites_count = FavoriteCount(node);
    if (parent && tree::KindOf(parent) == NodeKind::Favorites) facts.favorites_count = FavoriteCount(parent);
    const core::Settings& settings = connect_.GetSettings();
    facts.use_member_folders = settings.options[core::Option::UseMemberFolders];
    facts.method_categories = settings.options[core::Option::MethodCategories];
    facts.source_control = ide_.CheckSourceControlAddin(settings.options[core::Option::EnableSourceSafeAwareness]);
  }
  const PopupPlan plan = PlanPopup(facts);
  menus_->Apply(plan);
  popup_node_ = node;
  switch (plan.kind) {
    case PopupKind::Main:
      FillDesignerMenus();
      menus_->Action(Menu::Main, mi::kDockable)->setCheckable(true);
      menus_->Action(Menu::Main, mi::kDockable)->setChecked(connect_.GetDockState(core::ToolWindow::Main));
      EnableAddMenu();
      EnableProjectCommands();
      SyncToolbarMenu();
      break;
    case PopupKind::Method:
      FillCodeMenus();
      break;
    case PopupKind::Addin:
      FillAddinMenu();
      break;
    case PopupKind::TreeView:
      menus_->Action(Menu::TreeView, tree_view_item::kDockable)->setCheckable(true);
      menus_->Action(Menu::TreeView, tree_view_item::kDockable)
          ->setChecked(connect_.GetDockState(core::ToolWindow::Main));
      break;
    case PopupKind::Tasks:
      menus_->Apply(ItemState{Menu::Tasks, tasks_item::kAddNewTask, std::nullopt,
                              connect_.Vbe().ActiveProject() != nullptr, std::nullopt});
      break;
    default:
      break;
  }
  menus_->RefreshEnabled();
  return plan.kind;
}

void Commands::DisplayPopup(const controls::NodeHandle& node, QPoint global) {
  if (!node) {
    QApplication::beep();
    return;
  }
  const PopupKind kind = PreparePopup(node);
  if (QMenu* menu = menus_->Widget(MenuOf(kind))) menu->popup(global);
}

QString Commands::PickPopup(const controls::NodeHandle& node, const QString& path) {
  if (!node) return QStringLiteral("no node is selected");
  const PopupKind kind = PreparePopup(node);
  if (kind == PopupKind::None) return QStringLiteral("the node has no popup");
  return menus_->Pick(MenuOf(kind), path);
}

void Commands::OnPicked(Menu menu, int index) {
  const MenuEntry* entry = EntryAt(menu, index);
  if (!entry) return;
  // The popup's commands act on the node it was opened on, whatever the selection has become since.
  acting_on_ = popup_node_ ? popup_node_ : SelectedNode();
  if (entry->action == MenuAction::RunTool) {
    RunTool(entry->tool, entry->param);
  } else if (const auto found = actions_.find(entry->action); found != actions_.end()) {
    try {
      found->second(*entry, acting_on_);
    } catch (const std::exception& error) {
      core::ErrorReport report;
      report.title = QStringLiteral("Error in ") + Stripped(QString::fromLatin1(entry->caption));
      report.component = QStringLiteral("docOrvanePlexwork");
      report.procedure = QStringLiteral("MenuClick");
      report.description = QString::fromUtf8(error.what());
      connect_.ShowErrorReport(report);
    }
  }
  acting_on_ = {};
}

void Commands::FillAddinMenu() {
  for (int index = addin_item::kFirstItem; index <= addin_item::kLastItem; ++index) {
    menus_->Apply(ItemState{Menu::Addin, index, false, {}, {}});
  }
  int slot = addin_item::kFirstItem;
  ide::CommandBarControl* addins = [&]() -> ide::CommandBarControl* {
    ide::CommandBar* bar = connect_.Vbe().GetCommandBars().Find(QStringLiteral("Menu Bar"));
    return bar ? bar->FindByCaption(QStringLiteral("&Add-Ins")) : nullptr;
  }();
  if (addins && addins->Controls()) {
    ide::CommandBar& items = *addins->Controls();
    for (int i = 0; i < items.Count() && slot <= addin_item::kLastItem; ++i) {
      ide::CommandBarControl* control = items.Control(i);
      if (!control->Visible() || control->Tag() == QLatin1String(core::kCommandTag)) continue;
      if (Stripped(control->Caption()) == QStringLiteral("Add-In Manager...")) continue;
      menus_->Apply(ItemState{Menu::Addin, slot, true, {}, control->Caption()});
      ++slot;
    }
  }
  menus_->Apply(ItemState{Menu::Addin, addin_item::kSeparator, slot > addin_item::kFirstItem, {}, {}});
}

void Commands::FillDesignerMenus() {
  for (int index = designers_item::kEmpty + 1; index <= designers_item::kLastSlot; ++index) {
    menus_->Apply(ItemState{Menu::Designers, index, false, {}, {}});
  }
  for (int n = 0; n < add_item::kDesignerCount; ++n) {
    menus_->Apply(ItemState{Menu::Add, add_item::kFirstDesigner + n, false, {}, {}});
  }
  menus_->Apply(ItemState{Menu::Add, add_item::kDesignerSeparator, true, {}, {}});
  int entries = 0;
  int designers = 0;
  ide::CommandBar* bar = connect_.Vbe().GetCommandBars().Find(QStringLiteral("Menu Bar"));
  ide::CommandBarControl* project = bar ? bar->FindByCaption(QStringLiteral("&Project")) : nullptr;
  if (project && project->Controls()) {
    bool collecting = false;
    ide::CommandBar& items = *project->Controls();
    for (int i = 0; i < items.Count(); ++i) {
      ide::CommandBarControl* control = items.Control(i);
      if (!control->Visible()) continue;
      const QString caption = Stripped(control->Caption());
      if (caption == QStringLiteral("Add User Document")) {
        collecting = true;
      } else if (caption == QStringLiteral("Add File...")) {
        break;
      } else if (caption == QStringLiteral("More ActiveX Designers...") && control->Controls()) {
        ide::CommandBar& more = *control->Controls();
        for (int j = 0; j < more.Count() && designers <= designers_item::kLastSlot; ++j) {
          if (more.Control(j)->Caption() == QStringLiteral("[Empty]")) continue;
          menus_->Apply(ItemState{Menu::Designers, designers, true, {}, more.Control(j)->Caption()});
          ++designers;
        }
      } else if (collecting && entries < add_item::kDesignerCount && caption.startsWith(QStringLiteral("Add "))) {
        // Further designers than the four places are left out rather than written over other items.
        menus_->Apply(ItemState{Menu::Add, add_item::kFirstDesigner + entries, true, {}, control->Caption().mid(4)});
        ++entries;
      }
    }
  }
  menus_->Apply(ItemState{Menu::Add, add_item::kMoreDesigners, designers > 0, {}, {}});
  if (entries == 0 && designers == 0) menus_->Apply(ItemState{Menu::Add, add_item::kDesignerSeparator, false, {}, {}});
}

void Commands::EnableAddMenu() {
  // The kinds follow the project that an Add from this popup goes into: the node's, else the active one.
  ide::Project* project = popup_node_ ? tree::TargetOf(popup_node_).project.data() : nullptr;
  if (!project) project = connect_.Vbe().ActiveProject();
  if (!project) return;
  bool has_mdi = false;
  for (const auto& component : project->Components()) {
    if (component->Type() == ide::ComponentType::VBMDIForm) {
      has_mdi = true;
      break;
    }
  }
  const AddAllowance allowed = AllowedAdds(project->Type(), has_mdi);
  menus_->Apply(ItemState{Menu::Add, add_item::kMdiForm, {}, allowed.mdi_form, {}});
  menus_->Apply(ItemState{Menu::Add, add_item::kUserDocument, {}, allowed.user_document, {}});
}

void Commands::EnableProjectCommands() {
  const bool active = connect_.Vbe().ActiveProject() != nullptr;
  for (int index : {mi::kCompile, mi::kAdd, mi::kProperties}) {
    menus_->Apply(ItemState{Menu::Main, index, {}, active, {}});
  }
  menus_->Apply(ItemState{Menu::Tasks, tasks_item::kAddNewTask, {}, active, {}});
}

}  // namespace commands
