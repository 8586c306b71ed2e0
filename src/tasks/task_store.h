#pragma once
/// The rows of the master database's Tasks table as typed records, and the rules that every view of them shares:
/// a task's colour, who counts as the current programmer, and a project's row number. Every change is one
/// transaction: it is kept whole or not at all.

#include <QString>
#include <functional>
#include <optional>
#include <vector>

#include "platform/vb/outline.h"

namespace db {
class Database;
}
namespace ide {
class Project;
class Vbe;
}  // namespace ide

namespace tasks {

/// The text that stands for no component and no procedure.
inline const QString kNone = QStringLiteral("< None >");
/// The colour of a task of somebody else or of nobody: bright red, which the palette keeps for group tasks.
inline constexpr qint64 kGroupTaskColor = 255;

/// One row of Tasks.
struct TaskRecord {
  qint64 id = 0;
  qint64 proj_id = -1;
  QString name;
  /// May hold line breaks; none when the row holds no value.
  std::optional<QString> description;
  QString project;
  QString component = kNone;
  QString procedure = kNone;
  QString start_date;
  QString due_date;
  QString programmer;
  QString group;
  qint64 prio = 0;
  bool status = true;
  qint64 color = kGroupTaskColor;
  friend bool operator==(const TaskRecord&, const TaskRecord&) = default;
};

/// The programmer's own colour when the task's programmer is exactly the current programmer (case and blanks
/// count), bright red otherwise.
qint64 TaskColor(const QString& programmer, const QString& programmers_name, qint64 programmers_color);
/// The colour that the node a new task was made from takes: the programmer's own for the current programmer, bright
/// red for nobody (a name of less than two characters), and -1, which leaves the node as it is, for anyone else.
qint64 NewTaskNodeColor(const QString& programmer, const QString& programmers_name, qint64 programmers_color);
/// Whether a task belongs to the current programmer or to nobody, as the tree's branches count it: an empty or
/// single-blank programmer, or the current one.
bool OfProgrammerOrNobody(const QString& programmer, const QString& programmers_name);

/// The two texts that locate a task's code: project "~~" component, and procedure "~~" title.
std::pair<QString, QString> TaskLocation(const TaskRecord& task);

/// The code a task (or a favourite) brings up: its project, component and procedure ("< None >" for none), and the
/// property accessor of that procedure, which a task names only in its title as the task editor wrote it ("Total
/// Property Get").
struct TaskCode {
  QString project;
  QString component;
  QString procedure;
  vb::ProcKind accessor = vb::ProcKind::Proc;
  friend bool operator==(const TaskCode&, const TaskCode&) = default;
};
TaskCode CodeOfTask(const TaskRecord& task);
/// The code of the two texts that TaskLocation made; a text without "~~" names its first part only.
TaskCode CodeOfLocation(const QString& where, const QString& what);

class TaskStore {
 public:
  explicit TaskStore(db::Database& database) : db_(database) {}

  /// Every task by id.
  std::vector<TaskRecord> All();
  /// Hands every task by id to `each` as it is read, without holding them all.
  void ForEachTask(const std::function<void(const TaskRecord&)>& each);
  /// Every task, those of one project together (by project row, then id).
  std::vector<TaskRecord> AllByProject();
  std::vector<TaskRecord> OfProject(qint64 proj_id);
  /// The procedures ("< None >" for the component itself) of one component of a project that have active tasks of
  /// the programmer or of nobody, each with the programmer of its first such task. Names compare exactly.
  std::vector<std::pair<QString, QString>> ActiveProcedures(qint64 proj_id, const QString& component,
                                                            const QString& programmers_name);
  std::optional<TaskRecord> Find(qint64 id);
  int Count();

  /// Adds the task and gives its new id; the record's own id is not used.
  qint64 Add(const TaskRecord& task);
  /// Adds every task in one transaction: all are stored or none. Gives the new ids.
  std::vector<qint64> AddAll(const std::vector<TaskRecord>& tasks);
  /// Overwrites every field but the id and the project row. False when no row has the id.
  bool Update(qint64 id, const TaskRecord& task);
  bool Delete(qint64 id);
  bool SetStatus(qint64 id, bool status);

  /// The row number of the project whose stored "Id" (its ProjGUID) is `guid`; none when no row has it.
  std::optional<qint64> ProjIdOfGuid(qint64 guid);

 private:
  db::Database& db_;
};

/// The number a project keeps as its "Id", read as the leading number of the stored text; none when the project
/// keeps none.
std::optional<qint64> StoredProjectGuid(const ide::Project& project);

/// The project row of an open project, without making one: -1 when no open project has the name, when it was never
/// saved or when it keeps no "Id". An "Id" that no row has gives that number itself, which no task carries.
qint64 LookupProjectId(TaskStore& store, const ide::Vbe& vbe, const QString& project_name);

}  // namespace tasks
