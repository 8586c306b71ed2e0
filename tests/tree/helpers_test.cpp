// The freeze that brackets bulk changes, the node lookups, clearing children, the progress bar and the timers.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QThread>
#include <array>
#include <optional>
#include <stdexcept>

#include "platform/controls/tree_view.h"
#include "platform/ide/project.h"
#include "tree/node_key.h"
#include "tree/node_lookup.h"
#include "tree/open_branches.h"
#include "tree/progress.h"
#include "tree/tree_fixture.h"
#include "tree/tree_freeze.h"
#include "tree/tree_timers.h"

namespace tree_test {
namespace {

using controls::NodeHandle;
using controls::Relationship;

TEST(TreeFreeze, IsAFlagThatTheFirstReleaseEnds) {
  QWidget view;
  tree::TreeFreeze freeze(&view);
  freeze.Freeze(true);
  freeze.Freeze(true);
  EXPECT_TRUE(freeze.Frozen());
  EXPECT_FALSE(view.updatesEnabled());
  EXPECT_NE(QGuiApplication::overrideCursor(), nullptr);

  freeze.Freeze(false);
  EXPECT_FALSE(freeze.Frozen()) << "one release ends two freezes";
  EXPECT_TRUE(view.updatesEnabled());
  EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr) << "the busy pointer was set once and is gone";

