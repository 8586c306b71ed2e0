#include "tasks/month_calendar.h"

#include <QApplication>
#include <QEventLoop>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QScreen>

namespace tasks {

MonthCalendar::MonthCalendar(bool stay_open, QWidget* parent)
    : QWidget(parent, stay_open ? Qt::Widget : Qt::Popup | Qt::FramelessWindowHint), stay_open_(stay_open) {
  setAttribute(Qt::WA_DeleteOnClose, false);
  setMouseTracking(false);
  setFocusPolicy(Qt::StrongFocus);
  shown_ = QDate::currentDate().addDays(1 - QDate::currentDate().day());
  Layout();
}

void MonthCalendar::Layout() {
  const QFontMetrics metrics(font());
  // A cell holds "000" across and a line of text down, with a little room.
  cell_ = QSize(metrics.horizontalAdvance(QStringLiteral("000")) + 8, metrics.height() + 4);
  setFixedSize(cell_.width() * kCalendarColumns + 2 * border_, cell_.height() * kCalendarRows + 2 * border_);
}

void MonthCalendar::SetDate(const std::optional<QDate>& date) {
  selected_ = date && date->isValid() ? date : std::nullopt;
  const QDate month = selected_ ? *selected_ : QDate::currentDate();
  ShowMonth(QDate(month.year(), month.month(), 1));
}

void MonthCalendar::ShowMonth(const QDate& first_of_month) {
  shown_ = first_of_month;
  frame_day_.reset();
  update();
}

void MonthCalendar::SelectDay(int day) {
  selected_ = QDate(shown_.year(), shown_.month(), day);
  frame_day_.reset();
}

void MonthCalendar::Frame(int day) {
  if (day < 1 || day > shown_.daysInMonth()) return;
  frame_day_ = day;
  update();
}

void MonthCalendar::SetActive(const std::vector<bool>& active) {
  if (active.size() > 32) return;
  active_ = active;
  update();
}

QRect MonthCalendar::CellRect(const GridCell& cell) const {
  return {border_ + cell.column * cell_.width(), border_ + cell.row * cell_.height(), cell_.width(), cell_.height()};
}

void MonthCalendar::DrawArrow(QPainter& painter, bool next, bool pressed) const {
  const QRect cell = CellRect({0, next ? kCalendarColumns - 1 : 0});
  const int w = cell.width();
  const int h = cell.height();
  const int tip_x = next ? cell.left() + 2 * w / 3 : cell.left() + w / 3;
  const int base_x = next ? cell.left() + w / 3 : cell.left() + 2 * w / 3;
  const QPolygon arrow(
      {QPoint(tip_x, cell.top() + h / 2), QPoint(base_x, cell.top() + 3 * h / 4), QPoint(base_x, cell.top() + h / 4)});
  const QPalette& colours = palette();
  painter.setPen(pressed ? colours.color(QPalette::Dark) : colours.color(QPalette::Light));
  painter.setBrush(Qt::NoBrush);
  painter.drawPolygon(arrow.translated(pressed ? 1 : 0, pressed ? 1 : 0));
  painter.setPen(colours.color(QPalette::ButtonText));
  painter.drawPolygon(arrow.translated(pressed ? 1 : 0, pressed ? 1 : 0));
}

void MonthCalendar::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  const QPalette& colours = palette();
  painter.fillRect(rect(), colours.color(QPalette::Button));
  // A raised border.
  painter.setPen(colours.color(QPalette::Light));
  painter.drawLine(0, 0, width() - 1, 0);
  painter.drawLine(0, 0, 0, height() - 1);
  painter.setPen(colours.color(QPalette::Shadow));
  painter.drawLine(width() - 1, 0, width() - 1, height() - 1);
  painter.drawLine(0, height() - 1, width() - 1, height() - 1);

  DrawArrow(painter, false, arrow_down_ && down_ && IsPrevious(*down_));
  DrawArrow(painter, true, arrow_down_ && down_ && IsNext(*down_));

  QFont bold = font();
  bold.setBold(true);
  painter.setFont(bold);
  painter.setPen(colours.color(QPalette::ButtonText));
  const QRect title(border_, border_, cell_.width() * kCalendarColumns, cell_.height());
  painter.drawText(title, Qt::AlignCenter, MonthName(shown_.month()) + u' ' + QString::number(shown_.year()));
  painter.setFont(font());

  const QString initials = QStringLiteral("SMTWTFS");
  for (int column = 0; column < kCalendarColumns; ++column) {
    painter.drawText(CellRect({1, column}), Qt::AlignCenter, initials.mid(column, 1));
  }

