// The main window's document as the add-in wires it: the clicks on its tasks, the drops on a project's Tasks folder
// and Back and Forward from the keyboard.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QCoreApplication>
#include <QDialog>
#include <QDragEnterEvent>
#include <QEvent>
#include <QFileInfo>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "addin/doc_orvane_plexwork.h"
#include "addin/library_drag.h"
#include "addin/node_masks.h"
#include "commands/favorites_file.h"
#include "commands/popup_menus.h"
#include "core/connect.h"
#include "core/master_database.h"
#include "core/options_dialog.h"
#include "core/settings_store.h"
#include "doc_fixture.h"
#include "platform/controls/prompts.h"
#include "platform/controls/soft_button.h"
#include "platform/ide/code_module.h"
#include "platform/ide/command_bars.h"
#include "platform/ide/component.h"
#include "platform/ide/project.h"
#include "support/fixtures.h"
#include "tasks/task_node_kinds.h"
#include "tasks/task_store.h"
#include "tree/node_lookup.h"

namespace {

using controls::NodeHandle;

// The document's tests share the fixture with those of its favourite and task clicks.
class DocNavigation : public test::DocFixture {};

TEST_F(DocNavigation, ANodeDroppedOnItsTasksFolderBecomesATaskWhoseNodeLeadsToTheCode) {
  const NodeHandle drawer = Member(QStringLiteral("OpenDrawer"));
  ASSERT_TRUE(drawer);
  const NodeHandle till = tree::FindProjectNode(Doc().Tree().Nodes(), QStringLiteral("Till"));
  const NodeHandle folder = Child(till, QStringLiteral("Tasks"));
  ASSERT_TRUE(folder);
  Doc().Drag().Start(drawer);
  ASSERT_TRUE(Doc().Drag().Drop(folder));
  Doc().Drag().End();
  tasks::TaskStore store(connect_->Database().Db()->Db());
  ASSERT_EQ(store.Count(), 1);

  folder.SetExpanded(true);
  NodeHandle task;
  for (NodeHandle child = folder.Child(); child; child = child.Next()) {
    if (child.Kind() == int(tasks::TaskNodeKind::Task)) task = child;
  }
  ASSERT_TRUE(task);
  const int line = tree::CodeLocator::ProcLine(*vbe_.ProjectNamed("Till").ComponentNamed("modMain").GetCodeModule(),
                                               QStringLiteral("OpenDrawer"), vb::ProcKind::Proc);
  Doc().Clicks().Click(task);
  EXPECT_EQ(Cursor(), line + 2);
  // One of its lines leads there too.
  vbe_.CodePaneOf(vbe_.ProjectNamed("Till").ComponentNamed("modMain").GetCodeModule())->SetSelection(1, 1, 1, 1);
  task.SetExpanded(true);
  ASSERT_TRUE(task.Child());
  Doc().Clicks().Click(task.Child());
  EXPECT_EQ(Cursor(), line + 2);

  // Without Show Component on Single Click the cursor moves behind the pane in front, and the Properties window
  // goes as the code comes up.
  core::Settings& settings = connect_->GetSettings();
  settings.options.Set(core::Option::ShowComponentOnSingleClick, false);
  settings.options.Set(core::Option::AutoManagePropertiesWindow, true);
  ide::Window* properties = vbe_.IdeWindow(ide::WindowType::PropertyWindow);
  ASSERT_TRUE(properties);
  properties->SetVisible(true);
  ide::CodePane* front = vbe_.CodePaneOf(vbe_.ProjectNamed("Till").ComponentNamed("CTillSession").GetCodeModule());
  front->Show();
  vbe_.CodePaneOf(vbe_.ProjectNamed("Till").ComponentNamed("modMain").GetCodeModule())->SetSelection(1, 1, 1, 1);
  Doc().Clicks().Click(task);
  EXPECT_EQ(Cursor(), line + 2);
  EXPECT_EQ(vbe_.ActiveCodePane(), front);
  EXPECT_FALSE(properties->Visible());
  settings.options.Set(core::Option::ShowComponentOnSingleClick, true);

  // A task that is no longer in the table is told, and the history is not touched.
  store.Delete(store.All().at(0).id);
  const int recorded = Doc().History().Count();
  prompts_.Queue(QStringLiteral("OK"));
  Doc().Clicks().Click(task);
  ASSERT_FALSE(prompts_.Record().empty());
  EXPECT_TRUE(prompts_.Record().back().text.startsWith("Can't find taskid - "));
  EXPECT_EQ(prompts_.Record().back().title, "Locate Task");
  EXPECT_EQ(Doc().History().Count(), recorded);
}

TEST_F(DocNavigation, BackAndForwardFromTheKeyboardNeedThreeEntries) {
  QAction* back = nullptr;
  QAction* forward = nullptr;
  for (QAction* action : Doc().Tree().actions()) {
    if (action->shortcut() == QKeySequence(Qt::ALT | Qt::Key_Left)) back = action;
    if (action->shortcut() == QKeySequence(Qt::ALT | Qt::Key_Right)) forward = action;
  }
  ASSERT_TRUE(back && forward);
  // The band's buttons follow the history too.
  const controls::SoftButton* back_button = Doc().Band().FindToolButton(int(core::Tool::GoBack));
  ASSERT_TRUE(back_button);  // the default layout has it
  const auto band_back = [back_button] { return back_button->isEnabled(); };
  // And so do the main popup's Go Back and Go Forward, whichever node the popup is prepared for.
  commands::PopupMenus& menus = Doc().Commands().Menus();
  const auto popup = [&](int index) {
    Doc().Commands().PreparePopup(Doc().Tree().Builder().ProjectNode(&vbe_.ProjectNamed(QStringLiteral("Till"))));
    return menus.Action(commands::Menu::Main, index)->isEnabled();
  };
  const NodeHandle a = Member(QStringLiteral("OpenDrawer"));
  const NodeHandle b = Member(QStringLiteral("Main"));
  const NodeHandle c = Member(QStringLiteral("ReadIni"));
  ASSERT_TRUE(a && b && c);
  Doc().Clicks().Click(a);
  Doc().Clicks().Click(b);
  EXPECT_FALSE(back->isEnabled());
  EXPECT_FALSE(band_back());
  EXPECT_FALSE(popup(6));
  Doc().Clicks().Click(c);
  EXPECT_TRUE(back->isEnabled());
  EXPECT_TRUE(band_back());
  EXPECT_FALSE(forward->isEnabled());
  EXPECT_TRUE(popup(6));
  EXPECT_FALSE(popup(7));
  back->trigger();
  EXPECT_EQ(Doc().Tree().Nodes().SelectedItem(), b);
  EXPECT_TRUE(forward->isEnabled());
  // A tree filled anew remembers none of its old nodes.
  Doc().Tree().FillTree();
  EXPECT_EQ(Doc().History().Count(), 0);
  EXPECT_FALSE(back->isEnabled());
}

}  // namespace

