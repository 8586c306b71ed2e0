#include <gtest/gtest.h>

#include <QApplication>
#include <QDragMoveEvent>
#include <QMimeData>
#include <QScrollBar>
#include <QTest>

#include "library/panes/drag_motion.h"
#include "tree/node_drag.h"
#include "window_fixture.h"

namespace library {
namespace {

using K = LibraryNodeKind;

class LibraryDragTest : public LibraryWindowTest {
 protected:
  LibraryDragTest() {
    Db().Execute(u"INSERT INTO Categories (LibID, CatName) VALUES (?, 'Files')", {lib_});
    files_ = Db().LastInsertId();
    Db().Execute(u"INSERT INTO Libraries (Name) VALUES ('Spare')");
    spare_ = Db().LastInsertId();
    Db().Execute(u"INSERT INTO Packages (Name) VALUES ('Kit')");
    kit_ = Db().LastInsertId();
    Db().Execute(u"INSERT INTO PackContents (PackID, FuncID) VALUES (?, ?)", {kit_, pad_});
    window_->LoadLibraryTree();
  }
  controls::TreeView& Tree() { return window_->Tree(); }
  /// The node under which a package's entry of a snip shows.
  NodeHandle Entry(qint64 package, qint64 snip) {
    for (const NodeHandle& child : Tree().Nodes().ChildrenOf(Node(K::Package, package))) {
      if (RecordOf(child) == snip) return child;
    }
    return {};
  }
  qint64 CategoryOf(qint64 snip) {
    return Db().QueryOne(u"SELECT CatID FROM Functions WHERE FuncID = ?", {snip})->Int(u"CatID");
  }
  qint64 files_ = 0, spare_ = 0, kit_ = 0;
};

TEST_F(LibraryDragTest, AnItemIsNeverDroppedOnItsOwnPlaceAndMovesToAnother) {
  const struct {
    NodeHandle dragged;
    NodeHandle own;
    NodeHandle other;
  } cases[] = {
      {Node(K::Snip, pad_), Node(K::Category, cat_), Node(K::Category, files_)},
      {Node(K::Category, cat_), Node(K::Library, lib_), Node(K::Library, spare_)},
  };
  for (const auto& c : cases) {
    ASSERT_TRUE(c.dragged && c.own && c.other);
    EXPECT_FALSE(window_->BeginDrag(Tree(), c.dragged).isEmpty()) << c.dragged.Text().toStdString();
    EXPECT_FALSE(window_->AcceptsDrop(Tree(), c.own)) << c.dragged.Text().toStdString();
    EXPECT_TRUE(window_->AcceptsDrop(Tree(), c.other)) << c.dragged.Text().toStdString();
    window_->EndDrag();
  }
  // A package entry is not moved onto its own package either.
  const NodeHandle entry = Entry(kit_, pad_);
  ASSERT_TRUE(entry);
  window_->BeginDrag(Tree(), entry);
  EXPECT_FALSE(window_->AcceptsDrop(Tree(), Node(K::Package, kit_)));
  window_->EndDrag();

  // Dropped on another category, the snip's row and node move there.
  window_->BeginDrag(Tree(), Node(K::Snip, pad_));
  window_->Drop(Tree(), Node(K::Category, files_), QString());
  EXPECT_EQ(CategoryOf(pad_), files_);
  EXPECT_EQ(KindOf(Node(K::Snip, pad_).Parent()), K::Category);
  EXPECT_EQ(RecordOf(Node(K::Snip, pad_).Parent()), files_);

  // A category moved to another library rebuilds the tree with every node closed.
  Node(K::Library, lib_).SetExpanded(true);
  window_->BeginDrag(Tree(), Node(K::Category, cat_));
  window_->Drop(Tree(), Node(K::Library, spare_), QString());
  EXPECT_EQ(RecordOf(Node(K::Category, cat_).Parent()), spare_);
  std::vector<NodeHandle> pending = Tree().Nodes().TopNodes();
  QStringList open;
  while (!pending.empty()) {
    const NodeHandle node = pending.back();
    pending.pop_back();
    if (node.Expanded()) open << node.Text();
    for (const NodeHandle& child : Tree().Nodes().ChildrenOf(node)) pending.push_back(child);
  }
  EXPECT_TRUE(open.isEmpty()) << open.join(u", ").toStdString();
}

TEST_F(LibraryDragTest, APackageEntryMovesFromItsPackageAloneInOneWrite) {
  Db().Execute(u"INSERT INTO Packages (Name) VALUES ('Box')");
  const qint64 box = Db().LastInsertId();
  Db().Execute(u"INSERT INTO Packages (Name) VALUES ('Other')");
  const qint64 other = Db().LastInsertId();
  Db().Execute(u"INSERT INTO PackContents (PackID, FuncID) VALUES (?, ?)", {other, pad_});
  window_->LoadLibraryTree();
  const auto entries = [&](qint64 package) {
    return Db()
        .QueryOne(u"SELECT COUNT(*) AS n FROM PackContents WHERE PackID = ? AND FuncID = ?", {package, pad_})
        ->Int(u"n");
  };
  window_->BeginDrag(Tree(), Entry(kit_, pad_));
  ASSERT_TRUE(window_->AcceptsDrop(Tree(), Node(K::Package, box)));
  window_->Drop(Tree(), Node(K::Package, box), QString());
  EXPECT_EQ(entries(kit_), 0);
  EXPECT_EQ(entries(box), 1);
  EXPECT_EQ(entries(other), 1);
  EXPECT_TRUE(Entry(box, pad_));
  EXPECT_FALSE(Entry(kit_, pad_));
  // A package that is gone since takes nothing, and the entry stays where it was.
  LibraryStore store(Db());
  EXPECT_FALSE(store.MovePackageEntry(pad_, box, box + 100));
  EXPECT_EQ(entries(box), 1);
}

TEST_F(LibraryDragTest, WhatMayBeDraggedOutOfTheLibrary) {
  const NodeHandle auto_add = Tree().Nodes().Find(QStringLiteral("R1"));
  ASSERT_TRUE(auto_add);
  NodeHandle system;
  for (const NodeHandle& library : Tree().Nodes().ChildrenOf(auto_add)) {
    for (const NodeHandle& category : Tree().Nodes().ChildrenOf(library)) {
      if (KindOf(category) == K::Category && category.Text().startsWith(u"AutoAdd")) system = category;
    }
  }
  ASSERT_TRUE(system);
  EXPECT_TRUE(window_->BeginDrag(Tree(), system).isEmpty());
  // A handler goes only into a second database, never within the library.
  EXPECT_TRUE(window_->BeginDrag(Tree(), Node(K::Handler, handler_)).isEmpty());
  // A snip carries its code outside the add-in.
  EXPECT_EQ(window_->BeginDrag(Tree(), Node(K::Snip, pad_)), "Sub Pad()\nEnd Sub");
  window_->EndDrag();
}

TEST_F(LibraryDragTest, DroppedTextIsCodeUnlessItIsAPath) {
  const NodeHandle category = Node(K::Category, cat_);
  const NodeHandle headers = Tree().Nodes().Find(QStringLiteral("R4"));
  const struct {
    QString text;
    NodeHandle target;
    bool taken;
  } cases[] = {
      {"C:\\Code\\modMain.bas", category, false}, {"C:\\Code\\modMain.bas\n", category, true}, {"x = 1", headers, true},
      {"x = 1", Node(K::Snip, pad_), false},      {"x = 1", Node(K::Library, lib_), false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(window_->AcceptsDrop(Tree(), c.target, c.text), c.taken) << c.text.toStdString();
  }
  EXPECT_FALSE(window_->AcceptsDrop(window_->SecondTree(), category, QStringLiteral("x = 1")));
}

TEST_F(LibraryDragTest, AMethodOfTheMainTreeBecomesASnipOfItsOwnCode) {
  std::optional<QString> main_drag;
  window_->SetMainTreeDrag([&] { return main_drag; });
  const QString code = QStringLiteral("Private Function Sum(a As Long) As Long\r\n  Sum = a ' 100%\r\nEnd Function");
  const NodeHandle category = Node(K::Category, files_);
  main_drag = code;
  EXPECT_TRUE(window_->AcceptsDrop(Tree(), category, QStringLiteral("  Sum = a")));
  EXPECT_FALSE(window_->AcceptsDrop(Tree(), Tree().Nodes().Find(QStringLiteral("R3")), QStringLiteral("x")));
  EXPECT_FALSE(window_->AcceptsDrop(Tree(), Node(K::Snip, pad_), QStringLiteral("x")));
  // Another node of the main tree is taken nowhere, whatever text it brings.
  main_drag = QString();
  EXPECT_FALSE(window_->AcceptsDrop(Tree(), category, QStringLiteral("x = 1")));

  main_drag = code;
  SnipFields answer;
  answer.name = QStringLiteral("Sum");
  answer.scope = 2;
  answer.type = 4;
  window_->SetSnipAsker([&](const QString&, const SnipFields&) { return std::optional<SnipFields>(answer); });
  // The text that comes with the drag is the body alone; the snip gets the whole method.
  window_->Drop(Tree(), category, QStringLiteral("  Sum = a ' 100%"));
  const std::optional<db::Row> row =
      Db().QueryOne(u"SELECT FuncID, Function FROM Functions WHERE Name = 'Sum' AND CatID = ?", {files_});
  ASSERT_TRUE(row);
  EXPECT_EQ(row->Text(u"Function"), code);
  EXPECT_TRUE(Node(K::Snip, row->Int(u"FuncID")));
}

TEST_F(LibraryDragTest, AMethodWithoutBodyComesAsTheNodeAloneAndIsTakenAsWell) {
  window_->resize(500, 300);
  window_->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(window_));
  const QString code = QStringLiteral("Public Sub Nothing()\r\nEnd Sub");
  std::optional<QString> main_drag = code;
  window_->SetMainTreeDrag([&] { return main_drag; });
  SnipFields answer;
  answer.name = QStringLiteral("Nothing");
  answer.scope = 3;
  answer.type = 6;
  window_->SetSnipAsker([&](const QString&, const SnipFields&) { return std::optional<SnipFields>(answer); });
  controls::TreeView& tree = Tree();
  const NodeHandle category = Node(K::Category, files_);
  category.EnsureVisible();
  const QPoint at = tree.visualRect(tree.Nodes().IndexOf(category)).center();
  // The main tree's drag of such a method carries its node and no text.
  QMimeData data;
  tree::PutDraggedNode(data, QStringLiteral("MMNothing"), 1);
  QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, {});
  QApplication::sendEvent(tree.viewport(), &enter);
  EXPECT_TRUE(enter.isAccepted());
  QDragMoveEvent move(at, Qt::CopyAction, &data, Qt::LeftButton, {});
  QApplication::sendEvent(tree.viewport(), &move);
  EXPECT_TRUE(move.isAccepted());
  QDropEvent drop(QPointF(at), Qt::CopyAction, &data, Qt::LeftButton, {});
  QApplication::sendEvent(tree.viewport(), &drop);
  const std::optional<db::Row> row =
      Db().QueryOne(u"SELECT Function FROM Functions WHERE Name = 'Nothing' AND CatID = ?", {files_});
  ASSERT_TRUE(row);
  EXPECT_EQ(row->Text(u"Function"), code);
  // Without a drag of the main tree under way, data without text is nothing to take.
  main_drag.reset();
  QDragMoveEvent stray(at, Qt::CopyAction, &data, Qt::LeftButton, {});
  QApplication::sendEvent(tree.viewport(), &stray);
  EXPECT_FALSE(stray.isAccepted());
}

/// Sends a drag of text over the library tree's viewport at a point, as the pointer's movement does.
void DragOverAt(controls::TreeView& tree, QPoint point, QMimeData& data) {
  QDragMoveEvent move(point, Qt::CopyAction, &data, Qt::LeftButton, {});
  QApplication::sendEvent(tree.viewport(), &move);
}

TEST_F(LibraryDragTest, ADragRestingOnACollapsedNodeOpensItAndTheEdgesScroll) {
  window_->resize(500, 160);
  window_->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(window_));
  controls::TreeView& tree = Tree();
  const NodeHandle library = Node(K::Library, lib_);
  library.EnsureVisible();
  ASSERT_FALSE(library.Expanded());
  QMimeData data;
  data.setText(QStringLiteral("x = 1"));
  const QPoint over = tree.visualRect(tree.Nodes().IndexOf(library)).center();
  QDragEnterEvent enter(over, Qt::CopyAction, &data, Qt::LeftButton, {});
  QApplication::sendEvent(tree.viewport(), &enter);
  DragOverAt(tree, over, data);
  QTest::qWait(600);
  EXPECT_FALSE(library.Expanded());
  // Resting on it, without a further movement, opens it once the time has passed.
  QTest::qWait(900);
  EXPECT_TRUE(library.Expanded());

