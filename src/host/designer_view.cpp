#include "host/designer_view.h"

#include <QContextMenuEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOption>

namespace host {

namespace {
constexpr int kMargin = 8;  // room around the form for the selection marks
}

DesignerView::DesignerView(ide::Designer* designer, ide::CommandBar* context_bar, ErrorSink errors, QWidget* parent)
    : QWidget(parent), designer_(designer) {
  setFocusPolicy(Qt::StrongFocus);
  setBackgroundRole(QPalette::Mid);
  setAutoFillBackground(true);
  if (context_bar) {
    context_menu_ = new QMenu(this);
    CommandBarView::ForMenu(*context_bar, context_menu_, std::move(errors));
  }
  connect(designer_, &ide::Designer::Changed, this, &DesignerView::Relayout);
  connect(designer_, &ide::Designer::SelectionChanged, this, qOverload<>(&QWidget::update));
  Relayout();
}

void DesignerView::Relayout() {
  if (!designer_) return;
  layout_ = LayoutDesigner(*designer_);
  updateGeometry();
  update();
}

QPoint DesignerView::ClientOrigin() const {
  const int menu_height = layout_.menus.isEmpty() ? 0 : fontMetrics().height() + 6;
  return QPoint(kMargin, kMargin + TitleHeight() + menu_height);
}

int DesignerView::TitleHeight() const { return fontMetrics().height() + 8; }

QSize DesignerView::sizeHint() const {
  const QPoint origin = ClientOrigin();
  return QSize(layout_.client.width() + origin.x() + kMargin, layout_.client.height() + origin.y() + kMargin);
}

QRect DesignerView::ItemRect(const DesignerItem& item) const { return item.rect.translated(ClientOrigin()); }

void DesignerView::DrawItem(QPainter& painter, const DesignerItem& item, const QRect& rect) const {
  QStyle* style = this->style();
  const QString& kind = item.class_name;
  const QString text =
      QString(item.caption).replace(QStringLiteral("&&"), QStringLiteral("\x01")).remove(u'&').replace(u'\x01', u'&');
  if (kind == u"CommandButton") {
    QStyleOptionButton option;
    option.initFrom(this);
    option.rect = rect;
    option.text = text;
    option.state = QStyle::State_Enabled | QStyle::State_Raised;
    style->drawControl(QStyle::CE_PushButton, &option, &painter, this);
  } else if (kind == u"CheckBox" || kind == u"OptionButton") {
    QStyleOptionButton option;
    option.initFrom(this);
    option.rect = rect;
    option.text = text;
    option.state = QStyle::State_Enabled | QStyle::State_Off;
    style->drawControl(kind == u"CheckBox" ? QStyle::CE_CheckBox : QStyle::CE_RadioButton, &option, &painter, this);
  } else if (kind == u"Frame") {
    // The frame is drawn apart from its title, which the style would place relative to a widget of its own.
    const int title_height = fontMetrics().height();
    QStyleOptionFrame option;
    option.initFrom(this);
    option.rect = rect.adjusted(0, title_height / 2, 0, 0);
    option.lineWidth = 1;
    option.features = QStyleOptionFrame::None;
    style->drawPrimitive(QStyle::PE_FrameGroupBox, &option, &painter, this);
    if (!text.isEmpty()) {
      const QRect title(rect.left() + 6, rect.top(), fontMetrics().horizontalAdvance(text) + 6, title_height);
      painter.fillRect(title, palette().window());
      painter.setPen(palette().color(QPalette::WindowText));
      painter.drawText(title, Qt::AlignCenter, text);
    }
  } else if (kind == u"TextBox" || kind == u"ListBox" || kind == u"ComboBox" || kind == u"PictureBox") {
    QStyleOptionFrame option;
    option.initFrom(this);
    option.rect = rect;
    option.lineWidth = 1;
    option.state = QStyle::State_Enabled | QStyle::State_Sunken;
    painter.fillRect(rect, palette().base());
    style->drawPrimitive(QStyle::PE_PanelLineEdit, &option, &painter, this);
    painter.setPen(palette().color(QPalette::Text));
    painter.drawText(rect.adjusted(4, 0, -4, 0), Qt::AlignLeft | Qt::AlignVCenter, text.isEmpty() ? QString() : text);
    if (kind == u"ComboBox") {
      QStyleOption arrow;
      arrow.initFrom(this);
      arrow.rect = QRect(rect.right() - rect.height() + 2, rect.top() + 2, rect.height() - 4, rect.height() - 4);
      style->drawPrimitive(QStyle::PE_IndicatorArrowDown, &arrow, &painter, this);
    }
  } else if (kind == u"Label") {
    painter.setPen(palette().color(QPalette::WindowText));
    painter.drawText(rect, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, text);
  } else if (kind == u"Line") {
    painter.setPen(palette().color(QPalette::WindowText));
    painter.drawLine(rect.topLeft(), rect.bottomRight());
  } else {
    // Controls we do not draw in their own style: a box with the class, as a placeholder would show.
    painter.setPen(QPen(palette().color(QPalette::Dark), 1, Qt::DashLine));
    painter.drawRect(rect.adjusted(0, 0, -1, -1));
    painter.setPen(palette().color(QPalette::WindowText));
    painter.drawText(rect, Qt::AlignCenter | Qt::TextWordWrap, text.isEmpty() ? kind : text);
  }
}

void DesignerView::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  const QPoint origin = ClientOrigin();
  const QRect form(QPoint(kMargin, kMargin),
                   QPoint(origin.x() + layout_.client.width() - 1, origin.y() + layout_.client.height() - 1));
  painter.fillRect(form, palette().window());
  // The form's title bar, so that the form reads as a window of its own inside the designer.
  const QRect title(form.left(), form.top(), form.width(), TitleHeight());
  painter.fillRect(title, palette().color(QPalette::Active, QPalette::Highlight));
  painter.setPen(palette().color(QPalette::Active, QPalette::HighlightedText));
  painter.drawText(title.adjusted(6, 0, -6, 0), Qt::AlignLeft | Qt::AlignVCenter, layout_.caption);
  painter.setPen(palette().color(QPalette::Shadow));
  painter.drawRect(form.adjusted(-1, -1, 0, 0));
  if (!layout_.menus.isEmpty()) {
    const QRect bar(form.left(), title.bottom() + 1, form.width(), origin.y() - title.bottom() - 1);
    painter.fillRect(bar, palette().button());
    int x = bar.left() + 6;
    painter.setPen(palette().color(QPalette::ButtonText));
    for (const QString& menu : layout_.menus) {
      const QString shown = QString(menu).remove(u'&');
      painter.drawText(QRect(x, bar.top(), fontMetrics().horizontalAdvance(shown) + 12, bar.height()),
                       Qt::AlignVCenter | Qt::TextShowMnemonic, menu);
      x += fontMetrics().horizontalAdvance(shown) + 16;
    }
  }
  painter.setClipRect(QRect(origin, layout_.client));
  for (const DesignerItem& item : layout_.items) DrawItem(painter, item, ItemRect(item));
  painter.setClipping(false);
  if (!designer_) return;
  // Selection marks: small squares at the corners and sides, as designers have them.
  painter.setPen(Qt::NoPen);
  painter.setBrush(palette().highlight());
  for (const DesignerItem& item : layout_.items) {
    if (!item.control || !item.control->InSelection()) continue;
    const QRect rect = ItemRect(item);
    const int s = 5;
    for (const QPoint& p : {rect.topLeft(), rect.topRight(), rect.bottomLeft(), rect.bottomRight(),
                            QPoint(rect.center().x(), rect.top()), QPoint(rect.center().x(), rect.bottom()),
                            QPoint(rect.left(), rect.center().y()), QPoint(rect.right(), rect.center().y())}) {
      painter.drawRect(QRect(p.x() - s / 2, p.y() - s / 2, s, s));
    }
  }
}

void DesignerView::mousePressEvent(QMouseEvent* event) {
  setFocus(Qt::MouseFocusReason);
  if (!designer_) return;
  const DesignerItem* item = ItemAt(layout_, event->position().toPoint() - ClientOrigin());
  ide::Control* control = item ? item->control : nullptr;
  if (event->button() == Qt::LeftButton || (event->button() == Qt::RightButton && control && !control->InSelection())) {
    if (control) {
      designer_->Select(control, event->modifiers().testFlag(Qt::ControlModifier));
    } else {
      designer_->ClearSelection();
    }
  }
  QWidget::mousePressEvent(event);
}

void DesignerView::contextMenuEvent(QContextMenuEvent* event) {
  if (context_menu_) context_menu_->exec(event->globalPos());
}

}  // namespace host
