#include "navigation/node_click.h"

#include <gtest/gtest.h>

#include <QFileInfo>
#include <QTest>
#include <set>
#include <tuple>

#include "branches/control_name.h"
#include "click_fixture.h"
#include "platform/ide/code_module.h"
#include "platform/ide/component.h"
#include "platform/ide/designer.h"
#include "platform/ide/project.h"

namespace {

using branches::BranchKind;
using controls::NodeHandle;
using core::Option;
using navigation_test::ClickTree;

using NodeClickTest = ClickTree;

/// Every node of a kind below a node, at any depth that is built.
std::vector<NodeHandle> NodesOfKind(const NodeHandle& top, int kind) {
  std::vector<NodeHandle> found;
  std::function<void(const NodeHandle&)> walk = [&](const NodeHandle& node) {
    for (NodeHandle child = node.Child(); child; child = child.Next()) {
      if (child.Kind() == kind) found.push_back(child);
      walk(child);
    }
  };
  walk(top);
  return found;
}

TEST_F(NodeClickTest, EveryMemberPutsTheCursorBelowItsOwnLine) {
  for (const auto& [project, component] :
       {std::pair{"Till", "modMain"}, {"ShopCore", "CHappyHour"}, {"ShopCore", "CBasket"}, {"Till", "frmSale"}}) {
    const NodeHandle node = tree_->Builder().ComponentNode(&ComponentNamed(project, component));
    ASSERT_TRUE(node) << component;
    node.SetExpanded(true);
    const ide::CodeModule& module = ModuleOf(project, component);
    std::vector<NodeHandle> members = NodesOfKind(node, Kind(BranchKind::Member));
    const std::vector<NodeHandle> declares = NodesOfKind(node, Kind(BranchKind::Declare));
    members.insert(members.end(), declares.begin(), declares.end());
    ASSERT_GT(members.size(), 2u) << component;
    for (const NodeHandle& member : members) {
      const tree::NodeTarget target = tree::TargetOf(member);
      const int line = tree::CodeLocator::GetProcLine(module, target.member, target.accessor);
      ASSERT_GT(line, 0) << member.Text().toStdString();
      const int recorded = history_.Count();
      click_->Click(member);
      EXPECT_EQ(CursorLine(project, component),
                tree::CodeLocator::CursorLine(module, target.member, target.accessor, line))
          << member.Text().toStdString();
      EXPECT_EQ(vbe_.ActiveCodePane(), &PaneOf(project, component));
      EXPECT_EQ(history_.Count(), std::min(recorded + 1, navigation::NodeHistory::kCapacity));
      EXPECT_EQ(click_->SelectedNode(), member);
    }
  }
}

TEST_F(NodeClickTest, EachAccessorOpensItsOwnProcedureWithoutMethodParameters) {
  settings_.options.Set(Option::MethodParameters, false);
  tree_->FillTree();
  const NodeHandle node = tree_->Builder().ComponentNode(&ComponentNamed("ShopCore", "CHappyHour"));
  ASSERT_TRUE(node);
  node.SetExpanded(true);
  const ide::CodeModule& module = ModuleOf("ShopCore", "CHappyHour");
  std::set<int> lines;
  for (const NodeHandle& member : NodesOfKind(node, Kind(BranchKind::Member))) {
    const tree::NodeTarget target = tree::TargetOf(member);
    if (target.member != "Percent") continue;
    click_->Click(member);
    const int line = tree::CodeLocator::GetProcLine(module, "Percent", target.accessor);
    EXPECT_EQ(CursorLine("ShopCore", "CHappyHour"),
              tree::CodeLocator::CursorLine(module, "Percent", target.accessor, line));
    lines.insert(CursorLine("ShopCore", "CHappyHour"));
  }
  EXPECT_EQ(lines.size(), 2u) << "the Get and the Let";
}

TEST_F(NodeClickTest, AMemberWhoseCodeIsGoneLeavesTheTreeButNotTheHistory) {
  const NodeHandle drawer = Path({"Projects", "Till", "Modules", "modMain", "Methods", "User Defined", "OpenDrawer"});
  ASSERT_TRUE(drawer);
  const NodeHandle folder = drawer.Parent();
  click_->Connect(tree_->View());
  tree_->show();
  drawer.EnsureVisible();
  QCoreApplication::processEvents();
  const QRect rect = tree_->View().visualRect(tree_->Nodes().IndexOf(drawer));
  ASSERT_TRUE(rect.isValid());
  // The code goes before the tree hears of it; a real click in the window then takes the node out inside the click.
  ide::CodeModule& module = ModuleOf("Till", "modMain");
  const int start = module.ProcStartLine("OpenDrawer", vb::ProcKind::Proc);
  module.DeleteLines(start, module.ProcCountLines("OpenDrawer", vb::ProcKind::Proc));
  const NodeHandle before = click_->SelectedNode();
  QTest::mouseClick(tree_->View().viewport(), Qt::LeftButton, {}, rect.center());
  EXPECT_FALSE(drawer);
  EXPECT_EQ(tree_->Nodes().SelectedItem(), folder);
  EXPECT_EQ(history_.Count(), 0);
  EXPECT_EQ(click_->SelectedNode(), before);
  QCoreApplication::processEvents();
}

TEST_F(NodeClickTest, BlocksAndTheirLinesGoToTheirDeclarationAfterCodeAboveItChanged) {
  ide::CodeModule& module = ModuleOf("Till", "modMain");
  module.InsertLines(2, QStringLiteral("' one\r\n' two\r\n' three"));
  tree_->FlushPendingRefresh();
  const QStringList enums{"Projects", "Till", "Modules", "modMain", "Enums", "DrawerState"};
  const NodeHandle block = Path(enums);
  ASSERT_TRUE(block);
  block.SetExpanded(true);
  const NodeHandle jammed = Path(enums + QStringList{"drawerJammed"});
  ASSERT_TRUE(jammed);
  click_->Click(jammed);
  const int cursor = CursorLine("Till", "modMain");
  ASSERT_GT(cursor, 2);
  EXPECT_EQ(module.Line(cursor - 2).trimmed(), jammed.Text());
  click_->Click(block);
  EXPECT_TRUE(module.Line(CursorLine("Till", "modMain") - 2).contains(QLatin1String("Enum DrawerState")));
  // The block goes from the code; before the tree hears of it, a click takes its node out and selects its folder.
  for (const vb::Declaration& declaration : module.Outline().Declarations()) {
    if (declaration.kind == vb::DeclarationKind::Enum) {
      module.DeleteLines(declaration.line, declaration.end_line - declaration.line + 1);
      break;
    }
  }
  ASSERT_TRUE(block);
  const NodeHandle folder = block.Parent();
  const int recorded = history_.Count();
  click_->Click(block);
  EXPECT_FALSE(block);
  EXPECT_EQ(tree_->Nodes().SelectedItem(), folder);
  EXPECT_EQ(history_.Count(), recorded);
  tree_->FlushPendingRefresh();
}

TEST_F(NodeClickTest, MemberFoldersShowTheTopOrTheFirstLineAfterTheDeclarations) {
  const ide::CodeModule& module = ModuleOf("Till", "modMain");
  click_->Click(Path({"Projects", "Till", "Modules", "modMain", "Constants"}));
  EXPECT_EQ(CursorLine("Till", "modMain"), 3);
  click_->Click(Path({"Projects", "Till", "Modules", "modMain", "Methods"}));
  EXPECT_EQ(CursorLine("Till", "modMain"), module.CountOfDeclarationLines() + 3);
}

struct StubCase {
  QStringList path;
  const char* component;
  const char* header;
};

TEST_F(NodeClickTest, AnEventWithoutCodeWritesAHandlerThatCompilesOnceAndShowsIt) {
  const StubCase cases[] = {
      {{"Projects", "Till", "Forms", "frmSale", "Controls", "cmdDigit", "cmdDigit(3)", "Procedures", "DragDrop"},
       "frmSale",
       "Private Sub cmdDigit_DragDrop(Index As Integer, Source As Control, X As Single, Y As Single)"},
      {{"Projects", "Till", "Forms", "frmSale", "Controls", "cmdDigit", "cmdDigit(0)", "Procedures", "GotFocus"},
       "frmSale",
       "Private Sub cmdDigit_GotFocus(Index As Integer)"},
      {{"Projects", "Till", "Forms", "frmSale", "Component Procedures", "Resize"},
       "frmSale",
       "Private Sub Form_Resize()"},
      {{"Projects", "ShopCore", "Class Modules", "CHappyHour", "Component Procedures", "Class_Terminate"},
       "CHappyHour",
       "Private Sub Class_Terminate"},  // a class's own events are written without parentheses
      // A user control of another project of the group raises the events its module declares.
      {{"Projects", "Till", "Forms", "frmSale", "Controls", "ctlTotal", "Procedures", "Overflow"},
       "frmSale",
       "Private Sub ctlTotal_Overflow(ByVal Value As Currency)"},
  };
  for (const StubCase& c : cases) {
    const NodeHandle event = Path(c.path);
    ASSERT_TRUE(event) << c.header;
    const QString project = c.path[1];
    ide::CodeModule& module = ModuleOf(project, QString::fromUtf8(c.component));
    const QString procedure = tree::TargetOf(event).member;
    ASSERT_FALSE(module.Outline().FindMember(procedure)) << c.header;
    const int lines = module.CountOfLines();
    click_->Click(event);
    click_->Click(event);
    EXPECT_EQ(module.AllLines().count(QString::fromUtf8(c.header)), 1) << c.header;
    const int header = tree::CodeLocator::ProcLine(module, procedure, vb::ProcKind::Proc);
    ASSERT_GT(header, 0) << c.header;
    EXPECT_EQ(module.Line(header), QString::fromUtf8(c.header));
    EXPECT_EQ(module.CountOfLines(), lines + 4) << "an empty line, the header, an empty line, the End";
    EXPECT_EQ(module.Line(header + 2), QStringLiteral("End Sub"));
    EXPECT_EQ(CursorLine(project, QString::fromUtf8(c.component)), header + 1) << "in the body, not on its End";
    EXPECT_EQ(event.Image(), int(branches::Image::WithEvent));
    // The member branch shows the new procedure, standing for it.
    const NodeHandle component =
        tree_->Builder().ComponentNode(&ComponentNamed(project, QString::fromUtf8(c.component)));
    int shown = 0;
    // Its text: the name, " - Private Sub " and the event's parameters line.
    const QString text = procedure + " - Private Sub " + event.Child().Next().Text();
    EXPECT_TRUE(event.Child().Next().Text().startsWith("Parameters - ")) << c.header;
    for (const NodeHandle& member : NodesOfKind(component, Kind(BranchKind::Member))) {
      if (tree::TargetOf(member).member != procedure) continue;
      ++shown;
      EXPECT_EQ(member.Text(), text);
      EXPECT_EQ(member.Tag(), QString(project + "%" + QString::fromUtf8(c.component) + "@" + procedure));
    }
    EXPECT_EQ(shown, 1) << c.header;
  }
  EXPECT_EQ(history_.Count(), 2 * int(std::size(cases)));
}

TEST_F(NodeClickTest, TheObjectsOfACodePaneListAndWriteTheirEvents) {
  // frmSale holds a session of its own project's class; the session a basket of another project of the group. The
  // form's own object and a whole control array are listed beside them.
  const std::tuple<const char*, const char*, const char*, const char*> cases[] = {
      {"frmSale", "mSession", "TotalChanged", "Private Sub mSession_TotalChanged(ByVal Total As Currency)"},
      {"CTillSession", "mBasket", "ItemAdded", "Private Sub mBasket_ItemAdded(ByVal Item As CItem)"},
      {"frmSale", "Form", "Resize", "Private Sub Form_Resize()"},
      {"frmSale", "cmdDigit()", "GotFocus", "Private Sub cmdDigit_GotFocus(Index As Integer)"},
  };
  for (const auto& [component, object, event_name, header] : cases) {
    ide::CodePane& pane = PaneOf("Till", component);
    pane.Show();
    tree_->FillTree();  // the code panes root lists the pane that is open now
    const QString caption = pane.GetWindow()->Caption();
    const NodeHandle event = Path({"CodePanes", caption, "Object Procedures", object, event_name});
    ASSERT_TRUE(event) << header;
    ide::CodeModule& module = ModuleOf("Till", component);
    click_->Click(event);
    EXPECT_EQ(module.AllLines().count(QString::fromUtf8(header)), 1) << header;
  }
}

TEST_F(NodeClickTest, AReadOnlyModuleIsToldAndStaysAsItWas) {
  const NodeHandle event =
      Path({"Projects", "Till", "Forms", "frmSale", "Controls", "cmdDigit", "cmdDigit(3)", "Procedures", "DragDrop"});
  ASSERT_TRUE(event);
  ide::CodeModule& module = ModuleOf("Till", "frmSale");
  module.SetReadOnly(true);
  const QStringList before = module.AllLines();
  const int image = event.Image();
  prompts_.Queue(QStringLiteral("OK"));
  click_->Click(event);
  ASSERT_EQ(prompts_.Record().size(), 1u);
  EXPECT_EQ(prompts_.Record()[0].text, "This code module is write protected");
  EXPECT_EQ(prompts_.Record()[0].title, "Can't Edit Module");
  EXPECT_EQ(module.AllLines(), before);
  EXPECT_EQ(event.Image(), image);
  EXPECT_EQ(history_.Count(), 0);
}

TEST_F(NodeClickTest, ArrowKeysGoToCodeButWriteNothing) {
  const NodeHandle event =
      Path({"Projects", "Till", "Forms", "frmSale", "Controls", "cmdDigit", "cmdDigit(3)", "Procedures", "DragDrop"});
  ASSERT_TRUE(event);
  ide::CodeModule& module = ModuleOf("Till", "frmSale");
  const QStringList before = module.AllLines();
  click_->Click(event, controls::ClickSource::Keyboard);
  EXPECT_EQ(module.AllLines(), before);
  // The detail lines of an event write nothing either, by any means.
  click_->Click(event.Child());
  EXPECT_EQ(module.AllLines(), before);
}

TEST_F(NodeClickTest, InTheWindowTheArrowKeysPassOverAnEventAndEnterWritesItsHandler) {
  click_->Connect(tree_->View());
  tree_->show();
  const NodeHandle drag_drop =
      Path({"Projects", "Till", "Forms", "frmSale", "Controls", "cmdDigit", "cmdDigit(3)", "Procedures", "DragDrop"});
  ASSERT_TRUE(drag_drop);
  const NodeHandle before = drag_drop.Previous();
  ASSERT_TRUE(before);
  before.EnsureVisible();
  tree_->Nodes().SetSelectedItem(before);
  ide::CodeModule& module = ModuleOf("Till", "frmSale");
  const QStringList lines = module.AllLines();
  tree_->View().setFocus();
  QTest::keyClick(&tree_->View(), Qt::Key_Down);
  ASSERT_EQ(tree_->Nodes().SelectedItem(), drag_drop);
  EXPECT_EQ(module.AllLines(), lines) << "moving over the event writes nothing";
  QTest::keyClick(&tree_->View(), Qt::Key_Return);
  EXPECT_TRUE(module.Outline().FindMember(QStringLiteral("cmdDigit_DragDrop")));
  EXPECT_EQ(module.CountOfLines(), lines.size() + 4);
}

TEST_F(NodeClickTest, RemovingAProjectWhoseNodesAreSelectedAndRememberedDoesNoHarm) {
  const NodeHandle a = Path({"Projects", "ShopCore", "Class Modules", "CHappyHour", "Methods"});
  const NodeHandle b = Path({"Projects", "ShopCore", "Class Modules", "CBasket"});
  const NodeHandle c = Path({"Projects", "Till", "Modules", "modMain", "Constants"});
  ASSERT_TRUE(a && b && c);
  for (const NodeHandle& node : {a, b, c, a}) click_->Click(node);
  tree_->Nodes().SetSelectedItem(a);
  vbe_.RemoveProject(&ProjectNamed("ShopCore"));
  tree_->FlushPendingRefresh();
  EXPECT_FALSE(a);
  EXPECT_FALSE(click_->SelectedNode());
  for (int i = 0; i < 4; ++i) click_->GoHistory(navigation::NodeHistory::Direction::Back);
  for (int i = 0; i < 4; ++i) click_->GoHistory(navigation::NodeHistory::Direction::Forward);
  EXPECT_EQ(history_.Count(), 4);
}

TEST_F(NodeClickTest, TopLevelMenusWriteTheirClickAndSeparatorsEndAtOnce) {
  const NodeHandle file = Path({"Projects", "Till", "Forms", "frmMain", "Menus", "&File"});
  ASSERT_TRUE(file);
  ide::CodeModule& module = ModuleOf("Till", "frmMain");
  const bool had = module.Outline().FindMember(QStringLiteral("mnuFile_Click")) != nullptr;
  click_->Click(file);
  const int header = tree::CodeLocator::ProcLine(module, QStringLiteral("mnuFile_Click"), vb::ProcKind::Proc);
  ASSERT_GT(header, 0);
  EXPECT_FALSE(had);
  EXPECT_EQ(module.Line(header), "Private Sub mnuFile_Click()");
  const NodeHandle separator = Path({"Projects", "Till", "Forms", "frmMain", "Menus", "&File", "  --seperator"});
  ASSERT_TRUE(separator);
  const int recorded = history_.Count();
  const QStringList before = module.AllLines();
  click_->Click(separator);
  EXPECT_EQ(history_.Count(), recorded);
  EXPECT_EQ(module.AllLines(), before);
}

TEST_F(NodeClickTest, ControlNodesSelectTheirControlAndAWholeArrayItsLowestElement) {
  ide::Designer& designer = *ComponentNamed("Till", "frmSale").GetDesigner();
  const NodeHandle third = Path({"Projects", "Till", "Forms", "frmSale", "Controls", "cmdDigit", "cmdDigit(3)"});
  const NodeHandle fifth = Path({"Projects", "Till", "Forms", "frmSale", "Controls", "cmdDigit", "cmdDigit(5)"});
  ASSERT_TRUE(third && fifth);
  click_->Click(third);
  click_->Click(fifth);
  ASSERT_EQ(designer.SelectedControls().size(), 1u);
  EXPECT_EQ(designer.SelectedControls()[0]->Index(), 5);
  settings_.options.Set(Option::MultiSelectControls, true);
  click_->Click(third);
  EXPECT_EQ(designer.SelectedControls().size(), 2u);
  click_->Click(third);
  ASSERT_EQ(designer.SelectedControls().size(), 1u);
  EXPECT_EQ(designer.SelectedControls()[0]->Index(), 5);

  // An array that has lost its element 0 is still found by its lowest.
  designer.RemoveControl(designer.FindControl(QStringLiteral("cmdDigit"), 0));
  ide::Control* lowest = branches::FindControl(designer, branches::ParseControlName(QStringLiteral("cmdDigit()")));
  ASSERT_TRUE(lowest);
  EXPECT_EQ(lowest->Index(), 1);
}

TEST_F(NodeClickTest, WithJumpToControlAnEventWithoutCodeSelectsItsControlAndWritesNothing) {
  settings_.options.Set(Option::JumpToControlInsteadOfCodeWindow, true);
  const NodeHandle event =
      Path({"Projects", "Till", "Forms", "frmSale", "Controls", "cmdDigit", "cmdDigit(3)", "Procedures", "DragDrop"});
  ASSERT_TRUE(event);
  ide::Component& sale = ComponentNamed("Till", "frmSale");
  const QStringList lines = sale.GetCodeModule()->AllLines();
  click_->Click(event);
  EXPECT_EQ(sale.GetCodeModule()->AllLines(), lines);
  ASSERT_EQ(sale.GetDesigner()->SelectedControls().size(), 1u);
  EXPECT_EQ(sale.GetDesigner()->SelectedControls()[0]->Index(), 3);
}

TEST_F(NodeClickTest, WithoutSingleClickShowingAMemberStaysBehindAndOnlyShowCodeAtLineHidesTheProperties) {
  settings_.options.Set(Option::ShowComponentOnSingleClick, false);
  settings_.options.Set(Option::ShowComponentOnDoubleClick, true);
  settings_.options.Set(Option::AutoManagePropertiesWindow, true);
  ide::Window* properties = vbe_.IdeWindow(ide::WindowType::PropertyWindow);
  ASSERT_TRUE(properties);
  properties->SetVisible(true);
  ide::CodePane& basket = PaneOf("ShopCore", "CBasket");
  basket.Show();
  const QStringList module{"Projects", "Till", "Modules", "modMain"};
  // A member and an enum block are found as members are: the cursor moves behind the pane in front, and the
  // Properties window stays.
  for (const QStringList& path :
       {module + QStringList{"Methods", "User Defined", "OpenDrawer"}, module + QStringList{"Enums", "DrawerState"}}) {
    SCOPED_TRACE(path.join(u'>').toStdString());
    PaneOf("Till", "modMain").SetSelection(1, 1, 1, 1);
    const NodeHandle node = Path(path);
    ASSERT_TRUE(node);
    click_->Click(node);
    EXPECT_GT(CursorLine("Till", "modMain"), 1);
    EXPECT_EQ(vbe_.ActiveCodePane(), &basket);
    EXPECT_TRUE(properties->Visible());
  }
  // A member-kind folder ends in ShowCodeAtLine, which hides it; the pane still stays behind.
  click_->Click(Path(module + QStringList{"Methods"}));
  EXPECT_FALSE(properties->Visible());
  EXPECT_EQ(vbe_.ActiveCodePane(), &basket);
  // A double click brings the member's pane forward.
  click_->DoubleClick(Path(module + QStringList{"Methods", "User Defined", "OpenDrawer"}));
  EXPECT_EQ(vbe_.ActiveCodePane(), &PaneOf("Till", "modMain"));
}

TEST_F(NodeClickTest, WithOnlyTheDoubleClickOptionAComponentWaitsForTheDoubleClick) {
  settings_.options.Set(Option::ShowComponentOnSingleClick, false);
  settings_.options.Set(Option::ShowComponentOnDoubleClick, true);
  const NodeHandle sale = Path({"Projects", "Till", "Forms", "frmSale"});
  ASSERT_TRUE(sale);
  ide::Window* designer = ComponentNamed("Till", "frmSale").DesignerWindow();
  designer->SetVisible(false);
  click_->Click(sale);
  EXPECT_FALSE(designer->Visible());
  click_->DoubleClick(sale);
  EXPECT_TRUE(designer->Visible());
  EXPECT_EQ(vbe_.ActiveWindow(), designer);
  // A double click that ended at once leaves no mark for the next single click.
  click_->DoubleClick(Path({"Projects", "Till", "Forms", "frmSale", "Controls", "cmdDigit"}));
  designer->SetVisible(false);
  click_->Click(sale);
  EXPECT_FALSE(designer->Visible());
}

TEST_F(NodeClickTest, AWindowNodeTogglesOnceAGestureAndTheAddinsOwnWindowStays) {
  settings_.options.Set(Option::ShowComponentOnDoubleClick, true);
  const NodeHandle root = Path({"IDE Windows"});
  ASSERT_TRUE(root);
  NodeHandle immediate;
  for (NodeHandle child = root.Child(); child; child = child.Next()) {
    const tree::NodeTarget target = tree::TargetOf(child);
    if (target.window && target.window->Type() == ide::WindowType::Immediate) immediate = child;
  }
  ASSERT_TRUE(immediate);
  ide::Window* window = tree::TargetOf(immediate).window;
  const bool visible = window->Visible();
  const QString rest = immediate.Text().mid(4);
  // The press clicks once and the double click follows: one toggle.
  click_->Click(immediate);
  click_->DoubleClick(immediate);
  EXPECT_EQ(window->Visible(), !visible);
  EXPECT_EQ(immediate.Text(), (visible ? "(-) " : "(+) ") + rest);
  click_->Click(immediate);
  EXPECT_EQ(window->Visible(), visible);
  EXPECT_EQ(immediate.Text().mid(4), rest);
}

TEST_F(NodeClickTest, TheProjectFileOpensInTheEditorFromAnArgumentList) {
  settings_.editor_path = QStringLiteral("my-editor --new-window");
  const NodeHandle file = Path({"Projects", "Till", "Files", "Till.vbp"});
  ASSERT_TRUE(file);
  click_->Click(file);
  ASSERT_EQ(started_.size(), 1);
  EXPECT_EQ(started_[0].mid(0, 2), (QStringList{"my-editor", "--new-window"}));
  EXPECT_TRUE(QFileInfo(started_[0].value(2)).isAbsolute());
  EXPECT_TRUE(started_[0].value(2).endsWith("Till.vbp"));
  EXPECT_EQ(history_.Count(), 1);

  start_succeeds_ = false;
  prompts_.Queue(QStringLiteral("OK"));
  click_->Click(file);
  ASSERT_EQ(prompts_.Record().size(), 1u);
  EXPECT_TRUE(prompts_.Record()[0].text.startsWith("Cannot execute my-editor --new-window "));
  EXPECT_EQ(history_.Count(), 1);
  // Moving onto the node with the keyboard starts nothing.
  click_->Click(file, controls::ClickSource::Keyboard);
  EXPECT_EQ(started_.size(), 2);
}

TEST_F(NodeClickTest, ARelatedDocumentOpensWithItsProgramAndAShellRefusalIsToldByItsNumber) {
  const NodeHandle readme = Path({"Projects", "Till", "Related Documents", "ReadMe"});
  ASSERT_TRUE(readme);
  click_->Click(readme);
  ASSERT_EQ(opened_.size(), 1);
  EXPECT_TRUE(opened_[0].endsWith("ReadMe.txt"));
  EXPECT_TRUE(prompts_.Record().empty());
  const struct {
    int code;
    const char* text;
  } refusals[] = {
      {2, "File not found"}, {3, "Path not found"}, {5, "Access denied"}, {31, "No association for file extension"},
      {32, "DLL not found"}, {0, "Unknown error"},
  };
  for (const auto& [code, text] : refusals) {
    open_result_ = code;
    prompts_.Queue(QStringLiteral("OK"));
    const std::size_t asked = prompts_.Record().size();
    click_->Click(readme);
    ASSERT_EQ(prompts_.Record().size(), asked + 1) << code;
    EXPECT_EQ(prompts_.Record().back().text, QString::fromLatin1(text));
    EXPECT_EQ(prompts_.Record().back().title, "Launch Related Document");
  }
  // Moving onto it with the keyboard opens nothing.
  const qsizetype opened = opened_.size();
  click_->Click(readme, controls::ClickSource::Keyboard);
  EXPECT_EQ(opened_.size(), opened);
}

TEST_F(NodeClickTest, ALayerAboveHandlesTheNodesOfItsOwnKinds) {
  const NodeHandle node = tree_->Nodes().AddTop(QStringLiteral("OWN"), QStringLiteral("Own"));
  node.SetKind(4321);
  int clicked = 0;
  click_->SetKindHandler(4321, [&clicked](const NodeHandle&) {
    ++clicked;
    return navigation::ClickEnd::AtOnce;
  });
  click_->Click(node);
  EXPECT_EQ(clicked, 1);
  EXPECT_EQ(history_.Count(), 0) << "ended at once";
}

TEST_F(NodeClickTest, AClickInAnotherProjectMakesItTheActiveOne) {
  vbe_.SetActiveProject(&ProjectNamed("Till"));
  click_->Click(Path({"Projects", "ShopCore"}));
  EXPECT_EQ(vbe_.ActiveProject(), &ProjectNamed("ShopCore"));
}

TEST_F(NodeClickTest, BackAndForwardReachTheNodesClickedAfterOtherBranchesWereBuiltOrFreedAndForgetRemovedOnes) {
  const NodeHandle a = Path({"Projects", "Till", "Modules", "modMain", "Methods", "User Defined", "OpenDrawer"});
  const NodeHandle b = Path({"Projects", "ShopCore", "Class Modules", "CHappyHour", "Methods"});
  const NodeHandle c = Path({"Projects", "Till", "Modules", "modMain", "Constants"});
  ASSERT_TRUE(a && b && c);
  for (const NodeHandle& node : {a, b, c}) click_->Click(node);
  // Other branches come and go meanwhile.
  Path({"Projects", "Till", "Forms", "frmSale", "Controls"}).SetExpanded(true);
  Path({"Projects", "Till", "Forms", "frmSale"}).SetExpanded(false);
  click_->GoHistory(navigation::NodeHistory::Direction::Back);
  EXPECT_EQ(tree_->Nodes().SelectedItem(), b);
  click_->GoHistory(navigation::NodeHistory::Direction::Back);
  EXPECT_EQ(tree_->Nodes().SelectedItem(), a);
  EXPECT_EQ(CursorLine("Till", "modMain"),
            tree::CodeLocator::ProcLine(ModuleOf("Till", "modMain"), "OpenDrawer", vb::ProcKind::Proc) + 2);
  EXPECT_EQ(history_.Count(), 3) << "replays are not recorded";

  // The component of a remembered, selected node leaves its project.
  tree_->Nodes().SetSelectedItem(b);
  ProjectNamed("ShopCore").RemoveComponent(&ComponentNamed("ShopCore", "CHappyHour"));
  tree_->FlushPendingRefresh();
  EXPECT_FALSE(b);
  click_->GoHistory(navigation::NodeHistory::Direction::Forward);
  EXPECT_EQ(history_.Position(), 2);
  click_->GoHistory(navigation::NodeHistory::Direction::Forward);
  EXPECT_EQ(tree_->Nodes().SelectedItem(), c);
}

}  // namespace