namespace {

/// Every module's text by project and component, to show what a command changed.
std::map<QString, QString> ModuleTexts(ide::Vbe& vbe) {
  std::map<QString, QString> texts;
  for (const auto& project : vbe.Projects()) {
    for (const auto& component : project->Components()) {
      ide::CodeModule* module = component->GetCodeModule();
      if (module) texts[project->Name() + u'.' + component->Name()] = module->Lines(1, module->CountOfLines());
    }
  }
  return texts;
}

// The band as the document wires it to the commands: what the customiser asks of it, the popup's Toolbar sub-menu,
// the end of customising and View Code and View Object.
class DocBand : public DocNavigation {
 protected:
  toolbar::ToolBand& Band() { return Doc().Band(); }
  controls::SoftButton* Button(int tool) { return Band().FindToolButton(tool); }
  NodeHandle ComponentNode(const QString& name) {
    return Doc().Tree().Builder().ComponentNode(&vbe_.ProjectNamed(QStringLiteral("Till")).ComponentNamed(name));
  }
  int Call(core::BrowserCall call, int tool) {
    core::BrowserArgs args;
    args.tool = tool;
    return connect_->CallBrowser(int(call), args).toInt();
  }
};

TEST_F(DocBand, TheCustomiserLearnsFromTheBandWhatIsOnIt) {
  constexpr int S = toolbar::kSeparator;
  Band().SetLayout({0, 26, S, 6});
  struct Case {
    core::BrowserCall call;
    int tool;
    int expected;
  };
  const Case cases[] = {
      {core::BrowserCall::GetToolItemData, 26, -1},   // on the band already
      {core::BrowserCall::GetToolItemData, 68, 68},   // not yet
      {core::BrowserCall::GetToolItemData, 104, -1},  // no tool
      {core::BrowserCall::GetToolsID, 6, 3},          // positions count the separator
      {core::BrowserCall::GetToolsID, S, 2},         {core::BrowserCall::GetToolsID, 68, -1},
  };
  for (const auto& [call, tool, expected] : cases) EXPECT_EQ(Call(call, tool), expected) << int(call) << " " << tool;
}

TEST_F(DocBand, TheToolbarSubMenuMovesTheBandAndMarksWhereItStands) {
  commands::Commands& commands = Doc().Commands();
  const NodeHandle form = ComponentNode(QStringLiteral("frmMain"));
  const auto marked = [&] {
    commands.PreparePopup(form);
    QStringList marks;
    for (int index : {0, 2, 3, 4, 5}) {
      if (QAction* action = commands.Menus().Action(commands::Menu::Toolbar, index); action->isChecked()) {
        marks << action->text();
      }
    }
    return marks;
  };
  ASSERT_EQ(commands.PickPopup(form, QStringLiteral("Toolbar>Align Top")), QString());
  EXPECT_EQ(Band().CurrentEdge(), toolbar::Edge::Top);
  EXPECT_EQ(marked(), (QStringList{"&Visible", "Align &Top"}));
  ASSERT_EQ(commands.PickPopup(form, QStringLiteral("Toolbar>Visible")), QString());
  EXPECT_FALSE(Band().BandShown());
  EXPECT_EQ(marked(), QStringList{"Align &Top"});
  EXPECT_TRUE(commands.Menus().Action(commands::Menu::Toolbar, 7)->isEnabled()) << "the user's own layout";
  Band().ChooseLayout(3);
  marked();
  EXPECT_FALSE(commands.Menus().Action(commands::Menu::Toolbar, 7)->isEnabled()) << "a preset";
}

TEST_F(DocBand, ClosingTheCustomiserLeavesTheFirstNodesButtonsWhenNoneIsSelected) {
  Band().SetLayout({0, 1, 6, 26});
  Doc().Tree().Nodes().SetSelectedItem(NodeHandle());
  Doc().RunTool(int(core::Tool::CustomizeToolbar));
  ASSERT_NE(Band().OpenCustomizer(), nullptr);
  for (int tool : {0, 1, 6, 26}) EXPECT_TRUE(Button(tool)->isEnabled()) << "customising: " << tool;
  connect_->CallBrowser(int(core::BrowserCall::CloseCustomize));
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  ASSERT_FALSE(Band().Customizing());
  // The first node is the projects' root, which offers none of them.
  for (int tool : {0, 1, 6, 26}) EXPECT_FALSE(Button(tool)->isEnabled()) << tool;
}

TEST_F(DocBand, TheProjectCommandsButtonsNeedAnActiveProject) {
  Band().SetLayout({10, 32, 100, 102, 2});
  Band().ApplyCommandMask(toolbar::MaskName::Project);
  vbe_.SetActiveProject(nullptr);
  for (int tool : {10, 32, 100, 102}) EXPECT_FALSE(Button(tool)->isEnabled()) << tool;
  EXPECT_TRUE(Button(2)->isEnabled()) << "Refresh Treeview needs none";
  vbe_.SetActiveProject(vbe_.FindProject(QStringLiteral("Till")));
  for (int tool : {10, 32, 100, 102}) EXPECT_TRUE(Button(tool)->isEnabled()) << tool;
}

TEST_F(DocBand, TogglesShowWhatTheOptionsDialogApplied) {
  // Print Tagged Only lives on a page that leaves the tree as it is.
  Band().SetLayout({105, 58});
  ASSERT_FALSE(Button(105)->Value());
  bool saw_dialog = false;
  bool pressed_while_open = false;
  QTimer::singleShot(0, [&] {
    auto* dialog = qobject_cast<core::OptionsDialog*>(QApplication::activeModalWidget());
    if (!dialog) return;
    saw_dialog = true;
    dialog->PrintBox(core::PrintOption::PrintTaggedOnly)->setChecked(true);
    dialog->ApplyButton()->click();
    pressed_while_open = Button(105)->Value();
    dialog->reject();
  });
  Doc().RunTool(int(core::Tool::Options));
  ASSERT_TRUE(saw_dialog);
  EXPECT_TRUE(connect_->GetSettings().print_options[core::PrintOption::PrintTaggedOnly]);
  EXPECT_TRUE(pressed_while_open);
}

TEST_F(DocBand, ViewCodeAndViewObjectFollowTheSelectedComponent) {
  struct Case {
    NodeHandle node;
    bool code, object;
  };
  const Case cases[] = {
      {ComponentNode(QStringLiteral("modMain")), true, false},
      {ComponentNode(QStringLiteral("frmMain")), true, true},
      {Member(QStringLiteral("OpenDrawer")), true, false},
      {tree::FindProjectNode(Doc().Tree().Nodes(), QStringLiteral("Till")), false, false},
  };
  for (const auto& [node, code, object] : cases) {
    ASSERT_TRUE(node);
    // Selected by the program, as the history or the tree following the code selects: the buttons follow too.
    Doc().Tree().Nodes().SetSelectedItem(node);
    EXPECT_EQ(Button(0)->isEnabled(), code) << node.Text().toStdString();
    EXPECT_EQ(Button(1)->isEnabled(), object) << node.Text().toStdString();
  }
}

}  // namespace

