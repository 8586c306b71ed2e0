#pragma once
/// The changes that the tasks window makes to the store, as rules over values: the record that an edit stands for,
/// and one change applied with what tells the user why it was not made. The window asks and shows; these decide.

#include <QString>
#include <optional>

#include "platform/controls/prompts.h"
#include "tasks/task_store.h"

namespace tasks {

struct TaskEditorValues;

/// What a change does with a task.
enum class TaskAction : int { Add = 1, Edit = 2, Delete = 3, SetStatus = 4 };

/// The record of the editor's values, coloured for its programmer as TaskColor has it. Its id and project row are
/// left for the store.
TaskRecord RecordOf(const TaskEditorValues& values, const QString& programmers_name, qint64 programmers_color);

/// Whether a change was made; when not, what tells the user why (an empty text tells nothing).
struct TaskOutcome {
  bool done = false;
  QString message;
  controls::Icon icon = controls::Icon::None;
  QString title;
  friend bool operator==(const TaskOutcome&, const TaskOutcome&) = default;
};

/// Applies one change. Add stores `record` under the project row `proj_id` (-1 for a project that has none, which is
/// told); Edit overwrites the task `id` with `record`; Delete and SetStatus act on the task `id`, SetStatus giving it
/// `status`. Add and Edit without a record do nothing. A task `id` that is not there is told; the store's own
/// failures are thrown.
TaskOutcome ApplyTask(TaskStore& store, TaskAction action, qint64 id, bool status,
                      const std::optional<TaskRecord>& record, qint64 proj_id);

}  // namespace tasks
