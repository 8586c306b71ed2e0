#pragma once
/// The procedure wizard: scope, type, name, parameters and types of a new procedure, with "Preview" and "Add"
/// offered only while the fields make one. It can stay open for the next procedure.

#include <QDialog>

#include "codetools/procedure_wizard.h"

class QCheckBox;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace controls {
class Prompts;
}

namespace codetools {

class ProcedureDialog : public QDialog {
  Q_OBJECT
 public:
  explicit ProcedureDialog(controls::Prompts& prompts, QWidget* parent = nullptr);

  ProcedureSpec Spec() const;
  bool IncludeHeader() const;
  bool IncludeHandler() const;
  bool RemainOpen() const;

 private:
  void TypeChanged();
  void PropertyBoxClicked(int index);
  void UpdateButtons();

  controls::Prompts& prompts_;
  QRadioButton* scope_[4] = {};
  QCheckBox* static_ = nullptr;
  QRadioButton* type_[4] = {};
  QLineEdit* return_type_ = nullptr;
  QLineEdit* property_type_ = nullptr;
  QLineEdit* event_object_ = nullptr;
  QCheckBox* accessor_[3] = {};
  QLineEdit* name_ = nullptr;
  QLineEdit* parameters_ = nullptr;
  QCheckBox* header_ = nullptr;
  QCheckBox* handler_ = nullptr;
  QCheckBox* remain_ = nullptr;
  QPushButton* add_ = nullptr;
  QPushButton* preview_ = nullptr;
};

/// Insert Procedure: the wizard on the active pane's module, again after each addition while it is to stay open.
/// The handler and header are the defaults. Tells the user when there is no active pane.
void RunProcedureWizard(InsertCommand& command, const library::LibraryStore* store, QWidget* parent);

}  // namespace codetools
