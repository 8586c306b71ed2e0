#include "tasks/task_views.h"

namespace tasks {

QString ViewName(int view) {
  switch (TaskView(view)) {
    case TaskView::Global:
      return QStringLiteral("Global");
    case TaskView::ProjectAll:
      return QStringLiteral("Project All");
    case TaskView::ProjectProgrammer:
      return QStringLiteral("Project / Programmer");
    case TaskView::ProgrammerAll:
      return QStringLiteral("Programmer All");
    default:
      return {};
  }
}

bool Listed(const TaskRecord& task, int view, qint64 project, const QString& programmers_name) {
  const bool mine = task.programmer == programmers_name || task.programmer.isEmpty();
  switch (TaskView(view)) {
    case TaskView::Global:
      return true;
    case TaskView::ProjectAll:
      return task.proj_id == project;
    case TaskView::ProjectProgrammer:
      return task.proj_id == project && mine;
    case TaskView::ProgrammerAll:
      return mine;
    default:
      return false;
  }
}

}  // namespace tasks
