#include <gtest/gtest.h>

#include <QByteArrayList>
#include <QLocale>
#include <algorithm>
#include <random>

#include "support/fixtures.h"
#include "tasks/task_dates.h"
#include "tasks/tasks_file.h"

namespace tasks {
namespace {

std::vector<TaskRecord> Sample() {
  TaskRecord from_tree;
  from_tree.id = 7;
  from_tree.description = QStringLiteral("Alpha - modMain - Main\r\n");
  from_tree.project = QStringLiteral("Alpha");
  from_tree.component = QStringLiteral("modMain");
  from_tree.procedure = QStringLiteral("Main");
  from_tree.start_date = QStringLiteral("12-13-2026");
  from_tree.due_date = QStringLiteral("01-05-2027");
  from_tree.programmer = QStringLiteral("Ann");
  TaskRecord typed;
  typed.id = 40000;
  typed.description = QStringLiteral("Active\r\n\r\n12-13-2026\r\nlast line");  // lines that look like a task's end
  typed.project = QStringLiteral("Alpha");
  typed.start_date = QStringLiteral("07-04-2026");
  typed.due_date = QStringLiteral("07-31-2026");
  typed.group = QStringLiteral("Core");
  typed.status = false;
  typed.prio = -3;
  TaskRecord bare;
  bare.id = 9;
  bare.description.reset();
  bare.project = QStringLiteral("Alpha");
  bare.start_date = QStringLiteral("02-28-2026");
  bare.due_date = QStringLiteral("02-28-2026");
  bare.prio = 12;
  return {from_tree, typed, bare};
}

TEST(TasksFile, ReadsBackWhatItWroteUnderEveryLocale) {
  for (const char* name : {"en_US", "de_DE", "en_GB"}) {
    const QLocale locale{QString::fromLatin1(name)};
    const QByteArray bytes = WriteTasksFile(QStringLiteral("Alpha"), Sample(), locale);
    EXPECT_TRUE(bytes.startsWith("Orvane Plexwork 4.0 / Visual Basic Tasks - Alpha\r\n 7 \r\n"));
    EXPECT_TRUE(bytes.contains(LocaleDateText(QDate(2027, 1, 5), locale).toLatin1())) << name;
    const TasksFileResult read = ReadTasksFile(bytes, QStringLiteral("Alpha"), locale);
    ASSERT_TRUE(read.Ok()) << name << ": line " << read.error_line << ": " << read.error.toStdString();
    EXPECT_EQ(read.tasks, Sample()) << name;
  }
}

TEST(TasksFile, TheHeaderMustNameTheProjectAnywhereInIt) {
  const QByteArray alpha2 = WriteTasksFile(QStringLiteral("Alpha2"), Sample());
  EXPECT_TRUE(ReadTasksFile(alpha2, QStringLiteral("Alpha")).Ok()) << "a containment test, kept as it was";
  const TasksFileResult beta = ReadTasksFile(alpha2, QStringLiteral("Beta"));
  EXPECT_TRUE(beta.wrong_header);
  EXPECT_TRUE(beta.tasks.empty());
  EXPECT_EQ(beta.header, u"Orvane Plexwork 4.0 / Visual Basic Tasks - Alpha2");
}

TEST(TasksFile, ADamagedFileKeepsTheTasksBeforeTheLineItNames) {
  const QByteArray whole = WriteTasksFile(QStringLiteral("Alpha"), Sample());
  QByteArrayList lines = whole.split('\n');
  lines.removeAt(11);  // the status of the first task
  struct Case {
    QByteArray bytes;
    int line;
    std::size_t kept;
  };
  const Case cases[] = {
      {whole.left(whole.lastIndexOf("InActive")), 14, 1},         // ends inside the second task
      {QByteArray(whole).replace("InActive", "Paused"), 26, 1},   // a status that is neither
      {QByteArray(whole).replace(" 7 \r\n", "seven\r\n"), 2, 0},  // a task that does not begin with its number
      {lines.join('\n'), 12, 0},                                  // a line missing: told, not joined to the next
  };
  const std::vector<TaskRecord> sample = Sample();
  for (const Case& c : cases) {
    const TasksFileResult read = ReadTasksFile(c.bytes, QStringLiteral("Alpha"));
    EXPECT_FALSE(read.Ok());
    EXPECT_EQ(read.error_line, c.line) << read.error.toStdString();
    ASSERT_EQ(read.tasks.size(), c.kept) << read.error.toStdString();
    EXPECT_TRUE(std::equal(read.tasks.begin(), read.tasks.end(), sample.begin()));
  }
  for (const QByteArray& mutated : ::test::Mutations(whole, 12, 200)) {
    const TasksFileResult read = ReadTasksFile(mutated, QStringLiteral("Alpha"));
    EXPECT_TRUE(read.Ok() || read.error_line > 0);
  }
}

TEST(TasksFile, ALineMissingAnywhereNeverJoinsTwoTasks) {
  const QByteArray whole = WriteTasksFile(QStringLiteral("Alpha"), Sample());
  const QByteArrayList lines = whole.split('\n');
  const std::vector<TaskRecord> sample = Sample();
  // The last element is what follows the final line break.
  for (qsizetype gone = 1; gone + 1 < lines.size(); ++gone) {
    QByteArrayList damaged = lines;
    damaged.removeAt(gone);
    const TasksFileResult read = ReadTasksFile(damaged.join('\n'), QStringLiteral("Alpha"));
    if (read.Ok()) {
      // The line belonged to a description, or the fields moved up by one within their own task.
      EXPECT_EQ(read.tasks.size(), sample.size()) << "line " << gone + 1;
      continue;
    }
    // The tasks before the damage, whole and unchanged; the damaged task is told about, near its missing line.
    ASSERT_LT(read.tasks.size(), sample.size()) << "line " << gone + 1;
    EXPECT_TRUE(std::equal(read.tasks.begin(), read.tasks.end(), sample.begin())) << "line " << gone + 1;
    EXPECT_GE(read.error_line, 2);
    EXPECT_LE(read.error_line, gone + 2) << "line " << gone + 1 << ": " << read.error.toStdString();
  }
}

/// Tasks whose descriptions take one to four lines, among them lines that read as a number, a date, a status or the
/// empty word, at most two of those in one description: more in a row would read as a task's end even undamaged.
std::vector<TaskRecord> RandomTasks(std::mt19937& random) {
  const QString plain[] = {"", "Check the totals", "last line", "Alpha - modMain - Main"};
  const QString field_like[] = {" 12 ", "7", "-3", "12-13-2026", "Active", "InActive", "Null"};
  std::vector<TaskRecord> tasks(1 + random() % 4);
  for (TaskRecord& task : tasks) {
    task.id = qint64(1 + random() % 50000);
    QStringList lines;
    int field_lines = 0;
    for (int n = int(1 + random() % 4); n > 0; --n) {
      const bool looks_like_field = field_lines < 2 && random() % 2;
      field_lines += looks_like_field;
      lines << (looks_like_field ? field_like[random() % std::size(field_like)] : plain[random() % std::size(plain)]);
    }
    if (lines == QStringList{kNullWord}) {
      task.description.reset();
    } else {
      task.description = lines.join("\r\n");
    }
    task.project = QStringLiteral("Alpha");
    task.component = random() % 3 ? QStringLiteral("mod%1").arg(random() % 9) : QString();
    task.procedure = random() % 2 ? QStringLiteral("Proc%1").arg(random() % 9) : QString();
    task.group = random() % 2 ? QStringLiteral("Core") : QString();
    task.programmer = random() % 2 ? QStringLiteral("Ann") : QString();
    const QDate start = QDate(2026, 1, 1).addDays(random() % 700);
    task.start_date = SystemDateText(start);
    task.due_date = SystemDateText(start.addDays(random() % 60));
    task.status = random() % 2;
    task.prio = qint64(random() % 20) - 5;
  }
  return tasks;
}

QStringList DescriptionLines(const TaskRecord& task) {
  return task.description ? task.description->split("\r\n") : QStringList{kNullWord};
}

/// Whether `read` is `written` with one line of its description gone, the only loss that no reader can see: a
/// description has no length of its own. When its first line is gone with the task's number, that line, if it
/// reads as a number, stands for it.
bool LostADescriptionLine(const TaskRecord& read, const TaskRecord& written) {
  TaskRecord rest = read;
  rest.id = written.id;
  rest.description = written.description;
  if (!(rest == written)) return false;
  const QStringList lines = DescriptionLines(written);
  for (qsizetype gone = 0; gone < lines.size(); ++gone) {
    QStringList kept = lines;
    kept.removeAt(gone);
    if (kept != DescriptionLines(read)) continue;
    if (read.id == written.id) return true;
    if (gone == 0 && read.id == lines[0].trimmed().toLongLong()) return true;
  }
  return false;
}

TEST(TasksFile, RandomFilesWithALineMissingNeverJoinTwoTasks) {
  std::mt19937 random(2026);
  int told = 0;
  for (int file = 0; file < 400; ++file) {
    const std::vector<TaskRecord> written = RandomTasks(random);
    const QByteArray whole = WriteTasksFile(QStringLiteral("Alpha"), written);
    const TasksFileResult sound = ReadTasksFile(whole, QStringLiteral("Alpha"));
    ASSERT_TRUE(sound.Ok()) << "file " << file << ": line " << sound.error_line << ": " << sound.error.toStdString();
    ASSERT_EQ(sound.tasks, written) << "file " << file;

    QByteArrayList lines = whole.split('\n');
    const qsizetype gone = 1 + qsizetype(random() % std::uint32_t(lines.size() - 2));  // neither header nor the end
    const QByteArray lost = lines.takeAt(gone);
    const TasksFileResult read = ReadTasksFile(lines.join('\n'), QStringLiteral("Alpha"));
    const std::string where = "file " + std::to_string(file) + ", line " + std::to_string(gone + 1) + " \"" +
                              lost.trimmed().toStdString() + "\" gone: " + read.error.toStdString();
    if (read.Ok()) {
      // Every task is there, and only a description line is missing from one of them.
      ASSERT_EQ(read.tasks.size(), written.size()) << where;
      int changed = 0;
      for (std::size_t i = 0; i < written.size(); ++i) {
        if (read.tasks[i] == written[i]) continue;
        ++changed;
        EXPECT_TRUE(LostADescriptionLine(read.tasks[i], written[i])) << where << " (task " << i << ")";
      }
      EXPECT_EQ(changed, 1) << where;
      continue;
    }
    // Told, by a line at or before the gap: the tasks before the damage are whole, the damaged one is not among them.
    ++told;
    ASSERT_LT(read.tasks.size(), written.size()) << where;
    EXPECT_TRUE(std::equal(read.tasks.begin(), read.tasks.end(), written.begin())) << where;
    EXPECT_GE(read.error_line, 2) << where;
    EXPECT_LE(read.error_line, gone + 2) << where;
  }
  EXPECT_GT(told, 200) << "most lines are not description lines";
}

TEST(TasksFile, DatesWrittenUnderOneLocaleReadUnderAnother) {
  struct Case {
    const char* written;
    const char* read;
  };
  const Case cases[] = {{"de_DE", "en_US"}, {"en_GB", "en_US"}, {"en_US", "de_DE"}, {"ja_JP", "fr_FR"}};
  std::vector<TaskRecord> tasks = Sample();
  tasks[0].due_date = QStringLiteral("01-25-2027");  // a day that no month number can stand for
  for (const auto& [written, read_as] : cases) {
    const QByteArray bytes = WriteTasksFile(QStringLiteral("Alpha"), tasks, QLocale(QString::fromLatin1(written)));
    const TasksFileResult read = ReadTasksFile(bytes, QStringLiteral("Alpha"), QLocale(QString::fromLatin1(read_as)));
    ASSERT_TRUE(read.Ok()) << written << " as " << read_as << ": " << read.error.toStdString();
    EXPECT_EQ(read.tasks, tasks) << written << " as " << read_as;
  }
}

TEST(TasksFile, TextTheAnsiPageCannotHoldIsKept) {
  std::vector<TaskRecord> tasks = Sample();
  tasks[0].description = QStringLiteral("Ωμέγα ✓");
  const TasksFileResult read = ReadTasksFile(WriteTasksFile(QStringLiteral("Alpha"), tasks), QStringLiteral("Alpha"));
  ASSERT_TRUE(read.Ok()) << read.error.toStdString();
  EXPECT_EQ(read.tasks[0].description, u"Ωμέγα ✓");
}

TEST(TasksFile, LivesBesideTheProjectFile) {
  EXPECT_EQ(TasksFilePath(QStringLiteral("/projects/shop/Till.vbp"), QStringLiteral("Till")),
            u"/projects/shop/Till.vbt");
}

}  // namespace
}  // namespace tasks
