#pragma once
/// The palette of 40 named colours, eight hues from dark to pastel in columns of five shades with black to white
/// last, and the small dialog that picks one of them with the mouse or the keyboard: the arrow keys move between
/// the swatches, Enter or Space picks the one that has the focus, Escape or a right click closes without a pick.
/// The colours are stored values: red in the low byte, blue in the high one.

#include <QColor>
#include <QDialog>
#include <QString>
#include <array>
#include <optional>

class QToolButton;

namespace controls {

class Prompts;

struct PaletteColour {
  qint64 value = 0;
  const char* name = "";
};

inline constexpr int kPaletteRows = 5;
inline constexpr int kPaletteColumns = 8;

/// The 40 colours in palette order: column by column, each from its darkest shade down.
const std::array<PaletteColour, 40>& PaletteColours();

/// The name of a colour of the palette; empty for any other value.
QString PaletteColourName(qint64 value);
/// Whether a colour is one of the two darkest shades of its column, on which text is drawn light. False for a
/// value outside the palette.
bool IsDarkShade(qint64 value);

/// A stored colour value (red in the low byte, blue in the high one) as a colour, and back.
QColor ColourOfValue(qint64 value);
qint64 ValueOfColour(const QColor& colour);

/// The stored value of Bright Red, which the tasks keep for group tasks.
inline constexpr qint64 kBrightRed = 255;

class ColourPaletteDialog : public QDialog {
  Q_OBJECT
 public:
  /// Starts with the focus on `current` when it is a palette colour. With `reserve_red`, Bright Red is refused
  /// through `prompts` and the palette stays open.
  ColourPaletteDialog(Prompts& prompts, qint64 current, bool reserve_red = false, QWidget* parent = nullptr);

  /// The colour picked; nothing after a cancel.
  std::optional<qint64> Picked() const { return picked_; }
  QToolButton& Swatch(int position) const { return *swatches_.at(std::size_t(position)); }

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void Pick(int position);
  /// Gives the swatch at `position` the focus and the mark that shows it.
  void MoveTo(int position);
  int FocusedPosition() const;

  Prompts& prompts_;
  bool reserve_red_ = false;
  std::array<QToolButton*, 40> swatches_{};
  std::optional<qint64> picked_;
};

}  // namespace controls
