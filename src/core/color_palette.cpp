#include "core/color_palette.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

#include "platform/controls/prompts.h"

namespace core {

namespace {

constexpr PaletteColor kColors[] = {
    {128, "Dark Red"},          {192, "Medium Red"},         {255, "Bright Red"},         {8421631, "Light Red"},
    {12632319, "Pastel Red"},   {8388736, "Dark Purple"},    {12583104, "Medium Purple"}, {16711935, "Bright Purple"},
    {16744703, "Light Purple"}, {16761087, "Pastel Purple"}, {8388608, "Dark Blue"},      {12582912, "Medium Blue"},
    {16711680, "Bright Blue"},  {16744576, "Light Blue"},    {16761024, "Pastel Blue"},   {8421376, "Dark Cyan"},
    {12632064, "Medium Cyan"},  {16776960, "Bright Cyan"},   {16777088, "Light Cyan"},    {16777152, "Pastel Cyan"},
    {32768, "Dark Green"},      {49152, "Medium Green"},     {65280, "Bright Green"},     {8454016, "Light Green"},
    {12648384, "Pastel Green"}, {32896, "Dark Yellow"},      {49344, "Medium Yellow"},    {65535, "Bright Yellow"},
    {8454143, "Light Yellow"},  {12648447, "Pastel Yellow"}, {16512, "Dark Orange"},      {16576, "Medium Orange"},
    {33023, "Bright Orange"},   {8438015, "Light Orange"},   {12640511, "Pastel Orange"}, {0, "Black"},
    {8421504, "Dark Grey"},     {12632256, "Grey"},          {14737632, "Light Grey"},    {16777215, "White"},
};
static_assert(std::size(kColors) == kPaletteRows * kPaletteColumns);

constexpr int kMinimumCell = 10;
constexpr int kMargin = 4;  // the frame around the grid, in pixels

}  // namespace

std::span<const PaletteColor> PaletteColors() { return kColors; }

int FindColorIndex(qint64 value) {
  for (int i = 0; i < int(std::size(kColors)); ++i) {
    if (kColors[i].value == value) return i + 1;
  }
  return 0;
}

QString GetColorName(qint64 value) {
  const int index = FindColorIndex(value);
  return index ? QString::fromLatin1(kColors[index - 1].name) : QString();
}

bool IsDarkShade(qint64 value) {
  const int index = FindColorIndex(value);
  return index > 0 && (index - 1) % kPaletteRows < 2;
}

QColor ToQColor(qint64 value) { return QColor(int(value & 0xFF), int((value >> 8) & 0xFF), int((value >> 16) & 0xFF)); }

qint64 FromQColor(const QColor& color) { return color.red() + 256 * color.green() + 65536 * qint64(color.blue()); }

QSize PaletteCellSize(QSize inner) {
  const auto side = [](int length, int cells) {
    return length - kMargin < cells * kMinimumCell ? kMinimumCell : (length - kMargin) / cells;
  };
  return {side(inner.width(), kPaletteColumns), side(inner.height(), kPaletteRows)};
}

int PalettePositionAt(int x, int y, QSize cell) {
  const int row = std::clamp(y / std::max(1, cell.height()) + 1, 1, kPaletteRows);
  const int column = std::clamp(x / std::max(1, cell.width()) + 1, 1, kPaletteColumns);
  return (column - 1) * kPaletteRows + row;
}

ColorPalette::ColorPalette(controls::Prompts& prompts, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowCloseButtonHint), prompts_(prompts) {
  setWindowTitle(QStringLiteral("Colours"));
  setObjectName(QStringLiteral("ColorPal"));
  setMinimumSize(kPaletteColumns * kMinimumCell + kMargin, kPaletteRows * kMinimumCell + kMargin);
  resize(157, 101);
  setToolTip(QStringLiteral("Click a colour to choose it; right-click or Escape to cancel"));
}

void ColorPalette::resizeEvent(QResizeEvent* event) {
  QDialog::resizeEvent(event);
  cell_ = PaletteCellSize(size());
  update();
}

void ColorPalette::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), palette().window());
  for (int p = 1; p <= int(std::size(kColors)); ++p) {
    const int x = 1 + (p - 1) / kPaletteRows * cell_.width();
    const int y = 1 + (p - 1) % kPaletteRows * cell_.height();
    const int w = cell_.width();
    const int h = cell_.height();
    const qint64 value = kColors[p - 1].value;
    // A sunken swatch: grey and white outer bevel, a light inner bevel that shows on Grey too.
    painter.setPen(QColor(128, 128, 128));
    painter.drawLine(x, y, x + w - 1, y);
    painter.drawLine(x, y, x, y + h - 1);
    painter.setPen(Qt::white);
    painter.drawLine(x, y + h - 1, x + w - 1, y + h - 1);
    painter.drawLine(x + w - 1, y, x + w - 1, y + h - 1);
    painter.setPen(value == 12632256 ? QColor(224, 224, 224) : QColor(192, 192, 192));
    painter.drawLine(x + 1, y + h - 2, x + w - 2, y + h - 2);
    painter.drawLine(x + w - 2, y + 1, x + w - 2, y + h - 2);
    painter.setPen(Qt::black);
    painter.drawLine(x + 1, y + 1, x + 1, y + h - 2);
    painter.drawLine(x + 1, y + 1, x + w - 2, y + 1);
    painter.fillRect(QRect(QPoint(x + 2, y + 2), QPoint(x + w - 3, y + h - 3)), ToQColor(value));
  }
}

bool ColorPalette::PickAt(QPoint point, Qt::MouseButton button) {
  if (button == Qt::RightButton) {
    picked_name.clear();
    reject();
    return true;
  }
  const int position = PalettePositionAt(point.x(), point.y(), cell_);
  const PaletteColor& color = kColors[position - 1];
  if (reserve_red && color.value == kBrightRed) {
    prompts_.Tell(QStringLiteral("Bright Red is reserved for group tasks"), controls::Icon::Information,
                  QStringLiteral("Tasks"));
    return false;
  }
  picked_color = color.value;
  picked_name = QString::fromLatin1(color.name);
  accept();
  return true;
}

void ColorPalette::mousePressEvent(QMouseEvent* event) { PickAt(event->position().toPoint(), event->button()); }

void ColorPalette::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Escape) picked_name.clear();
  QDialog::keyPressEvent(event);
}

}  // namespace core
