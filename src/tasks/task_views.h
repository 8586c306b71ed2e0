#pragma once
/// The tasks window's four views and which tasks each lists.

#include <QString>
#include <optional>

#include "tasks/task_store.h"

namespace tasks {

enum class TaskView : int { Global = 0, ProjectAll = 1, ProjectProgrammer = 2, ProgrammerAll = 3 };

/// "Global", "Project All", "Project / Programmer", "Programmer All"; empty for a number outside the four.
QString ViewName(int view);
/// Whether the view looks at the active project.
inline bool ByProject(int view) {
  return view == int(TaskView::ProjectAll) || view == int(TaskView::ProjectProgrammer);
}

/// Whether the view lists the task. `project` is the active project's row (-1 for none); the programmer tests are
/// exact, and an empty programmer is everybody's.
bool Listed(const TaskRecord& task, int view, qint64 project, const QString& programmers_name);

}  // namespace tasks
