#include "platform/controls/tree_view.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMimeData>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include "platform/controls/image_list.h"

namespace {

using controls::ClickSource;
using controls::NodeHandle;
using controls::Relationship;
using controls::TreeView;

struct Click {
  QString key;
  ClickSource source;
  friend bool operator==(const Click&, const Click&) = default;
};

/// A shown tree of a project with two folders, recording every click.
class TreeViewTest : public ::testing::Test {
 protected:
  TreeViewTest() {
    view_.resize(320, 240);
    auto& nodes = view_.Nodes();
    nodes.AddTop("p", "Project1 (Project1.vbp)");
    nodes.Add("p", Relationship::Child, "forms", "Forms");
    nodes.Add("forms", Relationship::Child, "f1", "frmMain");
    nodes.Add("forms", Relationship::Child, "f2", "frmOptions");
    nodes.Add("p", Relationship::Child, "modules", "Modules");
    nodes.Add("modules", Relationship::Child, "m1", "modMain");
    QObject::connect(&view_, &TreeView::NodeClick, [this](NodeHandle node, ClickSource source) {
      clicks_.push_back({node.Key(), source});
    });
    view_.show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&view_));
    view_.setFocus();
  }

  QPoint Centre(const QString& key) { return view_.visualRect(view_.Nodes().IndexOf(view_.Nodes().At(key))).center(); }
  QWidget* Viewport() { return view_.viewport(); }
  /// The open label editor; a closed one lingers hidden until it is deleted.
  QLineEdit* Editor() {
    for (QLineEdit* editor : view_.findChildren<QLineEdit*>()) {
      if (editor->isVisible()) return editor;
    }
    return nullptr;
  }

  TreeView view_;
  std::vector<Click> clicks_;
};

TEST_F(TreeViewTest, SelectingFromCodeRaisesNoClick) {
  view_.Nodes().At("p").SetExpanded(true);
  view_.Nodes().At("forms").SetSelected(true);
  view_.Nodes().SetSelectedItem(view_.Nodes().At("modules"));
  EXPECT_TRUE(clicks_.empty());
  EXPECT_EQ(view_.currentIndex(), view_.Nodes().IndexOf(view_.Nodes().At("modules")));
  EXPECT_TRUE(view_.isExpanded(view_.Nodes().IndexOf(view_.Nodes().At("p"))));

  // Removing the selected node lets the view choose another, still without a click.
  view_.Nodes().Remove("modules");
  EXPECT_TRUE(clicks_.empty());
  EXPECT_EQ(view_.Nodes().IndexOf(view_.Nodes().SelectedItem()), view_.currentIndex());
}

