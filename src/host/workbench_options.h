#pragma once
/// The workbench's options: the programs that Make and Start run, each with its arguments. `%1` in an argument
/// stands for the project file and `%2` for the file that Make writes.

#include <QDialog>
#include <QStringList>

class QLineEdit;

namespace controls {
class Prompts;
}

namespace host {

/// The command lines of Make and Start: the program first, then its arguments.
struct BuildPrograms {
  QStringList make;
  QStringList start;
};

/// Arguments written on one line as a shell would read them: blanks separate, double quotes keep blanks inside.
QString JoinArguments(const QStringList& arguments);
QStringList SplitArguments(const QString& line);

class WorkbenchOptionsDialog : public QDialog {
  Q_OBJECT
 public:
  /// `prompts` asks for a program when Browse is pressed.
  WorkbenchOptionsDialog(const BuildPrograms& programs, controls::Prompts& prompts, QWidget* parent = nullptr);

  /// What the boxes hold; a program left empty leaves its command empty.
  BuildPrograms Programs() const;

 private:
  QLineEdit* make_program_;
  QLineEdit* make_arguments_;
  QLineEdit* start_program_;
  QLineEdit* start_arguments_;
};

}  // namespace host
