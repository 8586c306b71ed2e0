// Opening a node builds its branch by the node's kind; a component can open its sub-branches at once; the view
// scrolls to show the new branch.
#include <gtest/gtest.h>

#include <QRegularExpression>
#include <stdexcept>

#include "tree/tree_fixture.h"

namespace tree_test {
namespace {

using controls::NodeHandle;
using core::Option;

class Dispatch : public SampleTree {
 protected:
  /// A node with `children` leaves below it, of a kind that nobody builds.
  NodeHandle Branch(int children) {
    controls::TreeModel& nodes = tree_->Nodes();
    const NodeHandle parent = nodes.AddTop(QStringLiteral("K"), QStringLiteral("Branch"));
    for (int i = 1; i <= children; ++i) {
      nodes.Add(parent, controls::Relationship::Child, QStringLiteral("K%1").arg(i), QStringLiteral("Leaf %1").arg(i));
    }
    return parent;
  }
  /// Expands the node with a view that shows `visible` rows and says which child was scrolled to.
  QString ScrolledTo(const NodeHandle& node, int visible) {
    QString scrolled = QStringLiteral("none");
    tree_->Dispatch().SetVisibleCount([visible] { return visible; });
    tree_->Dispatch().SetEnsureVisible([&](const NodeHandle& target) { scrolled = target.Key(); });
    node.SetExpanded(true);
    return scrolled;
  }
};

TEST_F(Dispatch, ScrollShowsAsMuchOfTheNewBranchAsFits) {
  settings_.options.Set(Option::AutoScrollOnExpand, true);
  const std::tuple<int, int, const char*> cases[] = {
      {50, 20, "K19"},  // first child at the top, then as many as fit less one
      {10, 20, "K10"},  // the whole branch fits: its last child
      {50, 3, "none"},  // too small a window to scroll for
  };
  for (const auto& [children, visible, target] : cases) {
    EXPECT_EQ(ScrolledTo(Branch(children), visible), target) << children << " in " << visible;
    tree_->Nodes().Remove(QStringLiteral("K"));
  }
  settings_.options.Set(Option::AutoScrollOnExpand, false);
  EXPECT_EQ(ScrolledTo(Branch(50), 20), "none") << "without the option";
}

TEST_F(Dispatch, ComponentOpensItsSubBranchesWithTheOption) {
  settings_.options.Set(Option::AutoExpandComponent, true);
  settings_.options.Set(Option::AutoScrollOnExpand, true);
  int scrolls = 0;
  tree_->Dispatch().SetEnsureVisible([&](const NodeHandle&) { ++scrolls; });
  tree_->Dispatch().SetVisibleCount([] { return 40; });
  const NodeHandle form = Open(QStringLiteral("C11"));
  // Each child that has children opens; the nested openings do not scroll, the component's own does once.
  for (const char* key : {"C11Ctl", "C11/", "C11@", "C11*", "C11BXBIN"}) {
    EXPECT_TRUE(tree_->Nodes().At(QLatin1String(key)).Expanded()) << key;
  }
  EXPECT_FALSE(tree_->Nodes().At(QStringLiteral("C11~")).Expanded()) << "an empty Menus folder has nothing to open";
  EXPECT_TRUE(tree_->Nodes().At(QStringLiteral("C11BXBIN")).Text().startsWith("Binary Contents ("));
  EXPECT_EQ(scrolls, 1);
  EXPECT_TRUE(form.Expanded());

  settings_.options.Set(Option::AutoExpandComponent, false);
  Open(QStringLiteral("C12"));
  EXPECT_FALSE(tree_->Nodes().At(QStringLiteral("C12BXBIN")).Expanded());
}

TEST_F(Dispatch, SuppressedExpandBuildsNothingAndLayersAddTheirBuilders) {
  tree_->Dispatch().SetSuppressExpand(true);
  const NodeHandle form = Open(QStringLiteral("C11"));
  EXPECT_TRUE(form.Expanded());
  EXPECT_EQ(form.Children(), 1) << "the placeholder stays";
  tree_->Dispatch().SetSuppressExpand(false);

  int built = 0;
  EXPECT_FALSE(tree_->Dispatch().Handles(tree::NodeKind::Favorites));
  tree_->Dispatch().Register(tree::NodeKind::Favorites, [&](const NodeHandle& node) {
    ++built;
    EXPECT_EQ(node.Key(), "P1FAV");
  });
  Open(QStringLiteral("P1FAV"));
  EXPECT_EQ(built, 1);
}

TEST_F(Dispatch, AFailingBuilderEndsQuietly) {
  tree_->Dispatch().Register(tree::NodeKind::Tasks, [](const NodeHandle&) { throw std::runtime_error("no tasks"); });
  EXPECT_NO_THROW(Open(QStringLiteral("P1TSK")));
  EXPECT_FALSE(tree_->Freeze().Frozen());
}

TEST_F(Dispatch, BinaryContentsListTheFilesOwnLines) {
  const NodeHandle form = Open(QStringLiteral("C11"));
  ASSERT_TRUE(form);
  const NodeHandle contents = Open(QStringLiteral("C11BXBIN"));
  QStringList lines;
  for (const NodeHandle& child : tree_->Nodes().ChildrenOf(contents)) lines << child.Text();
  // frmAbout.frm: the form and its four controls begin, the Font group of one label, five attributes; no code.
  EXPECT_EQ(lines.filter(QRegularExpression("^Begin ")).size(), 5);
  EXPECT_EQ(lines.filter(QRegularExpression("^BeginProperty ")).size(), 1);
  EXPECT_EQ(lines.filter(QRegularExpression("^Attribute ")).size(), 5);
  EXPECT_TRUE(lines.contains("Caption         =   \"About Corner Shop Till\""));
  EXPECT_EQ(lines.filter(QRegularExpression("^(Private|Public|Option|End Sub)")).size(), 0);
  EXPECT_EQ(contents.Text(), QStringLiteral("Binary Contents (%1)").arg(lines.size()));

  // frmSale's code assigns to names (KeyAscii = 0): none of that is the file's data.
  const NodeHandle sale = tree_->Builder().ComponentNode(&vbe_.ProjectNamed("Till").ComponentNamed("frmSale"));
  ASSERT_TRUE(sale);
  Open(sale.Key());
  const NodeHandle sale_contents = Open(sale.Key() + QStringLiteral("BXBIN"));
  ASSERT_TRUE(sale_contents);
  QStringList sale_lines;
  for (const NodeHandle& child : tree_->Nodes().ChildrenOf(sale_contents)) sale_lines << child.Text();
  EXPECT_GT(sale_lines.size(), 50);
  EXPECT_FALSE(sale_lines.contains("KeyAscii = 0"));
  EXPECT_EQ(sale_lines.filter(QRegularExpression("^Attribute ")).size(), 6);
}

TEST_F(Dispatch, LocalVariablesOneNodeANameOrNone) {
  const NodeHandle node = tree_->Nodes().AddTop(QStringLiteral("MMX1"), QStringLiteral("Local Variables"));
  tree_->Builder().BuildLocalVariables(
      node, {"Private Sub Work()", "  Dim a As Long, b(1 To 3, 2) As String", "  Const kMax = 10 ' the most",
             "  Static calls As Integer", "  a = 1", "End Sub"});
  QStringList names;
  for (const NodeHandle& child : tree_->Nodes().ChildrenOf(node)) names << child.Text();
  EXPECT_EQ(names, QStringList({"a As Long", "b(1 To 3, 2) As String", "kMax = 10", "calls As Integer"}));

  tree_->Builder().BuildLocalVariables(node, {"Sub Nothing()", "End Sub"});
  ASSERT_EQ(node.Children(), 1);
  EXPECT_EQ(node.Child().Text(), "No Local Variables");
}

}  // namespace
}  // namespace tree_test
