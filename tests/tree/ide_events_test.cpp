// Changes made through the object model reach the tree, and the branches that were open stay open.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include "platform/ide/code_module.h"
#include "platform/ide/designer.h"
#include "tree/tree_fixture.h"

namespace tree_test {
namespace {

using controls::NodeHandle;

class TreeEvents : public SampleTree {
 protected:
  /// The node below the projects root whose text begins so, at any depth; empty when there is none.
  NodeHandle FindText(const QString& text) const {
    std::vector<NodeHandle> pending = tree_->Nodes().ChildrenOf(tree_->Nodes().At(QStringLiteral("R")));
    while (!pending.empty()) {
      const NodeHandle node = pending.back();
      pending.pop_back();
      if (node.Text().startsWith(text)) return node;
      for (const NodeHandle& child : tree_->Nodes().ChildrenOf(node)) pending.push_back(child);
    }
    return {};
  }
  ide::Project& Till() { return ProjectNamed(QStringLiteral("Till")); }
  /// Opens the Till project's Modules folder, its module and its references, and selects the module.
  void OpenSomeBranches() {
    Open(QStringLiteral("P3cCom2"));
    Open(QStringLiteral("C12"));
    Open(QStringLiteral("P3Ref"));
    tree_->Nodes().SetSelectedItem(tree_->Nodes().At(QStringLiteral("C12")));
  }
  void ExpectBranchesStillOpen() {
    const NodeHandle folder = FindText(QStringLiteral("Modules ("));
    ASSERT_TRUE(folder);
    EXPECT_TRUE(folder.Expanded());
    const NodeHandle module = FindText(QStringLiteral("modMain - "));
    ASSERT_TRUE(module);
    EXPECT_TRUE(module.Expanded());
    EXPECT_TRUE(FindText(QStringLiteral("CodeModule - "))) << "the module's branch was built again";
    EXPECT_TRUE(module.Selected());
    EXPECT_TRUE(FindText(QStringLiteral("References (")).Expanded());
  }
};

TEST_F(TreeEvents, AddedComponentShowsInItsFolder) {
  OpenSomeBranches();
  Till().AddComponent(ide::ComponentType::StdModule);
  tree_->FlushPendingRefresh();
  const NodeHandle folder = FindText(QStringLiteral("Modules ("));
  EXPECT_EQ(folder.Text(), "Modules (2)");
  EXPECT_TRUE(FindText(QStringLiteral("Module1 - Unsaved")));
  ExpectBranchesStillOpen();
}

TEST_F(TreeEvents, RenamedComponentKeepsItsOpenBranch) {
  OpenSomeBranches();
  Till().ComponentNamed(QStringLiteral("modMain")).Rename(QStringLiteral("modStart"));
  tree_->FlushPendingRefresh();
  EXPECT_FALSE(FindText(QStringLiteral("modMain - ")));
  const NodeHandle renamed = FindText(QStringLiteral("modStart - Main.bas"));
  ASSERT_TRUE(renamed);
  EXPECT_TRUE(renamed.Expanded());
  EXPECT_TRUE(renamed.Selected());
  EXPECT_TRUE(FindText(QStringLiteral("Name - modStart")));
}

TEST_F(TreeEvents, RemovedComponentLeavesAndTheRestStaysOpen) {
  OpenSomeBranches();
  Open(QStringLiteral("P3Fil"));
  ide::Component& about = Till().ComponentNamed(QStringLiteral("frmAbout"));
  Till().RemoveComponent(&about);
  tree_->FlushPendingRefresh();
  EXPECT_FALSE(FindText(QStringLiteral("frmAbout - ")));
  EXPECT_FALSE(FindText(QStringLiteral("frmAbout.frm - ")));
  EXPECT_TRUE(FindText(QStringLiteral("Forms (3)")));
  EXPECT_TRUE(FindText(QStringLiteral("Files (8)")).Expanded());
  ExpectBranchesStillOpen();
}

TEST_F(TreeEvents, EditedComponentShowsThatItChanged) {
  Open(QStringLiteral("P3cCom2"));
  Open(QStringLiteral("C12"));
  Till().ComponentNamed(QStringLiteral("modMain")).GetCodeModule()->InsertLines(1, QStringLiteral("' edited"));
  tree_->FlushPendingRefresh();
  EXPECT_TRUE(FindText(QStringLiteral("IsDirty - True")));
  EXPECT_TRUE(FindText(QStringLiteral("CodeModule - 102 lines")));
  EXPECT_TRUE(FindText(QStringLiteral("modMain - ")).Expanded());
}

TEST_F(TreeEvents, SavedComponentShowsItsFile) {
  Till().AddComponent(ide::ComponentType::ClassModule);
  Till().Save();
  tree_->FlushPendingRefresh();
  EXPECT_TRUE(FindText(QStringLiteral("Class1 - Class1.cls"))) << "FileWritten renames the node after its file";
  EXPECT_TRUE(FindText(QStringLiteral("Class Modules (2)")));
}

// A save changes only what names files: the open branches keep their nodes, and the Files branch is built again
// only when the files it lists changed.
TEST_F(TreeEvents, SavingRebuildsNoBranchThatDidNotChange) {
  OpenSomeBranches();
  Open(QStringLiteral("P3Fil"));
  const NodeHandle member_info = FindText(QStringLiteral("CodeModule - "));
  const NodeHandle listed = FindText(QStringLiteral("Main.bas - "));
  ASSERT_TRUE(member_info && listed);
  Till().Save(true);
  tree_->FlushPendingRefresh();
  EXPECT_TRUE(member_info) << "the module's branch was not built again";
  EXPECT_TRUE(listed) << "the Files branch lists the same files";
  ExpectBranchesStillOpen();

  ide::Component& module = Till().ComponentNamed(QStringLiteral("modMain"));
  Till().SaveComponentAs(&module, QFileInfo(module.FileName()).absolutePath() + QStringLiteral("/Start.bas"));
  tree_->FlushPendingRefresh();
  EXPECT_TRUE(member_info) << "saved under another name, the module's code is the same";
  EXPECT_FALSE(listed);
  EXPECT_TRUE(FindText(QStringLiteral("Start.bas - ")));
  EXPECT_TRUE(FindText(QStringLiteral("modMain - Start.bas")));
  EXPECT_TRUE(FindText(QStringLiteral("Files (")).Expanded());
}

TEST_F(TreeEvents, ProjectsComeAndGoAndAreRenamed) {
  ide::Project* added = vbe_.NewProject(ide::ProjectType::Exe);
  const NodeHandle root = tree_->Nodes().At(QStringLiteral("R"));
  EXPECT_EQ(root.Text(), "Projects (4)");
  const NodeHandle node = tree_->Nodes().At(QStringLiteral("P4"));
  EXPECT_EQ(node.Tag(), added->Name());

  Open(QStringLiteral("P4"));
  added->Rename(QStringLiteral("Renamed"));
  tree_->FlushPendingRefresh();
  EXPECT_EQ(node.Tag(), "Renamed");
  EXPECT_TRUE(node.Text().startsWith("Renamed - "));
  EXPECT_EQ(tree_->Nodes().At(QStringLiteral("P4FAV")).Tag(), "Renamed") << "the folders carry the new name too";
  EXPECT_TRUE(node.Expanded());

  Open(QStringLiteral("P3"));
  Open(QStringLiteral("P3cCom1"));
  vbe_.RemoveProject(added);
  EXPECT_FALSE(node) << "the node goes with the project";
  EXPECT_EQ(root.Text(), "Projects (3)");
  ASSERT_TRUE(tree_->Timers().RefreshPending());
  tree_->Timers().RefreshTick();
  // The refresh after the removal rebuilds the whole tree and opens what was open.
  EXPECT_EQ(tree_->Nodes().At(QStringLiteral("R")).Text(), "Projects (3)");
  EXPECT_TRUE(FindText(QStringLiteral("Till - ")).Expanded());
  EXPECT_TRUE(FindText(QStringLiteral("Forms (")).Expanded());
}

TEST_F(TreeEvents, ReferencesAddedAndRemovedShowInTheOpenFolder) {
  Open(QStringLiteral("P3Ref"));
  Till().AddReference(test::FixturePath(QStringLiteral("typelib/kitchen.tlb")));
  tree_->FlushPendingRefresh();
  const NodeHandle folder = FindText(QStringLiteral("References ("));
  EXPECT_EQ(folder.Text(), "References (4)");
  EXPECT_TRUE(folder.Expanded());
  const NodeHandle added = folder.Child().LastSibling();
  EXPECT_EQ(added.LastSibling().Child().LastSibling().Text(), "Objects") << "a library that is there opens its objects";

  Till().RemoveReference(Till().References().back().name);
  tree_->FlushPendingRefresh();
  EXPECT_EQ(FindText(QStringLiteral("References (")).Text(), "References (3)");
  EXPECT_TRUE(FindText(QStringLiteral("References (")).Expanded());
}

TEST_F(TreeEvents, ControlsAddedAndRemovedRecountTheOpenForm) {
  Open(QStringLiteral("P3cCom1"));
  Open(QStringLiteral("C11"));
  ide::Designer* designer = Till().ComponentNamed(QStringLiteral("frmAbout")).GetDesigner();
  ide::Control* button = designer->AddControl(QStringLiteral("VB.CommandButton"));
  tree_->FlushPendingRefresh();
  EXPECT_TRUE(FindText(QStringLiteral("Controls (5)")));
  EXPECT_TRUE(FindText(QStringLiteral("frmAbout - ")).Expanded());

  designer->RemoveControl(button);
  tree_->FlushPendingRefresh();
  EXPECT_TRUE(FindText(QStringLiteral("Controls (4)"))) << "the removed control is not counted";
}

TEST_F(TreeEvents, EventOptionsDecideWhatIsFollowed) {
  using core::Option;
  for (Option option : {Option::SyncComponentEvents, Option::SyncReferenceEvents}) settings_.options.Set(option, false);
  tree_->Events().BindIdeEvents();
  Till().AddComponent(ide::ComponentType::StdModule);
  tree_->FlushPendingRefresh();
  EXPECT_FALSE(FindText(QStringLiteral("Module1 - ")));

  vbe_.NewProject(ide::ProjectType::Exe);
  EXPECT_EQ(tree_->Nodes().At(QStringLiteral("R")).Text(), "Projects (4)") << "projects are still followed";

  tree_->Events().BindIdeEvents(true);
  EXPECT_FALSE(tree_->Events().Bound());
  vbe_.NewProject(ide::ProjectType::Exe);
  EXPECT_EQ(tree_->Nodes().At(QStringLiteral("R")).Text(), "Projects (4)");
}

TEST_F(TreeEvents, TasksHearOfProjectsComingGoingAndActivated) {
  int heard = 0;
  tree_->Events().SetProjectsChangedHook([&] { ++heard; });
  ide::Project* added = vbe_.NewProject(ide::ProjectType::Exe);
  EXPECT_GE(heard, 1) << "added (and made active)";
  int before = heard;
  vbe_.SetActiveProject(&Till());
  EXPECT_EQ(heard, before + 1);
  vbe_.RemoveProject(added);
  before = heard;
  tree_->Timers().RefreshTick();
  EXPECT_EQ(heard, before + 1) << "once the project has gone";
}

TEST_F(TreeEvents, RefreshTreeRebuildsTheScopeOfTheSelection) {
  using tree::RefreshScope;
  // The object model changes without telling: the tree learns of it only through a refresh.
  tree_->Events().BindIdeEvents(true);
  Open(QStringLiteral("P3cCom1"));
  Open(QStringLiteral("C11"));
  tree_->Nodes().SetSelectedItem(tree_->Nodes().At(QStringLiteral("C11i6")));  // "Name - frmAbout"
  Till().ComponentNamed(QStringLiteral("frmAbout")).GetDesigner()->AddControl(QStringLiteral("VB.Label"));
  Till().AddComponent(ide::ComponentType::StdModule);

  tree_->RefreshTree(RefreshScope::SelectedComponent);
  EXPECT_TRUE(FindText(QStringLiteral("Controls (5)")));
  EXPECT_FALSE(FindText(QStringLiteral("Module1 - "))) << "only the component was rebuilt";
  EXPECT_TRUE(FindText(QStringLiteral("Name - frmAbout")).Selected());

  tree_->RefreshTree(RefreshScope::SelectedProject);
  EXPECT_TRUE(FindText(QStringLiteral("Module1 - ")));
  EXPECT_TRUE(FindText(QStringLiteral("frmAbout - ")).Expanded());
  EXPECT_TRUE(FindText(QStringLiteral("Name - frmAbout")).Selected());

  vbe_.NewProject(ide::ProjectType::Exe);
  tree_->RefreshTree(RefreshScope::Whole);
  EXPECT_EQ(tree_->Nodes().At(QStringLiteral("R")).Text(), "Projects (4)");
  EXPECT_TRUE(FindText(QStringLiteral("frmAbout - ")).Expanded());
  EXPECT_TRUE(FindText(QStringLiteral("Name - frmAbout")).Selected());
}

TEST_F(TreeEvents, ChangesWaitForTheEventLoopAndComeOutOnce) {
  Till().AddComponent(ide::ComponentType::StdModule);
  Till().AddComponent(ide::ComponentType::StdModule);
  EXPECT_TRUE(FindText(QStringLiteral("Modules (1)"))) << "nothing is rebuilt inside the event";
  QCoreApplication::processEvents();
  EXPECT_TRUE(FindText(QStringLiteral("Modules (3)")));
}

}  // namespace
}  // namespace tree_test
