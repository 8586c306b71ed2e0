#include "codetools/procedure_dialog.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "platform/controls/prompts.h"
#include "platform/ide/component.h"
#include "platform/vb/error.h"

namespace codetools {

ProcedureDialog::ProcedureDialog(controls::Prompts& prompts, QWidget* parent) : QDialog(parent), prompts_(prompts) {
  setWindowTitle(QStringLiteral("OrvanePlexwork+ / Add Procedure Wizard"));
  auto* scope = new QGroupBox(QStringLiteral("Scope:"), this);
  auto* scope_layout = new QVBoxLayout(scope);
  const char* scopes[] = {"&Friend", "&Global", "Pri&vate", "P&ublic"};
  for (int i = 0; i < 4; ++i) {
    scope_[i] = new QRadioButton(QString::fromUtf8(scopes[i]), scope);
    scope_layout->addWidget(scope_[i]);
  }
  scope_[2]->setChecked(true);
  static_ = new QCheckBox(QStringLiteral("S&tatic"), scope);
  scope_layout->addWidget(static_);

  auto* type = new QGroupBox(QStringLiteral("Type"), this);
  auto* type_layout = new QGridLayout(type);
  const char* types[] = {"Functi&on  As", "&Sub", "P&roperty  As", "&Event  Object"};
  for (int i = 0; i < 4; ++i) type_[i] = new QRadioButton(QString::fromUtf8(types[i]), type);
  type_[1]->setChecked(true);
  return_type_ = new QLineEdit(QStringLiteral("Boolean"), type);
  property_type_ = new QLineEdit(QStringLiteral("String"), type);
  event_object_ = new QLineEdit(QStringLiteral("UserControl"), type);
  type_layout->addWidget(type_[0], 0, 0);
  type_layout->addWidget(return_type_, 0, 1);
  type_layout->addWidget(type_[1], 1, 0);
  type_layout->addWidget(type_[2], 2, 0);
  type_layout->addWidget(property_type_, 2, 1);
  auto* accessors = new QHBoxLayout;
  const char* names[] = {"Ge&t", "&Let", "Se&t"};
  for (int i = 0; i < 3; ++i) {
    accessor_[i] = new QCheckBox(QString::fromUtf8(names[i]).remove(u'&'), type);
    accessors->addWidget(accessor_[i]);
    connect(accessor_[i], &QCheckBox::clicked, this, [this, i] { PropertyBoxClicked(i); });
  }
  accessor_[0]->setChecked(true);
  accessor_[1]->setChecked(true);
  type_layout->addLayout(accessors, 3, 1);
  type_layout->addWidget(type_[3], 4, 0);
  type_layout->addWidget(event_object_, 4, 1);

  name_ = new QLineEdit(this);
  parameters_ = new QLineEdit(this);
  auto* form = new QFormLayout;
  form->addRow(QStringLiteral("&Name:"), name_);
  form->addRow(QStringLiteral("&Parameters:"), parameters_);
  header_ = new QCheckBox(QStringLiteral("Include Default &Header"), this);
  handler_ = new QCheckBox(QStringLiteral("Include Default Han&dler"), this);
  remain_ = new QCheckBox(QStringLiteral("Re&main Open after Adding this Procedure"), this);

  auto* buttons = new QDialogButtonBox(this);
  add_ = buttons->addButton(QStringLiteral("&Add"), QDialogButtonBox::AcceptRole);
  add_->setDefault(true);
  preview_ = buttons->addButton(QStringLiteral("Previe&w"), QDialogButtonBox::ActionRole);
  buttons->addButton(QStringLiteral("&Cancel"), QDialogButtonBox::RejectRole);

  auto* columns = new QHBoxLayout;
  columns->addWidget(scope);
  columns->addWidget(type, 1);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(form);
  layout->addLayout(columns);
  layout->addWidget(header_);
  layout->addWidget(handler_);
  layout->addWidget(remain_);
  layout->addWidget(buttons);
  setTabOrder(name_, parameters_);

  connect(buttons, &QDialogButtonBox::accepted, this, [this] {
    if (CanBuild(Spec())) accept();
  });
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  connect(preview_, &QPushButton::clicked, this, [this] {
    prompts_.Tell(BuildProcedure(Spec()).text, controls::Icon::None, QStringLiteral("Preview Procedure"));
  });
  for (QRadioButton* button : type_) connect(button, &QRadioButton::toggled, this, &ProcedureDialog::TypeChanged);
  for (QRadioButton* button : scope_) connect(button, &QRadioButton::toggled, this, &ProcedureDialog::UpdateButtons);
  for (QLineEdit* edit : {name_, parameters_, return_type_, event_object_}) {
    connect(edit, &QLineEdit::textChanged, this, &ProcedureDialog::UpdateButtons);
  }
  TypeChanged();
  // The name is what the user types first.
  name_->setFocus();
}

ProcedureSpec ProcedureDialog::Spec() const {
  ProcedureSpec spec;
  for (int i = 0; i < 4; ++i) {
    if (scope_[i]->isChecked()) spec.scope = ProcedureScope(i);
    if (type_[i]->isChecked()) spec.type = ProcedureType(i);
  }
  spec.is_static = static_->isChecked();
  spec.name = name_->text().trimmed();
  spec.parameters = parameters_->text();
  spec.return_type = return_type_->text().trimmed();
  spec.property_type = property_type_->text().trimmed();
  spec.event_object = event_object_->text().trimmed();
  spec.get = accessor_[0]->isChecked();
  spec.let = accessor_[1]->isChecked();
  spec.set = accessor_[2]->isChecked();
  return spec;
}

bool ProcedureDialog::IncludeHeader() const { return header_->isChecked(); }
bool ProcedureDialog::IncludeHandler() const { return handler_->isChecked(); }
bool ProcedureDialog::RemainOpen() const { return remain_->isChecked(); }

void ProcedureDialog::TypeChanged() {
  const ProcedureType type = Spec().type;
  const bool event = type == ProcedureType::Event;
  static_->setEnabled(!event);
  return_type_->setEnabled(type == ProcedureType::Function);
  event_object_->setEnabled(event);
  property_type_->setEnabled(type == ProcedureType::Property);
  for (QCheckBox* box : accessor_) box->setEnabled(type == ProcedureType::Property);
  parameters_->setEnabled(type != ProcedureType::Property);
  if (event) scope_[3]->setChecked(true);
  for (QRadioButton* button : scope_) button->setEnabled(!event);
  UpdateButtons();
}

void ProcedureDialog::PropertyBoxClicked(int index) {
  ProcedureSpec spec = Spec();
  FixPropertyBoxes(spec, index);
  accessor_[0]->setChecked(spec.get);
  accessor_[1]->setChecked(spec.let);
  accessor_[2]->setChecked(spec.set);
}

void ProcedureDialog::UpdateButtons() {
  const bool ok = CanBuild(Spec());
  add_->setEnabled(ok);
  preview_->setEnabled(ok);
}

void RunProcedureWizard(InsertCommand& command, const library::LibraryStore* store, QWidget* parent) {
  controls::Prompts& prompts = command.environment.prompts;
  if (!command.vbe.ActiveCodePane() || !command.vbe.ActiveCodePane()->Module()) {
    prompts.Tell(QStringLiteral("There is no active codepane to insert a procedure into"), controls::Icon::Information,
                 QStringLiteral("Add Procedure"));
    return;
  }
  ProcedureDialog dialog(prompts, parent);
  while (prompts.Exec(dialog) == QDialog::Accepted) {
    ide::CodePane* pane = command.vbe.ActiveCodePane();
    if (!pane || !pane->Module()) return;
    // Refused before anything is written; the wizard opens again with the fields as they were.
    const ide::Component* component = pane->Module()->Parent();
    const QString refusal = component ? RefusalFor(dialog.Spec(), component->Type()) : QString();
    if (!refusal.isEmpty()) {
      prompts.Tell(refusal, controls::Icon::Exclamation, QStringLiteral("Add Procedure"));
      continue;
    }
    std::optional<CodeTemplate> handler, header;
    if (dialog.IncludeHandler()) {
      handler = DefaultTemplate(library::TemplateKind::Handler, command.environment.settings, store, prompts);
    }
    if (dialog.IncludeHeader()) {
      header = DefaultTemplate(library::TemplateKind::Header, command.environment.settings, store, prompts);
    }
    try {
      AddProcedure(command, *pane->Module(), dialog.Spec(), handler ? &*handler : nullptr, header ? &*header : nullptr);
    } catch (const vb::Error& error) {
      if (error.Number() != vb::ErrorNumber::ModuleReadOnly) throw;
      prompts.Tell(error.Description(), controls::Icon::Exclamation, QStringLiteral("Add Procedure"));
      return;
    }
    if (!dialog.RemainOpen()) return;
  }
}

}  // namespace codetools
