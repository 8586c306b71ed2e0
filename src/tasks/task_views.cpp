#include "tasks/task_views.h"

namespace tasks {

QString ViewName(int view) {
  switch (view) {
    case 0:
      return QStringLiteral("Global");
    case 1:
      return QStringLiteral("Project All");
    case 2:
      return QStringLiteral("Project / Programmer");
    case 3:
      return QStringLiteral("Programmer All");
    default:
      return {};
  }
}

bool Listed(const TaskRecord& task, int view, qint64 project, const QString& programmers_name) {
  const bool mine = task.programmer == programmers_name || task.programmer.isEmpty();
  switch (view) {
    case 0:
      return true;
    case 1:
      return task.proj_id == project;
    case 2:
      return task.proj_id == project && mine;
    case 3:
      return mine;
    default:
      return false;
  }
}

}  // namespace tasks
