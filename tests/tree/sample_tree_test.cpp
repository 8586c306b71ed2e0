// The tree that the sample group shows: keys, texts and tags as the branches are built, and the roots by option.
#include <gtest/gtest.h>

#include <QDir>

#include "tree/node_images.h"
#include "tree/tree_fixture.h"

namespace tree_test {
namespace {

using controls::NodeHandle;

/// The built branch, a node a line, with the scratch folder written as "<dir>".
QStringList Listing(const NodeHandle& node, const QString& folder) {
  QStringList lines = tree::ListBranch(node);
  for (QString& line : lines) line.replace(folder, QStringLiteral("<dir>"));
  return lines;
}

void ExpectLines(const QStringList& actual, const QStringList& expected) {
  EXPECT_EQ(actual.size(), expected.size());
  for (qsizetype i = 0; i < std::min(actual.size(), expected.size()); ++i) {
    EXPECT_EQ(actual[i].toStdString(), expected[i].toStdString()) << "line " << i;
  }
}

class SampleTreeLines : public SampleTree {
 protected:
  QStringList ListingOf(const NodeHandle& node) {
    return Listing(node, QDir::cleanPath(QDir(ProjectNamed(QStringLiteral("Till")).Folder()).filePath("..")));
  }
};

TEST_F(SampleTreeLines, ProjectShowsItsFoldersAndComponentsByKind) {
  ExpectLines(ListingOf(tree_->Nodes().At(QStringLiteral("P3"))),
              {
                  "0\tP3\tTill - Till.vbp\tTill",
                  "1\tP3FAV\tFavorites (0)\tTill",
                  "2\tP3FAVEX\tExpander\t",
                  "1\tP3TSK\tTasks\tTill",
                  "2\tP3TSKEX\tExpander\t",
                  "1\tP3*\tProperties\tTill",
                  "2\tP3*EX\tExpander\t",
                  "1\tP3Ref\tReferences (3)\tTill",
                  "2\tP3RefEX\tExpander\t",
                  "1\tP3Fil\tFiles (9)\tTill",
                  "2\tP3FilEX\tExpander\t",
                  "1\tP3cCom1\tForms (4)\tTill",
                  "2\tC8\tfrmMain - frmMain.frm\tComponent6",
                  "3\tC8EX\tExpander\t",
                  "2\tC9\tfrmSale - frmSale.frm\tComponent5",
                  "3\tC9EX\tExpander\t",
                  "2\tC10\tfrmStock - frmStock.frm\tComponent5",
                  "3\tC10EX\tExpander\t",
                  "2\tC11\tfrmAbout - frmAbout.frm\tComponent5",
                  "3\tC11EX\tExpander\t",
                  "1\tP3cCom2\tModules (1)\tTill",
                  "2\tC12\tmodMain - Main.bas\tComponent1",
                  "3\tC12EX\tExpander\t",
                  "1\tP3cCom3\tClass Modules (1)\tTill",
                  "2\tC13\tCTillSession - TillSession.cls\tComponent2",
                  "3\tC13EX\tExpander\t",
                  "1\tP3cCom8\tRelated Documents (2)\tTill",
                  "2\tC14\tReadMe - ReadMe.txt\tFileComp10",
                  "3\tC14EX\tExpander\t",
                  "2\tC15\tTill - Till.res\tFileComp4",
                  "3\tC15EX\tExpander\t",
              });
}

TEST_F(SampleTreeLines, RootsComeInOrderWithTheirPlaceholders) {
  QStringList tops;
  for (const NodeHandle& top : tree_->Nodes().TopNodes()) {
    tops << top.Key() + "\t" + top.Text() + "\t" + (top.Children() ? top.Child().Key() : QString());
  }
  ExpectLines(tops, {"R\tProjects (3)\tP1", "U\tAdd-Ins\tUX", "X\tCodePanes\t", "Q\tIDE Windows\tQX",
                     "V\tVB IDE (17)\tVX", "T\tGlobal Tasks (0)\tTX"});
}

TEST_F(SampleTreeLines, FormOpensIntoFoldersAndInformation) {
  const NodeHandle about = Open(QStringLiteral("C11"));
  ExpectLines(ListingOf(about), {
                                    "0\tC11\tfrmAbout - frmAbout.frm\tComponent5",
                                    "1\tC11Ctl\tControls (4)\tTill;frmAbout",
                                    "2\tC11CC0\tExpander\t",
                                    "1\tC11~\tMenus (0)\tTill;frmAbout",
                                    "1\tC11/\tContained Controls (4)\tTill;frmAbout",
                                    "2\tC11/EX\tExpander\t",
                                    "1\tC11@\tComponent Procedures\tTill;frmAbout",
                                    "2\tC11@EX\tExpander\t",
                                    "1\tC11*\tComponent Properties (13)\tTill;frmAbout",
                                    "2\tC11*Prop3\tProperties (13)\tTill;frmAbout",
                                    "3\tC11*Prop3EX\tExpander\t",
                                    "1\tC11i1\tCodeModule - 9 lines\t",
                                    "1\tC11i2\tDescription - \t",
                                    "1\tC11i3\tDesignerID - VB.Form\t",
                                    "1\tC11i4\tFileName - <dir>/till/frmAbout.frm\t",
                                    "1\tC11i5\tIsDirty - False\t",
                                    "1\tC11i6\tName - frmAbout\t",
                                    "1\tC11i7\tType - Form\t",
                                    "1\tC11BXBIN\tBinary Contents\tTill;frmAbout",
                                    "2\tC11BXBINEX\tExpander\t",
                                });
}

TEST_F(SampleTreeLines, ReferencesFilesAndPropertiesOpenOnDemand) {
  const QStringList references = ListingOf(Open(QStringLiteral("P3Ref")));
  // Every reference that is not broken gets "Objects" as its last child, tagged with its library's file.
  QStringList objects;
  for (const QString& line : references) {
    if (line.section('\t', 2, 2) == "Objects") objects << line.section('\t', 1, 1);
  }
  EXPECT_EQ(objects, QStringList({"P3Ref1X", "P3Ref2X", "P3Ref3X"}));
  EXPECT_TRUE(references.contains("3\tP3Ref3XEX\tExpander\t")) << references.join('\n').toStdString();

  const QStringList files = ListingOf(Open(QStringLiteral("P3Fil")));
  EXPECT_TRUE(files.contains("1\tFP3\tTill.vbp - Project\t<dir>/till/Till.vbpProjectFile"));
  EXPECT_TRUE(files.contains("1\tFC3.3\tMain.bas - Module\tTill;modMain")) << files.join('\n').toStdString();
  // A form's binary storage hangs below its source file, tagged with its path.
  EXPECT_TRUE(files.contains("2\tLF3.1\tfrmMain.frx - Form Binary Storage\t<dir>/till/frmMain.frx"))
      << files.join('\n').toStdString();

  const QStringList properties = ListingOf(Open(QStringLiteral("P3*")));
  ASSERT_EQ(properties.size(), 23);
  EXPECT_TRUE(properties[1].startsWith("1\tP3*i1\tAutoIncrementVer - "));
  EXPECT_TRUE(properties[22].startsWith("1\tP3*i22\tVersion - "));
}

TEST_F(SampleTreeLines, IdeBranchesListWindowsAddinsAndProperties) {
  const QStringList ide = ListingOf(Open(QStringLiteral("V")));
  ASSERT_EQ(ide.size(), 18);
  EXPECT_TRUE(ide[1].startsWith("1\tVA\tActive CodePane - "));
  EXPECT_TRUE(ide[17].startsWith("1\tVQ\tIDE Windows - "));

  const QStringList windows = ListingOf(Open(QStringLiteral("Q")));
  EXPECT_TRUE(windows.contains("1\tW1\t(+) Plexwork Workbench - Main Window\tPlexwork Workbench"))
      << windows.join('\n').toStdString();
  EXPECT_TRUE(windows.contains("1\tW4\t(-) Immediate - Immediate Window\tImmediate"));
  EXPECT_TRUE(windows.contains("2\tW4i7\tVisible - False\t"));

  vbe_.RegisterAddin({QStringLiteral("Plexwork.Connect"), QStringLiteral("Orvane Plexwork+"), "{G}", true});
  const NodeHandle addins = tree_->Nodes().At(QStringLiteral("U"));
  addins.SetExpanded(false);
  addins.SetExpanded(true);
  ExpectLines(ListingOf(addins), {"0\tU\tAdd-Ins\t", "1\tA1\tPlexwork.Connect (+)\tPlexwork.Connect",
                                  "2\tA1i1\tConnected - True\t", "2\tA1i2\tDescription - Orvane Plexwork+\t",
                                  "2\tA1i3\tClass GUID - {G}\t", "2\tA1i4\tProgID - Plexwork.Connect\t"});
}

TEST_F(SampleTreeLines, CodePanesShowTheOpenPanesWithTheirObjects) {
  ide::Component& sale = ProjectNamed("Till").ComponentNamed("frmSale");
  vbe_.CodePaneOf(sale.GetCodeModule())->Show();
  tree_->FlushPendingRefresh();
  const NodeHandle root = tree_->Nodes().At(QStringLiteral("X"));
  EXPECT_EQ(root.Text(), "CodePanes (1)");
  const NodeHandle pane = root.Child();
  EXPECT_EQ(pane.Key(), "Z1!");
  EXPECT_TRUE(pane.Text().startsWith("Till - frmSale (Code) (")) << pane.Text().toStdString();
  EXPECT_EQ(pane.Tag(), "Till - frmSale");
  pane.SetExpanded(true);
  const NodeHandle objects = tree_->Nodes().At(QStringLiteral("Z1!%"));
  EXPECT_EQ(objects.Text(), "Object Procedures");
  objects.SetExpanded(true);
  QStringList entries;
  for (const NodeHandle& entry : tree_->Nodes().ChildrenOf(objects)) entries << entry.Key() + " " + entry.Text();
  // The form itself, its controls (an array once, with "()") and its WithEvents object, sorted by text; the keys
  // number the controls in the designer's order.
  EXPECT_EQ(entries, QStringList({"Z1!%OBJ2 cmdDigit()", "Z1!%OBJ14 cmdPay", "Z1!%OBJ3 cmdTimes", "Z1!%OBJ13 cmdVoid",
                                  "Z1!%OBJ9 ctlTotal", "Z1!%COMP Form", "Z1!%OBJ4 fraBasket", "Z1!%OBJ1 fraKeypad",
                                  "Z1!%OBJ7 fraPay", "Z1!%OBJ10 lblTotalCaption", "Z1!%OBJ6 lstBasket",
                                  "Z1!%COB1 mSession As CTillSession", "Z1!%OBJ11 optCard", "Z1!%OBJ12 optCash",
                                  "Z1!%OBJ8 picTotals", "Z1!%OBJ5 txtSku"}));
}

TEST_F(SampleTreeLines, OpeningANodeInTheViewBuildsItsBranch) {
  tree_->show();
  const NodeHandle form = tree_->Nodes().At(QStringLiteral("C11"));
  form.EnsureVisible();
  tree_->View().expand(tree_->Nodes().IndexOf(form));
  EXPECT_TRUE(form.Expanded());
  EXPECT_TRUE(tree_->Nodes().Find(QStringLiteral("C11Ctl"))) << "the user's expand reached the builder";
  EXPECT_FALSE(tree_->Nodes().Find(QStringLiteral("C11EX"))) << "the placeholder made room for the branch";
}

TEST_F(SampleTreeLines, NodesShowTheImagesOfTheirKinds) {
  EXPECT_EQ(tree_->Nodes().Images(), &tree_->Images());
  const std::pair<const char*, tree::Image> cases[] = {
      {"P3", tree::Image::Project},       {"C8", tree::Image::MdiForm}, {"C9", tree::Image::Form},
      {"C12", tree::Image::Module},       {"C13", tree::Image::Class},  {"C14", tree::Image::RelatedDocument},
      {"C15", tree::Image::ResourceFile}, {"T", tree::Image::Task},
  };
  for (const auto& [key, image] : cases) EXPECT_EQ(tree_->Nodes().At(QLatin1String(key)).Image(), int(image)) << key;
}

TEST_F(SampleTreeLines, FillingStepsTheProgressBarAndHidesIt) {
  settings_.options.Set(core::Option::ShowProgressBar, true);
  int steps = 0;
  QObject::connect(&tree_->ProgressWidget(), &QProgressBar::valueChanged, [&](int) { ++steps; });
  tree_->FillTree();
  EXPECT_EQ(tree_->ProgressWidget().value(), 3) << "a step a project";
  EXPECT_GE(steps, 3);
  EXPECT_TRUE(tree_->ProgressWidget().isHidden());
  EXPECT_FALSE(tree_->Freeze().Frozen());
  EXPECT_TRUE(tree_->View().updatesEnabled());
}

struct RootCase {
  std::vector<core::Option> off;
  QStringList roots;
};

TEST_F(SampleTreeLines, EachRootFollowsItsOption) {
  using core::Option;
  const RootCase cases[] = {
      {{}, {"R", "U", "X", "Q", "V", "T"}},
      {{Option::Projects}, {"U", "X", "Q", "V", "T"}},
      {{Option::Addins, Option::CodePanes}, {"R", "Q", "V", "T"}},
      {{Option::Windows, Option::VbIde, Option::Tasks}, {"R", "U", "X"}},
  };
  for (const RootCase& c : cases) {
    settings_ = DefaultSettings();
    for (Option option : c.off) settings_.options.Set(option, false);
    tree_->FillTree();
    QStringList roots;
    for (const NodeHandle& top : tree_->Nodes().TopNodes()) roots << top.Key();
    EXPECT_EQ(roots, c.roots);
  }
}

TEST_F(SampleTreeLines, WithoutComponentFoldersComponentsShowTheirType) {
  settings_.options.Set(core::Option::UseComponentFolders, false);
  tree_->FillTree();
  const NodeHandle till = tree_->Nodes().At(QStringLiteral("P3"));
  EXPECT_TRUE(Child(till, "frmMain - frmMain.frm (MDI Form)"));
  EXPECT_TRUE(Child(till, "ReadMe - ReadMe.txt (Related Document)"));
  EXPECT_FALSE(tree_->Nodes().Find(QStringLiteral("P3cCom1")));
}

}  // namespace
}  // namespace tree_test
