#pragma once
/// The dialog that chooses the six colours of the library's editor: text, keywords, reserved words, comments,
/// smart variables and the search highlight. Each row shows its colour with the palette's name for it, and its
/// "..." button opens the 40-colour palette. It edits a copy that OK hands back; Restore Defaults puts the
/// defaults in force at once, and a later Cancel keeps them.

#include <QDialog>
#include <array>

class QLineEdit;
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
  /// Picks the colour of a row (0 to 5) from the palette.
  void PickColour(int row);
  void RestoreDefaults();
  QPushButton& OkButton() const { return *ok_; }
  QPushButton& RestoreButton() const { return *restore_; }
  QPushButton& ChooseButton(int row) const { return *choose_.at(std::size_t(row)); }
  /// The text box that shows a row's colour and its name.
  QLineEdit& Row(int row) const { return *rows_.at(std::size_t(row)); }

 signals:
  /// The default colours are in force from now, whichever way the dialog closes.
  void DefaultsRestored(const std::array<qint64, 6>& colours);

 private:
  void ShowRows();

  std::array<qint64, 6> colours_;
  controls::Prompts& prompts_;
  std::array<QLineEdit*, 6> rows_{};
  std::array<QPushButton*, 6> choose_{};
  QPushButton* ok_ = nullptr;
  QPushButton* restore_ = nullptr;
};

}  // namespace library
