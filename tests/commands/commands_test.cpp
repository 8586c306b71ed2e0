#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMenu>
#include <QPushButton>
#include <QTextBrowser>
#include <QTimer>
#include <QUrl>

#include "commands/add_commands.h"
#include "commands/commands_fixture.h"
#include "commands/help_commands.h"
#include "core/options_dialog.h"
#include "platform/controls/help_viewer.h"
#include "platform/ide/command_bars.h"
#include "platform/ide/component.h"
#include "platform/ide/project.h"
#include "platform/ide/window.h"
#include "tree/node_key.h"

namespace commands_test {
namespace {

using commands::Menu;
using core::Tool;
namespace mi = commands::main_item;

QStringList Visible(commands::PopupMenus& menus, Menu menu) {
  QStringList captions = menus.VisibleCaptions(menu);
  captions.removeAll(QStringLiteral("-"));
  return captions;
}

TEST_F(SampleCommands, AComponentsPopupActsOnThatComponentWhateverIsSelected) {
  AddIdeItem(QStringLiteral("&File"), QStringLiteral("&Save Money.bas"));
  AddIdeItem(QStringLiteral("&File"), QStringLiteral("&Save CItem.cls"));
  const controls::NodeHandle money = ComponentNode(QStringLiteral("modMoney"));
  const controls::NodeHandle item = ComponentNode(QStringLiteral("CItem"));
  // The tree's selection and the IDE's are elsewhere; the popup was opened on modMoney.
  tree_->Nodes().SetSelectedItem(item);
  ASSERT_EQ(commands_->PickPopup(money, QStringLiteral("&Save")), QString());
  EXPECT_EQ(ran_, QStringList{QStringLiteral("&Save Money.bas|modMoney")});

  // The popup of another node afterwards names that node, and Save by the tool acts on the selected one.
  commands_->PreparePopup(item);
  EXPECT_EQ(commands_->Menus().Action(Menu::Main, mi::kSave)->text(), QStringLiteral("&Save CItem.cls"));
  ran_.clear();
  tree_->Nodes().SetSelectedItem(money);
  commands_->RunTool(int(Tool::Save));
  EXPECT_EQ(ran_, QStringList{QStringLiteral("&Save Money.bas|modMoney")});
}

TEST_F(SampleCommands, RemoveTakesTheNodeAwayOnlyWhenTheIdeRemovedTheItem) {
  const controls::NodeHandle money = ComponentNode(QStringLiteral("modMoney"));
  ide::Component* component = tree::TargetOf(money).component.data();
  ide::Project* project = component->Collection();
  // An IDE whose remove does nothing (the user cancelled): the node stays.
  ide::CommandBarControl* remove = AddIdeItem(QStringLiteral("&Project"), QStringLiteral("&Remove Money.bas"));
  ASSERT_EQ(commands_->PickPopup(money, QStringLiteral("Remove")), QString());
  tree_->FlushPendingRefresh();
  EXPECT_TRUE(ComponentNode(QStringLiteral("modMoney")));

  remove->SetAction([&] { project->RemoveComponent(component); });
  commands_->PickPopup(ComponentNode(QStringLiteral("modMoney")), QStringLiteral("Remove"));
  tree_->FlushPendingRefresh();
  EXPECT_EQ(project->FindComponent(QStringLiteral("modMoney")), nullptr);
  // The project's only module went, and its folder with it.
  EXPECT_FALSE(tree_->Nodes().Find(QStringLiteral("P1cCom2")));
}

TEST_F(SampleCommands, PopupsOfEachKindShowTheirItems) {
  // A class module: code but no designer, and the component's own captions.
  commands_->PreparePopup(ComponentNode(QStringLiteral("CItem")));
  QStringList main = Visible(commands_->Menus(), Menu::Main);
  EXPECT_TRUE(main.contains(QStringLiteral("View &Code")));
  EXPECT_FALSE(main.contains(QStringLiteral("View &Object")));
  EXPECT_TRUE(main.contains(QStringLiteral("Save CItem.cls &As...")));
  EXPECT_FALSE(main.contains(QStringLiteral("Set as Startup")));

  // The project: Set as Startup, Save Project and Remove Project, and no Save As.
  commands_->PreparePopup(NodeByKey(QStringLiteral("P1")));
  main = Visible(commands_->Menus(), Menu::Main);
  EXPECT_TRUE(main.contains(QStringLiteral("Set as Startup")));
  EXPECT_TRUE(main.contains(QStringLiteral("&Save Project")));
  EXPECT_TRUE(main.contains(QStringLiteral("&Remove Project")));
  EXPECT_FALSE(main.contains(QStringLiteral("Sa&ve As...")));

  // A library project takes user documents and no MDI form.
  QMenu* add = commands_->Menus().Widget(Menu::Add);
  ASSERT_NE(add, nullptr);
  EXPECT_FALSE(commands_->Menus().Action(Menu::Add, 1)->isEnabled());
  EXPECT_TRUE(commands_->Menus().Action(Menu::Add, 6)->isEnabled());

  // The project's Tasks folder offers the tasks popup; its commands wait for the tasks window.
  EXPECT_EQ(commands_->PreparePopup(NodeByKey(QStringLiteral("P1TSK"))), commands::PopupKind::Tasks);
  EXPECT_FALSE(commands_->Menus().Action(Menu::Tasks, 0)->isEnabled());

  // The favourites folder with none: Delete hidden, Clear, Refresh and Save As greyed.
  EXPECT_EQ(commands_->PreparePopup(NodeByKey(QStringLiteral("P1FAV"))), commands::PopupKind::Favorites);
  EXPECT_FALSE(commands_->Menus().Action(Menu::Favorites, 1)->isVisible());
  for (int index : {0, 2, 5}) EXPECT_FALSE(commands_->Menus().Action(Menu::Favorites, index)->isEnabled());

  // The project file opens no popup.
  NodeByKey(QStringLiteral("P1Fil")).SetExpanded(true);
  EXPECT_EQ(commands_->PreparePopup(NodeByKey(QStringLiteral("FP1"))), commands::PopupKind::None);
}

TEST_F(SampleCommands, CommandsWithoutTheirOwnerAreGreyedAndRefuseToRun) {
  // Alone, the commands fill their own rows once and no other's: a tool whose owner has not connected it is off.
  // Add Project waits for an IDE with a command to add a project, which this one lacks.
  const commands::CommandTable& table = commands_->Table();
  for (const core::ToolInfo& row : core::ToolRows()) {
    const Tool tool = Tool(row.id);
    const bool own = commands::OwnerOf(tool) == commands::Owner::Commands &&
                     !commands::ToolDispatcher::NeedsNoRoutine(tool) && tool != Tool::AddProject;
    EXPECT_EQ(table.TimesConnected(tool), own ? 1 : 0) << row.id << " " << row.caption.toStdString();
    EXPECT_EQ(commands_->Dispatcher().IsEnabled(tool), own || commands::ToolDispatcher::NeedsNoRoutine(tool)) << row.id;
  }
  commands_->PreparePopup(ComponentNode(QStringLiteral("CItem")));
  EXPECT_FALSE(commands_->Menus().Action(Menu::Main, commands::main_item::kGoBack)->isEnabled());
  EXPECT_FALSE(commands_->Menus().Action(Menu::Main, 15)->isEnabled());  // Print Code: printing
  EXPECT_TRUE(commands_->Menus().Action(Menu::Main, 22)->isEnabled());   // Refresh Treeview
  EXPECT_EQ(commands_->PickPopup(ComponentNode(QStringLiteral("CItem")), QStringLiteral("Go &Back")),
            QStringLiteral("\"Go Back\" is disabled"));
  EXPECT_EQ(commands_->RunTool(int(Tool::GoBack)), commands::RunResult::Unconnected);

  // Connecting the row enables the item.
  bool ran = false;
  commands_->Table().RowsOf(commands::OwnerOf(Tool::GoBack)).Connect(Tool::GoBack, [&](const commands::ToolCall&) {
    ran = true;
  });
  commands_->Menus().RefreshEnabled();
  EXPECT_TRUE(commands_->Menus().Action(Menu::Main, commands::main_item::kGoBack)->isEnabled());
  EXPECT_EQ(commands_->PickPopup(ComponentNode(QStringLiteral("CItem")), QStringLiteral("Go &Back")), QString());
  EXPECT_TRUE(ran);
}

TEST_F(SampleCommands, AnEventsPopupHandsItsNodeToTheCommand) {
  controls::NodeHandle seen;
  bool from_code_window = true;
  commands_->Table()
      .RowsOf(commands::OwnerOf(Tool::InsertHandler))
      .Connect(Tool::InsertHandler, [&](const commands::ToolCall& call) {
        seen = call.node;
        from_code_window = call.from_code_window;
      });
  // Any node of the method popup's kind stands for the event here: the command gets it, not the code window.
  const controls::NodeHandle money = ComponentNode(QStringLiteral("modMoney"));
  tree_->Nodes().SetSelectedItem(ComponentNode(QStringLiteral("CItem")));
  commands_->PreparePopup(money);
  commands_->Menus().Widget(Menu::Insert)->actions().at(3)->trigger();
  EXPECT_EQ(seen, money);
  EXPECT_FALSE(from_code_window);
}

TEST_F(SampleCommands, InsertCodeLibraryRunsTheSnipInsertionOnThePopupsNode) {
  controls::NodeHandle seen;
  commands_->Table()
      .RowsOf(commands::OwnerOf(Tool::InsertSnippet))
      .Connect(Tool::InsertSnippet, [&](const commands::ToolCall& call) { seen = call.node; });
  const controls::NodeHandle money = ComponentNode(QStringLiteral("modMoney"));
  tree_->Nodes().SetSelectedItem(ComponentNode(QStringLiteral("CItem")));
  commands_->PreparePopup(money);
  QAction* library = commands_->Menus().Action(Menu::Insert, 1);
  ASSERT_EQ(library->text(), QStringLiteral("&Code Library..."));
  EXPECT_TRUE(library->isEnabled());
  library->trigger();
  EXPECT_EQ(seen, money);
}

TEST_F(SampleCommands, RefreshFromAPopupRebuildsThePopupsNodeNotTheSelection) {
  const controls::NodeHandle money = ComponentNode(QStringLiteral("modMoney"));
  const controls::NodeHandle item = ComponentNode(QStringLiteral("CItem"));
  const QString money_text = money.Text();
  const QString item_text = item.Text();
  money.SetText(QStringLiteral("stale"));
  item.SetText(QStringLiteral("stale"));
  tree_->Nodes().SetSelectedItem(item);
  ASSERT_EQ(commands_->PickPopup(money, QStringLiteral("Re&fresh Component")), QString());
  EXPECT_EQ(money.Text(), money_text);
  EXPECT_EQ(item.Text(), QStringLiteral("stale"));

  // The project of the popup's node is built anew, whichever project holds the selection.
  const controls::NodeHandle project = NodeByKey(QStringLiteral("P1"));
  const QString project_text = project.Text();
  project.SetText(QStringLiteral("stale"));
  const controls::NodeHandle other = NodeByKey(QStringLiteral("P3"));
  other.SetText(QStringLiteral("stale"));
  tree_->Nodes().SetSelectedItem(other);
  ASSERT_EQ(commands_->PickPopup(project, QStringLiteral("Refresh Pro&ject")), QString());
  EXPECT_EQ(NodeByKey(QStringLiteral("P1")).Text(), project_text);
  EXPECT_EQ(NodeByKey(QStringLiteral("P3")).Text(), QStringLiteral("stale"));
}

TEST_F(SampleCommands, TheAddMenuOffersTheKindsOfThePopupsProjectNotTheActiveOne) {
  ide::Project& till = vbe_.ProjectNamed(QStringLiteral("Till"));
  ide::Project* library = nullptr;
  controls::NodeHandle till_node;
  controls::NodeHandle library_node;
  for (const controls::NodeHandle& node : tree_->Nodes().ChildrenOf(tree_->Nodes().TopNodes().front())) {
    ide::Project* project = tree::TargetOf(node).project.data();
    if (tree::KindOf(node) != tree::NodeKind::Project || !project) continue;
    if (project == &till) till_node = node;
    if (project->Type() == ide::ProjectType::OleDll) {
      library = project;
      library_node = node;
    }
  }
  ASSERT_TRUE(till_node && library_node);
  // A standard program that has its MDI form takes neither; a library takes user documents.
  vbe_.SetActiveProject(library);
  commands_->PreparePopup(till_node);
  EXPECT_FALSE(commands_->Menus().Action(Menu::Add, 1)->isEnabled());
  EXPECT_FALSE(commands_->Menus().Action(Menu::Add, 6)->isEnabled());
  vbe_.SetActiveProject(&till);
  commands_->PreparePopup(library_node);
  EXPECT_FALSE(commands_->Menus().Action(Menu::Add, 1)->isEnabled());
  EXPECT_TRUE(commands_->Menus().Action(Menu::Add, 6)->isEnabled());
}

TEST_F(SampleCommands, MinimizeAllAlternatesAndCloseAllLeavesTheIdesOwnWindows) {
  std::vector<ide::Window*> opened;
  for (const QString& name : {QStringLiteral("CItem"), QStringLiteral("modMoney")}) {
    ide::Component* component = tree::TargetOf(ComponentNode(name)).component.data();
    opened.push_back(vbe_.WindowFor(component, ide::WindowType::CodeWindow));
    opened.back()->SetFocus();
  }
  ASSERT_EQ(opened.size(), 2u);
  // The soft button's tool tip says what the next click does, as the menu item does.
  QString tip;
  commands_->SetToolTipSetter([&](int tool, const QString& text) {
    if (tool == int(Tool::MinimizeAllWindows)) tip = text;
  });
  commands_->RunTool(int(Tool::MinimizeAllWindows));
  for (ide::Window* window : opened) EXPECT_EQ(window->State(), ide::WindowState::Minimized);
  EXPECT_EQ(commands_->Menus().Action(Menu::Main, mi::kMinimizeAll)->text(), QStringLiteral("Normali&ze All Windows"));
  EXPECT_EQ(tip, QStringLiteral("Restore All Windows"));
  commands_->RunTool(int(Tool::MinimizeAllWindows));
  for (ide::Window* window : opened) EXPECT_EQ(window->State(), ide::WindowState::Normal);
  EXPECT_EQ(commands_->Menus().Action(Menu::Main, mi::kMinimizeAll)->text(), QStringLiteral("Minimi&ze All Windows"));
  EXPECT_EQ(tip, QStringLiteral("Minimize All Windows"));

  const std::size_t before = vbe_.Windows().size();
  commands_->RunTool(int(Tool::CloseAllWindows));
  int code_or_designer = 0;
  for (ide::Window* window : vbe_.Windows()) {
    code_or_designer += window->Type() == ide::WindowType::CodeWindow || window->Type() == ide::WindowType::Designer;
  }
  EXPECT_EQ(code_or_designer, 0);
  EXPECT_EQ(vbe_.Windows().size(), before - 2);
}

TEST_F(SampleCommands, SetAsStartupMarksTheProjectAndTheIde) {
  const controls::NodeHandle first = NodeByKey(QStringLiteral("P1"));
  ASSERT_EQ(commands_->PickPopup(first, QStringLiteral("Set as Startup")), QString());
  EXPECT_EQ(vbe_.StartProject(), tree::TargetOf(first).project.data());
  EXPECT_TRUE(first.Bold());
  for (controls::NodeHandle sibling = first.Next(); sibling; sibling = sibling.Next()) EXPECT_FALSE(sibling.Bold());
}

TEST_F(SampleCommands, AddCommandsAddNewFromATemplateAndFromAFile) {
  ide::Project* till = &vbe_.ProjectNamed(QStringLiteral("Till"));
  vbe_.SetActiveProject(till);
  const std::size_t before = till->Components().size();
  commands_->RunTool(int(Tool::AddModule), 0);
  ASSERT_EQ(till->Components().size(), before + 1);
  EXPECT_EQ(till->Components().back()->Type(), ide::ComponentType::StdModule);

  // A template: the module's folder is found whatever the case of its name.
  QDir templates(scratch_.Path(QStringLiteral("templates")));
  ASSERT_TRUE(templates.mkpath(QStringLiteral("Modules")));
  QFile module(templates.filePath(QStringLiteral("Modules/Logging.bas")));
  ASSERT_TRUE(module.open(QIODevice::WriteOnly));
  module.write("Attribute VB_Name = \"modLogging\"\r\nOption Explicit\r\n");
  module.close();
  ide::VbeSettings settings = vbe_.Settings();
  settings.template_path = templates.path();
  vbe_.SetSettings(settings);
  EXPECT_EQ(commands::FindTemplateFolder(templates.path(), QStringLiteral("modules")),
            templates.filePath(QStringLiteral("Modules")));
  // The picker lists the folder's modules; Add takes the one highlighted, the first.
  prompts_.Queue(QStringLiteral("&Add"));
  commands_->RunTool(int(Tool::AddModule), 1);
  ASSERT_EQ(till->Components().size(), before + 2);
  ASSERT_FALSE(prompts_.Record().empty());
  EXPECT_EQ(prompts_.Record().back().kind, controls::QuestionKind::Dialog);
  EXPECT_EQ(prompts_.Record().back().title, QStringLiteral("Select a Module"));
  EXPECT_EQ(till->Components().back()->Type(), ide::ComponentType::StdModule);
  EXPECT_TRUE(till->Components().back()->FileName().isEmpty()) << "a template makes a new, unsaved component";
  // Cancel adds nothing.
  prompts_.Queue(QStringLiteral("&Cancel"));
  commands_->RunTool(int(Tool::AddModule), 1);
  EXPECT_EQ(till->Components().size(), before + 2);

  // A cancelled dialog adds nothing.
  prompts_.Queue(QString());
  commands_->RunTool(int(Tool::AddClass), 2);
  EXPECT_EQ(till->Components().size(), before + 2);

  // An existing file, from the Add menu's Form sub-menu.
  QFile about(QDir(folder_).filePath(QStringLiteral("till/frmSale.frm")));
  ASSERT_TRUE(about.open(QIODevice::ReadOnly));
  QFile copy(scratch_.Path(QStringLiteral("frmCopy.frm")));
  ASSERT_TRUE(copy.open(QIODevice::WriteOnly));
  copy.write(about.readAll().replace("frmSale", "frmCopy"));
  copy.close();
  prompts_.Queue(scratch_.Path(QStringLiteral("frmCopy.frm")));
  ASSERT_EQ(commands_->PickPopup(NodeByKey(QStringLiteral("P3")), QStringLiteral("&Add>&Form>Existing")), QString());
  EXPECT_EQ(prompts_.Record().back().title, QStringLiteral("Add Form"));
  EXPECT_TRUE(till->FindComponent(QStringLiteral("frmCopy")));
}

TEST_F(SampleCommands, NoActiveProjectAddsNothingAndGreysTheProjectCommands) {
  vbe_.SetActiveProject(nullptr);
  const std::size_t before = vbe_.ProjectNamed(QStringLiteral("Till")).Components().size();
  commands_->RunTool(int(Tool::AddForm));
  EXPECT_EQ(vbe_.ProjectNamed(QStringLiteral("Till")).Components().size(), before);
  commands_->PreparePopup(ComponentNode(QStringLiteral("CItem")));
  for (int index : {mi::kCompile, mi::kAdd, mi::kProperties}) {
    EXPECT_FALSE(commands_->Menus().Action(Menu::Main, index)->isEnabled()) << index;
  }
}

TEST_F(SampleCommands, TheAddinPopupCopiesTheIdesAddinsMenuButNotItsOwnEntries) {
  AddIdeItem(QStringLiteral("&Add-Ins"), QStringLiteral("&Add-In Manager..."));
  AddIdeItem(QStringLiteral("&Add-Ins"), QStringLiteral("Visual Data Manager..."));
  ide::CommandBarControl* own = AddIdeItem(QStringLiteral("&Add-Ins"), QStringLiteral("Orvane &Plexwork+"));
  own->SetTag(QLatin1String(core::kCommandTag));
  for (int i = 0; i < 12; ++i) AddIdeItem(QStringLiteral("&Add-Ins"), QStringLiteral("Tool %1").arg(i));
  commands_->FillAddinMenu();
  const QStringList addins = Visible(commands_->Menus(), Menu::Addin);
  ASSERT_EQ(addins.size(), 11);  // the manager and ten places
  EXPECT_EQ(addins[1], QStringLiteral("Visual Data Manager..."));
  EXPECT_FALSE(addins.contains(QStringLiteral("Orvane &Plexwork+")));
  commands_->Menus().Action(Menu::Addin, 2)->trigger();
  EXPECT_EQ(ran_.value(0).section(u'|', 0, 0), QStringLiteral("Visual Data Manager..."));
}

TEST_F(SampleCommands, CompileNumbersLinesBeforeTheCompileAndOnlyWhenTheyWereNumbered) {
  bool decline = true;
  std::vector<bool> marked_at_compile;
  using Mode = commands::Commands::CompileMode;
  commands::Commands::LineNumbering numbering;
  numbering.add = [&](ide::Project&) { return !decline; };
  numbering.remove = [](ide::Project&) {};
  ide::VbeSettings settings = vbe_.Settings();
  settings.make_command = {QStringLiteral("touch"), QStringLiteral("%2")};
  vbe_.SetSettings(settings);
  // The compile's file event reads the mark: it must be set by then.
  QObject::connect(&vbe_, &ide::Vbe::FileWritten, [&] { marked_at_compile.push_back(commands_->LineNumbersAdded()); });
  vbe_.SetActiveProject(&vbe_.ProjectNamed(QStringLiteral("Till")));

  commands_->Compile(Mode::WithLineNumbers, numbering);
  EXPECT_FALSE(commands_->LineNumbersAdded());
  decline = false;
  // With no compiler that can be found, that is said first and no number is added.
  int numbered = 0;
  numbering.add = [&](ide::Project&) { return ++numbered > 0; };
  for (const QStringList& command : {QStringList{}, QStringList{QStringLiteral("no-such-compiler-here"), "%1"}}) {
    ide::VbeSettings none = settings;
    none.make_command = command;
    vbe_.SetSettings(none);
    prompts_.Queue(QStringLiteral("OK"));
    commands_->Compile(Mode::WithLineNumbers, numbering);
    ASSERT_FALSE(prompts_.Record().empty());
    EXPECT_TRUE(prompts_.Record().back().text.contains(QStringLiteral("nothing was changed")));
  }
  EXPECT_EQ(numbered, 0);
  vbe_.SetSettings(settings);
  numbering.add = [&](ide::Project&) { return !decline; };
  commands_->Compile(Mode::WithLineNumbers, numbering);
  EXPECT_TRUE(commands_->LineNumbersAdded());

  // Cancel neither removes nor compiles, and the mark keeps its value.
  prompts_.Queue(QStringLiteral("Cancel"));
  commands_->Compile(Mode::WithoutLineNumbers, numbering);
  EXPECT_TRUE(commands_->LineNumbersAdded());
  prompts_.Queue(QStringLiteral("No"));
  commands_->Compile(Mode::WithoutLineNumbers, numbering);
  EXPECT_FALSE(commands_->LineNumbersAdded());
  EXPECT_EQ(marked_at_compile, (std::vector<bool>{false, true, false}));
}

TEST_F(SampleCommands, HelpTextFilesAndAddresses) {
  std::vector<QUrl> opened;
  commands_->Help().SetShell(controls::Shell(
      [&](const QUrl& url) {
        opened.push_back(url);
        return true;
      },
      [](const QString&, const QStringList&, const QString&) { return false; }));
  // The text files show in the program's own viewer, with no program of the desktop's.
  commands_->RunTool(int(Tool::Readme));
  EXPECT_TRUE(opened.empty());
  controls::HelpViewer* readme = commands_->Help().ShowTextFile(commands::TextFile::Readme);
  ASSERT_NE(readme, nullptr);
  EXPECT_TRUE(readme->isVisible());
  EXPECT_TRUE(readme->Browser()->toPlainText().startsWith("Orvane Plexwork+"));
  EXPECT_TRUE(readme->windowTitle().endsWith("ReadMe.txt"));
  controls::HelpViewer* features = commands_->Help().ShowTextFile(commands::TextFile::NewFeatures);
  EXPECT_NE(features, readme);
  EXPECT_FALSE(features->Browser()->toPlainText().isEmpty());

  // Empty addresses say so, and open nothing.
  prompts_.Queue(QStringLiteral("OK"));
  commands_->RunTool(int(Tool::SendFeedback));
  EXPECT_EQ(prompts_.Record().back().title, QStringLiteral("Send Feedback"));
  connect_->GetSettings().support_mail = QStringLiteral("help@example.org");
  commands_->RunTool(int(Tool::SendFeedback));
  ASSERT_EQ(opened.size(), 1u);
  EXPECT_EQ(opened[0].toString(), QStringLiteral("mailto:help@example.org"));

  // The guide opens at the section of the selected branch.
  controls::HelpViewer* viewer = commands_->Help().HelpTopics(1, NodeByKey(QStringLiteral("P1")));
  ASSERT_NE(viewer, nullptr);
  EXPECT_EQ(viewer->CurrentAnchor(), QStringLiteral("context-20"));
  EXPECT_EQ(commands::HelpContextOfRoot(QStringLiteral("X")), 18);
  EXPECT_EQ(commands::HelpContextOfRoot(QStringLiteral("Q")), 22);
  EXPECT_EQ(controls::ShellMessage(31), QStringLiteral("No association for file extension"));
}

TEST_F(SampleCommands, DisplayTogglesRefillTheTree) {
  connect_->GetSettings().options.Set(core::Option::UseComponentFolders, true);
  ASSERT_TRUE(tree_->Nodes().Find(QStringLiteral("P1cCom2")));
  commands_->RunTool(int(Tool::DisplayComponentFolders));
  EXPECT_FALSE(connect_->GetSettings().options[core::Option::UseComponentFolders]);
  EXPECT_FALSE(tree_->Nodes().Find(QStringLiteral("P1cCom2")));
}

}  // namespace
}  // namespace commands_test

