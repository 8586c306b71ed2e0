// The print tags on the main tree over the sample: the commands work on the nodes that offer them, and the marks
// follow the table through rebuilds and clearing.

#include "printing/print_tags.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QSet>

#include "branches/branch_builders.h"
#include "branches/branch_kinds.h"
#include "platform/ide/component.h"
#include "platform/ide/project.h"
#include "printing/print_commands.h"
#include "printing/printing_tools.h"
#include "printing/report_pictures.h"
#include "printing/tree_report.h"
#include "printing_fixture.h"
#include "tree/code_locator.h"
#include "tree/tree_fixture.h"

namespace {

using controls::NodeHandle;
using core::Option;
using printing::kAllItems;
using printing::TagRow;

class TagTree : public tree_test::SampleTree {
 protected:
  void SetUp() override {
    for (Option option : {Option::Methods, Option::Properties, Option::Variables, Option::UseMemberFolders,
                          Option::PropertiesFolder, Option::VariablesFolder}) {
      settings_.options.Set(option, true);
    }
    SampleTree::SetUp();
    builders_ = std::make_unique<branches::BranchBuilders>(*tree_, vbe_);
    tags_ = std::make_unique<printing::PrintTags>(tree_->Nodes());
  }

  NodeHandle ComponentNode(const char* project, const char* component) {
    return tree_->Builder().ComponentNode(
        &ProjectNamed(QString::fromLatin1(project)).ComponentNamed(QString::fromLatin1(component)));
  }

  /// The first member node below `node` that stands for `member`.
  NodeHandle MemberNode(const NodeHandle& node, const QString& member) {
    for (const NodeHandle& child : tree_->Nodes().ChildrenOf(node)) {
      if (tree::TargetOf(child).member == member) return child;
      if (const NodeHandle found = MemberNode(child, member)) return found;
    }
    return {};
  }

  static void Settle() { QCoreApplication::processEvents(); }

