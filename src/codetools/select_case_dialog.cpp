#include "codetools/select_case_dialog.h"

#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTextCursor>
#include <QTextEdit>
#include <QVBoxLayout>

#include "codetools/enum_picker_dialog.h"
#include "codetools/insertion.h"
#include "platform/controls/prompts.h"
#include "platform/ide/component.h"
#include "platform/vb/error.h"

namespace codetools {

SelectCaseDialog::SelectCaseDialog(std::function<std::optional<EnumInfo>()> pick_enum,
                                   std::function<QString()> clipboard, QWidget* parent)
    : QDialog(parent), pick_enum_(std::move(pick_enum)), clipboard_(std::move(clipboard)) {
  setWindowTitle(QStringLiteral("Orvane Plexwork+ / Select Case Wizard"));
  variable_ = new QLineEdit(QStringLiteral("Temp"), this);
  kind_ = new QComboBox(this);
  for (int k = 1; k <= 7; ++k) kind_->addItem(CaseKindText(CaseKind(k)), k);
  start_ = new QLineEdit(QStringLiteral("1"), this);
  start_list_ = new QComboBox(this);
  start_list_->hide();
  enum_name_ = new QLineEdit(this);
  enum_name_->setReadOnly(true);
  quantity_ = new QLineEdit(QStringLiteral("5"), this);
  step_ = new QLineEdit(QStringLiteral("1"), this);

  auto* form = new QFormLayout;
  form->addRow(QStringLiteral("&Variable Name:"), variable_);
  form->addRow(QStringLiteral("Select Case &Type:"), kind_);
  auto* start_row = new QHBoxLayout;
  start_row->addWidget(start_);
  start_row->addWidget(start_list_);
  auto* start_label = new QLabel(QStringLiteral("Initia&l Value:"), this);
  start_label->setBuddy(start_);
  form->addRow(start_label, start_row);
  form->addRow(QStringLiteral("Enum Na&me:"), enum_name_);
  form->addRow(QStringLiteral("&Qty:"), quantity_);
  form->addRow(QStringLiteral("&Step:"), step_);

  auto* options = new QGroupBox(QStringLiteral("Options"), this);
  indent_case_ = new QCheckBox(QStringLiteral("I&ndent Case + 1"), options);
  indent_case_->setChecked(true);
  single_line_ = new QRadioButton(QStringLiteral("Sin&gle Line"), options);
  dual_line_ = new QRadioButton(QStringLiteral("&Dual Line"), options);
  dual_line_->setChecked(true);
  use_else_ = new QCheckBox(QStringLiteral("Use Case &Else"), options);
  use_else_->setChecked(true);
  auto* options_layout = new QVBoxLayout(options);
  options_layout->addWidget(indent_case_);
  options_layout->addWidget(single_line_);
  options_layout->addWidget(dual_line_);
  options_layout->addWidget(use_else_);

  auto* indent = new QGroupBox(QStringLiteral("New Line Indent"), this);
  tabs_ = new QRadioButton(QStringLiteral("T&abs"), indent);
  spaces_ = new QRadioButton(QStringLiteral("S&paces"), indent);
  spaces_->setChecked(true);
  indent_count_ = new QLineEdit(QStringLiteral("1"), indent);
  auto* indent_layout = new QFormLayout(indent);
  indent_layout->addRow(tabs_);
  indent_layout->addRow(spaces_);
  indent_layout->addRow(QStringLiteral("Qt&y:"), indent_count_);

  preview_ = new QTextEdit(this);
  preview_->setReadOnly(true);
  preview_->setLineWrapMode(QTextEdit::NoWrap);
  preview_->setFont(QFont(QStringLiteral("Monospace")));
  auto* preview_label = new QLabel(QStringLiteral("Select Case P&review:"), this);
  preview_label->setBuddy(preview_);

  auto* buttons = new QDialogButtonBox(this);
  insert_ = buttons->addButton(QStringLiteral("&Insert"), QDialogButtonBox::AcceptRole);
  insert_->setDefault(true);
  buttons->addButton(QStringLiteral("&Cancel"), QDialogButtonBox::RejectRole);

  auto* left = new QVBoxLayout;
  left->addLayout(form);
  left->addWidget(options);
  left->addWidget(indent);
  left->addStretch(1);
  auto* right = new QVBoxLayout;
  right->addWidget(preview_label);
  right->addWidget(preview_, 1);
  auto* columns = new QHBoxLayout;
  columns->addLayout(left);
  columns->addLayout(right, 1);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(columns, 1);
  layout->addWidget(buttons);

  connect(buttons, &QDialogButtonBox::accepted, this, [this] {
    const SelectCaseBuild build = BuildSelectCase(Spec());
    if (!build.error.isEmpty()) return;
    block_ = build.text;
    accept();
  });
  connect(buttons, &QDialogButtonBox::rejected, this, [this] {
    block_.clear();
    reject();
  });
  connect(kind_, &QComboBox::activated, this, &SelectCaseDialog::KindChanged);
  for (QLineEdit* edit : {variable_, start_, quantity_, step_, indent_count_}) {
    connect(edit, &QLineEdit::textChanged, this, &SelectCaseDialog::Refresh);
  }
  connect(start_list_, &QComboBox::currentIndexChanged, this, &SelectCaseDialog::Refresh);
  for (QAbstractButton* button :
       std::initializer_list<QAbstractButton*>{indent_case_, single_line_, dual_line_, use_else_, tabs_, spaces_}) {
    connect(button, &QAbstractButton::toggled, this, &SelectCaseDialog::Refresh);
  }
  resize(760, 440);
  Refresh();
}

SelectCaseSpec SelectCaseDialog::Spec() const {
  SelectCaseSpec spec;
  spec.variable = variable_->text();
  spec.kind = CaseKind(kind_->currentData().toInt());
  spec.start = !start_list_->isHidden() ? start_list_->currentText() : start_->text();
  spec.values = values_;
  spec.first_value = std::max(0, start_list_->currentIndex());
  spec.quantity = quantity_->text();
  spec.step = step_->text();
  spec.indent_case = indent_case_->isChecked();
  spec.single_line = single_line_->isChecked();
  spec.use_else = use_else_->isChecked();
  spec.tabs = tabs_->isChecked();
  spec.indent_count = indent_count_->text();
  return spec;
}

void SelectCaseDialog::KindChanged() {
  busy_ = true;
  const auto kind = CaseKind(kind_->currentData().toInt());
  bool listed = false;
  if (kind == CaseKind::Enum && pick_enum_) {
    if (const std::optional<EnumInfo> chosen = pick_enum_()) {
      enum_name_->setText(chosen->name);
      values_ = chosen->members;
      listed = !values_.isEmpty();
    }
  } else if (kind == CaseKind::FromClipboard && clipboard_) {
    const QStringList values = ClipboardValues(clipboard_());
    if (!values.isEmpty()) {
      enum_name_->setText(QStringLiteral("From Clipboard"));
      values_ = values;
      listed = true;
    }
  }
  start_list_->clear();
  if (listed) {
    start_list_->addItems(values_);
    start_list_->setCurrentIndex(0);
    step_->setText(QStringLiteral("1"));
    quantity_->setText(QString::number(values_.size()));
  } else if (kind == CaseKind::Enum || kind == CaseKind::FromClipboard) {
    values_.clear();
  }
  start_list_->setVisible(listed);
  start_->setVisible(!listed);
  busy_ = false;
  Refresh();
}

QString SelectCaseDialog::PreviewText() const { return preview_->toPlainText(); }

void SelectCaseDialog::Refresh() {
  if (busy_) return;
  const SelectCaseBuild build = BuildSelectCase(Spec());
  insert_->setEnabled(build.error.isEmpty());
  if (!build.error.isEmpty()) {
    preview_->setPlainText(build.error);
    return;
  }
  // Keywords in blue, the rest as the palette has it.
  const QString text = QString(build.text).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  preview_->clear();
  QTextCursor cursor(preview_->document());
  QTextCharFormat plain;
  QTextCharFormat keyword;
  keyword.setForeground(QColor(0, 0, 255));
  static const QRegularExpression keywords(QStringLiteral(R"(\b(End Select|Select Case|Case)\b)"));
  qsizetype at = 0;
  for (auto it = keywords.globalMatch(text); it.hasNext();) {
    const QRegularExpressionMatch match = it.next();
    cursor.insertText(text.mid(at, match.capturedStart() - at), plain);
    cursor.insertText(match.captured(), keyword);
    at = match.capturedEnd();
  }
  cursor.insertText(text.mid(at), plain);
}

bool RunSelectCaseWizard(InsertCommand& command, bool from_code_window, ide::CodeModule* node_module, QWidget* parent) {
  ide::CodeModule* module = node_module;
  if (from_code_window || !module)
    module = command.vbe.ActiveCodePane() ? command.vbe.ActiveCodePane()->Module() : nullptr;
  if (!module) return false;
  ide::Project* project = command.vbe.ActiveProject();
  controls::Prompts& prompts = command.environment.prompts;
  auto pick = [&, parent]() -> std::optional<EnumInfo> {
    if (!project) return std::nullopt;
    EnumPickerDialog picker(command.vbe, *project, parent);
    picker.KeepPlaceIn(command.environment.settings);
    if (!picker.HasContent()) {
      prompts.Tell(QStringLiteral("The active project does not contain any references or components"),
                   controls::Icon::Information, QStringLiteral("Enum Select Case"));
      return std::nullopt;
    }
    prompts.Exec(picker);
    return picker.Chosen();
  };
  SelectCaseDialog dialog(
      pick, [] { return QGuiApplication::clipboard()->text(); }, parent);
  if (prompts.Exec(dialog) != QDialog::Accepted || dialog.Block().isEmpty()) return false;
  try {
    return InsertBlock(command, module, dialog.Block());
  } catch (const vb::Error& error) {
    if (error.Number() != vb::ErrorNumber::ModuleReadOnly) throw;
    prompts.Tell(error.Description(), controls::Icon::Exclamation, QStringLiteral("Method / InsertSelectCase failed"));
    return false;
  }
}

}  // namespace codetools
