// Pictures of the tasks' windows as a user sees them. They are saved into $PLEXWORK_SHOTS when it is set, so that
// someone can look at them; the test itself checks that each shows something besides its background.
#include <gtest/gtest.h>

#include <QDir>
#include <QImage>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>

#include "tasks/month_calendar.h"
#include "tree/node_lookup.h"
#include "workbench_fixture.h"

namespace tasks {
namespace {

/// How many distinct colours the picture holds: a blank widget has one or two.
int Colours(const QImage& image) {
  QSet<QRgb> seen;
  for (int y = 0; y < image.height(); y += 2) {
    for (int x = 0; x < image.width(); x += 2) seen.insert(image.pixel(x, y));
  }
  return int(seen.size());
}

void Keep(const QImage& image, const QString& name) {
  const QString folder = qEnvironmentVariable("PLEXWORK_SHOTS");
  if (!folder.isEmpty()) image.save(QDir(folder).filePath(name));
}

class PicturesTest : public test::Workbench {};

TEST_F(PicturesTest, TheWindowTheTreeTheEditorAndTheCalendar) {
  Seed(QStringLiteral("Till"), QStringLiteral("Round the totals"));
  Seed(QStringLiteral("Till"), QStringLiteral("Check the stock form"), QString(), QStringLiteral("frmStock"), kNone);
  Seed(QStringLiteral("ShopCore"), QStringLiteral("Basket rules"), QStringLiteral("Bob"), QStringLiteral("CBasket"),
       kNone, false);
  Window().FillList();
  Window().resize(900, 240);
  Window().show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&Window()));
  const QImage list = Window().grab().toImage();
  EXPECT_GT(Colours(list), 20);
  Keep(list, QStringLiteral("tasks-window.png"));

  Nodes().Find(tree::keys::kTasks).SetExpanded(true);
  const controls::NodeHandle project = tree::FindProjectNode(Nodes(), QStringLiteral("Till"));
  Nodes().Find(tree::keys::Tasks(project.Key())).SetExpanded(true);
  const controls::NodeHandle first_task = Nodes().Find(tree::keys::Tasks(project.Key())).Child();
  first_task.SetExpanded(true);
  first_task.Child().EnsureVisible();
  const controls::NodeHandle module = Main().Tree().Builder().ComponentNode(
      vbe_.FindProject(QStringLiteral("Till"))->FindComponent(QStringLiteral("modMain")));
  module.SetExpanded(true);
  module.Child().EnsureVisible();
  first_task.EnsureVisible();
  Main().resize(420, 760);
  Main().show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&Main()));
  const QImage tree = Main().grab().toImage();
  EXPECT_GT(Colours(tree), 20);
  Keep(tree, QStringLiteral("tasks-tree.png"));

  TaskEditor editor(vbe_, prompts_);
  editor.SetupNew();
  editor.TitleBox().setText(QStringLiteral("Round the totals"));
  editor.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&editor));
  const QImage dialog = editor.grab().toImage();
  EXPECT_GT(Colours(dialog), 20);
  Keep(dialog, QStringLiteral("task-editor.png"));

  MonthCalendar calendar(true);
  calendar.SetDate(QDate(2026, 12, 24));
  calendar.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&calendar));
  const QImage month = calendar.grab().toImage();
  EXPECT_GT(Colours(month), 4);
  Keep(month.scaled(month.size() * 2), QStringLiteral("month-calendar.png"));
}

}  // namespace
}  // namespace tasks
