#include "platform/ide/window.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QTest>
#include <QTreeWidget>

#include "platform/db/database.h"
#include "platform/ide/code_module.h"
#include "platform/ide/component.h"
#include "tasks/task_dates.h"
#include "tasks/task_views.h"
#include "tree/node_drag.h"
#include "tree/node_lookup.h"
#include "workbench_fixture.h"

namespace tasks {
namespace {

using test::Workbench;

class TasksWindowTest : public Workbench {};

TEST_F(TasksWindowTest, AddsATaskByCommandAndCountsIt) {
  OnEditor([](TaskEditor& editor) {
    editor.TitleBox().setText(QStringLiteral("Price rounding"));
    editor.DescriptionBox().setPlainText(QStringLiteral("first\nsecond"));
    editor.ProgrammerBox().setText(QStringLiteral("Ann"));
    return true;
  });
  Window().AddNewTask();
  ASSERT_EQ(ListedTitles(), QStringList{"Price rounding"});
  EXPECT_EQ(Window().PanelText(1), u"Active 1");
  EXPECT_EQ(Window().PanelText(2), u"Inactive 0");
  EXPECT_EQ(Window().PanelText(3), u"Total 1");
  EXPECT_EQ(Window().PanelText(4), u"View: Global");
  const std::vector<TaskRecord> stored = Store().All();
  ASSERT_EQ(stored.size(), 1u);
  EXPECT_EQ(stored[0].project, u"Till");
  EXPECT_EQ(stored[0].component, kNone);
  EXPECT_EQ(stored[0].description, u"first\r\nsecond");
  EXPECT_EQ(stored[0].color, 0xFF0000) << "the programmer's own task";
  EXPECT_EQ(stored[0].start_date, TodayText());
  EXPECT_EQ(Window().List().topLevelItem(0)->text(2), u"first second");

  // An unsaved active project is told, and no editor opens.
  ide::Project* fresh = vbe_.NewProject(ide::ProjectType::Exe);
  vbe_.SetActiveProject(fresh);
  prompts_.Queue(QStringLiteral("OK"));
  Window().AddNewTask();
  ASSERT_FALSE(prompts_.Record().empty());
  EXPECT_EQ(prompts_.Record().back().text, u"You must save this project before you can create tasks for it");
  EXPECT_EQ(Store().Count(), 1);
}

TEST_F(TasksWindowTest, EditLoadsTheStoredRowSoLineBreaksSurvive) {
  const qint64 id = Seed(QStringLiteral("Till"), QStringLiteral("Two lines"));
  Window().FillList();
  Window().RowOf(id)->setSelected(true);
  QString shown;
  OnEditor([&shown](TaskEditor& editor) {
    shown = editor.DescriptionBox().toPlainText();
    editor.TitleBox().setText(QStringLiteral("Renamed"));
    return true;
  });
  Window().EditSelected();
  EXPECT_EQ(shown, u"Two lines - line one\nline two");
  const TaskRecord task = *Store().Find(id);
  EXPECT_EQ(task.name, u"Renamed");
  EXPECT_EQ(task.description, u"Two lines - line one\r\nline two");
  EXPECT_EQ(ListedTitles(), QStringList{"Renamed"});
}

TEST_F(TasksWindowTest, ToggleAndTheCheckBoxStoreTheStatusAndTheCountsFollow) {
  const qint64 a = Seed(QStringLiteral("Till"), QStringLiteral("a"));
  const qint64 b = Seed(QStringLiteral("Till"), QStringLiteral("b"));
  Window().FillList();
  Window().RowOf(a)->setCheckState(0, Qt::Unchecked);
  EXPECT_FALSE(Store().Find(a)->status);
  EXPECT_EQ(Window().PanelText(1), u"Active 1");
  Window().RowOf(a)->setSelected(true);
  Window().RowOf(b)->setSelected(true);
  Window().ToggleSelected();
  EXPECT_TRUE(Store().Find(a)->status);
  EXPECT_FALSE(Store().Find(b)->status);
  EXPECT_EQ(Window().PanelText(1), u"Active 1");
  EXPECT_EQ(Window().PanelText(2), u"Inactive 1");

  // A selected row that another window deleted meanwhile is told; the row after it is still switched.
  ASSERT_TRUE(Store().Delete(a));
  prompts_.Queue(QStringLiteral("OK"));
  Window().ToggleSelected();
  EXPECT_EQ(prompts_.Record().back().text, u"Error in database - cannot find taskid - " + QString::number(a));
  EXPECT_TRUE(Store().Find(b)->status);
  EXPECT_EQ(Window().RowOf(b)->checkState(0), Qt::Checked);
}

TEST_F(TasksWindowTest, AFailedSaveIsToldAndTheBoxShowsWhatIsStored) {
  const qint64 id = Seed(QStringLiteral("Till"), QStringLiteral("locked"));
  Window().FillList();
  Db().Execute(u"CREATE TRIGGER refuse BEFORE UPDATE ON Tasks BEGIN SELECT RAISE(ABORT, 'refused'); END");
  prompts_.Queue(QStringLiteral("OK"));
  Window().RowOf(id)->setCheckState(0, Qt::Unchecked);
  ASSERT_FALSE(prompts_.Record().empty());
  EXPECT_TRUE(prompts_.Record().back().text.startsWith(u"Error: ")) << prompts_.Record().back().text.toStdString();
  EXPECT_EQ(Window().RowOf(id)->checkState(0), Qt::Checked);
  EXPECT_TRUE(Store().Find(id)->status);
  EXPECT_EQ(Window().PanelText(1), u"Active 1");
}

TEST_F(TasksWindowTest, TheListAndCaptionFollowTheProjectsOpenedAndMadeActive) {
  Seed(QStringLiteral("Till"), QStringLiteral("till task"));
  Seed(QStringLiteral("ShopCore"), QStringLiteral("core task"));
  Window().SetView(1);  // the active project's tasks
  ASSERT_EQ(ListedTitles(), QStringList{"till task"});
  const auto caption = [this] { return connect_->ToolWindowOf(core::ToolWindow::Tasks)->Caption(); };

  vbe_.SetActiveProject(vbe_.FindProject(QStringLiteral("ShopCore")));
  EXPECT_TRUE(QTest::qWaitFor([this] { return ListedTitles() == QStringList{"core task"}; }))
      << ListedTitles().join(u',').toStdString();
  EXPECT_EQ(caption(), u"Tasks - ShopCore");
  EXPECT_EQ(Window().PanelText(3), u"Total 1");

  // Closed and opened again, as at the next start: the list and counts are those of the active project, found by
  // the id that the saved project file keeps.
  vbe_.FindProject(QStringLiteral("Till"))->Save();
  vbe_.CloseAll();
  EXPECT_TRUE(QTest::qWaitFor([this] { return ListedTitles().isEmpty(); }));
  EXPECT_EQ(caption(), u"Tasks - ");
  vbe_.Open(group_);
  vbe_.SetActiveProject(vbe_.FindProject(QStringLiteral("Till")));
  EXPECT_TRUE(QTest::qWaitFor([this] { return ListedTitles() == QStringList{"till task"}; }));
  EXPECT_EQ(caption(), u"Tasks - Till");
  EXPECT_EQ(Window().PanelText(1), u"Active 1");
}

TEST_F(TasksWindowTest, DeletingAsksOnceAndTakesEverySelectedRow) {
  std::vector<qint64> ids;
  for (const char* name : {"a", "b", "c", "d"}) ids.push_back(Seed(QStringLiteral("Till"), QString::fromLatin1(name)));
  Window().FillList();
  for (int i = 0; i < 3; ++i) Window().RowOf(ids[std::size_t(i)])->setSelected(true);
  prompts_.Queue(QStringLiteral("No"));
  Window().DeleteSelected();
  EXPECT_EQ(Store().Count(), 4);
  prompts_.Queue(QStringLiteral("Yes"));
  Window().DeleteSelected();
  EXPECT_EQ(ListedTitles(), QStringList{"d"});
  EXPECT_EQ(Window().PanelText(3), u"Total 1");

  // A selected row that another window deleted meanwhile is told; the rows after it still go.
  const qint64 e = Seed(QStringLiteral("Till"), QStringLiteral("e"));
  Window().FillList();
  for (const qint64 id : {ids[3], e}) Window().RowOf(id)->setSelected(true);
  ASSERT_TRUE(Store().Delete(ids[3]));
  prompts_.Queue({QStringLiteral("Yes"), QStringLiteral("OK")});
  Window().DeleteSelected();
  EXPECT_EQ(prompts_.Record().back().text, u"Error in database - cannot find taskid - " + QString::number(ids[3]));
  EXPECT_EQ(Store().Count(), 0);
  EXPECT_TRUE(ListedTitles().isEmpty());
}

TEST_F(TasksWindowTest, IdsBeyondSixteenBitsCanBeEditedToggledAndDeleted) {
  Db().Execute(u"INSERT INTO sqlite_sequence (name, seq) VALUES ('Tasks', 70000)");
  const qint64 id = Seed(QStringLiteral("Till"), QStringLiteral("big"));
  ASSERT_GT(id, 32767);
  Window().FillList();
  Window().RowOf(id)->setSelected(true);
  Window().ToggleSelected();
  EXPECT_FALSE(Store().Find(id)->status);
  prompts_.Queue(QStringLiteral("Yes"));
  Window().DeleteSelected();
  EXPECT_EQ(Store().Count(), 0);
}

TEST_F(TasksWindowTest, TheFourViewsListWhatTheyName) {
  Seed(QStringLiteral("Till"), QStringLiteral("mine"));
  Seed(QStringLiteral("Till"), QStringLiteral("nobody's"), QString());
  Seed(QStringLiteral("Till"), QStringLiteral("blank"), QStringLiteral(" "));
  Seed(QStringLiteral("Till"), QStringLiteral("Bob's"), QStringLiteral("Bob"));
  Seed(QStringLiteral("ShopCore"), QStringLiteral("core"));
  // A row without a description does not end the list.
  Db().Execute(u"UPDATE Tasks SET Description = NULL WHERE Name = 'mine'");
  struct Case {
    int view;
    QStringList titles;
  };
  const Case cases[] = {
      {0, {"mine", "nobody's", "blank", "Bob's", "core"}},
      {1, {"mine", "nobody's", "blank", "Bob's"}},
      {2, {"mine", "nobody's"}},
      {3, {"mine", "nobody's", "core"}},
  };
  for (const Case& c : cases) {
    Window().SetView(c.view);
    EXPECT_EQ(ListedTitles(), c.titles) << c.view;
    EXPECT_EQ(Window().PanelText(4), QStringLiteral("View: ") + ViewName(c.view));
    EXPECT_EQ(Window().PanelText(3), QStringLiteral("Total %1").arg(c.titles.size()));
  }
  vbe_.SetActiveProject(nullptr);
  Window().SetView(1);
  EXPECT_TRUE(ListedTitles().isEmpty());
  EXPECT_EQ(Window().PanelText(3), u"Total 0");
}

TEST_F(TasksWindowTest, HeaderClicksSortAsTextFlippingTheOrderEachTime) {
  Seed(QStringLiteral("Till"), QStringLiteral("b"));
  Seed(QStringLiteral("Till"), QStringLiteral("c"));
  Seed(QStringLiteral("Till"), QStringLiteral("a"));
  Window().FillList();
  Window().SortByColumn(int(TaskColumn::Title));
  EXPECT_EQ(ListedTitles(), (QStringList{"a", "b", "c"}));
  Window().SortByColumn(int(TaskColumn::Title));
  EXPECT_EQ(ListedTitles(), (QStringList{"c", "b", "a"}));
  Window().FillList();
  EXPECT_EQ(ListedTitles(), (QStringList{"c", "b", "a"})) << "a fill keeps the sort";
}

TEST_F(TasksWindowTest, ThePopupEnablesItsCommandsByWhatLiesUnderThePointer) {
  const qint64 a = Seed(QStringLiteral("Till"), QStringLiteral("a"));
  const qint64 b = Seed(QStringLiteral("Till"), QStringLiteral("b"));
  Window().FillList();
  Window().resize(600, 300);
  Window().show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&Window()));
  QTreeWidget& list = Window().List();
  const auto action = [this](const QString& caption) {
    for (QAction* item : Window().PopupMenu().actions()) {
      if (item->text() == caption) return item;
    }
    return static_cast<QAction*>(nullptr);
  };
  Window().PreparePopup(QPoint(5, list.viewport()->height() - 2));
  EXPECT_FALSE(action(QStringLiteral("&Edit Task"))->isEnabled());
  EXPECT_FALSE(action(QStringLiteral("&Delete Task"))->isEnabled());
  EXPECT_FALSE(action(QStringLiteral("&Toggle Active / InActive"))->isEnabled());
  Window().RowOf(a)->setSelected(true);
  Window().RowOf(b)->setSelected(true);
  Window().PreparePopup(list.visualItemRect(Window().RowOf(a)).center());
  EXPECT_FALSE(action(QStringLiteral("&Edit Task"))->isEnabled()) << "two rows selected";
  EXPECT_TRUE(action(QStringLiteral("&Delete Task"))->isEnabled());
  EXPECT_TRUE(action(QStringLiteral("&Toggle Active / InActive"))->isEnabled());
}

