#pragma once
// A fresh master database in a scratch folder, and tasks to put into it.

#include <memory>

#include "core/master_database.h"
#include "platform/db/database.h"
#include "support/fixtures.h"
#include "tasks/task_store.h"

namespace tasks::test {

inline const QString kPassword = QStringLiteral("tasks-test");

class TasksDatabase {
 public:
  TasksDatabase() : path_(dir_.Path(QStringLiteral("tasks.db"))) {
    core::MasterDatabase::Create(path_, kPassword);
    master_ = core::MasterDatabase::Open(path_, kPassword, {});
  }
  db::Database& Db() { return master_->Db(); }
  core::MasterDatabase& Master() { return *master_; }
  TaskStore Store() { return TaskStore(Db()); }

 private:
  ::test::ScratchDir dir_;
  QString path_;
  std::unique_ptr<core::MasterDatabase> master_;
};

inline TaskRecord MakeTask(qint64 proj_id, const QString& name, const QString& programmer = {}) {
  TaskRecord task;
  task.proj_id = proj_id;
  task.name = name;
  task.description = name + QStringLiteral(" first line\r\nsecond line");
  task.project = QStringLiteral("Shop");
  task.component = QStringLiteral("modMain");
  task.procedure = QStringLiteral("Main");
  task.start_date = QStringLiteral("12-13-2026");
  task.due_date = QStringLiteral("12-24-2026");
  task.programmer = programmer;
  task.group = QStringLiteral("Core");
  task.prio = 3;
  return task;
}

}  // namespace tasks::test
