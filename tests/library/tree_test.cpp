#include <gtest/gtest.h>

#include "library/panes/library_images.h"
#include "library/panes/library_node_key.h"
#include "library/panes/library_tree.h"
#include "library_fixture.h"
#include "platform/controls/image_list.h"
#include "platform/controls/tree_model.h"
#include "platform/vb/error.h"

namespace library {
namespace {

using controls::NodeHandle;
using controls::TreeModel;
using test::LibraryDatabase;

/// Every node a line: depth, key, text, tag, and "*" for bold.
QStringList Dump(const TreeModel& tree) {
  QStringList lines;
  const std::function<void(const NodeHandle&)> walk = [&](const NodeHandle& node) {
    lines << QStringLiteral("%1 %2 %3 [%4]%5")
                 .arg(node.Level())
                 .arg(node.Key(), node.Text(), node.Tag(), node.Bold() ? QStringLiteral("*") : QString());
    for (const NodeHandle& child : tree.ChildrenOf(node)) walk(child);
  };
  for (const NodeHandle& top : tree.TopNodes()) walk(top);
  return lines;
}

TEST(LibraryTree, SeededDatabase) {
  LibraryDatabase database;
  TreeModel tree;
  LibraryKeyCounters counters;
  BuildLibraryTree(tree, database.Store(), {}, counters);
  const QStringList lines = Dump(tree);
  const QStringList expected_start = {
      "0 R1 Libraries (1) []",
      "1 L0 AutoAdd (1) [1]",
      "2 C0 AutoAdd (0) [1]",
      "0 R2 Packages (1) []",
      "1 G0 Default Package (0) [1]*",
      "0 R3 Handlers (1) []",
      "1 A0 System Default [-1]*",
      "0 R4 Headers (1) []",
      "1 H0 Procedure Header [1]*",
      "0 R5 Variables (10) []",
      "1 V0 DATE [2]",
      "2 V0VX Value  - AUTO [Value]",
      "2 V0VZ Value2 - 0 [Value2]",
      "2 YV0VY Tag    - [%%DATE%%] [Tag]",
  };
  ASSERT_GE(lines.size(), expected_start.size());
  EXPECT_EQ(lines.mid(0, expected_start.size()), expected_start);
  EXPECT_EQ(lines.size(), expected_start.size() + 9 * 4);
  EXPECT_EQ(KindOf(tree.At(QStringLiteral("A0"))), LibraryNodeKind::Handler);
  EXPECT_EQ(RecordOf(tree.At(QStringLiteral("A0"))), -1);
  EXPECT_EQ(RecordOf(tree.At(QStringLiteral("V0VX"))), 2);
}

TEST(LibraryTree, ItemsWithCountsKeysAndDefaults) {
  LibraryDatabase database;
  const qint64 lib = database.AddLibrary(QStringLiteral("Tools (old)"));
  const qint64 strings = database.AddCategory(lib, QStringLiteral("Strings"));
  database.AddCategory(lib, QStringLiteral("empty"));
  const qint64 pad = database.AddSnip(strings, lib, QStringLiteral("Pad"), QStringLiteral("x"), 4);
  database.AddSnip(strings, lib, QStringLiteral("Trim"), QStringLiteral("y"), 6);
  const qint64 package = database.AddPackage(QStringLiteral("Mine"));
  database.Pack(package, pad);
  const qint64 handler = database.AddTemplate(TemplateKind::Handler, QStringLiteral("Log"), QStringLiteral("b"));
  TreeModel tree;
  LibraryKeyCounters counters;
  BuildLibraryTree(tree, database.Store(), {handler, 1, package, true}, counters);
  const QStringList lines = Dump(tree);
  const QStringList expected = {
      "0 R1 Libraries (2) []",
      "1 L0 AutoAdd (1) [1]",
      "2 C0 AutoAdd (0) [1]",
      QStringLiteral("1 L1 Tools (old) (2) [%1]").arg(lib),
      QStringLiteral("2 C1 empty (0) [%1]").arg(strings + 1),
      QStringLiteral("2 C2 Strings (2) [%1]").arg(strings),
      QStringLiteral("3 F0 Pad [%1]").arg(pad),
      "4 F0EX Expander [EX]",
      QStringLiteral("3 F1 Trim [%1]").arg(pad + 1),
      "4 F1EX Expander [EX]",
      "0 R2 Packages (2) []",
      "1 G0 Default Package (0) [1]",
      QStringLiteral("1 G1 Mine (1) [%1]*").arg(package),
      QStringLiteral("2 FP2 Pad [%1]").arg(pad),
      "3 FP2EX Expander [EX]",
      "0 R3 Handlers (2) []",
      "1 A0 System Default [-1]",
      QStringLiteral("1 A1 Log [%1]*").arg(handler),
  };
  EXPECT_EQ(lines.mid(0, expected.size()), expected);
  EXPECT_EQ(tree.At(QStringLiteral("F0")).Image(), 15);  // a function
  EXPECT_EQ(tree.At(QStringLiteral("F1")).Image(), 8);   // a sub
  EXPECT_EQ(FindRecordNode(tree, LibraryNodeKind::PackageSnip, pad).Key(), "FP2");
  EXPECT_EQ(FindRecordNode(tree, LibraryNodeKind::Snip, pad).Key(), "F0");

  // A second tree marks nothing, and a rebuild starts the numbers again.
  BuildLibraryTree(tree, database.Store(), {handler, 1, package, false}, counters);
  EXPECT_FALSE(Dump(tree).join(u'\n').contains(u'*'));
  EXPECT_EQ(tree.At(QStringLiteral("L1")).Text(), "Tools (old) (2)");
  EXPECT_EQ(counters.snips, 3);
}

TEST(LibraryTree, ABadSnipKindStopsTheBuildKeepingWhatWasAdded) {
  LibraryDatabase database;
  const qint64 lib = database.AddLibrary(QStringLiteral("Z"));
  const qint64 cat = database.AddCategory(lib, QStringLiteral("C"));
  database.AddSnip(cat, lib, QStringLiteral("Bad"), QStringLiteral("x"), 9);
  TreeModel tree;
  LibraryKeyCounters counters;
  EXPECT_THROW(BuildLibraryTree(tree, database.Store(), {}, counters), vb::Error);
  EXPECT_TRUE(tree.Find(QStringLiteral("C1")));
  EXPECT_FALSE(tree.Find(QStringLiteral("F0")));
  EXPECT_EQ(tree.At(QStringLiteral("R1")).Text(), "Libraries (0)");
}

TEST(LibraryTree, UpdateNodeCount) {
  TreeModel tree;
  NodeHandle root = tree.AddTop(QStringLiteral("R1"), QStringLiteral("Libraries (1)"));
  NodeHandle library =
      tree.Add(root, controls::Relationship::Child, QStringLiteral("L0"), QStringLiteral("Tools (old) (2)"));
  NodeHandle plain = tree.Add(root, controls::Relationship::Child, QStringLiteral("L1"), QStringLiteral("Name"));
  NodeHandle last;
  for (int i = 0; i < 3; ++i) {
    last = tree.Add(library, controls::Relationship::Child, QStringLiteral("C%1").arg(i), QStringLiteral("c"));
  }
  UpdateNodeCount(last, true);
  EXPECT_EQ(library.Text(), "Tools (old) (3)");
  UpdateNodeCount(last, false);
  EXPECT_EQ(library.Text(), "Tools (old) (2)");
  UpdateNodeCount(tree.Add(plain, controls::Relationship::Child, QStringLiteral("C9"), QStringLiteral("c")), true);
  EXPECT_EQ(plain.Text(), "Name(1)");
  UpdateNodeCount(root, true);
  EXPECT_EQ(root.Text(), "Libraries (1)");
}

TEST(LibraryNodeKey, KindsFromKeys) {
  const std::pair<const char*, LibraryNodeKind> cases[] = {
      {"R1", LibraryNodeKind::LibrariesRoot},
      {"R5", LibraryNodeKind::VariablesRoot},
      {"L0", LibraryNodeKind::Library},
      {"C3", LibraryNodeKind::Category},
      {"F17", LibraryNodeKind::Snip},
      {"FP42", LibraryNodeKind::PackageSnip},
      {"F17EX", LibraryNodeKind::Expander},
      {"FP42EX", LibraryNodeKind::Expander},
      {"G0", LibraryNodeKind::Package},
      {"A0", LibraryNodeKind::Handler},
      {"H0", LibraryNodeKind::Header},
      {"V2", LibraryNodeKind::Variable},
      {"V2VX", LibraryNodeKind::VariableValue},
      {"V2VZ", LibraryNodeKind::VariableValue2},
      {"YV2VY", LibraryNodeKind::VariableTag},
      {"DPF171", LibraryNodeKind::None},
      {"R9", LibraryNodeKind::None},
      {"", LibraryNodeKind::None},
  };
  for (const auto& [key, kind] : cases) EXPECT_EQ(LibraryNodeKey::KindOf(QString::fromLatin1(key)), kind) << key;
  LibraryKeyCounters counters;
  counters.snips = 32767;
  EXPECT_THROW(LibraryNodeKey(counters).NextSnip(), vb::Error);
}

TEST(LibraryImages, EveryNumberHasAPictureOfTheTheme) {
  controls::ImageList images;
  EXPECT_EQ(FillLibraryImages(images), 0);
  EXPECT_EQ(images.Count(), kLibraryImageCount);
}

}  // namespace
}  // namespace library
