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

namespace ide {
class Project;
class Vbe;
}  // namespace ide

namespace codetools {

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
};

}  // namespace codetools