TEST_F(TreeViewTest, TheMouseClicksOnReleaseAndNotAfterADrag) {
  view_.Nodes().At("p").SetExpanded(true);
  const QPoint forms = Centre("forms");
  QTest::mousePress(Viewport(), Qt::LeftButton, {}, forms);
  EXPECT_TRUE(clicks_.empty()) << "nothing on the press";
  QTest::mouseRelease(Viewport(), Qt::LeftButton, {}, forms);
  EXPECT_EQ(clicks_, (std::vector<Click>{{"forms", ClickSource::Mouse}}));
  EXPECT_EQ(view_.Nodes().SelectedItem().Key(), "forms");

  // A drag with no text to carry starts nothing, and still is no click.
  QStringList asked;
  view_.SetDragText([&](const NodeHandle& node) {
    asked << node.Key();
    return QString();
  });
  const QPoint modules = Centre("modules");
  QTest::mousePress(Viewport(), Qt::LeftButton, {}, modules);
  QMouseEvent move(QEvent::MouseMove, modules + QPoint(0, 30), Viewport()->mapToGlobal(modules + QPoint(0, 30)),
                   Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(Viewport(), &move);
  QTest::mouseRelease(Viewport(), Qt::LeftButton, {}, modules + QPoint(0, 30));
  EXPECT_EQ(asked, QStringList{"modules"});
  EXPECT_EQ(clicks_.size(), 1u);
  EXPECT_EQ(view_.Nodes().SelectedItem().Key(), "forms");

  // Pressed on one node and released on another: no click either.
  QTest::mousePress(Viewport(), Qt::LeftButton, {}, forms);
  QTest::mouseRelease(Viewport(), Qt::LeftButton, {}, Centre("p"));
  EXPECT_EQ(clicks_.size(), 1u);
}

TEST_F(TreeViewTest, DraggingANodeCarriesTheTextTheAddInGives) {
  view_.Nodes().At("p").SetExpanded(true);
  view_.SetDragText([](const NodeHandle& node) -> QString { return "Dim " + node.Text() + " As Form"; });
  QString carried;
  Qt::DropAction ended = Qt::CopyAction;
  QObject::connect(&view_, &TreeView::DragCompleted, [&](NodeHandle node, Qt::DropAction action) {
    carried = node.Key();
    ended = action;
  });
  // The drag runs its own loop until the button is let go; Escape ends it with nothing dropped.
  QTimer::singleShot(50, [] {
    if (QWidget* focus = QApplication::focusWidget()) QTest::keyClick(focus, Qt::Key_Escape);
  });
  const QPoint forms = Centre("forms");
  QTest::mousePress(Viewport(), Qt::LeftButton, {}, forms);
  QMouseEvent move(QEvent::MouseMove, forms + QPoint(0, 30), Viewport()->mapToGlobal(forms + QPoint(0, 30)),
                   Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(Viewport(), &move);
  QTest::mouseRelease(Viewport(), Qt::LeftButton, {}, forms + QPoint(0, 30));
  EXPECT_EQ(carried, "forms");
  EXPECT_EQ(ended, Qt::IgnoreAction);
  EXPECT_TRUE(clicks_.empty()) << "a drag is no click";
}

TEST_F(TreeViewTest, ADoubleClickIsOneSignalAfterOneClick) {
  view_.Nodes().At("p").SetExpanded(true);
  QSignalSpy doubles(&view_, &TreeView::DoubleClick);
  const QPoint forms = Centre("forms");
  QTest::mouseClick(Viewport(), Qt::LeftButton, {}, forms);
  QTest::mouseDClick(Viewport(), Qt::LeftButton, {}, forms);
  EXPECT_EQ(doubles.count(), 1);
  EXPECT_EQ(clicks_.size(), 1u);
  EXPECT_TRUE(view_.Nodes().At("forms").Expanded()) << "a double click opens a branch";
}

TEST_F(TreeViewTest, TheExpandSignOpensWithoutClicking) {
  const QRect top = view_.visualRect(view_.Nodes().IndexOf(view_.Nodes().At("p")));
  const QPoint sign(top.left() - view_.indentation() / 2, top.center().y());
  QTest::mouseClick(Viewport(), Qt::LeftButton, {}, sign);
  EXPECT_TRUE(view_.Nodes().At("p").Expanded());
  EXPECT_TRUE(clicks_.empty());
}

TEST_F(TreeViewTest, TheKeyboardMovesClicksAndExpands) {
  view_.Nodes().At("p").SetSelected(true);
  QTest::keyClick(&view_, Qt::Key_Right);
  EXPECT_TRUE(view_.Nodes().At("p").Expanded());
  EXPECT_TRUE(clicks_.empty()) << "opening is no click";
  QTest::keyClick(&view_, Qt::Key_Right);
  QTest::keyClick(&view_, Qt::Key_Down);
  QTest::keyClick(&view_, Qt::Key_Return);
  QTest::keyClick(&view_, Qt::Key_Left);
  EXPECT_EQ(clicks_, (std::vector<Click>{{"forms", ClickSource::Keyboard},
                                         {"modules", ClickSource::Keyboard},
                                         {"modules", ClickSource::Mouse},
                                         {"p", ClickSource::Keyboard}}));
  QTest::keyClick(&view_, Qt::Key_Left);
  EXPECT_FALSE(view_.Nodes().At("p").Expanded());
  QTest::keyClick(&view_, Qt::Key_Asterisk);
  for (const char* key : {"p", "forms", "modules"}) EXPECT_TRUE(view_.Nodes().At(key).Expanded()) << key;
  EXPECT_FALSE(view_.Nodes().At("f1").Expanded()) << "a leaf stays as it is";
  QTest::keyClick(&view_, Qt::Key_End);
  EXPECT_EQ(clicks_.back(), (Click{"m1", ClickSource::Keyboard}));
  QTest::keyClick(&view_, Qt::Key_Home);
  EXPECT_EQ(clicks_.back(), (Click{"p", ClickSource::Keyboard}));
  QTest::keyClicks(&view_, "mod");
  EXPECT_EQ(clicks_.back(), (Click{"modules", ClickSource::Keyboard})) << "typing a name goes to it";
  EXPECT_EQ(view_.Nodes().SelectedItem().Key(), "modules");
}

TEST_F(TreeViewTest, ABranchFilledAsItOpensIsShownOpen) {
  auto& nodes = view_.Nodes();
  nodes.Add("m1", Relationship::Child, "m1-dummy", "");
  QObject::connect(&nodes, &controls::TreeModel::NodeExpanded, [&](NodeHandle node) {
    if (node.Key() != "m1") return;
    nodes.Remove("m1-dummy");
    for (const char* member : {"Main", "Helper"}) nodes.Add(node, Relationship::Child, member, member);
  });
  nodes.At("p").SetExpanded(true);
  nodes.At("modules").SetExpanded(true);
  nodes.At("m1").SetSelected(true);
  QTest::keyClick(&view_, Qt::Key_Right);
  const QModelIndex module = nodes.IndexOf(nodes.At("m1"));
  EXPECT_TRUE(view_.isExpanded(module));
  EXPECT_EQ(nodes.rowCount(module), 2);
  EXPECT_EQ(view_.HitTest(Centre("Helper")).Key(), "Helper");
  EXPECT_TRUE(view_.visualRect(nodes.IndexOf(nodes.At("Helper"))).isValid()) << "the new children are on screen";
}

// A branch not built yet holds only a stand-in: the view shows no row for it, but the sign that opens the node.
TEST_F(TreeViewTest, AStandInIsNoRowButOpensItsNode) {
  auto& nodes = view_.Nodes();
  nodes.AddStandIn(nodes.At("m1"), "m1-dummy", "Expander");
  QObject::connect(&nodes, &controls::TreeModel::NodeExpanded, [&](NodeHandle node) {
    if (node.Key() != "m1") return;
    nodes.Remove("m1-dummy");
    for (const char* member : {"Main", "Helper"}) nodes.Add(node, Relationship::Child, member, member);
  });
  nodes.At("p").SetExpanded(true);
  nodes.At("modules").SetExpanded(true);
  const QModelIndex module = nodes.IndexOf(nodes.At("m1"));
  EXPECT_EQ(nodes.rowCount(module), 0);
  const QRect row = view_.visualRect(module);
  QTest::mouseClick(Viewport(), Qt::LeftButton, {}, QPoint(row.left() - view_.indentation() / 2, row.center().y()));
  EXPECT_TRUE(nodes.At("m1").Expanded());
  EXPECT_TRUE(view_.isExpanded(module));
  EXPECT_EQ(nodes.rowCount(module), 2);
  EXPECT_EQ(view_.HitTest(Centre("Helper")).Key(), "Helper");
  EXPECT_TRUE(clicks_.empty());
}

// Selecting a node inside closed branches from code opens them through the model: a branch built afresh as it
// opens (here in one bulk update, as the add-in builds its branches) replaces the node, and the one that took its key
// is selected, with no index of the gone node left in the view.
TEST_F(TreeViewTest, SelectingAHiddenNodeOpensItsParentsThroughTheModel) {
  auto& nodes = view_.Nodes();
  nodes.Add("m1", Relationship::Child, "Main", "Main");
  QObject::connect(&nodes, &controls::TreeModel::NodeExpanded, [&](NodeHandle node) {
    if (node.Key() != "m1") return;
    controls::TreeModel::Update update(nodes);
    nodes.Remove("Main");
    for (const char* member : {"Helper", "Main"}) nodes.Add(node, Relationship::Child, member, member);
  });
  const NodeHandle old_main = nodes.At("Main");
  old_main.SetSelected(true);
  QCoreApplication::processEvents();

  EXPECT_FALSE(old_main) << "the branch was built afresh";
  for (const char* key : {"p", "modules", "m1"}) EXPECT_TRUE(nodes.At(key).Expanded()) << key;
  EXPECT_EQ(nodes.SelectedItem().Key(), "Main");
  EXPECT_EQ(nodes.NodeOf(view_.currentIndex()).Key(), "Main");
  EXPECT_TRUE(view_.isExpanded(nodes.IndexOf(nodes.At("m1"))));
  EXPECT_TRUE(view_.visualRect(view_.currentIndex()).isValid());
  EXPECT_TRUE(clicks_.empty());
}

TEST_F(TreeViewTest, ContextMenuFromRightButtonShiftF10AndMenuKey) {
  view_.Nodes().At("p").SetExpanded(true);
  QStringList asked;
  QObject::connect(&view_, &TreeView::ContextMenuRequested,
                   [&](NodeHandle node, QPoint) { asked << (node ? node.Key() : QString("none")); });
  QTest::mouseClick(Viewport(), Qt::RightButton, {}, Centre("modules"));
  view_.Nodes().At("forms").SetSelected(true);
  QTest::keyClick(&view_, Qt::Key_F10, Qt::ShiftModifier);
  QTest::keyClick(&view_, Qt::Key_Menu);
  QTest::mouseClick(Viewport(), Qt::RightButton, {}, QPoint(5, Viewport()->height() - 3));
  EXPECT_EQ(asked, (QStringList{"modules", "forms", "forms", "none"}));
}

TEST_F(TreeViewTest, F2EditsALabelWhenAllowed) {
  auto& nodes = view_.Nodes();
  nodes.At("p").SetSelected(true);
  QTest::keyClick(&view_, Qt::Key_F2);
  EXPECT_EQ(Editor(), nullptr) << "label editing is off";

  view_.SetLabelEdit(true);
  bool refuse = true;
  int before = 0;
  QStringList after;
  QObject::connect(&view_, &TreeView::BeforeLabelEdit, [&](NodeHandle, bool* cancel) {
    ++before;
    *cancel = refuse;
  });
  QObject::connect(&nodes, &controls::TreeModel::AfterLabelEdit, [&](NodeHandle, QString* text, bool* cancel) {
    after << *text;
    *cancel = text->isEmpty();
  });
  QTest::keyClick(&view_, Qt::Key_F2);
  QApplication::processEvents();
  EXPECT_EQ(Editor(), nullptr) << "BeforeLabelEdit cancelled";

  refuse = false;
  QTest::keyClick(&view_, Qt::Key_F2);
  auto* editor = Editor();
  ASSERT_NE(editor, nullptr);
  editor->selectAll();
  QTest::keyClicks(editor, "Renamed");
  QTest::keyClick(editor, Qt::Key_Return);
  QApplication::processEvents();  // the delegate commits a moment later
  EXPECT_EQ(nodes.At("p").Text(), "Renamed");

  QTest::keyClick(&view_, Qt::Key_F2);
  editor = Editor();
  ASSERT_NE(editor, nullptr);
  editor->clear();
  QTest::keyClick(editor, Qt::Key_Return);
  QApplication::processEvents();
  EXPECT_EQ(nodes.At("p").Text(), "Renamed") << "AfterLabelEdit cancelled the empty name";
  EXPECT_EQ(before, 3);
  EXPECT_EQ(after, (QStringList{"Renamed", ""}));
}

TEST_F(TreeViewTest, DroppedTextIsReportedWithTheNodeUnderThePointer) {
  view_.Nodes().At("p").SetExpanded(true);
  QString dropped_on;
  QString dropped_text;
  QObject::connect(&view_, &TreeView::TextDropped, [&](NodeHandle node, QString text, QPoint, Qt::DropAction) {
    dropped_on = node ? node.Key() : QString();
    dropped_text = text;
  });
  QObject::connect(&view_, &TreeView::DragOver,
                   [](NodeHandle node, QString, QPoint, bool* accept) { *accept = node && node.Key() != "p"; });
  QMimeData mime;
  mime.setText("Private Sub Form_Load()");
  const QPoint target = Centre("modules");
  QDragEnterEvent enter(target, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(Viewport(), &enter);
  EXPECT_TRUE(enter.isAccepted());
  QDragMoveEvent refused(Centre("p"), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(Viewport(), &refused);
  EXPECT_FALSE(refused.isAccepted());
  QDragMoveEvent over(target, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(Viewport(), &over);
  EXPECT_TRUE(over.isAccepted());
  QDropEvent drop(target, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(Viewport(), &drop);
  EXPECT_EQ(dropped_on, "modules");
  EXPECT_EQ(dropped_text, "Private Sub Form_Load()");
  // Data without text is taken only in a format the view was told of, and reported with an empty text.
  QMimeData node;
  node.setData("application/x-node", "p");
  QDragEnterEvent unknown(target, Qt::CopyAction, &node, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(Viewport(), &unknown);
  EXPECT_FALSE(unknown.isAccepted());
  view_.SetDropFormats({"application/x-node"});
  QDragEnterEvent known(target, Qt::CopyAction, &node, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(Viewport(), &known);
  EXPECT_TRUE(known.isAccepted());
  dropped_on.clear();
  dropped_text = "unchanged";
  QDropEvent node_drop(target, Qt::CopyAction, &node, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(Viewport(), &node_drop);
  EXPECT_EQ(dropped_on, "modules");
  EXPECT_EQ(dropped_text, "");
}

TEST_F(TreeViewTest, ADragNearTheTopOrBottomScrollsALineAMove) {
  auto& nodes = view_.Nodes();
  for (int i = 0; i < 100; ++i) nodes.Add("modules", Relationship::Child, "x" + QString::number(i), "extra");
  nodes.At("p").SetExpanded(true);
  nodes.At("modules").SetExpanded(true);
  QApplication::processEvents();
  QScrollBar* bar = view_.verticalScrollBar();
  ASSERT_GT(bar->maximum(), 0);
  QMimeData mime;
  mime.setText("x");
  const auto move = [&](QPoint point) {
    QDragEnterEvent enter(point, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(Viewport(), &enter);
    QDragMoveEvent over(point, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(Viewport(), &over);
  };
  const QPoint bottom(20, Viewport()->height() - 1);
  move(bottom);
  move(bottom);
  EXPECT_EQ(bar->value(), 2 * bar->singleStep());
  move(QPoint(20, 0));
  EXPECT_EQ(bar->value(), bar->singleStep());
  move(QPoint(20, Viewport()->height() / 2));
  EXPECT_EQ(bar->value(), bar->singleStep()) << "the middle scrolls nothing";
}

TEST_F(TreeViewTest, HitTestAndVisibleCount) {
  view_.Nodes().At("p").SetExpanded(true);
  EXPECT_EQ(view_.HitTest(Centre("forms")).Key(), "forms");
  EXPECT_EQ(view_.HitTest(QPoint(5, Viewport()->height() - 2)), NodeHandle());
  const int rows = Viewport()->height() / view_.visualRect(view_.Nodes().IndexOf(view_.Nodes().At("p"))).height();
  EXPECT_EQ(view_.VisibleCount(), rows);
  EXPECT_GT(rows, 5);
}

TEST_F(TreeViewTest, ABulkUpdateKeepsExpansionSelectionAndTheViewInStep) {
  auto& nodes = view_.Nodes();
  nodes.At("p").SetExpanded(true);
  nodes.At("forms").SetExpanded(true);
  nodes.At("f2").SetSelected(true);
  {
    controls::TreeModel::Update update(nodes);
    for (int i = 0; i < 100; ++i) nodes.Add("modules", Relationship::Child, "x" + QString::number(i), "extra");
    nodes.Remove("f1");
  }
  EXPECT_TRUE(view_.isExpanded(nodes.IndexOf(nodes.At("forms"))));
  EXPECT_EQ(view_.currentIndex(), nodes.IndexOf(nodes.At("f2")));
  EXPECT_TRUE(clicks_.empty());
}

// The column grows to the widest text shown, measured as its row first shows, so that it scrolls sideways.
TEST_F(TreeViewTest, LongTextsWidenTheColumnWhenTheirRowsShow) {
  auto& nodes = view_.Nodes();
  view_.SetFitColumnToTexts(true);
  const int top_only = view_.WidestText();
  EXPECT_GE(top_only, view_.fontMetrics().horizontalAdvance("Project1 (Project1.vbp)"));
  const QString long_text = "Public Function " + QString(60, 'W') + "(ByVal Index As Integer) As Variant";
  nodes.Add("m1", Relationship::Child, "long", long_text);
  EXPECT_EQ(view_.WidestText(), top_only) << "a hidden row is not measured";
  nodes.At("long").EnsureVisible();
  QCoreApplication::processEvents();
  const int text_width = view_.fontMetrics().horizontalAdvance(long_text);
  EXPECT_GT(view_.WidestText(), text_width + 3 * view_.indentation());
  EXPECT_EQ(view_.header()->sectionSize(0), view_.WidestText());
  EXPECT_GT(view_.horizontalScrollBar()->maximum(), 0);
  nodes.At("f1").SetText(long_text + " and more");
  nodes.At("p").SetExpanded(true);
  nodes.At("forms").SetExpanded(true);
  EXPECT_GT(view_.WidestText(), view_.fontMetrics().horizontalAdvance(long_text + " and more"));
}

TEST(SideScrollToShow, LeavesANodeInViewAndShowsTheBeginningOfOneOutOfIt) {
  struct Case {
    int left, right, current, expected;
  };
  // A view 200 wide; a row runs from its opening sign to the end of its text.
  const Case cases[] = {
      {20, 120, 0, 0},       // in view: left alone
      {120, 260, 80, 80},    // in view while scrolled: left alone
      {60, 400, 0, 0},       // its beginning and half the view of it in sight: left alone
      {150, 300, 0, 100},    // its end out at the right, the whole row fits: its end comes to the right edge
      {150, 600, 0, 150},    // longer than the view: its beginning comes to the left edge
      {10, 90, 150, 10},     // out at the left: its beginning comes to the left edge
      {100, 500, 150, 100},  // ... also when it is longer than the view
  };
  for (const auto& [left, right, current, expected] : cases) {
    EXPECT_EQ(controls::SideScrollToShow(left, right, 200, current), expected)
        << left << ".." << right << " from " << current;
  }
}

// In a narrow view, a deep node that the keyboard or the program moves to is scrolled to sideways to be read, and
// a node back near the top scrolls back.
TEST_F(TreeViewTest, ADeepNodeIsScrolledToSideways) {
  auto& nodes = view_.Nodes();
  view_.SetFitColumnToTexts(true);
  QString parent = "m1";
  for (int depth = 0; depth < 14; ++depth) {
    const QString key = QStringLiteral("d%1").arg(depth);
    nodes.Add(parent, Relationship::Child, key, QStringLiteral("Level %1 of a deep branch").arg(depth));
    parent = key;
  }
  view_.resize(220, 240);
  nodes.At("d13").EnsureVisible();
  QCoreApplication::processEvents();
  ASSERT_GT(view_.horizontalScrollBar()->maximum(), 0);
  const auto text_in_view = [this, &nodes](const QString& key) {
    const QRect cell = view_.visualRect(nodes.IndexOf(nodes.At(key)));
    return cell.left() >= 0 && cell.left() < view_.viewport()->width() / 2;
  };
  nodes.SetSelectedItem(nodes.At("d13"));
  QCoreApplication::processEvents();
  EXPECT_TRUE(text_in_view("d13")) << view_.visualRect(nodes.IndexOf(nodes.At("d13"))).left();
  // Up with the keyboard, one level at a time, the view follows.
  view_.setCurrentIndex(nodes.IndexOf(nodes.At("d13")));
  QTest::keyClick(&view_, Qt::Key_Up);
  EXPECT_TRUE(text_in_view("d12"));
  nodes.SetSelectedItem(nodes.At("p"));
  QCoreApplication::processEvents();
  EXPECT_EQ(view_.horizontalScrollBar()->value(), 0);
  // A node clicked where the user sees it, its text running out at the right, leaves the tree where it is: the
  // roots keep their texts in sight.
  nodes.At("d5").EnsureVisible();
  view_.horizontalScrollBar()->setValue(0);
  QCoreApplication::processEvents();
  const QModelIndex deep = nodes.IndexOf(nodes.At("d5"));
  const QRect cell = view_.visualRect(deep);
  ASSERT_LT(cell.left(), view_.viewport()->width());
  ASSERT_GT(cell.left() + view_.sizeHintForIndex(deep).width(), view_.viewport()->width());
  QTest::mouseClick(view_.viewport(), Qt::LeftButton, {}, QPoint(cell.left() + 4, cell.center().y()));
  QCoreApplication::processEvents();
  EXPECT_EQ(nodes.SelectedItem(), nodes.At("d5"));
  EXPECT_EQ(view_.horizontalScrollBar()->value(), 0);
}

// A tree cleared and built again in one update (a refresh of every branch) keeps the column as wide as its texts.
TEST_F(TreeViewTest, ARebuiltTreeMeasuresTheTextsOfItsOpenBranches) {
  auto& nodes = view_.Nodes();
  view_.SetFitColumnToTexts(true);
  const QString long_text = "Public Function " + QString(60, 'W') + "(ByVal Index As Integer) As Variant";
  {
    controls::TreeModel::Update update(nodes);
    nodes.Clear();
    nodes.Add(QString(), Relationship::Last, "p", "Project1");
    nodes.Add("p", Relationship::Child, "forms", "Forms");
    nodes.Add("forms", Relationship::Child, "long", long_text);
    nodes.At("p").SetExpanded(true);
    nodes.At("forms").SetExpanded(true);
  }
  QCoreApplication::processEvents();
  ASSERT_TRUE(view_.isExpanded(nodes.IndexOf(nodes.At("forms"))));
  EXPECT_GT(view_.WidestText(), view_.fontMetrics().horizontalAdvance(long_text));
  EXPECT_EQ(view_.header()->sectionSize(0), view_.WidestText());
}

// Expanding everything builds the branches as they open, with the wait pointer and progress; Escape stops it.
TEST_F(TreeViewTest, ExpandAllOpensEveryBranchAndEscapeStopsIt) {
  auto& nodes = view_.Nodes();
  nodes.Add("m1", Relationship::Child, "m1-dummy", "");
  int built = 0;
  bool waiting = true;
  QObject::connect(&nodes, &controls::TreeModel::NodeExpanded, [&](NodeHandle node) {
    waiting = waiting && QApplication::overrideCursor() && QApplication::overrideCursor()->shape() == Qt::WaitCursor;
    if (!node.Child() || node.Child().Text() != "") return;
    // Each built branch holds branches of its own, three levels deep.
    controls::TreeModel::Update update(nodes);
    nodes.Remove(node.Child());
    ++built;
    for (int i = 0; i < 4; ++i) {
      const NodeHandle child = nodes.Add(node, Relationship::Child, node.Key() + QString::number(i), "member");
      if (node.Level() < 4) nodes.Add(child, Relationship::Child, {}, "");
    }
  });
  QSignalSpy progress(&view_, &TreeView::ExpandAllProgress);
  view_.SetExpandAllTick(0);

  QCoreApplication::postEvent(&view_, new QKeyEvent(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier));
  EXPECT_FALSE(view_.ExpandAll(nodes.At("p")));
  EXPECT_FALSE(nodes.At("m1").Expanded() && built == 1 + 4 + 16) << "stopped before the end";
  EXPECT_EQ(progress.last().at(1).toInt(), 0) << "the progress ends";

  EXPECT_TRUE(view_.ExpandAll(nodes.At("p")));
  EXPECT_EQ(built, 1 + 4 + 16);
  EXPECT_TRUE(waiting);
  EXPECT_EQ(QApplication::overrideCursor(), nullptr);
  for (NodeHandle node = nodes.At("p"); node; node = node.Child()) {
    EXPECT_TRUE(!node.Child() || (node.Expanded() && view_.isExpanded(nodes.IndexOf(node))))
        << node.Key().toStdString();
  }
  EXPECT_GT(progress.count(), 2);
}

TEST_F(TreeViewTest, LooksRightOffScreen) {
  controls::ImageList images;
  ASSERT_TRUE(images.SetFromTheme(1, "folder"));
  ASSERT_TRUE(images.SetFromTheme(2, "folder-open"));
  ASSERT_TRUE(images.SetFromTheme(3, "text-x-generic"));
  auto& nodes = view_.Nodes();
  nodes.SetImageList(&images);
  for (const char* key : {"p", "forms", "modules"}) {
    nodes.At(key).SetImage(1);
    nodes.At(key).SetExpandedImage(2);
  }
  for (const char* key : {"f1", "f2", "m1"}) nodes.At(key).SetImage(3);
  nodes.At("p").SetBold(true);
  view_.ExpandAll({});
  nodes.At("f2").SetSelected(true);
  nodes.SetDropHighlight(nodes.At("m1"));
  const QImage shot = view_.grab().toImage();
  shot.save(QDir::temp().filePath("controls-tree.png"));
  // The pictures are there: the icon cell of a folder row is not blank.
  const QRect icon_cell = view_.visualRect(nodes.IndexOf(nodes.At("forms")));
  const QImage icon = shot.copy(QRect(icon_cell.topLeft() + view_.viewport()->pos(), QSize(16, icon_cell.height())));
  const QColor background = view_.viewport()->palette().color(QPalette::Base);
  int coloured = 0;
  for (int y = 0; y < icon.height(); ++y) {
    for (int x = 0; x < icon.width(); ++x) coloured += icon.pixelColor(x, y) != background ? 1 : 0;
  }
  EXPECT_GT(coloured, 20) << "the folder icon was drawn";
}

}  // namespace