TEST_F(DocNavigation, TheCodeToolsAndPrintingRowsAreConnected) {
  using core::Tool;
  for (Tool tool : {Tool::RemoveBlanks,
                    Tool::RemoveComments,
                    Tool::RemoveLineNumbers,
                    Tool::InsertLineNumbers,
                    Tool::AutoIndent,
                    Tool::CompileWithLineNumbers,
                    Tool::CompileWithoutLineNumbers,
                    Tool::InsertHandler,
                    Tool::InsertHeader,
                    Tool::InsertSnippet,
                    Tool::InsertCodePackage,
                    Tool::InsertFromFile,
                    Tool::InsertProcedure,
                    Tool::InsertSelectCase,
                    Tool::SortComponent,
                    Tool::Print,
                    Tool::PrintReport,
                    Tool::PrintCode,
                    Tool::CopyCode,
                    Tool::TagMethod,
                    Tool::TagFolder,
                    Tool::TagComponent,
                    Tool::TagProject,
                    Tool::ClearPrintTags}) {
    EXPECT_TRUE(Doc().Commands().Dispatcher().IsEnabled(tool)) << int(tool);
  }
  const auto& pages = connect_->OptionPages().All();
  EXPECT_EQ(std::count_if(pages.begin(), pages.end(),
                          [](const core::OptionsPage& page) { return page.title == QStringLiteral("Reports"); }),
            1);
}

