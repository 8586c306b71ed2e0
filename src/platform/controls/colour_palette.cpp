#include "platform/controls/colour_palette.h"

#include <QGridLayout>
#include <QKeyEvent>
#include <QPainter>
#include <QPixmap>
#include <QStyle>
#include <QToolButton>

#include "platform/controls/prompts.h"

namespace controls {
namespace {

constexpr qint64 Rgb(int red, int green, int blue) { return qint64(red) | qint64(green) << 8 | qint64(blue) << 16; }

constexpr std::array<PaletteColour, 40> kColours{{
    {Rgb(128, 0, 0), "Dark Red"},          {Rgb(192, 0, 0), "Medium Red"},        {Rgb(255, 0, 0), "Bright Red"},
    {Rgb(255, 128, 128), "Light Red"},     {Rgb(255, 192, 192), "Pastel Red"},    {Rgb(128, 0, 128), "Dark Purple"},
    {Rgb(192, 0, 192), "Medium Purple"},   {Rgb(255, 0, 255), "Bright Purple"},   {Rgb(255, 128, 255), "Light Purple"},
    {Rgb(255, 192, 255), "Pastel Purple"}, {Rgb(0, 0, 128), "Dark Blue"},         {Rgb(0, 0, 192), "Medium Blue"},
    {Rgb(0, 0, 255), "Bright Blue"},       {Rgb(128, 128, 255), "Light Blue"},    {Rgb(192, 192, 255), "Pastel Blue"},
    {Rgb(0, 128, 128), "Dark Cyan"},       {Rgb(0, 192, 192), "Medium Cyan"},     {Rgb(0, 255, 255), "Bright Cyan"},
    {Rgb(128, 255, 255), "Light Cyan"},    {Rgb(192, 255, 255), "Pastel Cyan"},   {Rgb(0, 128, 0), "Dark Green"},
    {Rgb(0, 192, 0), "Medium Green"},      {Rgb(0, 255, 0), "Bright Green"},      {Rgb(128, 255, 128), "Light Green"},
    {Rgb(192, 255, 192), "Pastel Green"},  {Rgb(128, 128, 0), "Dark Yellow"},     {Rgb(192, 192, 0), "Medium Yellow"},
    {Rgb(255, 255, 0), "Bright Yellow"},   {Rgb(255, 255, 128), "Light Yellow"},  {Rgb(255, 255, 192), "Pastel Yellow"},
    {Rgb(128, 64, 0), "Dark Orange"},      {Rgb(192, 64, 0), "Medium Orange"},    {Rgb(255, 128, 0), "Bright Orange"},
    {Rgb(255, 192, 128), "Light Orange"},  {Rgb(255, 224, 192), "Pastel Orange"}, {Rgb(0, 0, 0), "Black"},
    {Rgb(128, 128, 128), "Dark Grey"},     {Rgb(192, 192, 192), "Grey"},          {Rgb(224, 224, 224), "Light Grey"},
    {Rgb(255, 255, 255), "White"},
}};

int PositionOf(qint64 value) {
  for (std::size_t i = 0; i < kColours.size(); ++i) {
    if (kColours[i].value == value) return int(i);
  }
  return -1;
}

QColor ColourOf(qint64 value) { return QColor(int(value & 0xFF), int(value >> 8 & 0xFF), int(value >> 16 & 0xFF)); }

/// A sunken swatch of the colour, drawn at the button's icon size.
QIcon SwatchIcon(qint64 value, int size) {
  QPixmap pixmap(size, size);
  pixmap.fill(Qt::transparent);
  QPainter painter(&pixmap);
  painter.setPen(QColor(128, 128, 128));
  painter.drawRect(0, 0, size - 1, size - 1);
  painter.fillRect(1, 1, size - 2, size - 2, ColourOf(value));
  return QIcon(pixmap);
}

}  // namespace

const std::array<PaletteColour, 40>& PaletteColours() { return kColours; }

QColor ColourOfValue(qint64 value) {
  return QColor(int(value & 0xFF), int((value >> 8) & 0xFF), int((value >> 16) & 0xFF));
}

qint64 ValueOfColour(const QColor& colour) {
  return colour.red() + 256 * colour.green() + 65536 * qint64(colour.blue());
}

QString PaletteColourName(qint64 value) {
  const int position = PositionOf(value);
  return position < 0 ? QString() : QString::fromLatin1(kColours[std::size_t(position)].name);
}

bool IsDarkShade(qint64 value) {
  const int position = PositionOf(value);
  return position >= 0 && position % kPaletteRows < 2;
}

ColourPaletteDialog::ColourPaletteDialog(Prompts& prompts, qint64 current, bool reserve_red, QWidget* parent)
    : QDialog(parent, Qt::Dialog), prompts_(prompts), reserve_red_(reserve_red) {
  setObjectName(QStringLiteral("ColorPal"));
  setWindowTitle(QStringLiteral("Colours"));
  auto* grid = new QGridLayout(this);
  grid->setSpacing(1);
  grid->setContentsMargins(2, 2, 2, 2);
  const int size = fontMetrics().height() + 4;
  for (int position = 0; position < int(kColours.size()); ++position) {
    const PaletteColour& colour = kColours[std::size_t(position)];
    auto* swatch = new QToolButton(this);
    // The name is the button's text, for the keyboard, the screen reader and the tooltip; the swatch shows the colour.
    swatch->setText(QString::fromLatin1(colour.name));
    swatch->setToolTip(swatch->text());
    swatch->setAccessibleName(swatch->text());
    swatch->setToolButtonStyle(Qt::ToolButtonIconOnly);
    swatch->setIcon(SwatchIcon(colour.value, size));
    swatch->setIconSize(QSize(size, size));
    swatch->setAutoRaise(true);
    swatch->setFocusPolicy(Qt::StrongFocus);
    swatch->setCheckable(true);
    swatch->setChecked(colour.value == current);
    swatch->installEventFilter(this);
    QObject::connect(swatch, &QToolButton::clicked, this, [this, position] { Pick(position); });
    grid->addWidget(swatch, position % kPaletteRows, position / kPaletteRows);
    swatches_[std::size_t(position)] = swatch;
  }
  // The swatch that the keys have reached stands out from the one that is the colour now.
  setStyleSheet(
      QStringLiteral("QToolButton { border: 2px solid transparent; padding: 1px; }"
                     "QToolButton:checked { border: 2px solid palette(mid); }"
                     "QToolButton[current=\"true\"] { border: 2px solid palette(highlight); }"));
  const int start = PositionOf(current);
  MoveTo(start < 0 ? 0 : start);
  setFixedSize(sizeHint());
}

int ColourPaletteDialog::FocusedPosition() const {
  // The swatch that has the focus in this dialog, also while another window is active.
  const QWidget* focused = focusWidget();
  for (std::size_t i = 0; i < swatches_.size(); ++i) {
    if (swatches_[i] == focused) return int(i);
  }
  return -1;
}

void ColourPaletteDialog::Pick(int position) {
  if (position < 0 || position >= int(kColours.size())) return;
  const PaletteColour& colour = kColours[std::size_t(position)];
  if (reserve_red_ && colour.value == kBrightRed) {
    swatches_[std::size_t(position)]->setChecked(false);
    prompts_.Tell(QStringLiteral("Bright Red is reserved for group tasks"), Icon::Information, QStringLiteral("Tasks"));
    return;
  }
  picked_ = colour.value;
  accept();
}

bool ColourPaletteDialog::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::FocusIn) {
    // Tab and the mouse move the focus too; the mark follows it.
    for (std::size_t i = 0; i < swatches_.size(); ++i) {
      if (swatches_[i] == watched && !swatches_[i]->property("current").toBool()) MoveTo(int(i));
    }
  }
  if (event->type() == QEvent::KeyPress) {
    keyPressEvent(static_cast<QKeyEvent*>(event));
    return event->isAccepted();
  }
  if (event->type() == QEvent::MouseButtonPress && static_cast<QMouseEvent*>(event)->button() == Qt::RightButton) {
    reject();
    return true;
  }
  return QDialog::eventFilter(watched, event);
}

