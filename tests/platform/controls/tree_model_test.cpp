#include "platform/controls/tree_model.h"

#include <gtest/gtest.h>

#include <QAbstractItemModelTester>
#include <QSet>
#include <QSignalSpy>
#include <random>

#include "platform/vb/error.h"

namespace {

using controls::NodeHandle;
using controls::Relationship;
using controls::TreeModel;

/// The texts of a node's children (or of the top level), read through the item-model side, as a view sees them.
QStringList RowTexts(const TreeModel& model, const NodeHandle& parent = {}) {
  const QModelIndex parent_index = model.IndexOf(parent);
  QStringList texts;
  for (int row = 0; row < model.rowCount(parent_index); ++row)
    texts << model.index(row, 0, parent_index).data().toString();
  return texts;
}

/// The same texts walked through the node properties, Child and Next.
QStringList WalkedTexts(const TreeModel& model, const NodeHandle& parent = {}) {
  QStringList texts;
  for (NodeHandle node = parent ? parent.Child() : model.FirstTop(); node; node = node.Next()) texts << node.Text();
  return texts;
}

int ErrorOf(const std::function<void()>& action) {
  try {
    action();
  } catch (const vb::Error& error) {
    return error.Code();
  }
  return 0;
}

TEST(TreeModel, PlacesNodesAgainstTheirRelative) {
  struct Case {
    Relationship relationship;
    QStringList expected;
  };
  const Case cases[] = {
      {Relationship::First, {"new", "a", "b", "c"}},
      {Relationship::Last, {"a", "b", "c", "new"}},
      {Relationship::Next, {"a", "b", "new", "c"}},
      {Relationship::Previous, {"a", "new", "b", "c"}},
  };
  for (const auto& [relationship, expected] : cases) {
    TreeModel model;
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    const NodeHandle top = model.AddTop("top", "top");
    for (const char* text : {"a", "b", "c"}) model.Add(top, Relationship::Child, text, text);
    const NodeHandle added = model.Add(model.At("b"), relationship, "new", "new");
    EXPECT_EQ(WalkedTexts(model, top), expected) << int(relationship);
    EXPECT_EQ(RowTexts(model, top), expected) << int(relationship);
    EXPECT_EQ(added.Parent(), top);
    EXPECT_EQ(model.IndexOf(added).row(), int(expected.indexOf("new")));
  }
}

TEST(TreeModel, NavigatesLikeTheOldControl) {
  TreeModel model;
  const NodeHandle project = model.AddTop("p", "Project");
  const NodeHandle forms = model.Add("p", Relationship::Child, "f", "Forms", 3, 4);
  const NodeHandle first = model.Add("f", Relationship::Child, "f1", "frmMain");
  const NodeHandle last = model.Add("f", Relationship::Child, "f2", "frmOptions");
  const NodeHandle other = model.AddTop("q", "Other");

  EXPECT_EQ(project.Parent(), NodeHandle());
  EXPECT_EQ(project.Next(), other);
  EXPECT_EQ(other.Previous(), project);
  EXPECT_EQ(other.FirstSibling(), project);
  EXPECT_EQ(forms.Children(), 2);
  EXPECT_EQ(forms.Child(), first);
  EXPECT_EQ(first.LastSibling(), last);
  EXPECT_EQ(last.FirstSibling(), first);
  EXPECT_EQ(first.Previous(), NodeHandle());
  EXPECT_EQ(last.Next(), NodeHandle());
  EXPECT_EQ(last.Level(), 2);
  EXPECT_EQ(forms.Image(), 3);
  EXPECT_EQ(forms.ExpandedImage(), 4);
  EXPECT_EQ(model.Count(), 5);
  EXPECT_EQ(model.Find("f2"), last);
  EXPECT_EQ(model.Find("nothing"), NodeHandle());
  EXPECT_EQ(model.Find(""), NodeHandle());
}

TEST(TreeModel, KeysAreUniqueAndUnknownRelativesRefused) {
  TreeModel model;
  model.AddTop("k", "one");
  EXPECT_EQ(ErrorOf([&] { model.AddTop("k", "two"); }), int(vb::ErrorNumber::KeyNotUnique));
  EXPECT_EQ(ErrorOf([&] { model.Add("missing", Relationship::Child, "x", "x"); }),
            int(vb::ErrorNumber::ElementNotFound));
  EXPECT_EQ(ErrorOf([&] { model.At("missing"); }), int(vb::ErrorNumber::ElementNotFound));
  EXPECT_EQ(ErrorOf([&] { model.Remove("missing"); }), int(vb::ErrorNumber::ElementNotFound));
  // Nodes without a key are many; keys are compared exactly.
  model.AddTop("", "a");
  model.AddTop("", "b");
  model.AddTop("K", "other case");
  EXPECT_EQ(model.Count(), 4);
  EXPECT_EQ(model.At("K").Text(), "other case");
}

TEST(TreeModel, RemovingTakesTheDescendantsAndEmptiesTheirHandles) {
  TreeModel model;
  QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
  const NodeHandle top = model.AddTop("top", "top");
  const NodeHandle branch = model.Add(top, Relationship::Child, "branch", "branch");
  const NodeHandle leaf = model.Add(branch, Relationship::Child, "leaf", "leaf");
  const NodeHandle sibling = model.Add(top, Relationship::Child, "sibling", "sibling");
  branch.SetExpanded(true);
  leaf.SetSelected(true);

  model.Remove(branch);
  EXPECT_TRUE(branch.IsEmpty());
  EXPECT_TRUE(leaf.IsEmpty());
  EXPECT_FALSE(sibling.IsEmpty());
  EXPECT_EQ(model.Count(), 2);
  EXPECT_EQ(model.Find("leaf"), NodeHandle());
  EXPECT_EQ(model.SelectedItem(), NodeHandle());
  EXPECT_TRUE(model.ExpandedNodes().empty());
  EXPECT_EQ(WalkedTexts(model, top), QStringList{"sibling"});
  EXPECT_EQ(sibling.Previous(), NodeHandle());

  // A removed node's handle throws rather than reads freed memory, and a new node with the old key is not it.
  EXPECT_EQ(ErrorOf([&] { (void)leaf.Text(); }), int(vb::ErrorNumber::ObjectRequired));
  EXPECT_EQ(ErrorOf([&] { model.Remove(leaf); }), int(vb::ErrorNumber::ObjectRequired));
  EXPECT_EQ(ErrorOf([&] { model.Add(leaf, Relationship::Child, "x", "x"); }), int(vb::ErrorNumber::ElementNotFound));
  const NodeHandle again = model.Add(top, Relationship::Child, "leaf", "leaf again");
  EXPECT_TRUE(leaf.IsEmpty());
  EXPECT_NE(again, leaf);

  model.Clear();
  EXPECT_TRUE(top.IsEmpty());
  EXPECT_TRUE(again.IsEmpty());
  EXPECT_EQ(model.Count(), 0);
  EXPECT_EQ(model.rowCount(), 0);
}

TEST(TreeModel, SettingExpandedRaisesItsEventBeforeReturning) {
  TreeModel model;
  const NodeHandle folder = model.AddTop("f", "Forms");
  model.Add(folder, Relationship::Child, "dummy", "");
  std::vector<QString> events;
  QObject::connect(&model, &TreeModel::NodeExpanded, [&](NodeHandle node) {
    events.push_back("expand " + node.Key());
    // The handler fills the branch, as the add-in's branch builders do.
    model.Remove("dummy");
    model.Add(node, Relationship::Child, "f1", "frmMain");
  });
  QObject::connect(&model, &TreeModel::NodeCollapsed,
                   [&](NodeHandle node) { events.push_back("collapse " + node.Key()); });

  folder.SetExpanded(true);
  EXPECT_EQ(events, std::vector<QString>{"expand f"});
  EXPECT_EQ(WalkedTexts(model, folder), QStringList{"frmMain"}) << "the handler ran inside the setter";
  folder.SetExpanded(true);
  EXPECT_EQ(events.size(), 1u) << "no event when nothing changes";
  folder.SetExpanded(false);
  EXPECT_EQ(events.back(), "collapse f");
  EXPECT_FALSE(folder.Expanded());
}

TEST(TreeModel, EnsureVisibleOpensTheAncestorsFromTheTop) {
  TreeModel model;
  const NodeHandle a = model.AddTop("a", "a");
  const NodeHandle b = model.Add(a, Relationship::Child, "b", "b");
  const NodeHandle c = model.Add(b, Relationship::Child, "c", "c");
  QStringList order;
  QObject::connect(&model, &TreeModel::NodeExpanded, [&](NodeHandle node) { order << node.Key(); });
  QSignalSpy scrolled(&model, &TreeModel::ScrollRequested);
  c.EnsureVisible();
  EXPECT_EQ(order, (QStringList{"a", "b"}));
  EXPECT_FALSE(c.Expanded());
  EXPECT_EQ(scrolled.count(), 1);
}

/// A bulk update tells views of each row added below or taken from a node that they already know, and of nothing
/// below a new node: a branch built in an update costs the views its own rows, never a reset of the whole tree.
/// Changed texts and expansions are told once, at the end.
TEST(TreeModel, BulkUpdatesTellViewsOfNewRowsInOneRunAParent) {
  TreeModel model;
  QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
  const NodeHandle kept = model.AddTop("kept", "kept");
  const NodeHandle other = model.AddTop("other", "other");
  QSignalSpy resets(&model, &QAbstractItemModel::modelReset);
  QSignalSpy inserts(&model, &QAbstractItemModel::rowsInserted);
  QSignalSpy removals(&model, &QAbstractItemModel::rowsRemoved);
  QSignalSpy changes(&model, &QAbstractItemModel::dataChanged);
  QSignalSpy expansions(&model, &TreeModel::ExpansionChanged);
  {
    TreeModel::Update outer(model);
    {
      TreeModel::Update inner(model);
      for (int i = 0; i < 50; ++i) {
        const NodeHandle child = model.Add(kept, Relationship::Child, QString::number(i), QString::number(i));
        for (int j = 0; j < 3; ++j) model.Add(child, Relationship::Child, QString("%1.%2").arg(i).arg(j), "leaf");
      }
    }
    EXPECT_TRUE(model.Updating()) << "updates nest";
    EXPECT_EQ(inserts.count(), 0) << "rows after the last known one wait for the end";
    EXPECT_EQ(model.rowCount(model.IndexOf(kept)), 0) << "views are not shown rows they have not heard of";
    EXPECT_FALSE(model.IndexOf(model.At("3")).isValid());
    for (int i = 0; i < 50; i += 2) model.Remove(QString::number(i));
    model.Remove("1.0");  // below a new node: nobody knew it
    model.Add("1", Relationship::Previous, "first", "first");
    other.SetText("renamed");
    model.At("1").SetExpanded(true);
    EXPECT_EQ(changes.count(), 0) << "texts are told at the end";
    EXPECT_EQ(removals.count(), 0) << "nobody heard of the rows removed";
  }
  EXPECT_FALSE(model.Updating());
  EXPECT_EQ(resets.count(), 0);
  ASSERT_EQ(inserts.count(), 1) << "one run for the parent";
  EXPECT_EQ(inserts.first().at(1).toInt(), 0);
  EXPECT_EQ(inserts.first().at(2).toInt(), 25);
  EXPECT_EQ(removals.count(), 0);
  EXPECT_EQ(changes.count(), 1);
  EXPECT_GE(expansions.count(), 1);
  EXPECT_EQ(expansions.last().at(0).value<NodeHandle>(), model.At("1"));
  EXPECT_EQ(kept.Children(), 26);
  EXPECT_EQ(model.At("1").Children(), 2);
  EXPECT_EQ(RowTexts(model, kept), WalkedTexts(model, kept));
  EXPECT_EQ(RowTexts(model, kept).first(), "first");
  EXPECT_EQ(model.data(model.IndexOf(other)).toString(), "renamed");

  // Among rows that views know, a change is told as it happens; rows after them still wait for the end.
  inserts.clear();
  {
    TreeModel::Update update(model);
    model.Add("first", Relationship::Previous, "top", "top");
    EXPECT_EQ(inserts.count(), 1);
    model.Add(kept, Relationship::Child, "tail", "tail");
    model.Remove("first");
    EXPECT_EQ(inserts.count(), 1);
    EXPECT_EQ(removals.count(), 1);
    EXPECT_EQ(model.rowCount(model.IndexOf(kept)), 26);
  }
  EXPECT_EQ(inserts.count(), 2);
  EXPECT_EQ(RowTexts(model, kept), WalkedTexts(model, kept));
  EXPECT_EQ(RowTexts(model, kept).last(), "tail");
}

/// An update that changes most of the tree is told as one reset and nothing between.
TEST(TreeModel, AWholeUpdateIsOneResetAndNoRowSignals) {
  TreeModel model;
  QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
  const NodeHandle kept = model.AddTop("kept", "kept");
  for (int i = 0; i < 20; ++i) model.Add(kept, Relationship::Child, QString::number(i), QString::number(i));
  QSignalSpy resets(&model, &QAbstractItemModel::modelReset);
  QSignalSpy inserts(&model, &QAbstractItemModel::rowsInserted);
  QSignalSpy removals(&model, &QAbstractItemModel::rowsRemoved);
  {
    TreeModel::Update update(model, true);
    for (int i = 0; i < 20; i += 2) model.Remove(QString::number(i));
    model.Add(kept, Relationship::Child, "new", "new");
    model.Clear();
    model.AddTop("again", "again");
    EXPECT_EQ(resets.count(), 0);
  }
  EXPECT_EQ(resets.count(), 1);
  EXPECT_EQ(inserts.count() + removals.count(), 0);
  EXPECT_EQ(model.rowCount(), 1);
}

/// Clearing the tree inside an update still resets the views, at once, so that none holds a row that has gone.
TEST(TreeModel, ClearInAnUpdateResetsTheViews) {
  TreeModel model;
  QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
  model.AddTop("a", "a");
  QSignalSpy resets(&model, &QAbstractItemModel::modelReset);
  QSignalSpy inserts(&model, &QAbstractItemModel::rowsInserted);
  {
    TreeModel::Update update(model);
    model.Clear();
    EXPECT_EQ(resets.count(), 1);
    const NodeHandle top = model.AddTop("b", "b");
    model.Add(top, Relationship::Child, "b1", "b1");
  }
  EXPECT_EQ(resets.count(), 1);
  EXPECT_EQ(inserts.count(), 1) << "the new top node, with its child";
  EXPECT_EQ(model.rowCount(model.IndexOf(model.At("b"))), 1);
}

/// Inside an update nodes leave at once for every caller, though the model tidies up only at its end; both ways of
/// tidying (a few keys out, or the table built again when most have gone) keep keys that were given again.
TEST(TreeModel, NodesRemovedInAnUpdateAreGoneAtOnce) {
  for (const int removed : {3, 90}) {
    TreeModel model;
    const NodeHandle top = model.AddTop("top", "top");
    for (int i = 0; i < 100; ++i) model.Add(top, Relationship::Child, QString::number(i), QString::number(i));
    NodeHandle first = model.At("0");
    first.SetSelected(true);
    model.SetDropHighlight(first);
    {
      TreeModel::Update update(model);
      for (int i = 0; i < removed; ++i) model.Remove(QString::number(i));
      EXPECT_TRUE(first.IsEmpty());
      EXPECT_EQ(model.Find("0"), NodeHandle());
      EXPECT_EQ(model.SelectedItem(), NodeHandle());
      EXPECT_EQ(model.DropHighlight(), NodeHandle());
      EXPECT_EQ(ErrorOf([&] { model.Remove("1"); }), int(vb::ErrorNumber::ElementNotFound));
      const NodeHandle again = model.Add(top, Relationship::Child, "1", "one again");
      EXPECT_EQ(model.Find("1"), again);
      EXPECT_EQ(ErrorOf([&] { model.Add(top, Relationship::Child, "1", "twice"); }),
                int(vb::ErrorNumber::KeyNotUnique));
    }
    EXPECT_EQ(model.Count(), 1 + 100 - removed + 1);
    EXPECT_EQ(model.Find("1").Text(), "one again") << removed;
    EXPECT_EQ(model.Find("2"), NodeHandle()) << removed;
    EXPECT_EQ(model.Find(QString::number(removed)).Text(), QString::number(removed)) << removed;
    EXPECT_EQ(model.Find("99").Text(), "99");
    model.AddTop("0", "zero again");
    EXPECT_EQ(model.Find("0").Text(), "zero again");
  }
}

TEST(TreeModel, AStandInOpensItsParentButIsNoRow) {
  TreeModel model;
  QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
  const NodeHandle top = model.AddTop("top", "top");
  const NodeHandle branch = model.Add(top, Relationship::Child, "branch", "branch");
  QSignalSpy inserted(&model, &QAbstractItemModel::rowsInserted);
  QSignalSpy removed(&model, &QAbstractItemModel::rowsAboutToBeRemoved);
  const NodeHandle stand_in = model.AddStandIn(branch, "branch-x", "Expander");
  const QModelIndex branch_index = model.IndexOf(branch);
  EXPECT_TRUE(model.hasChildren(branch_index));
  EXPECT_EQ(model.rowCount(branch_index), 0);
  EXPECT_FALSE(model.IndexOf(stand_in).isValid());
  // To the nodes' own side it is a child like any other, and so is what goes below it.
  EXPECT_EQ(branch.Children(), 1);
  EXPECT_EQ(branch.Child(), stand_in);
  const NodeHandle below = model.Add(stand_in, Relationship::Child, "below", "below");
  EXPECT_EQ(model.Find("below"), below);
  EXPECT_FALSE(model.IndexOf(below).isValid());
  // A node placed before it is seen, at the row it has among the seen ones.
  model.Add(stand_in, Relationship::Previous, "first", "first");
  EXPECT_EQ(RowTexts(model, branch), QStringList{"first"});
  EXPECT_EQ(inserted.count(), 1);
  // Taking the stand-in away, as a branch is built, is nothing that views hear of; the new rows follow the seen ones.
  model.Remove(stand_in);
  EXPECT_EQ(removed.count(), 0);
  model.Add(branch, Relationship::Child, "second", "second");
  EXPECT_EQ(RowTexts(model, branch), (QStringList{"first", "second"}));
  EXPECT_EQ(inserted.count(), 2);
  EXPECT_TRUE(below.IsEmpty());
  EXPECT_EQ(ErrorOf([&] { model.AddStandIn({}, "x", "x"); }), int(vb::ErrorNumber::ObjectRequired));
}

/// Random adds (some of them stand-ins), removes and moves of the selection, checked by Qt's own model tester and
/// against the node walk.
TEST(TreeModel, KeysStayFoundThroughManyAddsAndRemoves) {
  // Thousands of keys come and go, in and out of bulk and whole updates, so that the key table grows, fills with
  // the marks of removed keys and is laid out again; every key is found exactly while its node is in the tree.
  TreeModel model;
  const NodeHandle top = model.AddTop("top", "top");
  std::mt19937 random(11);
  QSet<QString> present;
  for (int round = 0; round < 40; ++round) {
    const bool bulk = round % 3 != 0;
    model.BeginUpdate(round % 5 == 4);
    for (int i = 0; i < 400; ++i) {
      const QString key = QStringLiteral("k%1").arg(random() % 3000);
      if (const NodeHandle node = model.Find(key)) {
        model.Remove(node);
        present.remove(key);
      } else {
        model.Add(top, Relationship::Child, key, key);
        present.insert(key);
      }
      if (!bulk && i % 50 == 0) {
        model.EndUpdate();
        model.BeginUpdate();
      }
    }
    model.EndUpdate();
    ASSERT_EQ(model.Count(), int(present.size()) + 1) << round;
    for (int k = 0; k < 3000; ++k) {
      const QString key = QStringLiteral("k%1").arg(k);
      const NodeHandle node = model.Find(key);
      ASSERT_EQ(bool(node), present.contains(key)) << key.toStdString() << " in round " << round;
      if (node) {
        ASSERT_EQ(node.Text(), key);
      }
    }
  }
}

TEST(TreeModel, StaysConsistentUnderRandomChanges) {
  TreeModel model;
  QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
  std::mt19937 random(7);
  std::vector<QString> keys;
  QSet<QString> unseen;  // stand-ins and what lies below them
  int next_key = 0;
  for (int step = 0; step < 600; ++step) {
    const int choice = int(random() % 10);
    // Twenty steps of every hundred run in one bulk update, so that nodes are made and removed within one; every
    // third such update is a whole one.
    if (step % 100 == 80) model.BeginUpdate(step % 300 == 280);
    if (choice < 6 || keys.empty()) {
      const QString key = QString::number(next_key++);
      const QString relative = keys.empty() || random() % 5 == 0 ? QString() : keys[random() % keys.size()];
      NodeHandle node;
      if (!relative.isEmpty() && random() % 6 == 0) {
        node = model.AddStandIn(model.At(relative), key, "n" + key);
        unseen.insert(key);
      } else {
        node = model.Add(relative, Relationship(random() % 5), key, "n" + key);
      }
      if (node.Parent() && unseen.contains(node.Parent().Key())) unseen.insert(key);
      keys.push_back(key);
    } else if (choice < 9) {
      const QString key = keys[random() % keys.size()];
      if (NodeHandle node = model.Find(key)) model.Remove(node);
      std::erase_if(keys, [&](const QString& k) { return !model.Find(k); });
    } else {
      if (NodeHandle node = model.Find(keys[random() % keys.size()])) node.SetExpanded(!node.Expanded());
    }
    if (step % 100 == 99) model.EndUpdate();
    ASSERT_EQ(int(keys.size()), model.Count());
  }
  ASSERT_FALSE(unseen.isEmpty());
  // Every branch that views see reads the same through rows as through the links, less what they do not see.
  const auto seen_texts = [&](const NodeHandle& parent) {
    QStringList texts;
    for (NodeHandle node = parent ? parent.Child() : model.FirstTop(); node; node = node.Next()) {
      if (!unseen.contains(node.Key())) texts << node.Text();
    }
    return texts;
  };
  std::vector<NodeHandle> pending = model.TopNodes();
  EXPECT_EQ(RowTexts(model), WalkedTexts(model));
  while (!pending.empty()) {
    const NodeHandle node = pending.back();
    pending.pop_back();
    if (unseen.contains(node.Key())) {
      ASSERT_FALSE(model.IndexOf(node).isValid());
    } else {
      ASSERT_EQ(RowTexts(model, node), seen_texts(node));
      ASSERT_EQ(model.NodeOf(model.IndexOf(node)), node);
      ASSERT_EQ(model.hasChildren(model.IndexOf(node)), node.Children() > 0);
    }
    for (const NodeHandle& child : model.ChildrenOf(node)) pending.push_back(child);
  }
}

TEST(TreeModel, ShowsTextPicturesBoldColoursAndDropHighlight) {
  TreeModel model;
  NodeHandle node = model.AddTop("k", "text");
  node.SetTag("tag");
  node.SetBold(true);
  node.SetForeColor(Qt::red);
  node.SetKind(7);
  node.SetPayload(42);
  const QModelIndex index = model.IndexOf(node);
  EXPECT_EQ(index.data(TreeModel::TagRole).toString(), "tag");
  EXPECT_TRUE(qvariant_cast<QFont>(index.data(Qt::FontRole)).bold());
  EXPECT_EQ(qvariant_cast<QColor>(index.data(Qt::ForegroundRole)), QColor(Qt::red));
  EXPECT_EQ(node.Kind(), 7);
  EXPECT_EQ(node.Payload().toInt(), 42);
  EXPECT_FALSE(index.data(Qt::BackgroundRole).isValid());
  model.SetDropHighlight(node);
  EXPECT_TRUE(index.data(Qt::BackgroundRole).isValid());
  EXPECT_EQ(model.DropHighlight(), node);
}

}  // namespace
