#include "addin/doc_orvane_plexwork.h"

#include <QApplication>
#include <QMouseEvent>
#include <QTimer>
#include <QVBoxLayout>
#include <QWindow>

#include "addin/node_masks.h"
#include "commands/favorites_branch.h"
#include "commands/help_commands.h"
#include "commands/tool_availability.h"
#include "core/tip_dialog.h"
#include "platform/controls/printer.h"
#include "platform/controls/shell.h"
#include "platform/controls/soft_button.h"
#include "platform/ide/component.h"

namespace addin {

DocOrvanePlexwork::DocOrvanePlexwork(core::Connect& connect, QWidget* parent, controls::Printer* printer)
    : QWidget(parent),
      connect_(connect),
      tree_(new tree::MainTree(connect.Vbe(), connect.GetSettings(), this)),
      band_(new toolbar::ToolBand(connect.GetSettings(), connect.GetPrompts(), &BandToolInfo, this)),
      branches_(std::make_unique<branches::BranchBuilders>(*tree_, connect.Vbe())),
      locator_(connect.Vbe()) {
  tasks_ = std::make_unique<tasks::TreeTasks>(*tree_, connect_, locator_);
  ConnectBranches();
  MakeClicks();
  MakeNavigation();
  MakeCommands(printer);
  ConnectCommands();
  ConnectBand();
  PlaceBand();
  TidyBandForModalDialogs();
}

void DocOrvanePlexwork::ConnectBranches() {
  branches_->SetPrompts(&connect_.GetPrompts());
  branches_->SetProcedureTask([this](const ide::CodeModule& module, const QString& procedure) -> std::optional<QColor> {
    const std::optional<qint64> colour = tasks_->FindProcedureTask(procedure, module);
    if (!colour) return std::nullopt;
    return tasks::ScreenColor(*colour);
  });
  locator_.SetControlJump([this](ide::CodeModule& module, const QString& procedure) {
    return branches_->JumpToControl(module, procedure);
  });
}

void DocOrvanePlexwork::MakeClicks() {
  core::Connect& connect = connect_;
  navigation::ClickServices services{
      connect.Vbe(), *tree_, locator_, *branches_, connect.GetSettings(), connect.GetPrompts(),
      // Through the shell's checks, so that a "document" that is a program or a script is never run.
      [&connect](const QString& path) {
        const controls::Shell shell([&connect](const QUrl& url) { return connect.ShellOpen(url.toLocalFile()); }, {});
        return shell.OpenDocument(path);
      },
      [](const QString& program, const QStringList& arguments) {
        return controls::Shell().StartProgram(program, arguments);
      },
      [&connect](const QString& menu, const QString& item) { connect.RunIdeMenuCommand(menu, item); }};
  clicks_ = std::make_unique<navigation::NodeClick>(services, history_);
  clicks_->Connect(tree_->View());
  code_links_ = std::make_unique<CodeLinks>(connect_, *clicks_);
  code_links_->Connect();
}

void DocOrvanePlexwork::MakeNavigation() {
  sync_ = std::make_unique<navigation::IntelliSync>(connect_.Vbe(), *tree_, locator_, connect_.GetSettings());
  tree_->Timers().SetSyncHook([this] { sync_->Tick(); });
  branch_commands_ = std::make_unique<navigation::BranchCommands>(*tree_, connect_.GetSettings());
  branch_commands_->Connect();
  view_commands_ = std::make_unique<navigation::ViewCommands>(connect_.Vbe(), connect_.GetPrompts());
  drag_ = std::make_unique<navigation::TreeDrag>();
  drag_->Connect(tree_->View());
  // A node dropped on its project's Tasks folder becomes a task; the Favorites drop waits for the favourites.
  drag_->SetDropHandler(navigation::TreeDrag::Target::Tasks,
                        [this](const controls::NodeHandle& node, navigation::DragSourceKind) {
                          tasks_->AddToTasks(tasks::TaskOrigin::TreeDrop, node);
                        });
  views_ = std::make_unique<navigation::TreeViews>(connect_.GetSettings(), [this] { tree_->FillTree(); });
  // A tree filled anew holds none of the nodes remembered, and its pictures follow source control.
  tree_->Builder().SetFilledHook([this] {
    history_.Clear();
    if (commands_) commands_->CheckSourceControlAddin();
  });
}

void DocOrvanePlexwork::MakeCommands(controls::Printer* printer) {
  if (!printer) {
    own_printer_ = std::make_unique<controls::Printer>();
    printer = own_printer_.get();
  }
  printing_ = std::make_unique<PrintCommands>(connect_, *tree_, locator_, *printer, this);
  commands_ = std::make_unique<commands::Commands>(connect_, *tree_, this);
  code_tools_ = std::make_unique<CodeToolCommands>(connect_, *tree_, *commands_, this);
  navigation_ = std::make_unique<NavigationCommands>(
      NavigationCommands::Parts{*tree_, *view_commands_, *clicks_, history_, *branch_commands_, *views_});
  navigation_->ConnectKeys();
  task_commands_ = std::make_unique<TaskCommands>(connect_, *tasks_);
  band_commands_ = std::make_unique<BandCommands>(connect_, *band_);
}

void DocOrvanePlexwork::PlaceBand() {
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  band_->SetLayoutSuspended([this] { return connect_.layout_suspended; });
  band_->SetCentralWidget(tree_, tree_->View().viewport());
  band_->SetDockedState([this] { return connect_.GetDockState(core::ToolWindow::Main); });
  layout->addWidget(band_);
  setMinimumWidth(220);
}

void DocOrvanePlexwork::TidyBandForModalDialogs() {
  // A modal dialog takes the mouse away from the band: it is left as a move over the tree leaves it.
  QObject::connect(qApp, &QGuiApplication::focusWindowChanged, this, [this] {
    QWidget* modal = QApplication::activeModalWidget();
    if (modal && modal != tidied_for_) TidyBand();
    tidied_for_ = modal;
  });
}

void DocOrvanePlexwork::TidyBand() {
  QWidget* surface = tree_->View().viewport();
  if (!surface->isVisible()) return;
  const QPointF point(10, 10);
  QMouseEvent move(QEvent::MouseMove, point, surface->mapToGlobal(point), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
  QApplication::sendEvent(surface, &move);
}

DocOrvanePlexwork::~DocOrvanePlexwork() { Terminate(); }

void DocOrvanePlexwork::ShowPopup(const controls::NodeHandle& node, QPoint global) {
  if (node) {
    commands_->DisplayPopup(node, global);
    return;
  }
  using commands::Menu;
  namespace mi = commands::main_item;
  commands::PopupMenus& menus = commands_->Menus();
  const auto tick_dockable = [this, &menus](Menu menu, int index) {
    if (QAction* dockable = menus.Action(menu, index)) {
      dockable->setCheckable(true);
      dockable->setChecked(connect_.GetDockState(core::ToolWindow::Main));
    }
  };
  // Refresh CodePanes belongs to the CodePanes root's popup.
  menus.Apply(commands::ItemState{Menu::TreeView, commands::tree_view_item::kRefreshCodePanes, false, std::nullopt,
                                  std::nullopt});
  const controls::NodeHandle selected = tree_->Nodes().SelectedItem();
  if (!selected) {
    // Blank space and nothing selected: the tree's own popup.
    tick_dockable(Menu::TreeView, commands::tree_view_item::kDockable);
    if (QMenu* menu = menus.Widget(Menu::TreeView)) menu->popup(global);
    return;
  }
  // Blank space beside a selection: the main popup for the selected node, without the items that name a node.
  commands_->PreparePopup(selected);
  for (const int index : {mi::kViewCode, mi::kViewObject, mi::kSeparator2, mi::kSave, mi::kSaveAs, mi::kRemove,
                          mi::kCopyCode, mi::kPrintCode, mi::kRefreshComponent, mi::kRefreshProject, mi::kSourceSafe}) {
    menus.Apply(commands::ItemState{Menu::Main, index, false, std::nullopt, std::nullopt});
  }
  tick_dockable(Menu::Main, mi::kDockable);
  commands_->FillDesignerMenus();
  commands_->EnableAddMenu();
  commands_->EnableProjectCommands();
  if (QMenu* menu = menus.Widget(Menu::Main)) menu->popup(global);
}

void DocOrvanePlexwork::Init() {
  RegisterOperations();
  connect_.layout_suspended = true;
  tree_->Init();
  commands_->ApplyCodeWindowMenus();
  connect_.layout_suspended = false;
  // The window is made: the band is placed and painted once, then its buttons follow the first node.
  band_->Relayout();
  ApplyCommandMask();
  band_->SyncToggleButtons();
  // The tip of the day, when the user keeps it on, comes once the window is up.
  if (connect_.GetSettings().show_tips) {
    QTimer::singleShot(0, this, [this] {
      if (!connect_.GetSettings().show_tips) return;
      core::ShowTipOfTheDay(connect_.GetSettings(), connect_.DataFolder(), connect_.GetPrompts(), this);
    });
  }
}

void DocOrvanePlexwork::hideEvent(QHideEvent* event) {
  tree_->Timers().SetSyncPaused(true);
  QWidget::hideEvent(event);
}

void DocOrvanePlexwork::showEvent(QShowEvent* event) {
  tree_->Timers().SetSyncPaused(false);
  QWidget::showEvent(event);
}

void DocOrvanePlexwork::ApplyCommandMask() {
  controls::NodeHandle node = tree_->Nodes().SelectedItem();
  if (!node) node = tree_->Nodes().FirstTop();
  band_->ApplyCommandMask(MaskFor(MaskNodeOf(node)));
}

void DocOrvanePlexwork::Terminate() {
  // The band outlives the commands by a little as the window goes: it asks them nothing more.
  if (toolbar::Customizer* customizer = band_->OpenCustomizer()) delete customizer;
  band_->SetRunTool({});
  band_->SetAvailability({});
  commands_->Terminate();
  tree_->Terminate();
}

toolbar::ToolInfo DocOrvanePlexwork::BandToolInfo(toolbar::ToolId id) {
  const core::ToolInfo info = core::GetToolInfo(id);
  return {info.id, info.caption, info.description, info.is_toggle, info.linked_option};
}

void DocOrvanePlexwork::ConnectBand() {
  RunBandTools();
  band_->SetAvailability([this](toolbar::ToolId tool) { return BandOffers(core::Tool(tool)); });
  QObject::connect(&connect_.Vbe(), &ide::Vbe::ProjectActivated, band_, [this] { band_->UpdateEnabledStates(); });
  FollowHistory();
  LendBandButtons();
  FollowSelection();
}

void DocOrvanePlexwork::RunBandTools() {
  // A click runs its tool as the dispatcher does for a soft button; the band runs its own tools itself.
  band_->SetRunTool([this](toolbar::ToolId tool) {
    const controls::SoftButton* button = band_->FindToolButton(tool);
    commands_->RunTool(tool, button ? button->Index() : commands::kFromMenu);
    // Start waits, once pressed, until the mouse is back over the tree.
    if (tool == int(core::Tool::Start)) {
      start_pressed_ = true;
      band_->UpdateEnabledStates();
    }
  });
  // Over the tree, Start follows whether there is a project to start.
  QObject::connect(&tree_->View(), &controls::TreeView::MouseMove, band_, [this] {
    const bool startable = connect_.Vbe().ActiveProject() != nullptr;
    if (!start_pressed_ && startable == startable_) return;
    start_pressed_ = false;
    startable_ = startable;
    band_->UpdateEnabledStates();
  });
}

bool DocOrvanePlexwork::BandOffers(core::Tool tool) const {
  // The band offers a tool when what the window holds allows it and the dispatcher enables it.
  commands::BandState state;
  state.can_go_back = history_.CanGoBack();
  state.can_go_forward = history_.CanGoForward();
  state.has_active_project = connect_.Vbe().ActiveProject() != nullptr;
  state.start_pressed = start_pressed_;
  if (tool == core::Tool::ViewCode || tool == core::Tool::ViewObject) {
    if (const ide::Component* component = navigation::ViewCommands::ComponentOf(tree_->Nodes().SelectedItem())) {
      state.has_component = true;
      state.component_has_code = component->GetCodeModule() != nullptr;
      state.component_has_designer = component->GetDesigner() != nullptr;
    }
  }
  return commands::BandAllows(tool, state) && core::IsCommand(int(tool)) && commands_->Dispatcher().IsEnabled(tool);
}

void DocOrvanePlexwork::FollowHistory() {
  // The band's buttons and the main popup's Go Back and Go Forward follow the history alike.
  const auto follow_history = [this] {
    band_->UpdateEnabledStates();
    commands::PopupMenus& menus = commands_->Menus();
    menus.Apply(commands::ItemState{
        commands::Menu::Main, commands::main_item::kGoBack, std::nullopt, history_.CanGoBack(), {}});
    menus.Apply(commands::ItemState{
        commands::Menu::Main, commands::main_item::kGoForward, std::nullopt, history_.CanGoForward(), {}});
  };
  QObject::connect(&history_, &navigation::NodeHistory::Changed, band_, follow_history);
  follow_history();
}

void DocOrvanePlexwork::LendBandButtons() {
  commands::ToolButtons buttons;
  buttons.find = [this](core::Tool tool) {
    const controls::SoftButton* button = band_->FindToolButton(int(tool));
    return button ? button->Index() : -1;
  };
  buttons.value = [this](int index) {
    const auto& all = band_->Buttons();
    return index >= 0 && index < int(all.size()) && all[std::size_t(index)]->Value();
  };
  buttons.set_value = [this](int index, bool value) {
    const auto& all = band_->Buttons();
    if (index >= 0 && index < int(all.size())) all[std::size_t(index)]->SetValue(value);
  };
  buttons.customizing = [this] { return band_->Customizing(); };
  commands_->Dispatcher().SetButtons(std::move(buttons));
}

void DocOrvanePlexwork::FollowSelection() {
  // The selected node decides which commands the band offers, however it came to be selected (a click, a key,
  // the history, the tree following the code).
  QObject::connect(&tree_->View(), &controls::TreeView::NodeClick, band_,
                   [this](const controls::NodeHandle& node, controls::ClickSource) {
                     band_->ApplyCommandMask(MaskFor(MaskNodeOf(node)));
                   });
  QObject::connect(&tree_->Nodes(), &controls::TreeModel::SelectionChanged, band_, [this] { ApplyCommandMask(); });
  // The customiser closed: the buttons it enabled follow the node again.
  QObject::connect(band_, &toolbar::ToolBand::CustomizingChanged, this, [this](bool customizing) {
    if (!customizing) ApplyCommandMask();
  });
}

void DocOrvanePlexwork::ConnectCommands() {
  QObject::connect(&tree_->View(), &controls::TreeView::ContextMenuRequested, commands_.get(),
                   [this](const controls::NodeHandle& node, QPoint global) { ShowPopup(node, global); });
  QObject::connect(commands_.get(), &commands::Commands::CodeWindowMenusChanged, commands_.get(),
                   [this] { commands_->ApplyCodeWindowMenus(); });
  // Every toggle shows what the options dialog applied, also an option that leaves the tree as it is.
  QObject::connect(commands_.get(), &commands::Commands::OptionsApplied, band_, [this] { band_->SyncToggleButtons(); });
  // Each tool is connected by the part that owns its work; the commands connected their own as they were made.
  commands::CommandTable& table = commands_->Table();
  navigation_->ConnectTools(table);
  task_commands_->ConnectTools(table);
  band_commands_->ConnectTools(table);
  code_tools_->ConnectTools(table);
  printing_->ConnectTools(table);
  navigation_->ConnectActions(*commands_);
  task_commands_->ConnectActions(*commands_);
  band_commands_->ConnectActions(*commands_);
  code_tools_->ConnectActions();
  // Closing a project's node closes that project's windows (option 56) as the IDE commands close them.
  branch_commands_->SetCloseProjectWindows(
      [this](const controls::NodeHandle& node) { commands_->Ide().CloseNodeCodeWindows(node); });
  // A method dropped on its project's Favorites folder becomes a favourite, as Add To Favorites makes it.
  drag_->SetDropHandler(
      navigation::TreeDrag::Target::Favorites,
      [this](const controls::NodeHandle& node, navigation::DragSourceKind) { commands_->Favorites().Add(node); });
  commands_->Menus().RefreshEnabled();
}

void DocOrvanePlexwork::RegisterOperations() {
  tasks_->Register();
  connect_.RegisterBrowser(core::BrowserCall::FillTree, [this](core::BrowserArgs&) {
    tree_->FillTree();
    return QVariant();
  });
  connect_.RegisterBrowser(core::BrowserCall::HelpTopics, [this](core::BrowserArgs& args) {
    commands_->Help().HelpTopics(args.mode, tree_->Nodes().SelectedItem());
    return QVariant();
  });
  connect_.RegisterBrowser(core::BrowserCall::FillCodeMenus, [this](core::BrowserArgs&) {
    commands_->FillCodeMenus();
    return QVariant();
  });
  connect_.RegisterBrowser(core::BrowserCall::GetToolDescription,
                           [](core::BrowserArgs& args) { return QVariant(core::GetToolDescription(args.tool)); });
  connect_.RegisterBrowser(core::BrowserCall::GetWidth, [this](core::BrowserArgs&) { return QVariant(width()); });
  connect_.RegisterBrowser(core::BrowserCall::GetHeight, [this](core::BrowserArgs&) { return QVariant(height()); });
  // The band's operations, for the commands and the other windows.
  connect_.RegisterBrowser(core::BrowserCall::ResetToolbar, [this](core::BrowserArgs& args) {
    band_->ResetToolbar(args.mode);
    return QVariant();
  });
  connect_.RegisterBrowser(core::BrowserCall::UpdateToolbar, [this](core::BrowserArgs&) {
    band_->UpdateToolbar();
    return QVariant();
  });
  connect_.RegisterBrowser(core::BrowserCall::EraseCustomToolDiv, [this](core::BrowserArgs&) {
    band_->EraseMarker();
    return QVariant();
  });
  connect_.RegisterBrowser(core::BrowserCall::CloseCustomize, [this](core::BrowserArgs&) {
    if (toolbar::Customizer* customizer = band_->OpenCustomizer()) customizer->close();
    return QVariant();
  });
  connect_.RegisterBrowser(core::BrowserCall::GetToolItemData,
                           [this](core::BrowserArgs& args) { return QVariant(band_->ToolItemData(args.tool)); });
  connect_.RegisterBrowser(core::BrowserCall::GetToolsID, [this](core::BrowserArgs& args) {
    return QVariant(toolbar::PositionOf(band_->CurrentLayout(), args.tool));
  });
  // The options changed: the tree is filled again under them.
  connect_.RegisterBrowser(core::BrowserCall::UpdateOptions, [this](core::BrowserArgs&) {
    tree_->RefreshTree(tree::RefreshScope::Whole);
    tree_->Timers().StartTimers();
    commands_->CheckSourceControlAddin();
    band_->SettingsChanged();
    return QVariant();
  });
}

}  // namespace addin