TEST_F(TasksWindowTest, AClickOnATaskBringsUpItsCode) {
  const qint64 id = Seed(QStringLiteral("Till"), QStringLiteral("Main task"));
  Window().FillList();
  Window().LocateRow(Window().RowOf(id));
  ide::CodePane* pane = vbe_.ActiveCodePane();
  ASSERT_TRUE(pane);
  EXPECT_EQ(pane->Module()->Parent()->Name(), u"modMain");
  const int header = tree::CodeLocator::ProcLine(*pane->Module(), QStringLiteral("Main"), vb::ProcKind::Proc);
  ASSERT_GT(header, 0);
  EXPECT_EQ(pane->GetSelection().start_line, header + 2);
}

TEST_F(TasksWindowTest, ADroppedNodeBecomesATask) {
  Window().resize(600, 300);
  Window().show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&Window()));
  const controls::NodeHandle project = tree::FindProjectNode(Nodes(), QStringLiteral("Till"));
  ASSERT_TRUE(project);
  QMimeData data;
  tree::PutDraggedNode(data, project.Key(), project.Kind());
  QWidget* viewport = Window().List().viewport();
  const QPoint at(10, 10);
  QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, {});
  QApplication::sendEvent(viewport, &enter);
  EXPECT_TRUE(enter.isAccepted());
  QDropEvent drop(QPointF(at), Qt::CopyAction, &data, Qt::LeftButton, {});
  QApplication::sendEvent(viewport, &drop);
  EXPECT_EQ(ListedTitles(), QStringList{"Till"});
  const TaskRecord task = Store().All().at(0);
  EXPECT_EQ(task.component, kNone);
  EXPECT_EQ(task.description, u"Till - < None > - < None >\r\n");

  QMimeData other;
  tree::PutDraggedNode(other, QStringLiteral("V"), int(tree::NodeKind::IdeRoot));
  QDragEnterEvent refused(at, Qt::CopyAction, &other, Qt::LeftButton, {});
  QApplication::sendEvent(viewport, &refused);
  EXPECT_FALSE(refused.isAccepted());
}

