#include "tasks/task_store.h"

#include <QRegularExpression>

#include "platform/db/database.h"
#include "platform/db/transaction.h"
#include "platform/ide/project.h"
#include "platform/ide/vbe.h"

namespace tasks {
namespace {

constexpr char16_t kColumns[] =
    u"TaskID, ProjID, Name, Description, ProjectID, ComponentID, FunctionID, StartDate, DueDate, Programmer, "
    u"\"Group\", Prio, Status, Color";

/// The place of each field in kColumns, which every read selects: a row is read by place, not by name.
enum Field : int {
  kTaskId,
  kProjId,
  kName,
  kDescription,
  kProjectId,
  kComponentId,
  kFunctionId,
  kStartDate,
  kDueDate,
  kProgrammer,
  kGroup,
  kPrio,
  kStatus,
  kColor
};

TaskRecord FromRow(const db::Row& row) {
  TaskRecord task;
  task.id = row.Value(kTaskId).toLongLong();
  task.proj_id = row.Value(kProjId).toLongLong();
  task.name = row.Value(kName).toString();
  if (!row.Value(kDescription).isNull()) task.description = row.Value(kDescription).toString();
  task.project = row.Value(kProjectId).toString();
  task.component = row.Value(kComponentId).toString();
  task.procedure = row.Value(kFunctionId).toString();
  task.start_date = row.Value(kStartDate).toString();
  task.due_date = row.Value(kDueDate).toString();
  task.programmer = row.Value(kProgrammer).toString();
  task.group = row.Value(kGroup).toString();
  task.prio = row.Value(kPrio).toLongLong();
  task.status = row.Value(kStatus).toLongLong() != 0;
  task.color = row.Value(kColor).toLongLong();
  return task;
}

QVariant Description(const TaskRecord& task) {
  return task.description ? QVariant(*task.description) : QVariant(QMetaType(QMetaType::QString));
}

std::vector<TaskRecord> Read(db::Database& database, const QString& sql, const db::Params& params = {}) {
  std::vector<TaskRecord> found;
  database.ForEach(sql, params, [&found](const db::Row& row) { found.push_back(FromRow(row)); });
  return found;
}

QString Select(QStringView rest) {
  return QStringLiteral("SELECT ") + QString::fromUtf16(kColumns) + u" FROM Tasks " + rest;
}

qint64 Insert(db::Database& database, const TaskRecord& task) {
  database.Execute(
      u"INSERT INTO Tasks (ProjID, Name, Description, ProjectID, ComponentID, FunctionID, StartDate, DueDate, "
      u"Programmer, \"Group\", Prio, Status, Color) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
      {task.proj_id, task.name, Description(task), task.project, task.component, task.procedure, task.start_date,
       task.due_date, task.programmer, task.group, task.prio, task.status ? 1 : 0, task.color});
  return database.LastInsertId();
}

/// The accessor that a task's title names; a title that names none leads to a procedure.
vb::ProcKind AccessorOfTitle(const QString& title) {
  if (title.contains(QLatin1String("Property Get"))) return vb::ProcKind::Get;
  if (title.contains(QLatin1String("Property Let"))) return vb::ProcKind::Let;
  if (title.contains(QLatin1String("Property Set"))) return vb::ProcKind::Set;
  return vb::ProcKind::Proc;
}

}  // namespace

qint64 NewTaskNodeColor(const QString& programmer, const QString& programmers_name, qint64 programmers_color) {
  if (programmer == programmers_name) return programmers_color;
  return programmer.size() < 2 ? kGroupTaskColor : -1;
}

std::pair<QString, QString> TaskLocation(const TaskRecord& task) {
  return {task.project + QStringLiteral("~~") + task.component, task.procedure + QStringLiteral("~~") + task.name};
}

TaskCode CodeOfTask(const TaskRecord& task) {
  return {task.project, task.component, task.procedure, AccessorOfTitle(task.name)};
}

TaskCode CodeOfLocation(const QString& where, const QString& what) {
  const qsizetype split_where = where.indexOf(QStringLiteral("~~"));
  const qsizetype split_what = what.indexOf(QStringLiteral("~~"));
  const QString title = split_what < 0 ? QString() : what.mid(split_what + 2);
  return {where.left(split_where), split_where < 0 ? QString() : where.mid(split_where + 2), what.left(split_what),
          AccessorOfTitle(title)};
}

qint64 TaskColor(const QString& programmer, const QString& programmers_name, qint64 programmers_color) {
  return programmer == programmers_name ? programmers_color : kGroupTaskColor;
}

bool OfProgrammerOrNobody(const QString& programmer, const QString& programmers_name) {
  return programmer.isEmpty() || programmer == u" " || programmer == programmers_name;
}

std::vector<TaskRecord> TaskStore::All() { return Read(db_, Select(u"ORDER BY TaskID")); }

void TaskStore::ForEachTask(const std::function<void(const TaskRecord&)>& each) {
  db_.ForEach(Select(u"ORDER BY TaskID"), {}, [&each](const db::Row& row) { each(FromRow(row)); });
}

std::vector<TaskRecord> TaskStore::AllByProject() { return Read(db_, Select(u"ORDER BY ProjID, TaskID")); }

std::vector<TaskRecord> TaskStore::OfProject(qint64 proj_id) {
  return Read(db_, Select(u"WHERE ProjID = ? ORDER BY TaskID"), {proj_id});
}

std::vector<std::pair<QString, QString>> TaskStore::ActiveProcedures(qint64 proj_id, const QString& component,
                                                                     const QString& programmers_name) {
  // The index on project and component serves the query; the exact comparison of names follows here.
  std::vector<std::pair<QString, QString>> found;
  db_.ForEach(
      u"SELECT ComponentID, FunctionID, Programmer, MIN(TaskID) AS First FROM Tasks WHERE ProjID = ? AND "
      u"ComponentID = ? AND Status <> 0 AND (Programmer = '' OR Programmer = ' ' OR Programmer = ?) "
      u"GROUP BY ComponentID COLLATE BINARY, FunctionID COLLATE BINARY, Programmer COLLATE BINARY "
      u"ORDER BY First",
      {proj_id, component, programmers_name}, [&](const db::Row& row) {
        if (row.Text(u"ComponentID") != component) return;
        const QString programmer = row.Text(u"Programmer");
        if (!OfProgrammerOrNobody(programmer, programmers_name)) return;
        const QString procedure = row.Text(u"FunctionID");
        for (const auto& [known, unused] : found) {
          if (known == procedure) return;
        }
        found.emplace_back(procedure, programmer);
      });
  return found;
}

std::optional<TaskRecord> TaskStore::Find(qint64 id) {
  std::vector<TaskRecord> found = Read(db_, Select(u"WHERE TaskID = ?"), {id});
  if (found.empty()) return std::nullopt;
  return found.front();
}

int TaskStore::Count() {
  const std::optional<db::Row> row = db_.QueryOne(u"SELECT COUNT(*) AS n FROM Tasks");
  return row ? int(row->Int(u"n")) : 0;
}

qint64 TaskStore::Add(const TaskRecord& task) {
  db::Transaction transaction(db_);
  const qint64 id = Insert(db_, task);
  transaction.Commit();
  return id;
}

std::vector<qint64> TaskStore::AddAll(const std::vector<TaskRecord>& tasks) {
  std::vector<qint64> ids;
  ids.reserve(tasks.size());
  db::Transaction transaction(db_);
  for (const TaskRecord& task : tasks) ids.push_back(Insert(db_, task));
  transaction.Commit();
  return ids;
}

bool TaskStore::Update(qint64 id, const TaskRecord& task) {
  db::Transaction transaction(db_);
  const int changed = db_.Execute(
      u"UPDATE Tasks SET Status = ?, Color = ?, Name = ?, Description = ?, ProjectID = ?, ComponentID = ?, "
      u"FunctionID = ?, StartDate = ?, DueDate = ?, Programmer = ?, \"Group\" = ?, Prio = ? WHERE TaskID = ?",
      {task.status ? 1 : 0, task.color, task.name, Description(task), task.project, task.component, task.procedure,
       task.start_date, task.due_date, task.programmer, task.group, task.prio, id});
  transaction.Commit();
  return changed > 0;
}

bool TaskStore::Delete(qint64 id) {
  db::Transaction transaction(db_);
  const int changed = db_.Execute(u"DELETE FROM Tasks WHERE TaskID = ?", {id});
  transaction.Commit();
  return changed > 0;
}

bool TaskStore::SetStatus(qint64 id, bool status) {
  db::Transaction transaction(db_);
  const int changed = db_.Execute(u"UPDATE Tasks SET Status = ? WHERE TaskID = ?", {status ? 1 : 0, id});
  transaction.Commit();
  return changed > 0;
}

std::optional<qint64> TaskStore::ProjIdOfGuid(qint64 guid) {
  const std::optional<db::Row> row = db_.QueryOne(u"SELECT ProjID FROM Projects WHERE ProjGUID = ?", {guid});
  if (!row) return std::nullopt;
  return row->Int(u"ProjID");
}

std::optional<qint64> StoredProjectGuid(const ide::Project& project) {
  const QString stored = project.FindProperty(QStringLiteral("Kelmora"), QStringLiteral("Id")).value_or(QString());
  if (stored.trimmed().isEmpty()) return std::nullopt;
  static const QRegularExpression leading(QStringLiteral(R"(^\s*([-+]?\d+))"));
  const QRegularExpressionMatch match = leading.match(stored);
  return match.hasMatch() ? match.captured(1).toLongLong() : 0;
}

qint64 LookupProjectId(TaskStore& store, const ide::Vbe& vbe, const QString& project_name) {
  const ide::Project* project = vbe.FindProject(project_name);
  if (!project || !project->Saved()) return -1;
  const std::optional<qint64> guid = StoredProjectGuid(*project);
  if (!guid) return -1;
  return store.ProjIdOfGuid(*guid).value_or(*guid);
}

}  // namespace tasks
