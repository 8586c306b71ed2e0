#include "library/editing/snip_dialog.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

#include "library/store/library_store.h"

namespace library {

Hotkey ParseHotkey(const QString& code) {
  Hotkey hotkey;
  if (code.size() >= 3) {
    hotkey.alt = code[0] == u'1';
    hotkey.control = code[1] == u'1';
    hotkey.shift = code[2] == u'1';
  }
  if (code.size() >= 4) hotkey.key = code.mid(3);
  return hotkey;
}

QString HotkeyCode(const Hotkey& hotkey) {
  return QString(hotkey.alt ? u'1' : u'0') + (hotkey.control ? u'1' : u'0') + (hotkey.shift ? u'1' : u'0') + hotkey.key;
}

QString HotkeyText(const Hotkey& hotkey) {
  QString text;
  if (hotkey.alt) text += QStringLiteral("Alt ");
  if (hotkey.control) text += QStringLiteral("Control ");
  if (hotkey.shift) text += QStringLiteral("Shift ");
  return text + hotkey.key;
}

SnipDialog::SnipDialog(const QString& title, QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("frmAddFunction"));
  setWindowTitle(title);
  auto* layout = new QVBoxLayout(this);
  auto* form = new QFormLayout;
  name_ = new QLineEdit(this);
  name_->setMaxLength(kSnipNameLimit);
  form->addRow(QStringLiteral("&Name:"), name_);
  auto* lists = new QHBoxLayout;
  scope_ = new QComboBox(this);
  for (const auto& [text, code] :
       {std::pair{"Friend", 0}, {"Global", 1}, {"Private", 2}, {"Public", 3}, {"Static", 4}, {"Local", 5}}) {
    scope_->addItem(QString::fromLatin1(text), code);
  }
  type_ = new QComboBox(this);
  for (const auto& [text, code] : {std::pair{"Constant", 0},
                                   {"Declare", 1},
                                   {"Enum", 2},
                                   {"Event", 3},
                                   {"Function", 4},
                                   {"Property", 5},
                                   {"Sub", 6},
                                   {"Type", 7},
                                   {"Other", 8}}) {
    type_->addItem(QString::fromLatin1(text), code);
  }
  scope_->setCurrentIndex(-1);
  type_->setCurrentIndex(-1);
  auto* scope_label = new QLabel(QStringLiteral("&Scope:"), this);
  scope_label->setBuddy(scope_);
  auto* type_label = new QLabel(QStringLiteral("&Type:"), this);
  type_label->setBuddy(type_);
  lists->addWidget(scope_label);
  lists->addWidget(scope_, 1);
  lists->addWidget(type_label);
  lists->addWidget(type_, 1);
  form->addRow(lists);
  parameters_ = new QLineEdit(this);
  form->addRow(QStringLiteral("&Parameters:"), parameters_);
  description_ = new QPlainTextEdit(this);
  description_->setTabChangesFocus(true);
  description_->setMaximumHeight(description_->fontMetrics().lineSpacing() * 4);
  form->addRow(QStringLiteral("&Description:"), description_);
  path_ = new QLineEdit(this);
  path_->setMaxLength(255);
  form->addRow(QStringLiteral("Optional Pat&h:"), path_);
  auto* keys = new QHBoxLayout;
  key_ = new QLineEdit(this);
  key_->setMaxLength(1);
  key_->setAlignment(Qt::AlignCenter);
  key_->setMaximumWidth(key_->fontMetrics().horizontalAdvance(u'W') * 3);
  alt_ = new QCheckBox(QStringLiteral("Alt"), this);
  control_ = new QCheckBox(QStringLiteral("Control"), this);
  shift_ = new QCheckBox(QStringLiteral("Shift"), this);
  auto* key_label = new QLabel(QStringLiteral("&Key"), this);
  key_label->setBuddy(key_);
  keys->addWidget(key_label);
  keys->addWidget(key_);
  keys->addWidget(alt_);
  keys->addWidget(control_);
  keys->addWidget(shift_);
  keys->addStretch(1);
  form->addRow(QStringLiteral("Shortcut:"), keys);
  layout->addLayout(form);
  auto* buttons = new QHBoxLayout;
  add_ = new QPushButton(QStringLiteral("&Add"), this);
  add_->setAutoDefault(false);
  add_->setDefault(true);  // Enter adds once the snip can be added, as Escape cancels
  auto* cancel = new QPushButton(QStringLiteral("&Cancel"), this);
  cancel->setAutoDefault(false);
  buttons->addStretch(1);
  buttons->addWidget(add_);
  buttons->addWidget(cancel);
  buttons->addStretch(1);
  layout->addLayout(buttons);
  layout->addWidget(new QLabel(QStringLiteral("    Note: Edit the code in the code window after adding"), this));