namespace commands_test {
namespace {

TEST_F(SampleCommands, ClosingManyWindowsRefreshesTheTreeOnce) {
  ide::Project& till = vbe_.ProjectNamed(QStringLiteral("Till"));
  for (int i = 0; i < 500; ++i) {
    ide::Component* module = till.AddComponent(ide::ComponentType::StdModule);
    vbe_.WindowFor(module, ide::WindowType::CodeWindow)->SetFocus();
  }
  tree_->FlushPendingRefresh();
  const int before = tree_->Refresher().CodePanesRebuilds();
  commands_->RunTool(int(core::Tool::CloseAllWindows));
  tree_->FlushPendingRefresh();
  EXPECT_EQ(tree_->Refresher().CodePanesRebuilds(), before + 1);
  for (ide::Window* window : vbe_.Windows()) EXPECT_NE(window->Type(), ide::WindowType::CodeWindow);
}

}  // namespace
}  // namespace commands_test

namespace commands_test {
namespace {

TEST_F(SampleCommands, TheTimersFollowTheOptionsAsSoonAsTheDialogApplies) {
  connect_->GetSettings().options.Set(core::Option::UseIntelliSync, false);
  tree_->Timers().StartTimers();
  ASSERT_FALSE(tree_->Timers().SyncActive());
  bool active_while_open = false;
  bool saw_dialog = false;
  QTimer::singleShot(0, [&] {
    auto* dialog = qobject_cast<core::OptionsDialog*>(QApplication::activeModalWidget());
    if (!dialog) return;
    saw_dialog = true;
    dialog->OptionBox(core::Option::UseIntelliSync)->setChecked(true);
    dialog->ApplyButton()->click();
    active_while_open = tree_->Timers().SyncActive();
    dialog->reject();
  });
  commands_->RunTool(int(core::Tool::Options));
  ASSERT_TRUE(saw_dialog);
  EXPECT_TRUE(active_while_open);
  EXPECT_TRUE(connect_->GetSettings().options[core::Option::UseIntelliSync]);
}

}  // namespace
}  // namespace commands_test