TEST_F(DocNavigation, RemoveBlanksOnAComponentNodeChangesThatModuleAlone) {
  ide::Component& main = vbe_.ProjectNamed(QStringLiteral("Till")).ComponentNamed(QStringLiteral("modMain"));
  const NodeHandle node = Doc().Tree().Builder().ComponentNode(&main);
  ASSERT_TRUE(node);
  std::map<QString, QString> before = ModuleTexts(vbe_);
  ASSERT_TRUE(before[QStringLiteral("Till.modMain")].contains(QStringLiteral("\r\n\r\n")));
  // The component's scope is confirmed when asked.
  prompts_.Queue(QStringLiteral("Yes"));
  EXPECT_EQ(Doc().Commands().Dispatcher().RunTool(core::Tool::RemoveBlanks, commands::kFromMenu, node),
            commands::RunResult::Ran);
  std::map<QString, QString> after = ModuleTexts(vbe_);
  const QString changed = after[QStringLiteral("Till.modMain")];
  EXPECT_TRUE(changed != before[QStringLiteral("Till.modMain")]);
  EXPECT_FALSE(changed.contains(QStringLiteral("\r\n\r\n"))) << changed.toStdString();
  before.erase(QStringLiteral("Till.modMain"));
  after.erase(QStringLiteral("Till.modMain"));
  EXPECT_TRUE(after == before);
}