TEST_F(TasksWindowTest, ColumnLayoutAndViewSurviveARestart) {
  Window().SetView(3);
  QHeaderView* header = Window().List().header();
  header->resizeSection(int(TaskColumn::Description), 321);
  header->resizeSection(int(TaskColumn::StartDate), 10);
  header->moveSection(header->visualIndex(int(TaskColumn::Prio)), 1);
  Disconnect();
  Connect();
  QHeaderView* again = Window().List().header();
  EXPECT_NEAR(again->sectionSize(int(TaskColumn::Description)), 321, 1);
  // Headings and dates are never cut, however narrow the stored widths.
  const QFontMetrics metrics = Window().List().fontMetrics();
  for (const TaskColumn column : {TaskColumn::Active, TaskColumn::StartDate, TaskColumn::DueDate, TaskColumn::Prio}) {
    const int width = again->sectionSize(int(column));
    EXPECT_GE(width, metrics.horizontalAdvance(Window().List().headerItem()->text(int(column))));
    if (column == TaskColumn::StartDate || column == TaskColumn::DueDate) {
      EXPECT_GT(width, metrics.horizontalAdvance(LocaleDateText(QDate(2026, 12, 29)))) << int(column);
    }
  }
  EXPECT_EQ(again->visualIndex(int(TaskColumn::Prio)), 1);
  EXPECT_EQ(Window().View(), 3);
  EXPECT_EQ(Window().PanelText(4), u"View: Programmer All");
}