  std::unique_ptr<branches::BranchBuilders> builders_;
  std::unique_ptr<printing::PrintTags> tags_;
};

TEST_F(TagTree, TagMethodTogglesAndTheNodesOfComponentAndProjectTagThemselves) {
  const NodeHandle component = ComponentNode("Till", "modMain");
  ASSERT_TRUE(component);
  component.SetExpanded(true);
  const NodeHandle main = MemberNode(component, QStringLiteral("Main"));
  ASSERT_TRUE(main);
  EXPECT_TRUE(tags_->CanTagMethod(main));
  EXPECT_FALSE(tags_->CanTagMethod(component));

  ASSERT_TRUE(tags_->ToggleMethod(main));
  EXPECT_EQ(tags_->Table().Rows(), (std::vector<TagRow>{{"Till", "modMain", "Main"}}));
  EXPECT_TRUE(main.Bold());
  ASSERT_TRUE(tags_->ToggleMethod(main));
  EXPECT_TRUE(tags_->Table().IsEmpty());
  EXPECT_FALSE(main.Bold());

  // Tag All in Component, given on the component's own node, marks it and every member in it.
  ASSERT_TRUE(tags_->ToggleComponent(component));
  EXPECT_EQ(tags_->Table().Rows(), (std::vector<TagRow>{{"Till", "modMain", kAllItems}}));
  EXPECT_TRUE(component.Bold());
  EXPECT_TRUE(main.Bold());
  // From a member inside, the same command takes the tag away again.
  ASSERT_TRUE(tags_->ToggleComponent(main));
  EXPECT_TRUE(tags_->Table().IsEmpty());
  EXPECT_FALSE(component.Bold());

  // Tag All in Project on the project's node.
  const NodeHandle project = tree_->Builder().ProjectNode(&ProjectNamed(QStringLiteral("Till")));
  ASSERT_TRUE(project);
  ASSERT_TRUE(tags_->ToggleProject(project));
  EXPECT_EQ(tags_->Table().Rows(), (std::vector<TagRow>{{"Till", kAllItems, kAllItems}}));
  EXPECT_TRUE(project.Bold());
  EXPECT_TRUE(main.Bold());
  EXPECT_FALSE(tree_->Builder().ProjectNode(&ProjectNamed(QStringLiteral("ShopCore"))).Bold());
}

TEST_F(TagTree, TagFolderTagsEachMemberOnceAndTakesThemAllAway) {
  const NodeHandle component = ComponentNode("ShopCore", "CItem");
  ASSERT_TRUE(component);
  component.SetExpanded(true);
  const NodeHandle sku = MemberNode(component, QStringLiteral("Sku"));
  ASSERT_TRUE(sku);
  const NodeHandle folder = sku.Parent();
  ASSERT_EQ(tree::KindOf(folder), branches::TreeKind(branches::BranchKind::MemberFolder));
  ASSERT_TRUE(tags_->ToggleMethod(sku));
  ASSERT_TRUE(tags_->ToggleFolder(folder));
  const std::size_t members = tags_->Table().Rows().size();
  // One row a member: a property's accessors are nodes of their own, but one member.
  QSet<QString> names;
  for (const NodeHandle& child : tree_->Nodes().ChildrenOf(folder)) names.insert(tree::TargetOf(child).member);
  EXPECT_EQ(members, std::size_t(names.size()));
  EXPECT_GT(tree_->Nodes().ChildrenOf(folder).size(), members);
  EXPECT_TRUE(folder.Bold());
  EXPECT_TRUE(tags_->ToggleFolder(sku));  // from a member, the folder it is in
  EXPECT_TRUE(tags_->Table().IsEmpty());
  EXPECT_FALSE(folder.Bold());
  EXPECT_FALSE(sku.Bold());
}

TEST_F(TagTree, TagFolderOnMembersTaggedAlreadyKeepsThemTagged) {
  const NodeHandle component = ComponentNode("ShopCore", "CItem");
  component.SetExpanded(true);
  const NodeHandle folder = MemberNode(component, QStringLiteral("Sku")).Parent();
  ASSERT_TRUE(folder);
  // Every member tagged one by one, as a folder of one member is by a single Tag Method.
  for (const NodeHandle& child : tree_->Nodes().ChildrenOf(folder)) {
    if (tags_->CanTagMethod(child) && !tags_->IsTagged(child)) {
      ASSERT_TRUE(tags_->ToggleMethod(child));
    }
  }
  const std::vector<TagRow> rows = tags_->Table().Rows();
  ASSERT_FALSE(rows.empty());
  EXPECT_FALSE(folder.Bold()) << "the folder itself was never checked";
  ASSERT_TRUE(tags_->ToggleFolder(folder));
  EXPECT_EQ(tags_->Table().Rows(), rows) << "checking the folder takes no tag away";
  EXPECT_TRUE(folder.Bold());
  ASSERT_TRUE(tags_->ToggleFolder(folder));
  EXPECT_TRUE(tags_->Table().IsEmpty());
  EXPECT_FALSE(folder.Bold());
}

TEST_F(TagTree, MarksFollowTheTableAfterARebuildAndClearingKeepsANodesOwnBold) {
  const NodeHandle project = tree_->Builder().ProjectNode(&ProjectNamed(QStringLiteral("Till")));
  project.SetBold(true);  // bold for its own reason, as the start-up project is
  const NodeHandle component = ComponentNode("Till", "modMain");
  ASSERT_TRUE(tags_->ToggleProject(component));
  ASSERT_TRUE(tags_->ToggleComponent(ComponentNode("ShopCore", "CItem")));
  tags_->ClearAll();
  EXPECT_TRUE(project.Bold());
  EXPECT_FALSE(ComponentNode("ShopCore", "CItem").Bold());

  ASSERT_TRUE(tags_->ToggleComponent(ComponentNode("ShopCore", "CItem")));
  tree_->FillTree();
  Settle();
  const NodeHandle rebuilt = ComponentNode("ShopCore", "CItem");
  ASSERT_TRUE(rebuilt);
  EXPECT_TRUE(rebuilt.Bold());
  // A branch opened after the rebuild shows its tagged members too.
  rebuilt.SetExpanded(true);
  Settle();
  const NodeHandle sku = MemberNode(rebuilt, QStringLiteral("Sku"));
  ASSERT_TRUE(sku);
  EXPECT_TRUE(sku.Bold());
  // The first toggle after the rebuild removes the tag, as the mark said it was there.
  ASSERT_TRUE(tags_->ToggleComponent(rebuilt));
  EXPECT_TRUE(tags_->Table().IsEmpty());
  EXPECT_FALSE(rebuilt.Bold());
}

TEST_F(TagTree, TheTreeReportAndTheReportWithPicturesOnPaper) {
  ComponentNode("Till", "modMain").SetExpanded(true);
  ComponentNode("ShopCore", "CItem").SetExpanded(true);
  core::Settings settings = settings_;
  settings.report_depth = 0;
  settings.options.Set(Option::PrintPreview, false);
  printing_test::StrictPrompts prompts;
  printing_test::PdfPrinter pdf;
  const printing::PrintServices services{vbe_, settings, prompts, pdf.printer, nullptr};
  prompts.Queue(controls::Printer::PdfPrinterName());
  ASSERT_EQ(printing::PrintTreeReport(services, tree_->Nodes()), printing::PrintOutcome::Printed);
  const std::optional<QString> text = printing::TreeReportText(tree_->Nodes(), 0, settings.options);
  ASSERT_TRUE(text);
  const QString read = printing_test::Squeezed(printing_test::PdfText(pdf.Path()).replace(u'\n', u' '));
  int lines = 0;
  for (const QString& line : text->split(u'\n', Qt::SkipEmptyParts)) {
    ++lines;
    EXPECT_TRUE(read.contains(printing_test::Squeezed(line))) << line.toStdString();
  }
  EXPECT_GT(lines, 30);
  printing_test::KeepForLooking(pdf.Path(), QStringLiteral("tree-report"));

  // The project report with the tree's pictures before components and members.
  settings.print_options.Set(core::PrintOption::PrintAssociatedImages, true);
  printing::PrintTags tags(tree_->Nodes());
  printing_test::PdfPrinter pictured;
  const printing::PrintServices with_pictures{vbe_, settings, prompts, pictured.printer, nullptr};
  ASSERT_EQ(printing::PrintProject(with_pictures, tags, printing::TreePictures(tree_->Images(), settings)),
            printing::PrintOutcome::Printed);
  EXPECT_TRUE(printing_test::PdfText(pictured.Path()).contains(QStringLiteral("CItem - CItem.cls")));
  EXPECT_GT(printing_test::PdfImages(pictured.Path()), 20);
  printing_test::KeepForLooking(pictured.Path(), QStringLiteral("project-report-pictures"));
}

TEST_F(TagTree, AProjectThatLeavesClearsEveryTag) {
  tags_->FollowProjects(vbe_);
  const NodeHandle kept = ComponentNode("ShopCore", "CItem");
  ASSERT_TRUE(tags_->ToggleComponent(kept));
  ASSERT_TRUE(tags_->ToggleComponent(ComponentNode("Till", "modMain")));
  ASSERT_TRUE(kept.Bold());
  vbe_.RemoveProject(&ProjectNamed(QStringLiteral("Till")));
  EXPECT_TRUE(tags_->Table().IsEmpty());
  EXPECT_FALSE(kept.Bold()) << "the other project's marks go with its rows";
}

TEST_F(TagTree, TheToolsActOnTheSelectedNode) {
  core::Settings settings = settings_;
  settings.options.Set(Option::PrintPreview, false);
  printing_test::StrictPrompts prompts;
  printing_test::PdfPrinter pdf;
  tree::CodeLocator locator(vbe_);
  printing::PrintingTools tools(vbe_, *tree_, locator, settings, prompts, pdf.printer, nullptr);
  const NodeHandle component = ComponentNode("Till", "modMain");
  component.SetExpanded(true);
  tree_->Nodes().SetSelectedItem(component);
  EXPECT_FALSE(tools.CanTagMethod());
  EXPECT_TRUE(tools.CanTagComponent());
  EXPECT_EQ(tools.PrintCode(false), printing::PrintOutcome::Cancelled);  // a component names no procedure
  const NodeHandle main = MemberNode(component, QStringLiteral("Main"));
  tree_->Nodes().SetSelectedItem(main);
  ASSERT_TRUE(tools.CanTagMethod());
  ASSERT_TRUE(tools.TagMethod());
  EXPECT_EQ(tools.Tags().Table().Rows(), (std::vector<TagRow>{{"Till", "modMain", "Main"}}));
  prompts.Queue(controls::Printer::PdfPrinterName());
  EXPECT_EQ(tools.PrintCode(false), printing::PrintOutcome::Printed);
  EXPECT_TRUE(printing_test::PdfText(pdf.Path()).contains(QStringLiteral("Public Sub Main()")));
  tools.ClearTags();
  EXPECT_TRUE(tools.Tags().Table().IsEmpty());
  EXPECT_FALSE(main.Bold());
}

TEST(PrintTagTable, TheRuleOfTheReport) {
  printing::PrintTagTable table;
  table.Add({"P", "C", "M"});
  EXPECT_FALSE(table.Add({"P", "C", "M"}));
  table.Add({"Q", "%ALL%", "%ALL%"});
  table.Add({"R", "D", "%ALL%"});
  EXPECT_TRUE(table.IsTagged("P", "C", "M"));
  EXPECT_FALSE(table.IsTagged("P", "C", "m"));
  EXPECT_FALSE(table.IsTagged("P", "D", "M"));
  EXPECT_TRUE(table.IsTagged("Q", "Any", "Thing"));
  EXPECT_TRUE(table.IsTagged("R", "D", "Any"));
  EXPECT_FALSE(table.IsTagged("R", "E", "Any"));
  EXPECT_TRUE(table.Remove({"P", "C", "M"}));
  EXPECT_FALSE(table.IsTagged("P", "C", "M"));
}

}  // namespace