TEST_F(DocNavigation, UndoInsertOnTheCodeBarTakesBackTheHandlerInserted) {
  connect_->GetSettings().options.Set(core::Option::UseCodeWindowMenus, true);
  Doc().Commands().ApplyCodeWindowMenus();
  ide::CodeModule* module =
      vbe_.ProjectNamed(QStringLiteral("Till")).ComponentNamed(QStringLiteral("modMain")).GetCodeModule();
  const QString before = module->Lines(1, module->CountOfLines());
  const NodeHandle drawer = Member(QStringLiteral("OpenDrawer"));
  ASSERT_TRUE(drawer);
  // OpenDrawer has a handler already; a second one is wanted.
  prompts_.Queue(QStringLiteral("Yes"));
  EXPECT_EQ(Doc().Commands().Dispatcher().RunTool(core::Tool::InsertHandler, commands::kFromMenu, drawer),
            commands::RunResult::Ran);
  const QString inserted = module->Lines(1, module->CountOfLines());
  ASSERT_TRUE(inserted != before);
  ide::CommandBarControl* undo = Doc().Commands().CodeBar().Find(QStringLiteral("UndoInsert"));
  ASSERT_TRUE(undo);
  ASSERT_TRUE(undo->Enabled());
  EXPECT_TRUE(undo->Execute());
  EXPECT_TRUE(module->Lines(1, module->CountOfLines()) == before);
}

TEST_F(DocNavigation, TheLibrarysInsertGoesIntoTheActivePaneAndCanBeUndone) {
  EXPECT_EQ(Doc().CodeTools().InsertFromLibrary(1, "Private Sub Added()\r\nEnd Sub\r\n", "Added", -100), -2);
  ide::CodeModule* module =
      vbe_.ProjectNamed(QStringLiteral("Till")).ComponentNamed(QStringLiteral("modMain")).GetCodeModule();
  const QString before = module->Lines(1, module->CountOfLines());
  vbe_.CodePaneOf(module)->Show();
  vbe_.CodePaneOf(module)->SetSelection(1, 1, 1, 1);
  EXPECT_EQ(Doc().CodeTools().InsertFromLibrary(1, "Private Sub Added()\r\nEnd Sub\r\n", "Added", -100), 0);
  EXPECT_TRUE(module->Outline().FindProcedure(u"Added", vb::ProcKind::Proc));
  // Nothing to insert says so; Undo Insert takes the snip out again.
  EXPECT_EQ(Doc().CodeTools().InsertFromLibrary(4, {}, {}, 987654), -4);
  connect_->GetSettings().options.Set(core::Option::UseCodeWindowMenus, true);
  Doc().Commands().ApplyCodeWindowMenus();
  ide::CommandBarControl* undo = Doc().Commands().CodeBar().Find(QStringLiteral("UndoInsert"));
  ASSERT_TRUE(undo);
  EXPECT_TRUE(undo->Execute());
  EXPECT_TRUE(module->Lines(1, module->CountOfLines()) == before);
}

TEST_F(DocNavigation, TagMethodFromAPopupTagsThatNodeNotTheSelectedOne) {
  const NodeHandle drawer = Member(QStringLiteral("OpenDrawer"));
  ASSERT_TRUE(drawer);
  const NodeHandle projects = Doc().Tree().Nodes().At(QStringLiteral("R"));
  Doc().Tree().Nodes().SetSelectedItem(projects);
  EXPECT_EQ(Doc().Commands().Dispatcher().RunTool(core::Tool::TagMethod, commands::kFromMenu, drawer),
            commands::RunResult::Ran);
  EXPECT_TRUE(drawer.Bold());
  EXPECT_FALSE(projects.Bold());
}

TEST_F(DocNavigation, AViewPresetShowsTheFirstProjectsChildren) {
  EXPECT_EQ(Doc().Commands().Dispatcher().RunTool(core::Tool::ViewEverything, commands::kFromMenu),
            commands::RunResult::Ran);
  const NodeHandle first = Doc().Tree().Nodes().Find(tree::keys::Project(1));
  ASSERT_TRUE(first);
  EXPECT_TRUE(first.Expanded());
}

