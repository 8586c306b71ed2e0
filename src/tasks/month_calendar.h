#pragma once
/// A small borderless month calendar that draws itself: the month and year between a previous and a next arrow,
/// the day initials and six week rows, Sunday first. A press and release on a day picks it; the arrows step a month,
/// with the right button a year. As a popup it closes once a day is picked, or at a press outside it or Escape,
/// which pick nothing; a persistent calendar stays open and is moved by SetDate.

#include <QDate>
#include <QWidget>
#include <optional>
#include <vector>

#include "tasks/month_grid.h"

namespace tasks {

/// What the last mouse action did.
enum class CalendarAction : int {
  Press = 0,
  Stepped = 1,
  NoDay = 2,
  PreviousPressed = 3,
  NextPressed = 4,
  PreviousPressedRight = 10,
  NextPressedRight = 11,
};

class MonthCalendar : public QWidget {
  Q_OBJECT
 public:
  /// A popup unless `stay_open`.
  explicit MonthCalendar(bool stay_open = false, QWidget* parent = nullptr);

  /// Shows the month of the date with the date selected; none shows this month with nothing selected.
  void SetDate(const std::optional<QDate>& date);
  /// The selected date; after a pick, the day picked.
  std::optional<QDate> SelectedDate() const { return selected_; }
  /// The day picked by the last press and release on a day; none until one is picked.
  std::optional<QDate> Picked() const { return picked_; }
  int ShownYear() const { return shown_.year(); }
  int ShownMonth() const { return shown_.month(); }
  CalendarAction LastAction() const { return last_action_; }

  /// Moves the frame to a day of the shown month without selecting it; days outside the month change nothing.
  void Frame(int day);
  /// Days drawn bold: `active[d]` for day d (index 0 unused). An array of more than 32 entries is ignored.
  void SetActive(const std::vector<bool>& active);

  /// Where a cell lies on screen, for tests and for placing the pointer.
  QRect CellRect(const GridCell& cell) const;

  /// Shows the calendar as a modal popup with its top-left corner at `at` and the date selected; gives the day
  /// picked, or none when it was closed without a pick.
  static std::optional<QDate> PickDate(QWidget* owner, QPoint at, const std::optional<QDate>& date);

 Q_SIGNALS:
  /// The popup closed, with or without a pick.
  void Closed();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  void Layout();
  bool IsPrevious(const GridCell& cell) const { return cell.row == 0 && cell.column == 0; }
  bool IsNext(const GridCell& cell) const { return cell.row == 0 && cell.column == kCalendarColumns - 1; }
  void ShowMonth(const QDate& first_of_month);
  void SelectDay(int day);
  void DrawArrow(class QPainter& painter, bool next, bool pressed) const;

  bool stay_open_;
  QDate shown_;
  std::optional<QDate> selected_;
  std::optional<QDate> picked_;
  std::optional<int> frame_day_;
  std::vector<bool> active_;
  QSize cell_;
  int border_ = 1;
  std::optional<GridCell> down_;
  bool arrow_down_ = false;
  bool day_down_ = false;
  bool right_button_ = false;
  CalendarAction last_action_ = CalendarAction::Press;
};

}  // namespace tasks
