#pragma once
/// The dialog in which a snip's name, scope, code kind, parameters, description, path and hot key are entered or
/// changed, and the hot-key code that the library stores: Alt, Control and Shift as "1" or "0", then the key.
/// The dialog never touches the database; its caller stores what it returns.

#include <QDialog>
#include <QString>
#include <optional>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace library {

/// A snip's hot key, read from or written as its stored code.
struct Hotkey {
  bool alt = false;
  bool control = false;
  bool shift = false;
  QString key;
};

/// "101X": Alt and Shift with X. A code shorter than three characters carries no flags, one shorter than four no key.
Hotkey ParseHotkey(const QString& code);
QString HotkeyCode(const Hotkey& hotkey);
/// "Alt Shift X", as people read it.
QString HotkeyText(const Hotkey& hotkey);

/// What the dialog edits.
struct SnipFields {
  QString name;
  QString description;
  QString parameters;
  QString path;
  int scope = -1;  // no entry chosen
  int type = -1;
  QString hot_key = QStringLiteral("000");
};

class SnipDialog : public QDialog {
  Q_OBJECT
 public:
  explicit SnipDialog(const QString& title, QWidget* parent = nullptr);

  void SetFields(const SnipFields& fields);
  /// What the controls hold now.
  SnipFields Fields() const;
  /// Add is offered only with a name, a scope and a code kind.
  bool CanAdd() const;
  QPushButton* AddButton() const { return add_; }

 private:
  void Validate();

  QLineEdit* name_ = nullptr;
  QComboBox* scope_ = nullptr;
  QComboBox* type_ = nullptr;
  QLineEdit* parameters_ = nullptr;
  QPlainTextEdit* description_ = nullptr;
  QLineEdit* path_ = nullptr;
  QLineEdit* key_ = nullptr;
  QCheckBox* alt_ = nullptr;
  QCheckBox* control_ = nullptr;
  QCheckBox* shift_ = nullptr;
  QPushButton* add_ = nullptr;
};

/// The small dialog that sets a snip's hot key alone: a key and the three modifiers.
class HotkeyDialog : public QDialog {
  Q_OBJECT
 public:
  explicit HotkeyDialog(const QString& code, QWidget* parent = nullptr);
  /// The code that OK gives.
  QString Code() const;
  QPushButton* OkButton() const { return ok_; }
  QLineEdit* KeyBox() const { return key_; }
  /// The Alt, Control and Shift boxes by that order.
  QCheckBox* ModifierBox(int index) const { return index == 0 ? alt_ : index == 1 ? control_ : shift_; }

 private:
  QPushButton* ok_ = nullptr;
  QLineEdit* key_ = nullptr;
  QCheckBox* alt_ = nullptr;
  QCheckBox* control_ = nullptr;
  QCheckBox* shift_ = nullptr;
};

}  // namespace library
