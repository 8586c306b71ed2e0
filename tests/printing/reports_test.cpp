// The tree report, the statistics report and the IDE menus report, as texts and nodes.

#include <gtest/gtest.h>

#include <QDir>

#include "platform/ide/command_bars.h"
#include "platform/ide/project.h"
#include "platform/ide/vbe.h"
#include "printing/menus_report.h"
#include "printing/statistics_report.h"
#include "printing/tree_report.h"
#include "support/fixtures.h"
#include "tree/node_key.h"

namespace {

using controls::NodeHandle;
using controls::Relationship;

class TreeReport : public ::testing::Test {
 protected:
  void SetUp() override {
    const NodeHandle panes = nodes_.AddTop(tree::keys::kCodePanes, QStringLiteral("Code Panes"));
    nodes_.Add(panes, Relationship::Child, QStringLiteral("X1"), QStringLiteral("frmMain"));
    const NodeHandle projects = nodes_.AddTop(tree::keys::kProjects, QStringLiteral("Projects"));
    const NodeHandle till = nodes_.Add(projects, Relationship::Child, QStringLiteral("P1"), QStringLiteral("Till"));
    const NodeHandle module = nodes_.Add(till, Relationship::Child, QStringLiteral("M1"), QStringLiteral("modMain"));
    // A real member named as the placeholders are, and a placeholder of a branch not built yet.
    nodes_.Add(module, Relationship::Child, QStringLiteral("M1a"), QStringLiteral("ex"));
    nodes_.Add(module, Relationship::Child, QStringLiteral("M1b"), QStringLiteral("Expander"));
    const NodeHandle form = nodes_.Add(till, Relationship::Child, QStringLiteral("F1"), QStringLiteral("frmSale"));
    nodes_.Add(form, Relationship::Child, QStringLiteral("F1x"), QStringLiteral("Expander"))
        .SetKind(int(tree::NodeKind::Placeholder));
    nodes_.AddTop(tree::keys::kWindows, QStringLiteral("Windows"));
  }

  core::OptionFlags Shown(std::initializer_list<core::Option> on) {
    core::OptionFlags options;
    for (core::Option option : on) options.Set(option, true);
    return options;
  }

  controls::TreeModel nodes_;
};

TEST_F(TreeReport, ListsEveryBuiltNodeByLevelAndLeavesOutOnlyPlaceholders) {
  const auto all = printing::TreeReportText(nodes_, 0, Shown({core::Option::CodePanes, core::Option::Projects}));
  ASSERT_TRUE(all);
  EXPECT_EQ(*all, QStringLiteral("frmMain\n\nTill\n\tmodMain\n\t\tex\n\t\tExpander\n\tfrmSale\n\n"));
  // Report Main from a deep node: its root's branch; with nothing selected, the projects.
  nodes_.SetSelectedItem(nodes_.Find(QStringLiteral("M1a")));
  EXPECT_EQ(printing::TreeReportText(nodes_, 1, Shown({core::Option::Projects})),
            QStringLiteral("Till\n\tmodMain\n\t\tex\n\t\tExpander\n\tfrmSale\n"));
  // Report Current: the selected node's branch, empty for a leaf; nothing at all without a selection.
  EXPECT_EQ(printing::TreeReportText(nodes_, 2, {}), QString());
  nodes_.SetSelectedItem(nodes_.Find(QStringLiteral("P1")));
  EXPECT_EQ(printing::TreeReportText(nodes_, 2, {}), QStringLiteral("modMain\n\tex\n\tExpander\nfrmSale\n"));
  nodes_.SetSelectedItem({});
  EXPECT_FALSE(printing::TreeReportText(nodes_, 2, {}));
  EXPECT_EQ(printing::TreeReportText(nodes_, 1, Shown({})), QStringLiteral("frmMain\n"));
  EXPECT_FALSE(printing::TreeReportText(nodes_, 7, {}));
}

TEST(MenusReport, ListsBarsAndThreeLevelsOfPopups) {
  ide::CommandBars bars;
  ide::CommandBar* menu = bars.Add(QStringLiteral("Menu Bar"), ide::CommandBarType::MenuBar);
  bars.Add(QStringLiteral("Empty"), ide::CommandBarType::Popup);
  ide::CommandBarControl* file = menu->Add(ide::CommandBarControlType::Popup);
  file->SetCaption(QStringLiteral("&File"));
  file->SetTag(QStringLiteral("file"));
  ide::CommandBarControl* hidden = menu->Add(ide::CommandBarControlType::Button);
  hidden->SetCaption(QStringLiteral("Secret"));
  hidden->SetDescriptionText(QStringLiteral("Does a hidden thing"));
  hidden->SetVisible(false);
  ide::CommandBarControl* level = file;
  for (int depth = 2; depth <= 4; ++depth) {
    level = level->Controls()->Add(ide::CommandBarControlType::Popup);
    level->SetCaption(QStringLiteral("Level %1").arg(depth));
  }
  const QString text = printing::MenusReportText(bars);
  const QStringList lines = text.split(u'\n');
  ASSERT_GE(lines.size(), 6);
  EXPECT_EQ(lines[0], QStringLiteral("Menu Bar\tMenu Bar\tMenuBar"));
  EXPECT_EQ(lines[1], QStringLiteral("  &File") + QString(40, u' ') + QStringLiteral("\tPopup ,file"));
  EXPECT_TRUE(lines[2].startsWith(QStringLiteral("    Level 2 ")));
  EXPECT_TRUE(lines[3].startsWith(QStringLiteral("      Level 3 ")));
  EXPECT_TRUE(lines[4].startsWith(QStringLiteral("  Does a hidden thing ")));
  EXPECT_FALSE(text.contains(QStringLiteral("Level 4")));
  EXPECT_EQ(lines[5], QStringLiteral("Empty\tEmpty\tPopup"));
}

TEST(StatisticsReport, CountsTheSampleProjectAndAddsItUp) {
  test::ScratchDir scratch;
  ide::Vbe vbe;
  vbe.Open(QDir(scratch.CopyFolder(test::SamplePath(QString()))).filePath(QStringLiteral("Shop.vbg")));
  const std::vector<printing::StatisticsNode> nodes = printing::StatisticsReport(vbe.ProjectNamed("Till"));
  QHash<QString, QString> text;
  for (const printing::StatisticsNode& node : nodes) text.insert(node.key, node.text);
  EXPECT_EQ(text["X"], QStringLiteral("Till"));
  // A related document and a resource file: their file names, no counts.
  QStringList files;
  qint64 code = 0;
  for (const printing::StatisticsNode& node : nodes) {
    if (node.parent_key == QStringLiteral("C")) files << node.text;
    if (node.key.startsWith(u'M') && node.key.endsWith(u'D')) code += node.text.section(u' ', -1).toLongLong();
  }
  EXPECT_TRUE(files.contains(QStringLiteral("ReadMe.txt"))) << files.join(',').toStdString();
  EXPECT_TRUE(files.contains(QStringLiteral("modMain - Main.bas")));
  EXPECT_GT(code, 0);
  EXPECT_EQ(text["A3"], QStringLiteral("Total Code Lines: ") + QString::number(code));
  EXPECT_TRUE(text["A4"].startsWith(QStringLiteral("Comments To Code Ratio: ")));
  EXPECT_TRUE(text["A4"].endsWith(u'%'));
  EXPECT_TRUE(text.contains(QStringLiteral("F1X")));
}

}  // namespace
