#pragma once
/// The dialog that chooses the six colours of the library's editor: text, keywords, reserved words, comments,
/// smart variables and the search highlight. It edits a copy; only OK hands the colours back, so Cancel after
/// Restore Defaults leaves the colours as they were.

#include <QDialog>
#include <array>

class QPushButton;

namespace controls {
class Prompts;
}

namespace library {

class ColoursDialog : public QDialog {
  Q_OBJECT
 public:
  ColoursDialog(const std::array<qint64, 6>& colours, controls::Prompts& prompts, QWidget* parent = nullptr);

  const std::array<qint64, 6>& Colours() const { return colours_; }
  /// Picks the colour of a row (0 to 5) through the colour question.
  void PickColour(int row);
  void RestoreDefaults();
  QPushButton& OkButton() const { return *ok_; }

 private:
  void ShowRows();

  std::array<qint64, 6> colours_;
  controls::Prompts& prompts_;
  std::array<QPushButton*, 6> rows_{};
  QPushButton* ok_ = nullptr;
  QPushButton* restore_ = nullptr;
};

}  // namespace library
