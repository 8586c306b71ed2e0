#include <gtest/gtest.h>

#include <QTest>

#include "tasks/month_calendar.h"
#include "tasks/month_grid.h"

namespace tasks {
namespace {

TEST(MonthGrid, MonthsTakeTheWeekRowsTheirFirstDayAndLengthNeed) {
  // August 2026 begins on a Saturday and has 31 days: all six week rows.
  EXPECT_EQ(FirstColumn(2026, 8), 6);
  EXPECT_EQ(CellOf(31, 2026, 8), (GridCell{7, 1}));
  // February 2026 begins on a Sunday and has 28 days: four rows.
  EXPECT_EQ(FirstColumn(2026, 2), 0);
  EXPECT_EQ(CellOf(28, 2026, 2), (GridCell{5, 6}));
  EXPECT_FALSE(DayAt({2, 5}, 2026, 8)) << "before the 1st";
  EXPECT_FALSE(DayAt({1, 3}, 2026, 8)) << "the initials";
  EXPECT_FALSE(DayAt({7, 2}, 2026, 8)) << "after the last day";
  for (int day = 1; day <= 31; ++day) EXPECT_EQ(DayAt(CellOf(day, 2026, 8), 2026, 8), day);
}

TEST(MonthGrid, APointFindsTheCellUnderItAndNoneOutsideTheGrid) {
  const QSize cell(30, 20);
  const int border = 2;
  EXPECT_EQ(CellAt({2, 2}, cell, border), (GridCell{0, 0}));
  EXPECT_EQ(CellAt({31, 21}, cell, border), (GridCell{0, 0}));
  EXPECT_EQ(CellAt({32, 22}, cell, border), (GridCell{1, 1}));
  EXPECT_EQ(CellAt({2 + 7 * 30 - 1, 2 + 8 * 20 - 1}, cell, border), (GridCell{7, 6}));
  EXPECT_FALSE(CellAt({1, 10}, cell, border));
  EXPECT_FALSE(CellAt({2 + 7 * 30, 10}, cell, border));
  EXPECT_FALSE(CellAt({10, 2 + 8 * 20}, cell, border));
}

TEST(MonthGrid, MonthsStepAcrossYearsAndKeepTheDayWhereTheyCan) {
  EXPECT_EQ(StepMonth(QDate(2026, 1, 1), -1), QDate(2025, 12, 1));
  EXPECT_EQ(StepMonth(QDate(2026, 3, 1), 12), QDate(2027, 3, 1));
  EXPECT_EQ(DayInMonth(2026, 4, 31), QDate(2026, 4, 30));
  EXPECT_EQ(DayInMonth(2026, 2, 31), QDate(2026, 2, 28));
  EXPECT_EQ(MonthName(9), u"September");
}

class CalendarTest : public ::testing::Test {
 protected:
  void Open(const QDate& date) {
    calendar_.SetDate(date);
    calendar_.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&calendar_));
  }
  QPoint Centre(const GridCell& cell) const { return calendar_.CellRect(cell).center(); }
  QPoint DayCentre(int day) const { return Centre(CellOf(day, calendar_.ShownYear(), calendar_.ShownMonth())); }
  void Click(const QPoint& at, Qt::MouseButton button = Qt::LeftButton) {
    QTest::mouseClick(&calendar_, button, {}, at);
  }

  MonthCalendar calendar_;
};

TEST_F(CalendarTest, OpensOnTheGivenDateAndAClickPicksTheDayUnderThePointer) {
  Open(QDate(2026, 12, 24));
  EXPECT_EQ(calendar_.ShownMonth(), 12);
  EXPECT_EQ(calendar_.ShownYear(), 2026);
  EXPECT_EQ(calendar_.SelectedDate(), QDate(2026, 12, 24));
  // The lower right corner of a cell still belongs to it.
  Click(calendar_.CellRect(CellOf(5, 2026, 12)).bottomRight());
  EXPECT_EQ(calendar_.Picked(), QDate(2026, 12, 5));
  EXPECT_FALSE(calendar_.isVisible()) << "a popup closes after a pick";
}

