#include "navigation/branch_commands.h"

#include <gtest/gtest.h>

#include "click_fixture.h"
#include "core/views.h"
#include "navigation/tree_views.h"
#include "platform/ide/code_module.h"
#include "platform/ide/component.h"
#include "platform/ide/project.h"

namespace {

using controls::NodeHandle;
using core::Option;

class BranchCommandsTest : public navigation_test::ClickTree {
 protected:
  void SetUp() override {
    ClickTree::SetUp();
    commands_ = std::make_unique<navigation::BranchCommands>(*tree_, settings_);
    commands_->Connect();
  }
  std::unique_ptr<navigation::BranchCommands> commands_;
};

TEST_F(BranchCommandsTest, ClosingAComponentFreesItsBranchWhichIsBuiltAnewFromTheCode) {
  const NodeHandle main = Path({"Projects", "Till", "Modules", "modMain"});
  ASSERT_TRUE(main);
  const NodeHandle drawer = Path({"Projects", "Till", "Modules", "modMain", "Methods", "User Defined", "OpenDrawer"});
  ASSERT_TRUE(drawer);
  tree_->Nodes().SetSelectedItem(drawer);
  main.SetExpanded(false);
  EXPECT_EQ(main.Children(), 1);
  EXPECT_FALSE(drawer);
  EXPECT_EQ(tree_->Nodes().SelectedItem(), main) << "the selection inside moves to the closed node";

  ModuleOf("Till", "modMain").AddFromString(QStringLiteral("Public Sub Added()\r\nEnd Sub"));
  EXPECT_TRUE(Path({"Projects", "Till", "Modules", "modMain", "Methods", "User Defined", "Added"}));
}

TEST_F(BranchCommandsTest, AFreedObjectMembersFolderIsFilledAgainWhenItOpens) {
  settings_.options.Set(Option::ObjectMembers, true);
  settings_.options.Set(Option::ComponentProcedures, true);
  tree_->FillTree();
  const NodeHandle folder = Path({"Projects", "Till", "Forms", "frmSale", "Component Procedures", "Object Members"});
  ASSERT_TRUE(folder);
  folder.SetExpanded(true);
  const int members = folder.Children();
  ASSERT_GT(members, 10);
  EXPECT_TRUE(folder.Text().startsWith("Object Members ("));
  folder.SetExpanded(false);
  EXPECT_EQ(folder.Children(), 1) << "closing frees the members";
  folder.SetExpanded(true);
  EXPECT_EQ(folder.Children(), members);
}

TEST_F(BranchCommandsTest, NodesThatAreNoBranchOfTheirOwnKeepTheirChildren) {
  const NodeHandle methods = Path({"Projects", "Till", "Modules", "modMain", "Methods"});
  ASSERT_TRUE(methods);
  const int children = methods.Children();
  ASSERT_GT(children, 1);
  methods.SetExpanded(false);
  EXPECT_EQ(methods.Children(), children);
  // A project's node keeps its components, and has its windows closed only with option 56.
  std::vector<NodeHandle> closing;
  commands_->SetCloseProjectWindows([&closing](const NodeHandle& node) { closing.push_back(node); });
  const NodeHandle till = Path({"Projects", "Till"});
  till.SetExpanded(false);
  EXPECT_TRUE(closing.empty());
  EXPECT_GT(till.Children(), 1);
  till.SetExpanded(true);
  settings_.options.Set(Option::CloseWindowsOnProjectNodeCollapse, true);
  till.SetExpanded(false);
  EXPECT_EQ(closing, std::vector<NodeHandle>{till});
  EXPECT_GT(till.Children(), 1);
  // Other nodes close no windows.
  methods.SetExpanded(true);
  methods.SetExpanded(false);
  EXPECT_EQ(closing.size(), 1u);
}

TEST_F(BranchCommandsTest, CollapseAllLeavesTheFirstNodeOpenAndExpandBranchOpensOneLevel) {
  Path({"Projects", "Till", "Forms", "frmSale", "Controls", "cmdDigit"});
  Path({"Projects", "ShopCore", "Class Modules", "CHappyHour", "Methods"});
  commands_->CollapseAll();
  const NodeHandle first = tree_->Nodes().FirstTop();
  for (const NodeHandle& node : tree_->Nodes().ExpandedNodes()) EXPECT_EQ(node, first) << node.Key().toStdString();
  EXPECT_TRUE(first.Expanded());

  const NodeHandle sale = Path({"Projects", "Till", "Forms"});
  sale.SetExpanded(false);
  const NodeHandle form = Path({"Projects", "Till", "Forms", "frmSale"});
  form.SetExpanded(false);
  commands_->Expand(form, true);
  EXPECT_TRUE(form.Expanded());
  for (NodeHandle child = form.Child(); child; child = child.Next()) EXPECT_FALSE(child.Expanded());

  // Collapse Branch closes the node and every open branch below it.
  Path({"Projects", "Till", "Forms", "frmSale", "Controls"}).SetExpanded(true);
  const NodeHandle till = Path({"Projects", "Till"});
  commands_->Expand(till, false);
  EXPECT_FALSE(till.Expanded());
  std::function<void(const NodeHandle&)> closed = [&](const NodeHandle& node) {
    for (NodeHandle child = node.Child(); child; child = child.Next()) {
      EXPECT_FALSE(child.Expanded()) << child.Key().toStdString();
      closed(child);
    }
  };
  closed(till);
}

TEST(TreeViews, ChangeRestoreAndSaveViews) {
  core::Settings settings;
  settings.current_view = settings.last_view = core::DefaultViewString(core::BuiltInView::Default);
  int refills = 0;
  navigation::TreeViews views(settings, [&refills] { ++refills; });

  settings.saved_views[0] = {1, "Mine", "1020x"};
  settings.options.SetAt(2, true);
  settings.options.SetAt(3, true);
  views.ChangeView(0, true);
  EXPECT_TRUE(settings.options.At(0));
  EXPECT_FALSE(settings.options.At(1));
  EXPECT_TRUE(settings.options.At(2)) << "2 leaves it";
  EXPECT_FALSE(settings.options.At(3));
  EXPECT_FALSE(settings.options.At(4)) << "a letter turns it off";
  EXPECT_EQ(refills, 1);

  views.ApplyViewPreset(core::ViewPreset::NothingButCode);
  EXPECT_EQ(settings.current_view, core::DefaultViewString(core::BuiltInView::NothingButCode));
  EXPECT_EQ(settings.last_view, "1020x");
  views.ChangeView(navigation::TreeViews::kRestoreLast, true);
  EXPECT_EQ(settings.current_view, "1020x");
  views.ChangeView(navigation::TreeViews::kRestoreLast, true);
  EXPECT_EQ(settings.current_view, core::DefaultViewString(core::BuiltInView::NothingButCode));
  views.ChangeView(navigation::TreeViews::kInitialViews + 2, false);
  EXPECT_EQ(settings.current_view, core::DefaultViewString(core::BuiltInView::LargerProjects));
  EXPECT_EQ(refills, 4);

  settings.last_view.clear();
  views.ChangeView(navigation::TreeViews::kRestoreLast, true);
  EXPECT_EQ(refills, 4) << "no last view: nothing at all";

  settings.options.Set(Option::UseFolderIcons, true);
  EXPECT_EQ(views.SaveCurrentView(), 1);
  const QString saved = settings.saved_views[1].view;
  EXPECT_EQ(settings.saved_views[1].id, 2);
  ASSERT_EQ(saved.size(), core::kOptionCount);
  for (int i : {10, 13, 16, 20, 26, 28, 33, 48, 51, 52, 55, 71}) EXPECT_EQ(saved[i], u'2') << i;
  EXPECT_EQ(saved[0], settings.options.At(0) ? u'1' : u'0');
  for (int i = 2; i < core::kSavedViewCount; ++i) settings.saved_views[std::size_t(i)].id = i + 1;
  EXPECT_EQ(views.SaveCurrentView(), -1);
}

}  // namespace
