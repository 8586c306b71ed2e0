#include "navigation/node_locator.h"

#include <gtest/gtest.h>

#include "click_fixture.h"
#include "platform/ide/code_module.h"
#include "platform/ide/component.h"
#include "platform/ide/designer.h"
#include "platform/ide/project.h"

namespace {

using controls::NodeHandle;
using navigation::LocateUnder;
using navigation::NodeLocator;
using navigation::NodePlace;

class NodeLocatorTest : public navigation_test::ClickTree {
 protected:
  NodePlace Member(const QString& project, const QString& component, const QString& member) {
    NodePlace place;
    place.component = &ComponentNamed(project, component);
    place.member = member;
    return place;
  }
  /// The members' names of the nodes, with their accessors.
  static QStringList Names(const std::vector<NodeHandle>& nodes) {
    QStringList names;
    for (const NodeHandle& node : nodes) {
      const tree::NodeTarget target = tree::TargetOf(node);
      names << target.member + u'/' + QString::number(int(target.accessor));
    }
    return names;
  }
};

TEST_F(NodeLocatorTest, MembersAreFoundByTheirWholeNameInTheComponentMeant) {
  NodeLocator locator(vbe_, *tree_);
  // Nothing is built yet: found only when the branches may be built on the way.
  EXPECT_TRUE(
      locator.Find(Member("ShopCore", "CHappyHour", "IPriceRule_Apply"), LocateUnder::Component, false).empty());
  EXPECT_EQ(Names(locator.Find(Member("ShopCore", "CHappyHour", "IPriceRule_Apply"), LocateUnder::Component, true)),
            QStringList{"IPriceRule_Apply/0"})
      << "not IPriceRule_Applies, which begins alike";
  // Each accessor has a node; the one asked for comes first.
  NodePlace percent = Member("ShopCore", "CHappyHour", "Percent");
  percent.accessor = vb::ProcKind::Let;
  EXPECT_EQ(Names(locator.Find(percent, LocateUnder::Component, false)), (QStringList{"Percent/1", "Percent/3"}));
  // The same name in another form is that form's.
  const std::vector<NodeHandle> sale =
      locator.Find(Member("Till", "frmSale", "Form_Load"), LocateUnder::Component, true);
  ASSERT_EQ(sale.size(), 1u);
  EXPECT_EQ(tree::TargetOf(sale[0]).component, &ComponentNamed("Till", "frmSale"));
  EXPECT_TRUE(locator.Find(Member("Till", "frmSale", "NoSuchThing"), LocateUnder::Component, true).empty());
  // A component of another project is not looked for in the project named.
  NodePlace elsewhere = Member("Till", "frmSale", "Form_Load");
  elsewhere.project = &ProjectNamed("ShopCore");
  EXPECT_TRUE(locator.Find(elsewhere, LocateUnder::Component, true).empty());
}

TEST_F(NodeLocatorTest, ColourBoldAndCollapseActOnTheNodesOfThePlaceAlone) {
  NodeLocator locator(vbe_, *tree_);
  const QColor red(255, 0, 0);
  // Colour marks every accessor's node, the component's and the project's own node, and nothing unbuilt.
  EXPECT_EQ(locator.Color(Member("ShopCore", "CHappyHour", "Percent"), LocateUnder::Component, red), 0);
  locator.Find(Member("ShopCore", "CHappyHour", "Percent"), LocateUnder::Component, true);
  EXPECT_EQ(locator.Color(Member("ShopCore", "CHappyHour", "Percent"), LocateUnder::Component, red), 2);
  for (const NodeHandle& node :
       locator.Find(Member("ShopCore", "CHappyHour", "Percent"), LocateUnder::Component, false)) {
    EXPECT_EQ(node.ForeColor(), red);
  }
  const NodeHandle applies =
      locator.Find(Member("ShopCore", "CHappyHour", "IPriceRule_Applies"), LocateUnder::Component, false).at(0);
  EXPECT_FALSE(applies.ForeColor().isValid());
  NodePlace component;
  component.component = &ComponentNamed("ShopCore", "CHappyHour");
  EXPECT_EQ(locator.Color(component, LocateUnder::Component, red), 1);
  EXPECT_EQ(tree_->Builder().ComponentNode(component.component).ForeColor(), red);
  NodePlace project;
  project.project = &ProjectNamed("Till");
  EXPECT_EQ(locator.Color(project, LocateUnder::Component, red), 1);
  EXPECT_EQ(tree_->Builder().ProjectNode(project.project).ForeColor(), red);

  // Several members in one walk, named in any case, each in its own colour.
  const QColor green(0, 128, 0);
  const QColor blue(0, 0, 255);
  EXPECT_EQ(locator.ColorMembers(*component.component, LocateUnder::Component,
                                 {{"percent", green}, {"ipricerule_apply", blue}, {"nosuchthing", red}}),
            3);
  EXPECT_EQ(locator.Find(Member("ShopCore", "CHappyHour", "IPriceRule_Apply"), LocateUnder::Component, false)
                .at(0)
                .ForeColor(),
            blue);
  EXPECT_EQ(locator.Find(Member("ShopCore", "CHappyHour", "Percent"), LocateUnder::Component, false).at(1).ForeColor(),
            green);
  EXPECT_FALSE(applies.ForeColor().isValid());

  // Bold and collapse need a member or a control: a component or project alone is left as it is.
  EXPECT_EQ(locator.Bold(component, LocateUnder::Component), 0);
  EXPECT_FALSE(tree_->Builder().ComponentNode(component.component).Bold());
  EXPECT_EQ(locator.Bold(Member("ShopCore", "CHappyHour", "IPriceRule_Applies"), LocateUnder::Component), 1);
  EXPECT_TRUE(applies.Bold());
  EXPECT_FALSE(locator.Collapse(component, LocateUnder::Component));

  // A control's node by its name and index, closed and handed back; one that is not shown gives nothing.
  ide::Component& sale = ComponentNamed("Till", "frmSale");
  NodePlace digit;
  digit.component = &sale;
  digit.control = sale.GetDesigner()->FindControl("cmdDigit", 3);
  ASSERT_TRUE(digit.control);
  const std::vector<NodeHandle> shown = locator.Find(digit, LocateUnder::Component, true);
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(tree::TargetOf(shown[0]).name, "cmdDigit(3)");
  shown[0].SetExpanded(true);
  EXPECT_EQ(locator.Collapse(digit, LocateUnder::Component), shown[0]);
  EXPECT_FALSE(shown[0].Expanded());
  digit.control = sale.GetDesigner()->FindControl("cmdDigit", 1);
  tree_->FillTree();
  EXPECT_FALSE(locator.Collapse(digit, LocateUnder::Component)) << "the branch is not built again for it";
}

TEST_F(NodeLocatorTest, SelectShowsTheNodeAndAProjectOrComponentAloneSelectsNothing) {
  NodeLocator locator(vbe_, *tree_);
  const NodeHandle before = tree_->Nodes().SelectedItem();
  NodePlace component;
  component.component = &ComponentNamed("Till", "modMain");
  EXPECT_FALSE(locator.Select(component, LocateUnder::Component, true));
  EXPECT_EQ(tree_->Nodes().SelectedItem(), before);
  const NodeHandle drawer = locator.Select(Member("Till", "modMain", "OpenDrawer"), LocateUnder::Component, true);
  ASSERT_TRUE(drawer);
  EXPECT_EQ(tree_->Nodes().SelectedItem(), drawer);
  for (NodeHandle up = drawer.Parent(); up; up = up.Parent()) EXPECT_TRUE(up.Expanded());
}

}  // namespace