TEST_F(DocNavigation, CompileWithLineNumbersTakesBackTheNumbersItAddedOnYes) {
  ide::VbeSettings settings = vbe_.Settings();
  settings.make_command = {QStringLiteral("touch"), QStringLiteral("%2")};
  vbe_.SetSettings(settings);
  ide::Project& till = vbe_.ProjectNamed(QStringLiteral("Till"));
  vbe_.SetActiveProject(&till);
  const std::map<QString, QString> before = ModuleTexts(vbe_);
  // The whole project is numbered after its question; after the compile the numbers go on Yes, and stay on No.
  for (const QString& keep : {QStringLiteral("Yes"), QStringLiteral("No")}) {
    prompts_.Queue({QStringLiteral("Yes"), keep});
    EXPECT_EQ(Doc().RunTool(int(core::Tool::CompileWithLineNumbers)), commands::RunResult::Ran);
    EXPECT_TRUE(QFileInfo::exists(till.BuildFileName()));
    const std::map<QString, QString> after = ModuleTexts(vbe_);
    EXPECT_EQ(after == before, keep == QStringLiteral("Yes")) << keep.toStdString();
  }
}

TEST_F(DocNavigation, RemoveProcedureFromAMembersPopupTakesItOutOfTheCodeAndTheTree) {
  ide::CodeModule* module =
      vbe_.ProjectNamed(QStringLiteral("Till")).ComponentNamed(QStringLiteral("modMain")).GetCodeModule();
  const NodeHandle drawer = Member(QStringLiteral("OpenDrawer"));
  ASSERT_TRUE(drawer);
  ASSERT_TRUE(module->Lines(1, module->CountOfLines()).contains(QStringLiteral("Function OpenDrawer(")));
  const QString parent = drawer.Parent().Key();
  EXPECT_EQ(Doc().Commands().PickPopup(drawer, QStringLiteral("Remove>Procedure")), QString());
  Doc().Tree().FlushPendingRefresh();
  EXPECT_FALSE(module->Lines(1, module->CountOfLines()).contains(QStringLiteral("Function OpenDrawer(")));
  EXPECT_FALSE(Member(QStringLiteral("OpenDrawer")));
  EXPECT_EQ(Doc().Tree().Nodes().SelectedItem().Key(), parent);
}

TEST_F(DocNavigation, AMethodDraggedToTheLibraryArrivesAsItsWholeCode) {
  EXPECT_FALSE(addin::MainTreeDragForLibrary(Doc().Drag()));
  const NodeHandle drawer = Member(QStringLiteral("OpenDrawer"));
  ASSERT_TRUE(drawer);
  Doc().Drag().Start(drawer);
  const std::optional<QString> code = addin::MainTreeDragForLibrary(Doc().Drag());
  Doc().Drag().End();
  ASSERT_TRUE(code);
  ide::CodeModule* module =
      vbe_.ProjectNamed(QStringLiteral("Till")).ComponentNamed(QStringLiteral("modMain")).GetCodeModule();
  const vb::Procedure* procedure = module->Outline().FindProcedure(u"OpenDrawer", vb::ProcKind::Proc);
  ASSERT_TRUE(procedure);
  EXPECT_EQ(*code, module->Lines(procedure->header.first, procedure->end_line - procedure->header.first + 1));
  EXPECT_TRUE(code->startsWith(u"Public Function OpenDrawer() As DrawerState"));
  EXPECT_TRUE(code->endsWith(u"End Function"));
  // Another node of the tree is something that the library does not take.
  const NodeHandle till = tree::FindProjectNode(Doc().Tree().Nodes(), QStringLiteral("Till"));
  Doc().Drag().Start(till);
  EXPECT_EQ(addin::MainTreeDragForLibrary(Doc().Drag()), QString());
  Doc().Drag().End();
}