  freeze.Freeze(false);  // a release without a freeze is harmless
  EXPECT_TRUE(view.updatesEnabled());
  EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

TEST(TreeFreeze, IsReleasedWhenTheChangeFails) {
  QWidget view;
  tree::TreeFreeze freeze(&view);
  try {
    tree::FrozenTree outer(freeze);
    { tree::FrozenTree inner(freeze); }
    EXPECT_FALSE(freeze.Frozen()) << "the inner release ends the freeze while the outer change still runs";
    freeze.Freeze(true);
    throw std::runtime_error("builder failed");
  } catch (const std::runtime_error&) {
  }
  EXPECT_FALSE(freeze.Frozen());
  EXPECT_TRUE(view.updatesEnabled());
  EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

class Lookups : public ::testing::Test {
 protected:
  void SetUp() override {
    nodes_.AddTop("R", "Projects (2)");
    Project("P1", "Alpha");
    Project("P2", "Beta");
    nodes_.Add("P2", Relationship::Child, "P2cCom1", "Forms (1)");
    nodes_.Add("P2cCom1", Relationship::Child, "C1", "frmMain - frmMain.frm");
    nodes_.Add("C1", Relationship::Child, "C1i1", "Name - frmMain");
    nodes_.AddTop("X", "CodePanes (2)");
    // A pane's node stands for its project; its text is no guide (the first names another project).
    Pane("Z1!", "Alpha - frmMain (Code) (12 lines)", &beta_);
    Pane("Z2!", "Gamma - modMain (Code) (3 lines)", &gamma_);
    Pane("Z3!", "Beta - Untitled", nullptr);
    nodes_.AddTop("L", "Lists");
    nodes_.Add("L", Relationship::Child, "L1", "Controls (3)");
    nodes_.Add("L", Relationship::Child, "L2", "Menus (2)");
    nodes_.Add("L", Relationship::Child, "L3", "Controls (3)");
  }
  void Project(const QString& key, const QString& name) {
    const NodeHandle node = nodes_.Add("R", Relationship::Child, key, name + " - " + name + ".vbp");
    node.SetTag(name);
    node.SetKind(int(tree::NodeKind::Project));
  }
  void Pane(const QString& key, const QString& text, ide::Project* project) {
    const NodeHandle pane = nodes_.Add("X", Relationship::Child, key, text);
    pane.SetKind(int(tree::NodeKind::CodePane));
    tree::NodeTarget target;
    target.project = project;
    tree::SetTarget(pane, target);
    nodes_.Add(key, Relationship::Child, key + "%", "Object Procedures");
  }
  QString KeyOf(const NodeHandle& node) const { return node ? node.Key() : QStringLiteral("none"); }

  ide::Project beta_{nullptr, "Beta", ide::ProjectType::Exe};
  ide::Project gamma_{nullptr, "Gamma", ide::ProjectType::Exe};
  controls::TreeModel nodes_;
};

TEST_F(Lookups, FindProjectNodeByTag) {
  EXPECT_EQ(KeyOf(tree::FindProjectNode(nodes_, "Beta")), "P2");
  EXPECT_EQ(KeyOf(tree::FindProjectNode(nodes_, "beta")), "none");
  nodes_.Remove("R");
  EXPECT_EQ(KeyOf(tree::FindProjectNode(nodes_, "Beta")), "none") << "without the projects root";
}

TEST_F(Lookups, ProjectNodeOfAnyNode) {
  const std::pair<const char*, const char*> cases[] = {
      {"R", "none"},      // a root
      {"P1", "P1"},       // a project node itself
      {"C1i1", "P2"},     // deep below a project
      {"P2cCom1", "P2"},  // a folder
      {"Z1!%", "P2"},     // below a code pane: the node of the pane's project
      {"Z1!", "none"},    // the code pane node itself
      {"Z2!%", "none"},   // a pane of a project that has no node
      {"Z3!%", "none"},   // a pane that stands for no project
      {"L1", "none"},     // another root's branch
  };
  for (const auto& [key, project] : cases) {
    EXPECT_EQ(KeyOf(tree::ProjectNodeOf(nodes_, nodes_.At(key))), project) << key;
  }
}

TEST_F(Lookups, DeleteChildNodesCanKeepTheFirst) {
  const NodeHandle lists = nodes_.At("L");
  tree::DeleteChildNodes(nodes_, lists, true);
  ASSERT_EQ(lists.Children(), 1);
  EXPECT_EQ(lists.Child().Key(), "L1");
  tree::DeleteChildNodes(nodes_, lists, true);
  EXPECT_EQ(lists.Children(), 1) << "nothing happens when only the kept child is there";
  tree::DeleteChildNodes(nodes_, lists);
  EXPECT_EQ(lists.Children(), 0);
  EXPECT_FALSE(nodes_.Find("L1"));
}

TEST_F(Lookups, ListBranchWritesOneLineANode) {
  nodes_.At("C1i1").SetTag("a\tb\nc");
  EXPECT_EQ(tree::ListBranch(nodes_.At("P2")),
            QStringList({"0\tP2\tBeta - Beta.vbp\tBeta", "1\tP2cCom1\tForms (1)\t", "2\tC1\tfrmMain - frmMain.frm\t",
                         "3\tC1i1\tName - frmMain\ta b c"}));
  EXPECT_TRUE(tree::ListBranch({}).isEmpty());
}

TEST(Progress, StepsUpToTheMaximumAndHidesOnlyWithItsOption) {
  QProgressBar bar;
  int relayouts = 0;
  tree::Progress progress(&bar);
  progress.SetRelayout([&] { ++relayouts; });
  progress.Show(0, 3);
  EXPECT_FALSE(bar.isHidden());
  for (int i = 0; i < 5; ++i) progress.StepProgress();
  EXPECT_EQ(bar.value(), 3) << "never past the maximum";

  progress.HideProgress(false);
  EXPECT_FALSE(bar.isHidden()) << "with the option off the bar is left alone";
  EXPECT_EQ(relayouts, 0);
  progress.HideProgress(true);
  EXPECT_TRUE(bar.isHidden());
  EXPECT_EQ(relayouts, 1);

  progress.Show(5, 5);  // a range the bar refuses: visible, as it was
  EXPECT_FALSE(bar.isHidden());
  EXPECT_EQ(bar.maximum(), 3);
}

TEST(TreeTimers, FollowTheirOptionsAndHooks) {
  core::Settings settings;
  settings.sync_interval = 250;
  settings.auto_backup = 3;
  tree::TreeTimers timers(settings);
  int syncs = 0;
  int backups = 0;
  int refreshes = 0;
  timers.SetSyncHook([&] {
    EXPECT_FALSE(timers.SyncActive()) << "no poll comes while one runs";
    ++syncs;
  });
  timers.SetBackupHook([&] { ++backups; });
  timers.SetRefreshHook([&] { ++refreshes; });

  settings.options.Set(core::Option::UseIntelliSync, false);
  settings.options.Set(core::Option::AutoBackupProjectFiles, false);
  timers.StartTimers();
  EXPECT_FALSE(timers.SyncActive());
  EXPECT_FALSE(timers.BackupActive());
  settings.options.Set(core::Option::UseIntelliSync, true);
  settings.options.Set(core::Option::AutoBackupProjectFiles, true);
  timers.StartTimers();
  EXPECT_TRUE(timers.SyncActive());
  EXPECT_EQ(timers.SyncInterval(), 250);
  EXPECT_TRUE(timers.BackupActive());

  timers.ProjectRemoved();
  timers.SyncTick();
  EXPECT_EQ(syncs, 1);
  EXPECT_TRUE(timers.SyncActive());
  EXPECT_TRUE(timers.RefreshPending()) << "a poll does not lose the refresh that is due";

  // The polls restart every timer, yet the backup's minute runs on: it is not begun again at each poll.
  const qint64 left = timers.BackupMinuteLeft();
  QThread::msleep(30);
  for (int n = 0; n < 5; ++n) timers.SyncTick();
  EXPECT_TRUE(timers.BackupActive());
  EXPECT_LT(timers.BackupMinuteLeft(), left - 20);

  timers.BackupTick();
  EXPECT_TRUE(timers.BackupActive()) << "the next minute is counted";
  timers.BackupTick();
  EXPECT_EQ(backups, 0);
  timers.BackupTick();
  EXPECT_EQ(backups, 1) << "every AutoBackup minutes";
  EXPECT_EQ(timers.BackupMinutes(), 0);

  timers.RefreshTick();
  EXPECT_EQ(refreshes, 1);
  EXPECT_FALSE(timers.RefreshPending());

  timers.StopTimers();
  EXPECT_FALSE(timers.SyncActive());
  EXPECT_FALSE(timers.BackupActive());
}

TEST(TreeTimers, RefreshComesOnceAfterARemoval) {
  core::Settings settings;
  tree::TreeTimers timers(settings);
  int refreshes = 0;
  timers.SetRefreshHook([&] { ++refreshes; });
  timers.ProjectRemoved();
  timers.ProjectRemoved();
  QElapsedTimer clock;
  clock.start();
  while (refreshes == 0 && clock.elapsed() < 2000) QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
  EXPECT_EQ(refreshes, 1);
  EXPECT_GE(clock.elapsed(), 90);
}

}  // namespace
}  // namespace tree_test

namespace {

TEST(CodeTag, ReadsTheCodeTagAndTheFormWrittenBefore) {
  struct Case {
    const char* tag;
    std::optional<std::array<const char*, 3>> parts;
  };
  const Case cases[] = {
      {"Proj1%Form1@Command1_Click", std::array{"Proj1", "Form1", "Command1_Click"}},
      {"Proj1%Module1@A@B", std::array{"Proj1", "Module1", "A@B"}},  // the rest after the first "@" is the member
      {"Till;modMain%OpenDrawer", std::array{"Till", "modMain", "OpenDrawer"}},  // as earlier versions wrote it
      {"Till - modMain%rest", std::nullopt},                                     // a code pane's tag names no component
      {"Component5", std::nullopt},
  };
  for (const Case& c : cases) {
    const std::optional<tree::tags::CodeTag> parsed = tree::tags::ParseCode(QString::fromUtf8(c.tag));
    ASSERT_EQ(parsed.has_value(), c.parts.has_value()) << c.tag;
    if (!parsed) continue;
    EXPECT_EQ(parsed->project, (*c.parts)[0]) << c.tag;
    EXPECT_EQ(parsed->component, (*c.parts)[1]) << c.tag;
    EXPECT_EQ(parsed->member, (*c.parts)[2]) << c.tag;
    // Written again, every tag takes the present form.
    const QString written = tree::tags::Code(parsed->project, parsed->component, parsed->member);
    EXPECT_EQ(tree::tags::ParseCode(written)->member, parsed->member) << c.tag;
    EXPECT_FALSE(written.contains(u';')) << c.tag;
  }
}

}  // namespace