  // Everything open makes the tree taller than its view; the edges scroll it a node at a time.
  for (const char* root : {"R1", "R2", "R3", "R4", "R5"})
    tree.Nodes().Find(QString::fromLatin1(root)).SetExpanded(true);
  QScrollBar* bar = tree.verticalScrollBar();
  ASSERT_GT(bar->maximum(), 0);
  bar->setValue(0);
  DragOverAt(tree, QPoint(20, tree.viewport()->height() - 2), data);
  const int down = bar->value();
  EXPECT_GT(down, 0);
  DragOverAt(tree, QPoint(20, 2), data);
  EXPECT_LT(bar->value(), down);
  // Away from the edges nothing moves; leaving the tree stops the motion.
  DragOverAt(tree, QPoint(20, tree.viewport()->height() / 2), data);
  const int still = bar->value();
  QTest::qWait(300);
  EXPECT_EQ(bar->value(), still);
  QDragLeaveEvent leave;
  QApplication::sendEvent(tree.viewport(), &leave);
}

TEST(DragMotion, HoverWaitsOnOneNodeAndOpensOnlyACollapsedOneWithChildren) {
  controls::TreeModel model;
  const NodeHandle parent = model.AddTop(QStringLiteral("a"), QStringLiteral("A"));
  model.Add(parent, controls::Relationship::Child, QStringLiteral("a1"), QStringLiteral("A1"));
  const NodeHandle leaf = model.AddTop(QStringLiteral("b"), QStringLiteral("B"));
  DragHover hover;
  EXPECT_FALSE(hover.Hover(parent, 0));
  EXPECT_FALSE(hover.Hover(parent, DragHover::kExpandDelayMs - 1));
  // Another node starts the time again.
  EXPECT_FALSE(hover.Hover(leaf, DragHover::kExpandDelayMs));
  EXPECT_FALSE(hover.Hover(parent, DragHover::kExpandDelayMs + 1));
  EXPECT_FALSE(hover.Hover(parent, 2 * DragHover::kExpandDelayMs));
  EXPECT_TRUE(hover.Hover(parent, 2 * DragHover::kExpandDelayMs + 1));
  parent.SetExpanded(true);
  EXPECT_FALSE(hover.Hover(parent, 5 * DragHover::kExpandDelayMs));
  EXPECT_FALSE(hover.Hover(leaf, 0));
  EXPECT_FALSE(hover.Hover(leaf, 5 * DragHover::kExpandDelayMs));

  const struct {
    int y;
    int step;
  } edges[] = {{0, -1}, {kDragScrollMargin - 1, -1}, {kDragScrollMargin, 0}, {100, 0}, {191, 0}, {192, 1}, {199, 1}};
  for (const auto& [y, step] : edges) EXPECT_EQ(DragScrollStep(y, 200), step) << y;
}

}  // namespace
}  // namespace library