namespace {

TEST_F(DocNavigation, ClosingAProjectsNodeClosesItsOwnCodeAndDesignerWindowsWithOption56) {
  ide::Project& till = vbe_.ProjectNamed(QStringLiteral("Till"));
  ide::Project& core = vbe_.ProjectNamed(QStringLiteral("ShopCore"));
  ide::CodePane* main = vbe_.CodePaneOf(till.ComponentNamed(QStringLiteral("modMain")).GetCodeModule());
  ide::Window* sale = till.ComponentNamed(QStringLiteral("frmSale")).DesignerWindow();
  ide::CodePane* happy = vbe_.CodePaneOf(core.ComponentNamed(QStringLiteral("CHappyHour")).GetCodeModule());
  ASSERT_TRUE(main && sale && happy);
  main->Show();
  sale->SetVisible(true);
  happy->Show();
  const QPointer<ide::Window> main_window = main->GetWindow();
  const QPointer<ide::Window> sale_window = sale;
  const QPointer<ide::Window> happy_window = happy->GetWindow();
  const NodeHandle project = Doc().Tree().Builder().ProjectNode(&till);
  connect_->GetSettings().options.Set(core::Option::CloseWindowsOnProjectNodeCollapse, false);
  project.SetExpanded(true);
  project.SetExpanded(false);
  EXPECT_TRUE(main_window && main_window->Visible()) << "without option 56 nothing closes";
  connect_->GetSettings().options.Set(core::Option::CloseWindowsOnProjectNodeCollapse, true);
  project.SetExpanded(true);
  project.SetExpanded(false);
  EXPECT_TRUE(!main_window || !main_window->Visible());
  EXPECT_TRUE(!sale_window || !sale_window->Visible());
  EXPECT_TRUE(happy_window && happy_window->Visible()) << "another project's window stays";
  EXPECT_GT(project.Children(), 1) << "the project's branch keeps its children";
}

}  // namespace

namespace {

TEST_F(DocNavigation, ARightClickOnBlankSpaceShowsTheTreesPopupOrTheMainPopupForTheSelection) {
  controls::TreeView& view = Doc().Tree().View();
  Doc().resize(400, 2000);
  Doc().show();
  QCoreApplication::processEvents();
  const QPoint blank(5, view.viewport()->height() - 3);
  ASSERT_FALSE(view.HitTest(blank));
  commands::PopupMenus& menus = Doc().Commands().Menus();
  const auto right_click = [&] {
    QTest::mouseClick(view.viewport(), Qt::RightButton, {}, blank);
    QCoreApplication::processEvents();
  };
  Doc().Tree().Nodes().SetSelectedItem({});
  right_click();
  QMenu* tree_popup = menus.Widget(commands::Menu::TreeView);
  ASSERT_TRUE(tree_popup);
  EXPECT_TRUE(tree_popup->isVisible());
  EXPECT_EQ(menus.VisibleCaptions(commands::Menu::TreeView).value(0), "&Dockable");
  EXPECT_EQ(menus.Action(commands::Menu::TreeView, commands::tree_view_item::kDockable)->isChecked(),
            connect_->GetDockState(core::ToolWindow::Main));
  tree_popup->close();

  Doc().Tree().Nodes().SetSelectedItem(Member(QStringLiteral("OpenDrawer")));
  right_click();
  QMenu* main = menus.Widget(commands::Menu::Main);
  ASSERT_TRUE(main);
  EXPECT_TRUE(main->isVisible());
  const QStringList shown = menus.VisibleCaptions(commands::Menu::Main);
  for (const char* hidden : {"View &Code", "View &Object", "&Save", "Sa&ve As...", "Re&move", "&Print Code...",
                             "Cop&y Code...", "Re&fresh Component", "Refresh Pro&ject", "SourceSafe"}) {
    EXPECT_FALSE(shown.contains(QString::fromLatin1(hidden))) << hidden;
  }
  EXPECT_TRUE(shown.contains("Doc&kable")) << shown.join(u'|').toStdString();
  EXPECT_EQ(Doc().Tree().Nodes().SelectedItem(), Member(QStringLiteral("OpenDrawer"))) << "the selection stays";
  main->close();
}

}  // namespace

