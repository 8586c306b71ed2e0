#pragma once
/// The template picker: a small dialog that lists the templates of one kind in a folder, each with its kind's
/// picture, for the Add commands. Enter or a click on a template takes it; Escape, Cancel and the close box take
/// none.

#include <QDialog>
#include <QIcon>

class QListWidget;
class QPushButton;

namespace commands {

class TemplatePicker : public QDialog {
  Q_OBJECT
 public:
  /// Lists the files of `folder` whose extension is `extension` (without a dot), by name; `kind` names them in the
  /// title ("Select a Module") and `icon` is their picture.
  TemplatePicker(const QString& folder, const QString& extension, const QString& kind, const QIcon& icon,
                 QWidget* parent = nullptr);

  /// The file taken, without its folder; empty when none was.
  QString TemplateFile() const { return template_file_; }
  /// The full path of the file taken; empty when none was.
  QString TemplatePath() const;

  QListWidget& List() { return *list_; }
  QPushButton& AddButton() { return *add_; }

 private:
  void Take();

  QString folder_;
  QListWidget* list_;
  QPushButton* add_;
  QString template_file_;
};

}  // namespace commands