  QObject::connect(add_, &QPushButton::clicked, this, &QDialog::accept);
  QObject::connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
  QObject::connect(name_, &QLineEdit::textChanged, this, &SnipDialog::Validate);
  QObject::connect(scope_, &QComboBox::currentIndexChanged, this, &SnipDialog::Validate);
  QObject::connect(type_, &QComboBox::currentIndexChanged, this, &SnipDialog::Validate);
  Validate();
}

void SnipDialog::SetFields(const SnipFields& fields) {
  name_->setText(fields.name);
  description_->setPlainText(fields.description);
  parameters_->setText(fields.parameters);
  path_->setText(fields.path);
  // A code that is no entry of a list leaves the list as it was.
  if (const int scope = scope_->findData(fields.scope); scope >= 0) scope_->setCurrentIndex(scope);
  if (const int type = type_->findData(fields.type); type >= 0) type_->setCurrentIndex(type);
  const Hotkey hotkey = ParseHotkey(fields.hot_key);
  if (fields.hot_key.size() >= 3) {
    alt_->setChecked(hotkey.alt);
    control_->setChecked(hotkey.control);
    shift_->setChecked(hotkey.shift);
  }
  key_->setText(hotkey.key);
  Validate();
}

SnipFields SnipDialog::Fields() const {
  SnipFields fields;
  fields.name = name_->text();
  fields.description = description_->toPlainText();
  fields.parameters = parameters_->text();
  fields.path = path_->text();
  fields.scope = scope_->currentIndex() >= 0 ? scope_->currentData().toInt() : -1;
  fields.type = type_->currentIndex() >= 0 ? type_->currentData().toInt() : -1;
  fields.hot_key = HotkeyCode({alt_->isChecked(), control_->isChecked(), shift_->isChecked(), key_->text()});
  return fields;
}

bool SnipDialog::CanAdd() const {
  return !name_->text().isEmpty() && scope_->currentIndex() >= 0 && type_->currentIndex() >= 0;
}

void SnipDialog::Validate() { add_->setEnabled(CanAdd()); }

HotkeyDialog::HotkeyDialog(const QString& code, QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("frmHotkey"));
  setWindowTitle(QStringLiteral("Edit Hotkey"));
  const Hotkey hotkey = ParseHotkey(code);
  auto* layout = new QVBoxLayout(this);
  auto* row = new QHBoxLayout;
  key_ = new QLineEdit(hotkey.key, this);
  key_->setMaxLength(1);
  key_->setAlignment(Qt::AlignCenter);
  key_->setMaximumWidth(key_->fontMetrics().horizontalAdvance(u'W') * 3);
  auto* key_label = new QLabel(QStringLiteral("&Key"), this);
  key_label->setBuddy(key_);
  row->addWidget(key_label);
  row->addWidget(key_);
  auto* modifiers = new QVBoxLayout;
  alt_ = new QCheckBox(QStringLiteral("Alt"), this);
  control_ = new QCheckBox(QStringLiteral("Control"), this);
  shift_ = new QCheckBox(QStringLiteral("Shift"), this);
  alt_->setChecked(hotkey.alt);
  control_->setChecked(hotkey.control);
  shift_->setChecked(hotkey.shift);
  modifiers->addWidget(alt_);
  modifiers->addWidget(control_);
  modifiers->addWidget(shift_);
  row->addLayout(modifiers);
  layout->addLayout(row);
  auto* buttons = new QHBoxLayout;
  ok_ = new QPushButton(QStringLiteral("&Ok"), this);
  auto* cancel = new QPushButton(QStringLiteral("&Cancel"), this);
  ok_->setEnabled(false);
  buttons->addWidget(ok_);
  buttons->addWidget(cancel);
  layout->addLayout(buttons);
  // OK is offered after a change that leaves a hot key: one key, and after a click on a box at least one modifier.
  // A key typed last may stand alone.
  QObject::connect(key_, &QLineEdit::textChanged, this, [this] { ok_->setEnabled(key_->text().size() == 1); });
  for (QCheckBox* box : {alt_, control_, shift_}) {
    QObject::connect(box, &QCheckBox::toggled, this, [this] {
      const bool any = alt_->isChecked() || control_->isChecked() || shift_->isChecked();
      ok_->setEnabled(any && key_->text().size() == 1);
    });
  }
  QObject::connect(ok_, &QPushButton::clicked, this, &QDialog::accept);
  QObject::connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
}

QString HotkeyDialog::Code() const {
  return HotkeyCode({alt_->isChecked(), control_->isChecked(), shift_->isChecked(), key_->text()});
}

}  // namespace library
