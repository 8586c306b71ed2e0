#include "navigation/intelli_sync.h"

#include <gtest/gtest.h>

#include "click_fixture.h"
#include "navigation/branch_commands.h"
#include "platform/ide/code_module.h"
#include "platform/ide/component.h"
#include "platform/ide/designer.h"
#include "platform/ide/project.h"

namespace {

using controls::NodeHandle;
using core::Option;

class IntelliSyncTest : public navigation_test::ClickTree {
 protected:
  void SetUp() override {
    settings_.options.Set(Option::AutoExpandForIntelliSync, true);
    ClickTree::SetUp();
    sync_ = std::make_unique<navigation::IntelliSync>(vbe_, *tree_, *locator_, settings_);
  }

  /// Puts the cursor on a procedure's body in its pane, the pane active as a user's typing leaves it.
  void CursorIn(const QString& project, const QString& component, const QString& procedure, int below = 1) {
    ide::CodePane& pane = PaneOf(project, component);
    pane.Show();
    const int line = tree::CodeLocator::ProcLine(*pane.Module(), procedure, vb::ProcKind::Proc) + below;
    pane.SetSelection(line, 1, line, 1);
  }

  tree::NodeTarget Selected() { return tree::TargetOf(tree_->Nodes().SelectedItem()); }

  std::unique_ptr<navigation::IntelliSync> sync_;
};

TEST_F(IntelliSyncTest, TheTreeFollowsTheProcedureAtTheCursorInItsOwnComponent) {
  CursorIn("Till", "frmSale", "Form_Load");
  sync_->Tick();
  EXPECT_EQ(Selected().member, "Form_Load");
  EXPECT_EQ(Selected().component, &ComponentNamed("Till", "frmSale"));

  // The same name in another form is another procedure.
  CursorIn("Till", "frmStock", "Form_Load");
  sync_->Tick();
  EXPECT_EQ(Selected().member, "Form_Load");
  EXPECT_EQ(Selected().component, &ComponentNamed("Till", "frmStock"));

  // Moving inside the procedure locates nothing again; selecting another node makes the next tick come back.
  const NodeHandle shown = tree_->Nodes().SelectedItem();
  CursorIn("Till", "frmStock", "Form_Load", 2);
  sync_->Tick();
  EXPECT_EQ(tree_->Nodes().SelectedItem(), shown);
  tree_->Nodes().SetSelectedItem(Path({"Projects", "Till"}));
  sync_->Tick();
  EXPECT_EQ(tree_->Nodes().SelectedItem(), shown);
}

TEST_F(IntelliSyncTest, NamesAreMatchedWholeAndAccessorsApart) {
  // "Percent" has a Get and a Let: each accessor has its own node.
  for (vb::ProcKind accessor : {vb::ProcKind::Get, vb::ProcKind::Let}) {
    ide::CodePane& pane = PaneOf("ShopCore", "CHappyHour");
    pane.Show();
    const int line = tree::CodeLocator::ProcLine(*pane.Module(), "Percent", accessor) + 1;
    pane.SetSelection(line, 1, line, 1);
    sync_->Tick();
    EXPECT_EQ(Selected().member, "Percent");
    EXPECT_EQ(Selected().accessor, accessor);
  }
}

TEST_F(IntelliSyncTest, WithoutAutoExpandABranchNeverBuiltIsNotFound) {
  settings_.options.Set(Option::AutoExpandForIntelliSync, false);
  const NodeHandle before = tree_->Nodes().SelectedItem();
  CursorIn("Till", "modMain", "OpenDrawer");
  sync_->Tick();
  EXPECT_EQ(tree_->Nodes().SelectedItem(), before);
  // The declarations section has no procedure: nothing moves.
  settings_.options.Set(Option::AutoExpandForIntelliSync, true);
  PaneOf("Till", "modMain").SetSelection(1, 1, 1, 1);
  sync_->Tick();
  EXPECT_EQ(tree_->Nodes().SelectedItem(), before);
}

TEST_F(IntelliSyncTest, UnderTheCodePanesFolderWithOption70) {
  settings_.options.Set(Option::SyncCodeToCodepanesFolder, true);
  CursorIn("Till", "modMain", "OpenDrawer");
  tree_->FillTree();  // the code panes root lists the pane that is open now
  sync_->Tick();
  ASSERT_EQ(Selected().member, "OpenDrawer");
  NodeHandle up = tree_->Nodes().SelectedItem();
  while (up && tree::KindOf(up) != tree::NodeKind::CodePane) up = up.Parent();
  EXPECT_TRUE(up) << "found below the pane's node";
}

TEST_F(IntelliSyncTest, TheTreeFollowsTheDesignersSelectionByNameAndIndex) {
  ide::Component& sale = ComponentNamed("Till", "frmSale");
  ide::Designer& designer = *sale.GetDesigner();
  sale.DesignerWindow()->SetFocus();
  designer.Select(designer.FindControl("cmdDigit", 3));
  sync_->Tick();
  EXPECT_EQ(Selected().name, "cmdDigit(3)");
  designer.ClearSelection();
  designer.Select(designer.FindControl("cmdDigit", 1));
  sync_->Tick();
  EXPECT_EQ(Selected().name, "cmdDigit(1)");
}

TEST_F(IntelliSyncTest, ABranchOpenedAndClosedAgainIsFollowedIntoStill) {
  navigation::BranchCommands branches(*tree_, settings_);
  branches.Connect();
  CursorIn("Till", "modMain", "OpenDrawer");
  sync_->Tick();
  ASSERT_EQ(Selected().member, "OpenDrawer");
  const NodeHandle module = tree_->Builder().ComponentNode(&ComponentNamed("Till", "modMain"));
  module.SetExpanded(false);
  ASSERT_EQ(module.Children(), 1) << "the branch is freed";
  CursorIn("Till", "modMain", "RecordSale");
  sync_->Tick();
  EXPECT_EQ(Selected().member, "RecordSale");

  // The same for a form's Controls folder and the designer's selection.
  ide::Component& sale = ComponentNamed("Till", "frmSale");
  ide::Designer& designer = *sale.GetDesigner();
  sale.DesignerWindow()->SetFocus();
  designer.Select(designer.FindControl("cmdDigit", 3));
  sync_->Tick();
  ASSERT_EQ(Selected().name, "cmdDigit(3)");
  NodeHandle controls = tree_->Nodes().SelectedItem();
  while (controls && tree::KindOf(controls) != tree::NodeKind::Controls) controls = controls.Parent();
  ASSERT_TRUE(controls);
  controls.SetExpanded(false);
  ASSERT_EQ(controls.Children(), 1);
  designer.Select(designer.FindControl("cmdDigit", 5));
  sync_->Tick();
  EXPECT_EQ(Selected().name, "cmdDigit(5)");
}

}  // namespace
