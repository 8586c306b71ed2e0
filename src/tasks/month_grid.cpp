#include "tasks/month_grid.h"

#include <QStringList>
#include <algorithm>

namespace tasks {

int FirstColumn(int year, int month) { return QDate(year, month, 1).dayOfWeek() % 7; }

std::optional<int> DayAt(const GridCell& cell, int year, int month) {
  if (cell.row < kFirstWeekRow || cell.row >= kCalendarRows || cell.column < 0 || cell.column >= kCalendarColumns) {
    return std::nullopt;
  }
  const int day = (cell.row - kFirstWeekRow) * kCalendarColumns + cell.column - FirstColumn(year, month) + 1;
  if (day < 1 || day > QDate(year, month, 1).daysInMonth()) return std::nullopt;
  return day;
}

GridCell CellOf(int day, int year, int month) {
  const int index = day - 1 + FirstColumn(year, month);
  return {index / kCalendarColumns + kFirstWeekRow, index % kCalendarColumns};
}

std::optional<GridCell> CellAt(QPoint point, QSize cell, int border) {
  if (cell.width() <= 0 || cell.height() <= 0) return std::nullopt;
  const int x = point.x() - border;
  const int y = point.y() - border;
  if (x < 0 || y < 0) return std::nullopt;
  const GridCell found{y / cell.height(), x / cell.width()};
  if (found.row >= kCalendarRows || found.column >= kCalendarColumns) return std::nullopt;
  return found;
}

QDate StepMonth(const QDate& first_of_month, int months) {
  return QDate(first_of_month.year(), first_of_month.month(), 1).addMonths(months);
}

QDate DayInMonth(int year, int month, int day) {
  const QDate first(year, month, 1);
  return QDate(year, month, std::clamp(day, 1, first.daysInMonth()));
}

QString MonthName(int month) {
  static const QStringList names = {"January", "February", "March",     "April",   "May",      "June",
                                    "July",    "August",   "September", "October", "November", "December"};
  return names.value(month - 1);
}

}  // namespace tasks