namespace commands_test {
namespace {

TEST_F(SampleCommands, IntelliSyncStartsAndStopsItsPollAtOnce) {
  connect_->GetSettings().options.Set(core::Option::UseIntelliSync, false);
  commands_->RunTool(int(core::Tool::IntelliSync));
  EXPECT_TRUE(connect_->GetSettings().options[core::Option::UseIntelliSync]);
  EXPECT_TRUE(tree_->Timers().SyncActive());
  EXPECT_EQ(tree_->Timers().SyncInterval(), connect_->GetSettings().sync_interval);
  commands_->RunTool(int(core::Tool::IntelliSync));
  EXPECT_FALSE(tree_->Timers().SyncActive());
}

TEST_F(SampleCommands, SourceSafeItemsShowOnlyWithTheOptionAndAConnectedAddin) {
  vbe_.RegisterAddin({QStringLiteral("vbscc"), QStringLiteral("Source Code Control"), {}, true});
  const controls::NodeHandle project = NodeByKey(QStringLiteral("P1"));
  connect_->GetSettings().options.Set(core::Option::EnableSourceSafeAwareness, false);
  commands_->PreparePopup(project);
  EXPECT_FALSE(commands_->Menus().Action(Menu::Main, mi::kSourceSafe)->isVisible());
  connect_->GetSettings().options.Set(core::Option::EnableSourceSafeAwareness, true);
  commands_->PreparePopup(project);
  EXPECT_TRUE(commands_->Menus().Action(Menu::Main, mi::kSourceSafe)->isVisible());
  vbe_.RegisterAddin({QStringLiteral("vbscc"), QStringLiteral("Source Code Control"), {}, false});
  commands_->PreparePopup(project);
  EXPECT_FALSE(commands_->Menus().Action(Menu::Main, mi::kSourceSafe)->isVisible());
}

TEST_F(SampleCommands, TheTreesPicturesWidenOnlyForAProjectUnderSourceControl) {
  core::OptionFlags& options = connect_->GetSettings().options;
  options.Set(core::Option::EnableSourceSafeAwareness, true);
  options.Set(core::Option::UseWideIconsForSourceSafe, true);
  vbe_.RegisterAddin({QStringLiteral("vbscc"), QStringLiteral("Source Code Control"), {}, true});
  const auto width = [this] {
    commands_->CheckSourceControlAddin();
    return tree_->Images().Size().width();
  };
  EXPECT_EQ(width(), 16) << "nothing is checked in";
  EXPECT_TRUE(commands_->SourceControlAware());

  // A checked-in file is read-only until it is checked out.
  const QString checked_in = QDir(folder_).filePath(QStringLiteral("till/Main.bas"));
  QFile::setPermissions(checked_in, QFileDevice::ReadOwner | QFileDevice::ReadGroup);
  ASSERT_FALSE(QFileInfo(checked_in).permissions() & QFileDevice::WriteOwner);
  EXPECT_EQ(width(), 24);
  EXPECT_EQ(tree_->View().iconSize(), QSize(24, 16));

  options.Set(core::Option::UseWideIconsForSourceSafe, false);
  EXPECT_EQ(width(), 16);
  options.Set(core::Option::UseWideIconsForSourceSafe, true);
  vbe_.RegisterAddin({QStringLiteral("vbscc"), QStringLiteral("Source Code Control"), {}, false});
  EXPECT_EQ(width(), 16) << "the add-in is not connected";
  EXPECT_FALSE(commands_->SourceControlAware());
  vbe_.RegisterAddin({QStringLiteral("vbscc"), QStringLiteral("Source Code Control"), {}, true});
  options.Set(core::Option::EnableSourceSafeAwareness, false);
  EXPECT_EQ(width(), 16) << "the option is off";
  QFile::setPermissions(checked_in, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
}

TEST_F(SampleCommands, TheToolbarSubMenuShowsTheBandsStateWhenThePopupOpens) {
  commands::ToolbarMenuState band{true, 3, false, true};
  commands_->SetToolbarState([&band] { return band; });
  for (Tool tool : {Tool::CustomizeToolbar, Tool::AlignToolbarTop, Tool::HideToolbar}) {
    commands_->Table().RowsOf(commands::OwnerOf(tool)).Connect(tool, [](const commands::ToolCall&) {});
  }
  const auto checked = [this] {
    QStringList marks;
    for (int index : {0, 2, 3, 4, 5}) {
      if (commands_->Menus().Action(Menu::Toolbar, index)->isChecked()) {
        marks << commands_->Menus().Action(Menu::Toolbar, index)->text();
      }
    }
    return marks;
  };
  const controls::NodeHandle node = ComponentNode(QStringLiteral("CItem"));
  ASSERT_EQ(commands_->PreparePopup(node), commands::PopupKind::Main);
  EXPECT_EQ(checked(), (QStringList{"&Visible", "Align &Left"}));
  EXPECT_TRUE(commands_->Menus().Action(Menu::Toolbar, 0)->isEnabled());
  EXPECT_TRUE(commands_->Menus().Action(Menu::Toolbar, 7)->isEnabled());

  // A hidden band at the bottom, a preset chosen: no Visible mark, and nothing to customise.
  band = {false, 2, false, false};
  commands_->PreparePopup(node);
  EXPECT_EQ(checked(), QStringList{"Align &Bottom"});
  EXPECT_FALSE(commands_->Menus().Action(Menu::Toolbar, 7)->isEnabled());
  // While customising, neither Visible nor Customize can be chosen; the edges still can.
  band = {true, 1, true, true};
  commands_->PreparePopup(node);
  EXPECT_EQ(checked(), (QStringList{"&Visible", "Align &Top"}));
  EXPECT_FALSE(commands_->Menus().Action(Menu::Toolbar, 0)->isEnabled());
  EXPECT_FALSE(commands_->Menus().Action(Menu::Toolbar, 7)->isEnabled());
  EXPECT_TRUE(commands_->Menus().Action(Menu::Toolbar, 2)->isEnabled());
}

}  // namespace
}  // namespace commands_test