TEST_F(TasksWindowTest, EditNewTaskGivesTheColourToMarkTheCodeWith) {
  struct Case {
    const char* programmer;
    qint64 colour;
  };
  const Case cases[] = {{"Ann", 0xFF0000}, {"", 255}, {"Bob", -1}};
  for (const auto& [programmer, colour] : cases) {
    OnEditor([programmer](TaskEditor& editor) {
      editor.ProgrammerBox().setText(QString::fromLatin1(programmer));
      return true;
    });
    qint64 given = 0;
    ASSERT_TRUE(Window().EditNewTask(QStringLiteral("Till"), QStringLiteral("frmMain"), kNone, given));
    EXPECT_EQ(given, colour) << programmer;
  }
  EXPECT_EQ(Store().All().at(0).name, u"frmMain") << "titled by the component when there is no procedure";
  qint64 unused = 0;
  EXPECT_FALSE(Window().EditNewTask(QStringLiteral("Till"), kNone, kNone, unused)) << "cancelled";
}

}  // namespace
}  // namespace tasks

namespace tasks {
namespace {

TEST_F(TasksWindowTest, TheKeyboardReachesEveryCommandOfARow) {
  const qint64 id = Seed(QStringLiteral("Till"), QStringLiteral("keys"));
  Window().FillList();
  Window().show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&Window()));
  QTreeWidget& list = Window().List();
  list.setFocus();
  list.setCurrentItem(Window().RowOf(id));
  QTest::keyClick(&list, Qt::Key_Space);
  EXPECT_FALSE(Store().Find(id)->status) << "Space switches the task off";
  EXPECT_EQ(Window().PanelText(2), u"Inactive 1");
  bool edited = false;
  OnEditor([&edited](TaskEditor&) {
    edited = true;
    return false;
  });
  QTest::keyClick(&list, Qt::Key_Return);
  EXPECT_TRUE(edited);
  prompts_.Queue(QStringLiteral("Yes"));
  QTest::keyClick(&list, Qt::Key_Delete);
  EXPECT_EQ(Store().Count(), 0);
}

}  // namespace
}  // namespace tasks
