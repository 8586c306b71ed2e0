#pragma once
/// The colour palette: forty named colours as a grid of swatches, eight hues from dark to pastel. A click picks a
/// colour and closes the palette, a right click cancels; the caller may reserve Bright Red. The table also answers
/// what a colour is called and whether text on it should be light.

#include <QColor>
#include <QDialog>
#include <QSize>
#include <QString>
#include <span>

namespace controls {
class Prompts;
}

namespace core {

struct PaletteColor {
  /// A Windows colour value: red + 256 × green + 65536 × blue.
  qint64 value;
  const char* name;
};

inline constexpr int kPaletteRows = 5;
inline constexpr int kPaletteColumns = 8;
/// The colour that marks group tasks and tasks of other programmers; the options dialog refuses it.
inline constexpr qint64 kBrightRed = 255;

/// The forty colours in order: position p (from 1) is column (p - 1) / 5 + 1, row (p - 1) % 5 + 1.
std::span<const PaletteColor> PaletteColors();
/// The position (from 1) of the first colour with that value; 0 when none has it.
int FindColorIndex(qint64 value);
/// The colour's name; empty for a value that is not in the table.
QString GetColorName(qint64 value);
/// Whether the colour is one of the two darkest shades of its column.
bool IsDarkShade(qint64 value);
/// Converts between Windows colour values and Qt's colours.
QColor ToQColor(qint64 value);
qint64 FromQColor(const QColor& color);

/// The size of one swatch for a drawing surface of the given inner size; never smaller than 10 by 10.
QSize PaletteCellSize(QSize inner);
/// The position (from 1) that a click at (x, y) picks; clicks beyond the grid pick the nearest edge cell.
int PalettePositionAt(int x, int y, QSize cell);

class ColorPalette : public QDialog {
  Q_OBJECT
 public:
  ColorPalette(controls::Prompts& prompts, QWidget* parent = nullptr);

  /// Refuses Bright Red with a message.
  bool reserve_red = false;
  /// The colour last picked; unchanged by a cancel.
  qint64 picked_color = 0;
  /// The name of the colour last picked; empty after a cancel.
  QString picked_name;

  QSize CellSize() const { return cell_; }
  /// Picks as a click at that point of the grid does; returns whether the palette closed.
  bool PickAt(QPoint point, Qt::MouseButton button);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  controls::Prompts& prompts_;
  QSize cell_{19, 19};
};

}  // namespace core