namespace {

TEST_F(DocNavigation, StartWaitsAfterAPressUntilTheMouseIsOverTheTreeAndNeedsAnActiveProject) {
  Doc().resize(600, 600);
  Doc().show();
  QCoreApplication::processEvents();
  controls::SoftButton* start = Doc().Band().FindToolButton(int(core::Tool::Start));
  ASSERT_TRUE(start) << "the default layout has Start";
  QWidget* tree = Doc().Tree().View().viewport();
  const auto move_over_tree = [tree] {
    QTest::mouseMove(tree, QPoint(20, 20));
    QTest::mouseMove(tree, QPoint(21, 21));
    QCoreApplication::processEvents();
  };
  move_over_tree();
  EXPECT_TRUE(start->isEnabled());
  start->Click(start->Index());
  QCoreApplication::processEvents();
  EXPECT_FALSE(start->isEnabled()) << "pressed: it waits";
  move_over_tree();
  EXPECT_TRUE(start->isEnabled());
  vbe_.SetActiveProject(nullptr);
  move_over_tree();
  EXPECT_FALSE(start->isEnabled()) << "nothing to start";
}

}  // namespace

namespace {}  // namespace

namespace {

TEST_F(DocNavigation, AModalDialogLeavesTheAutoHiddenBandHiddenAsAMoveOverTheTreeDoes) {
  core::Settings& settings = connect_->GetSettings();
  settings.options.Set(core::Option::DisplayToolbar, true);
  settings.options.Set(core::Option::AutoHideToolbar, false);
  Doc().resize(600, 600);
  Doc().show();
  QCoreApplication::processEvents();
  toolbar::ToolBand& band = Doc().Band();
  band.ToggleAutoHide();
  ASSERT_TRUE(settings.options[core::Option::AutoHideToolbar]);
  // Revealed by the mouse at the tree's edge beside the band.
  band.SetToolbarPosition(toolbar::Edge::Top);
  QTest::mouseMove(Doc().Tree().View().viewport(), QPoint(100, 0));
  QCoreApplication::processEvents();
  ASSERT_FALSE(band.Collapsed());
  QTest::qWait(60);
  EXPECT_FALSE(band.Collapsed()) << "still revealed after a wait";
  bool collapsed_while_open = false;
  QDialog dialog(&Doc());
  QTimer::singleShot(50, &dialog, [&] {
    collapsed_while_open = band.Collapsed();
    dialog.reject();
  });
  dialog.exec();
  EXPECT_TRUE(collapsed_while_open);
}

}  // namespace

namespace {

TEST_F(DocNavigation, ASoftButtonDroppedOnTheTreeLeavesTheLayoutOnlyWhileCustomising) {
  Doc().resize(600, 600);
  Doc().show();
  QCoreApplication::processEvents();
  toolbar::ToolBand& band = Doc().Band();
  band.ChooseLayout(-1);
  const toolbar::Layout before = band.CurrentLayout();
  ASSERT_GE(before.size(), 2u);
  QWidget* tree = Doc().Tree().View().viewport();
  const auto drop_first = [&] {
    controls::SoftButton* first = band.Buttons().front();
    controls::SoftButtonMime mime(first);
    const QPoint point(40, 40);
    QDragEnterEvent enter(point, Qt::MoveAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(tree, &enter);
    QDropEvent drop(QPointF(point), Qt::MoveAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(tree, &drop);
    QCoreApplication::processEvents();
  };
  drop_first();
  EXPECT_EQ(band.CurrentLayout(), before) << "not customising: nothing leaves";
  band.ShowCustomizer();
  ASSERT_TRUE(band.Customizing());
  const int first_tool = band.Buttons().front()->ItemData();
  drop_first();
  toolbar::Layout expected = before;
  expected.erase(std::find(expected.begin(), expected.end(), first_tool));
  EXPECT_EQ(band.CurrentLayout(), expected);
  EXPECT_EQ(Doc().History().Count(), 0) << "the tree took no node from it";
  if (toolbar::Customizer* customizer = band.OpenCustomizer()) customizer->close();
}

TEST_F(DocNavigation, IntelliSyncWaitsWhileTheWindowIsHidden) {
  connect_->GetSettings().options.Set(core::Option::UseIntelliSync, true);
  tree::TreeTimers& timers = Doc().Tree().Timers();
  Doc().show();
  timers.StartTimers();
  ASSERT_TRUE(timers.SyncActive());
  Doc().hide();
  EXPECT_FALSE(timers.SyncActive());
  timers.StartTimers();  // as the options' Apply does
  EXPECT_FALSE(timers.SyncActive()) << "not while the window is hidden";
  Doc().show();
  EXPECT_TRUE(timers.SyncActive());
}

}  // namespace