TEST_F(CalendarTest, ArrowsStepMonthsAndTheRightButtonYears) {
  Open(QDate(2026, 3, 31));
  Click(Centre({0, 6}), Qt::RightButton);
  EXPECT_EQ(calendar_.ShownYear(), 2027);
  EXPECT_EQ(calendar_.ShownMonth(), 3);
  Click(Centre({0, 0}), Qt::RightButton);
  Click(Centre({0, 6}));
  EXPECT_EQ(calendar_.ShownMonth(), 4);
  EXPECT_EQ(calendar_.SelectedDate(), QDate(2026, 4, 30)) << "the 31st becomes the last day of April";
  EXPECT_EQ(calendar_.LastAction(), CalendarAction::Stepped);
  EXPECT_TRUE(calendar_.isVisible()) << "stepping picks nothing";
  EXPECT_FALSE(calendar_.Picked());

  Open(QDate(2026, 1, 10));
  Click(Centre({0, 0}));
  EXPECT_EQ(calendar_.ShownYear(), 2025);
  EXPECT_EQ(calendar_.ShownMonth(), 12);
}

TEST_F(CalendarTest, TheCellOfTheReleaseDecidesAnArrowClick) {
  Open(QDate(2026, 5, 1));
  QTest::mousePress(&calendar_, Qt::LeftButton, {}, Centre({0, 0}));
  QTest::mouseRelease(&calendar_, Qt::LeftButton, {}, Centre({0, 6}));
  EXPECT_EQ(calendar_.ShownMonth(), 6);
  QTest::mousePress(&calendar_, Qt::LeftButton, {}, Centre({0, 6}));
  QTest::mouseRelease(&calendar_, Qt::LeftButton, {}, DayCentre(10));
  EXPECT_EQ(calendar_.ShownMonth(), 6) << "released elsewhere, nothing steps";
  EXPECT_FALSE(calendar_.Picked());
}

TEST_F(CalendarTest, EmptyCellsAndTheInitialsPickNothing) {
  Open(QDate(2026, 8, 12));  // begins on a Saturday: the first week row is empty up to its last cell
  Click(Centre({2, 1}));
  EXPECT_EQ(calendar_.LastAction(), CalendarAction::NoDay);
  Click(Centre({1, 3}));
  EXPECT_EQ(calendar_.LastAction(), CalendarAction::NoDay);
  EXPECT_EQ(calendar_.SelectedDate(), QDate(2026, 8, 12));
  EXPECT_TRUE(calendar_.isVisible());
  EXPECT_FALSE(calendar_.Picked());
}

TEST_F(CalendarTest, DraggingFromOneDayToAnotherPicksTheDayOfTheRelease) {
  Open(QDate(2026, 8, 12));
  QTest::mousePress(&calendar_, Qt::LeftButton, {}, DayCentre(3));
  QMouseEvent move(QEvent::MouseMove, DayCentre(20), calendar_.mapToGlobal(DayCentre(20)), Qt::NoButton, Qt::LeftButton,
                   {});
  QApplication::sendEvent(&calendar_, &move);
  EXPECT_EQ(calendar_.SelectedDate(), QDate(2026, 8, 20));
  QTest::mouseRelease(&calendar_, Qt::LeftButton, {}, DayCentre(21));
  EXPECT_EQ(calendar_.Picked(), QDate(2026, 8, 21));
}

TEST_F(CalendarTest, EscapeClosesWithoutAPick) {
  Open(QDate(2026, 8, 12));
  QTest::keyClick(&calendar_, Qt::Key_Escape);
  EXPECT_FALSE(calendar_.isVisible());
  EXPECT_FALSE(calendar_.Picked());
}

TEST(MonthCalendarOperations, FrameAndActiveDaysLeaveTheSelectionAlone) {
  MonthCalendar calendar(true);
  calendar.SetDate(QDate(2026, 8, 12));
  calendar.Frame(40);
  calendar.Frame(3);
  std::vector<bool> active(32, false);
  active[5] = true;
  calendar.SetActive(active);
  calendar.SetActive(std::vector<bool>(33, true));  // ignored
  EXPECT_EQ(calendar.SelectedDate(), QDate(2026, 8, 12));
  // A persistent calendar stays open after a pick.
  calendar.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&calendar));
  QTest::mouseClick(&calendar, Qt::LeftButton, {}, calendar.CellRect(CellOf(9, 2026, 8)).center());
  EXPECT_EQ(calendar.Picked(), QDate(2026, 8, 9));
  EXPECT_TRUE(calendar.isVisible());
}

}  // namespace
}  // namespace tasks