  const int days = shown_.daysInMonth();
  const bool selection_shown = selected_ && selected_->year() == shown_.year() && selected_->month() == shown_.month();
  for (int day = 1; day <= days; ++day) {
    const QRect cell = CellRect(CellOf(day, shown_.year(), shown_.month()));
    const bool is_selected = selection_shown && selected_->day() == day;
    const bool is_active = std::size_t(day) < active_.size() && active_[std::size_t(day)];
    if (is_selected) {
      painter.fillRect(cell.adjusted(1, 1, -1, -1), colours.color(QPalette::Highlight));
      painter.setPen(colours.color(QPalette::Dark));
      painter.drawRect(cell.adjusted(0, 0, -1, -1));
    }
    if (frame_day_ == day) {
      painter.setPen(colours.color(QPalette::Dark));
      painter.drawRect(cell.adjusted(0, 0, -1, -1));
    }
    painter.setFont(is_active ? bold : font());
    painter.setPen(is_selected ? colours.color(QPalette::HighlightedText) : colours.color(QPalette::ButtonText));
    painter.drawText(cell, Qt::AlignCenter, QString::number(day));
  }
}

void MonthCalendar::mousePressEvent(QMouseEvent* event) {
  const QPoint point = event->position().toPoint();
  if (!rect().contains(point)) {
    // A press outside the popup closes it without a pick.
    if (!stay_open_) close();
    return;
  }
  arrow_down_ = false;
  day_down_ = false;
  right_button_ = event->button() == Qt::RightButton;
  last_action_ = CalendarAction::Press;
  down_ = CellAt(point, cell_, border_);
  if (!down_) {
    last_action_ = CalendarAction::NoDay;
    return;
  }
  if (IsPrevious(*down_) || IsNext(*down_)) {
    arrow_down_ = true;
    last_action_ = IsPrevious(*down_)
                       ? (right_button_ ? CalendarAction::PreviousPressedRight : CalendarAction::PreviousPressed)
                       : (right_button_ ? CalendarAction::NextPressedRight : CalendarAction::NextPressed);
    update();
    return;
  }
  if (const std::optional<int> day = DayAt(*down_, shown_.year(), shown_.month())) {
    day_down_ = true;
    SelectDay(*day);
  } else {
    last_action_ = CalendarAction::NoDay;
  }
  update();
}

void MonthCalendar::mouseMoveEvent(QMouseEvent* event) {
  if (!(event->buttons() & (Qt::LeftButton | Qt::RightButton)) || !day_down_) return;
  const std::optional<GridCell> cell = CellAt(event->position().toPoint(), cell_, border_);
  if (!cell) return;
  if (const std::optional<int> day = DayAt(*cell, shown_.year(), shown_.month())) {
    SelectDay(*day);
    update();
  } else {
    last_action_ = CalendarAction::NoDay;
  }
}

void MonthCalendar::mouseReleaseEvent(QMouseEvent* event) {
  const std::optional<GridCell> cell = CellAt(event->position().toPoint(), cell_, border_);
  if (arrow_down_) {
    arrow_down_ = false;
    // The cell of the release decides which way an arrow steps; elsewhere it steps nothing.
    if (cell && (IsPrevious(*cell) || IsNext(*cell))) {
      const int direction = IsPrevious(*cell) ? -1 : 1;
      const QDate month = StepMonth(shown_, right_button_ ? 12 * direction : direction);
      const int day = selected_ ? selected_->day() : 1;
      ShowMonth(month);
      selected_ = DayInMonth(month.year(), month.month(), day);
      last_action_ = CalendarAction::Stepped;
    }
    update();
    return;
  }
  if (!day_down_) return;
  day_down_ = false;
  const std::optional<int> day = cell ? DayAt(*cell, shown_.year(), shown_.month()) : std::nullopt;
  if (!day) {
    // Released off the days: the pick is not made, and the popup stays for another try.
    last_action_ = CalendarAction::NoDay;
    update();
    return;
  }
  SelectDay(*day);
  picked_ = selected_;
  update();
  if (!stay_open_) close();
}

void MonthCalendar::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Escape && !stay_open_) {
    close();
    return;
  }
  QWidget::keyPressEvent(event);
}

void MonthCalendar::closeEvent(QCloseEvent* event) {
  QWidget::closeEvent(event);
  Q_EMIT Closed();
}

std::optional<QDate> MonthCalendar::PickDate(QWidget* owner, QPoint at, const std::optional<QDate>& date) {
  MonthCalendar calendar(false, owner);
  calendar.SetDate(date);
  // Keep it on the screen that holds the point.
  if (QScreen* screen = QApplication::screenAt(at)) {
    const QRect area = screen->availableGeometry();
    at.setX(std::min(at.x(), area.right() - calendar.width()));
    at.setY(std::min(at.y(), area.bottom() - calendar.height()));
  }
  calendar.move(at);
  QEventLoop loop;
  QObject::connect(&calendar, &MonthCalendar::Closed, &loop, &QEventLoop::quit);
  calendar.show();
  calendar.setFocus();
  loop.exec();
  return calendar.Picked();
}

}  // namespace tasks
