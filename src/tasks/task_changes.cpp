#include "tasks/task_changes.h"

#include "tasks/task_editor.h"

namespace tasks {

namespace {
TaskOutcome Done(bool done) {
  TaskOutcome outcome;
  outcome.done = done;
  return outcome;
}
TaskOutcome Told(QString message, controls::Icon icon = controls::Icon::None, QString title = {}) {
  TaskOutcome outcome;
  outcome.message = std::move(message);
  outcome.icon = icon;
  outcome.title = std::move(title);
  return outcome;
}
}  // namespace

TaskRecord RecordOf(const TaskEditorValues& values, const QString& programmers_name, qint64 programmers_color) {
  TaskRecord task;
  task.status = values.active;
  task.color = TaskColor(values.programmer, programmers_name, programmers_color);
  task.name = values.name;
  task.description = values.description;
  task.project = values.project;
  task.component = values.component;
  task.procedure = values.procedure;
  task.start_date = values.start_date;
  task.due_date = values.due_date;
  task.programmer = values.programmer;
  task.group = values.group;
  task.prio = values.prio;
  return task;
}

TaskOutcome ApplyTask(TaskStore& store, TaskAction action, qint64 id, bool status,
                      const std::optional<TaskRecord>& record, qint64 proj_id) {
  if (action != TaskAction::Add && !store.Find(id)) {
    return Told(QStringLiteral("Error in database - cannot find taskid - ") + QString::number(id));
  }
  switch (action) {
    case TaskAction::Add: {
      if (!record) return {};
      if (proj_id == -1) {
        return Told(QStringLiteral("Error adding task to ") + record->project +
                        QStringLiteral("\r\nMake sure the project is saved"),
                    controls::Icon::Exclamation, QStringLiteral("Add New Task"));
      }
      TaskRecord task = *record;
      task.proj_id = proj_id;
      store.Add(task);
      return Done(true);
    }
    case TaskAction::Edit:
      return Done(record && store.Update(id, *record));
    case TaskAction::Delete:
      return Done(store.Delete(id));
    case TaskAction::SetStatus:
      return Done(store.SetStatus(id, status));
  }
  return {};
}

}  // namespace tasks
