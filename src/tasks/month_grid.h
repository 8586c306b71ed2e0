#pragma once
/// The arithmetic of a month calendar of seven columns (Sunday first) and eight rows: the title, the day initials
/// and six week rows. Which day a cell shows, which cell a point lies in, and how months step.

#include <QDate>
#include <QPoint>
#include <QSize>
#include <optional>

namespace tasks {

inline constexpr int kCalendarColumns = 7;
inline constexpr int kCalendarRows = 8;
inline constexpr int kFirstWeekRow = 2;

struct GridCell {
  int row = 0;
  int column = 0;
  friend bool operator==(const GridCell&, const GridCell&) = default;
};

/// The column of the 1st of the month, 0 for a Sunday.
int FirstColumn(int year, int month);
/// The day of the month that a cell shows, or none for the title and initials rows and for cells before the 1st or
/// after the last day.
std::optional<int> DayAt(const GridCell& cell, int year, int month);
/// The cell of a day of the month.
GridCell CellOf(int day, int year, int month);
/// The cell under a point of the grid whose cells are `cell` large and which starts `border` pixels in from the
/// window's edge; none outside the grid.
std::optional<GridCell> CellAt(QPoint point, QSize cell, int border);
/// The month `months` away; months wrap across years.
QDate StepMonth(const QDate& first_of_month, int months);
/// The day `day` of the month, or its last day when the month is shorter.
QDate DayInMonth(int year, int month, int day);
/// The month's name in English, as the calendar's title shows it ("September").
QString MonthName(int month);

}  // namespace tasks
