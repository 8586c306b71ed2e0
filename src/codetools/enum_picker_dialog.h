#pragma once
/// "Pick an Enum for The Select Case": the active project's components with the enumerations they declare, and the
/// project's references with their libraries' enumerations, read when a reference is opened. Choosing an enum lists
/// its members beside the tree; OK hands back its name and members.

#include <QDialog>
#include <optional>

#include "codetools/enums.h"

class QTreeWidget;
class QTreeWidgetItem;
class QListWidget;
class QPushButton;
class QSplitter;

namespace core {
struct Settings;
}
namespace ide {
class Project;
class Vbe;
}  // namespace ide

namespace codetools {

/// Lengths kept in twips, shown in pixels at the screen's resolution.
int TwipsToPixels(double twips, double dots_per_inch);
double PixelsToTwips(int pixels, double dots_per_inch);

class EnumPickerDialog : public QDialog {
  Q_OBJECT
 public:
  EnumPickerDialog(ide::Vbe& vbe, ide::Project& project, QWidget* parent = nullptr);

  /// The enum chosen, its members sorted by name as the list shows them; empty when none was chosen.
  std::optional<EnumInfo> Chosen() const;
  /// Whether the project had anything to list: without components or references the picker is not shown.
  bool HasContent() const { return has_content_; }
  int TreeWidth() const;
  void SetTreeWidth(int pixels);
  /// Opens at the size kept in the settings with the tree at its kept width, keeps the tree's width whenever the
  /// splitter is let go, and the window's size when the user closes it with its close box. That close accepts.
  void KeepPlaceIn(core::Settings& settings);

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  void Fill();
  void FillReference(QTreeWidgetItem* item);
  void Choose(QTreeWidgetItem* item);

  ide::Vbe& vbe_;
  ide::Project& project_;
  QSplitter* splitter_ = nullptr;
  QTreeWidget* tree_ = nullptr;
  QListWidget* members_ = nullptr;
  QPushButton* ok_ = nullptr;
  QString chosen_name_;
  bool has_content_ = false;
  core::Settings* place_ = nullptr;
};

}  // namespace codetools
