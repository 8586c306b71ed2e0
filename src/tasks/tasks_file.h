#pragma once
/// The tasks file (".vbt"): a header line that names the project, then per task its id, description, project,
/// component, procedure, group, programmer, start and due date, status and priority, a line each, every line ended
/// by CR LF. A description of several lines takes several lines of the file; the reader finds its end by the nine
/// lines that end every task, the first of which names the project of the header. Title and colour are not kept. Dates
/// are written in the locale's short form with a four-digit year, and read in that of any locale.

#include <QByteArray>
#include <QLocale>
#include <QString>
#include <vector>

#include "tasks/task_store.h"

namespace tasks {

/// The header's fixed text, followed by the project's name.
inline const QString kTasksFileHeader = QStringLiteral("Orvane Plexwork 4.0 / Visual Basic Tasks - ");
/// The word that a missing value is written as.
inline const QString kNullWord = QStringLiteral("Null");

/// The file's text for the project's tasks. A text that the ANSI page cannot hold is written as UTF-8 with a byte
/// order mark, so that nothing is lost.
QByteArray WriteTasksFile(const QString& project_name, const std::vector<TaskRecord>& tasks,
                          const QLocale& locale = {});

struct TasksFileResult {
  /// The tasks read whole, their dates month first; from a damaged file, those before the damage.
  std::vector<TaskRecord> tasks;
  /// Empty when the file was read whole; else what is wrong, and the line (from 1) where it was found.
  QString error;
  int error_line = 0;
  bool wrong_header = false;
  QString header;
  bool Ok() const { return error.isEmpty(); }
};

/// Reads a file for the project. The header must contain the fixed text followed by the project's name (a file of
/// project Alpha2 passes for Alpha). Each task is read whole or not at all: a task with a line missing is told by
/// its line and never joined to the next, and one whose project line is not the header's project is told as well.
/// A line missing from a description of several lines cannot be told from a shorter description. The dates may be
/// in any locale's short form.
TasksFileResult ReadTasksFile(const QByteArray& bytes, const QString& project_name, const QLocale& locale = {});

/// The file that a project's tasks are saved to: its folder, its name and ".vbt". Empty when the name would lead out
/// of the folder (a separator, `.` or `..`).
QString TasksFilePath(const QString& project_file, const QString& project_name);

}  // namespace tasks
