#pragma once
/// The tip of the day: one tip at a time from the tips file that ships, the next one on each opening, and a check
/// box that decides whether tips show at start-up.

#include <QDialog>
#include <QStringList>

class QCheckBox;
class QLabel;

namespace core {

/// The tips of a file, one a line; blank lines and lines starting with "#" are skipped. Empty when it cannot be read.
QStringList ReadTips(const QString& path);
/// The tips file that ships with the program; a file "tips.txt" in the data folder takes its place when present.
QString TipsFilePath(const QString& data_folder);

class TipDialog : public QDialog {
  Q_OBJECT
 public:
  /// Starts at tip `first` (wrapping round); `show_at_startup` sets the check box.
  TipDialog(QStringList tips, int first, bool show_at_startup, QWidget* parent = nullptr);

  /// The index to start from next time.
  int NextIndex() const;
  bool ShowAtStartup() const;
  QString CurrentTip() const;
  void NextTip();

 private:
  void ShowTip();

  QStringList tips_;
  int index_ = 0;
  QLabel* text_;
  QCheckBox* show_;
};

}  // namespace core

namespace controls {
class Prompts;
}

namespace core {

struct Settings;

/// Shows the tip of the day modally, starting from the stored tip, and keeps the next tip and the check box.
void ShowTipOfTheDay(Settings& settings, const QString& data_folder, controls::Prompts& prompts, QWidget* parent);

}  // namespace core
