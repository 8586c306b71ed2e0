#pragma once
/// The Select Case wizard: the fields of a block and its preview, rebuilt and coloured after every change. "Insert"
/// is offered only while the fields make a block.

#include <QDialog>
#include <functional>
#include <optional>

#include "codetools/enums.h"
#include "codetools/select_case.h"

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTextEdit;

namespace ide {
class CodeModule;
}

namespace codetools {

class SelectCaseDialog : public QDialog {
  Q_OBJECT
 public:
  /// `pick_enum` opens the enum picker and gives the enum chosen; `clipboard` gives the clipboard's text.
  SelectCaseDialog(std::function<std::optional<EnumInfo>()> pick_enum, std::function<QString()> clipboard,
                   QWidget* parent = nullptr);

  SelectCaseSpec Spec() const;
  /// The block after Insert; empty after Cancel.
  QString Block() const { return block_; }
  /// The preview as it stands: the block, or why none can be built.
  QString PreviewText() const;
  QComboBox* KindBox() const { return kind_; }

 private:
  void KindChanged();
  void Refresh();

  std::function<std::optional<EnumInfo>()> pick_enum_;
  std::function<QString()> clipboard_;
  QLineEdit* variable_ = nullptr;
  QComboBox* kind_ = nullptr;
  QLineEdit* start_ = nullptr;
  QComboBox* start_list_ = nullptr;
  QLineEdit* enum_name_ = nullptr;
  QLineEdit* quantity_ = nullptr;
  QLineEdit* step_ = nullptr;
  QCheckBox* indent_case_ = nullptr;
  QRadioButton* single_line_ = nullptr;
  QRadioButton* dual_line_ = nullptr;
  QCheckBox* use_else_ = nullptr;
  QRadioButton* tabs_ = nullptr;
  QRadioButton* spaces_ = nullptr;
  QLineEdit* indent_count_ = nullptr;
  QTextEdit* preview_ = nullptr;
  QPushButton* insert_ = nullptr;
  QStringList values_;
  bool busy_ = false;
  QString block_;
};

struct InsertCommand;

/// Insert Select Case: the wizard over the target module (the active pane's from the code window or with no node,
/// else the node's), the enum picker on the active project, and the block inserted in front of the line that holds
/// the end of the selection. False when nothing was inserted.
bool RunSelectCaseWizard(InsertCommand& command, bool from_code_window, ide::CodeModule* node_module, QWidget* parent);

}  // namespace codetools
