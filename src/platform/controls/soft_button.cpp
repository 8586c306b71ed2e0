#include "platform/controls/soft_button.h"

#include <QDrag>
#include <QDragEnterEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyleOptionToolButton>

namespace controls {

SoftButtonMime::SoftButtonMime(SoftButton* source) : source_(source) {
  // The tool's number travels as well, for a target that looks only at the format.
  setData(QString::fromLatin1(kFormat), QByteArray::number(source ? source->ItemData() : 0));
}

SoftButton* SoftButtonMime::SourceOf(const QMimeData* data) {
  const auto* mime = qobject_cast<const SoftButtonMime*>(data);
  return mime ? mime->Source() : nullptr;
}

SoftButton::SoftButton(QWidget* parent) : QAbstractButton(parent) {
  setIconSize(QSize(16, 16));
  setFocusPolicy(Qt::NoFocus);  // as a tool bar's buttons: the menus reach the same commands from the keyboard
  setAcceptDrops(true);
  setAttribute(Qt::WA_Hover);
  connect(this, &QAbstractButton::clicked, this, [this] { Q_EMIT Click(index_); });
}

QSize SoftButton::sizeHint() const { return QSize(25, 25); }

void SoftButton::SetValue(bool value) {
  if (value_ == value) return;
  value_ = value;
  update();
}

void SoftButton::SetCustomizeStyle(int style) {
  customize_style_ = style;
  update();
}

void SoftButton::SetCustomizeState(bool state) {
  customize_state_ = state;
  update();
}

void SoftButton::DropHover() {
  hovered_ = false;
  update();
}

Qt::DropAction SoftButton::StartDrag() {
  auto* drag = new QDrag(this);
  drag->setMimeData(new SoftButtonMime(this));
  drag->setPixmap(grab());
  drag->setHotSpot(QPoint(width() / 2, height() / 2));
  DropHover();
  return drag->exec(Qt::MoveAction | Qt::CopyAction, Qt::MoveAction);
}

void SoftButton::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  QStyleOptionToolButton option;
  option.initFrom(this);
  option.iconSize = iconSize();
  option.toolButtonStyle = Qt::ToolButtonIconOnly;
  option.subControls = QStyle::SC_ToolButton;
  option.features = QStyleOptionToolButton::None;
  option.state |= QStyle::State_AutoRaise;
  option.state &= ~QStyle::State_MouseOver;
  if (hovered_ && isEnabled()) option.state |= QStyle::State_MouseOver | QStyle::State_Raised;
  if (isDown()) option.state |= QStyle::State_Sunken;
  if (value_) option.state |= QStyle::State_On | QStyle::State_Sunken;
  if (isDown() || value_) option.activeSubControls = QStyle::SC_ToolButton;
  style()->drawComplexControl(QStyle::CC_ToolButton, &option, &painter, this);
  // The icon is painted here rather than by the style, which would take a pixmap at the widget's own pixel ratio;
  // painting from the icon follows whatever device it lands on and stays sharp.
  QRect icon_rect(QPoint(0, 0), iconSize());
  icon_rect.moveCenter(rect().center());
  if (isDown() || value_) {
    icon_rect.translate(style()->pixelMetric(QStyle::PM_ButtonShiftHorizontal, &option, this),
                        style()->pixelMetric(QStyle::PM_ButtonShiftVertical, &option, this));
  }
  const QIcon::Mode mode = !isEnabled() ? QIcon::Disabled : hovered_ ? QIcon::Active : QIcon::Normal;
  // The style's greyed picture of a dark, heavy icon still reads as enabled beside light ones; faded, every disabled
  // button looks alike.
  if (!isEnabled()) painter.setOpacity(0.45);
  icon().paint(&painter, icon_rect, Qt::AlignCenter, mode, value_ ? QIcon::On : QIcon::Off);
  painter.setOpacity(1.0);
  if (customize_state_ || customize_style_ != 0) {
    // While the band is customised every button shows a frame, so that it reads as something to drag.
    QPen pen(palette().color(QPalette::Highlight));
    pen.setStyle(Qt::DashLine);
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
  }
}

void SoftButton::mousePressEvent(QMouseEvent* event) {
  Q_EMIT MouseDown(index_, event->button(), event->modifiers(), event->position().toPoint());
  QAbstractButton::mousePressEvent(event);
}

void SoftButton::mouseMoveEvent(QMouseEvent* event) {
  Q_EMIT MouseMove(index_, event->buttons(), event->modifiers(), event->position().toPoint());
  QAbstractButton::mouseMoveEvent(event);
}

void SoftButton::enterEvent(QEnterEvent* event) {
  hovered_ = true;
  update();
  QAbstractButton::enterEvent(event);
}

void SoftButton::leaveEvent(QEvent* event) {
  hovered_ = false;
  update();
  QAbstractButton::leaveEvent(event);
}

void SoftButton::dragEnterEvent(QDragEnterEvent* event) {
  bool accept = true;
  Q_EMIT DragOver(index_, event->mimeData(), event->position().toPoint(), DragState::Enter, &accept);
  if (accept) {
    event->acceptProposedAction();
  } else {
    event->ignore();
  }
}

void SoftButton::dragMoveEvent(QDragMoveEvent* event) {
  bool accept = true;
  Q_EMIT DragOver(index_, event->mimeData(), event->position().toPoint(), DragState::Over, &accept);
  if (accept) {
    event->acceptProposedAction();
  } else {
    event->ignore();
  }
}

void SoftButton::dragLeaveEvent(QDragLeaveEvent* event) {
  bool accept = true;
  Q_EMIT DragOver(index_, nullptr, mapFromGlobal(QCursor::pos()), DragState::Leave, &accept);
  event->accept();
}

void SoftButton::dropEvent(QDropEvent* event) {
  event->acceptProposedAction();
  Q_EMIT DragDrop(index_, event->mimeData(), event->position().toPoint(), event->dropAction());
}

}  // namespace controls