void ColourPaletteDialog::keyPressEvent(QKeyEvent* event) {
  const int focused = FocusedPosition();
  int row = focused < 0 ? 0 : focused % kPaletteRows;
  int column = focused < 0 ? 0 : focused / kPaletteRows;
  switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
      event->accept();
      Pick(focused);
      return;
    case Qt::Key_Escape:
      event->accept();
      reject();
      return;
    case Qt::Key_Up:
      row = (row + kPaletteRows - 1) % kPaletteRows;
      break;
    case Qt::Key_Down:
      row = (row + 1) % kPaletteRows;
      break;
    case Qt::Key_Left:
      column = (column + kPaletteColumns - 1) % kPaletteColumns;
      break;
    case Qt::Key_Right:
      column = (column + 1) % kPaletteColumns;
      break;
    default:
      event->ignore();
      return;
  }
  event->accept();
  MoveTo(column * kPaletteRows + row);
}

void ColourPaletteDialog::MoveTo(int position) {
  for (std::size_t i = 0; i < swatches_.size(); ++i) {
    QToolButton* swatch = swatches_[i];
    const bool current = int(i) == position;
    if (swatch->property("current").toBool() == current) continue;
    swatch->setProperty("current", current);
    // The style sheet reads the property only when the swatch is polished again.
    swatch->style()->unpolish(swatch);
    swatch->style()->polish(swatch);
  }
  swatches_[std::size_t(position)]->setFocus(Qt::TabFocusReason);
}

void ColourPaletteDialog::mousePressEvent(QMouseEvent* event) {
  // A right click anywhere closes the palette without a pick.
  if (event->button() == Qt::RightButton) {
    reject();
    return;
  }
  QDialog::mousePressEvent(event);
}

}  // namespace controls
