#include "tasks/tasks_file.h"

#include <QDir>
#include <QFileInfo>
#include <QStringList>

#include "platform/vb/codepage.h"
#include "platform/vb/file_io.h"
#include "tasks/task_dates.h"

namespace tasks {
namespace {

const QString kCrLf = QStringLiteral("\r\n");
const QByteArray kUtf8Mark("\xEF\xBB\xBF");
constexpr int kTailLines = 9;  // project to priority

/// A number as printed: a blank where a minus sign would stand, and one blank after.
QString Printed(qint64 number) {
  return (number < 0 ? QString::number(number) : u' ' + QString::number(number)) + u' ';
}

QString DateLine(const QString& stored, const QLocale& locale) {
  const std::optional<QDate> date = ReadTaskDate(stored, locale);
  return date ? LocaleDateText(*date, locale) : stored;
}

std::optional<qint64> ReadNumber(const QString& line) {
  bool ok = false;
  const qint64 value = line.trimmed().toLongLong(&ok);
  if (!ok) return std::nullopt;
  return value;
}

std::optional<bool> ReadStatus(const QString& line) {
  const QString text = line.trimmed();
  if (text == u"Active") return true;
  if (text == u"InActive") return false;
  return std::nullopt;
}

QString TextOrEmpty(const QString& line) { return line == kNullWord ? QString() : line; }

/// How the nine lines from `at` fit the end of a task: the line (from 0) of the first field that does not convert,
/// -1 when all do; nothing when they are too few or most of them do not fit.
std::optional<qsizetype> TailFault(const QStringList& lines, qsizetype at, const QLocale& locale) {
  if (at + kTailLines > lines.size()) return std::nullopt;
  const bool fits[] = {bool(ReadTaskDate(lines[at + 5], locale)), bool(ReadTaskDate(lines[at + 6], locale)),
                       bool(ReadStatus(lines[at + 7])), bool(ReadNumber(lines[at + 8]))};
  int fitting = 0;
  qsizetype first_fault = -1;
  for (int i = 0; i < 4; ++i) {
    if (fits[i]) {
      ++fitting;
    } else if (first_fault < 0) {
      first_fault = at + 5 + i;
    }
  }
  // Three of the four fields in place is a task's end with one of them damaged, not text of a description.
  if (fitting < 3) return std::nullopt;
  return first_fault;
}

}  // namespace

QByteArray WriteTasksFile(const QString& project_name, const std::vector<TaskRecord>& tasks, const QLocale& locale) {
  QStringList lines;
  lines << kTasksFileHeader + project_name;
  for (const TaskRecord& task : tasks) {
    lines << Printed(task.id);
    lines << (task.description ? *task.description : kNullWord);
    lines << task.project << task.component << task.procedure << task.group << task.programmer;
    lines << DateLine(task.start_date, locale) << DateLine(task.due_date, locale);
    lines << (task.status ? QStringLiteral("Active") : QStringLiteral("InActive"));
    lines << Printed(task.prio);
  }
  const QString text = lines.join(kCrLf) + kCrLf;
  if (std::optional<QByteArray> ansi = vb::Codepage().Encode(text)) return *ansi;
  return kUtf8Mark + text.toUtf8();
}

TasksFileResult ReadTasksFile(const QByteArray& bytes, const QString& project_name, const QLocale& locale) {
  TasksFileResult result;
  const QString text =
      bytes.startsWith(kUtf8Mark) ? QString::fromUtf8(bytes.mid(kUtf8Mark.size())) : vb::Codepage().Decode(bytes);
  // Lines end in CR LF; a lone line feed belongs to the text. A file with no CR LF at all breaks at line feeds.
  QStringList lines = text.split(text.contains(kCrLf) ? kCrLf : QStringLiteral("\n"));
  if (!lines.isEmpty() && lines.last().isEmpty()) lines.removeLast();
  const auto fail = [&result](const QString& what, qsizetype line) {
    result.tasks.clear();
    result.error = what;
    result.error_line = int(line) + 1;
    return result;
  };
  if (lines.isEmpty()) return fail(QStringLiteral("The file is empty"), 0);
  result.header = lines[0];
  if (!lines[0].contains(kTasksFileHeader + project_name)) {
    result.wrong_header = true;
    return fail(QStringLiteral("This is not a valid Visual Basic Tasks 4.0 File"), 0);
  }
  qsizetype at = 1;
  while (at < lines.size()) {
    const qsizetype first = at;
    const std::optional<qint64> id = ReadNumber(lines[at]);
    if (!id) return fail(QStringLiteral("A task must begin with its number"), at);
    // The description runs up to the first nine lines that end a task and are followed by the next task or the end.
    qsizetype tail = at + 2;
    for (; tail + kTailLines <= lines.size(); ++tail) {
      const std::optional<qsizetype> fault = TailFault(lines, tail, locale);
      if (!fault) continue;
      const qsizetype next = tail + kTailLines;
      if (next != lines.size() && !ReadNumber(lines[next])) continue;
      if (*fault >= 0) return fail(QStringLiteral("This line of a task does not read: ") + lines[*fault], *fault);
      break;
    }
    if (tail + kTailLines > lines.size()) {
      return fail(QStringLiteral("The task that begins here does not end as a task must"), first);
    }
    TaskRecord task;
    task.id = *id;
    const QStringList description = lines.mid(at + 1, tail - at - 1);
    if (description.size() == 1 && description[0] == kNullWord) {
      task.description.reset();
    } else {
      task.description = description.join(kCrLf);
    }
    task.project = lines[tail];
    task.component = lines[tail + 1];
    task.procedure = lines[tail + 2];
    task.group = TextOrEmpty(lines[tail + 3]);
    task.programmer = TextOrEmpty(lines[tail + 4]);
    // Stored as the program stores the dates it fills in: month first, whatever the locale.
    task.start_date = SystemDateText(*ReadTaskDate(lines[tail + 5], locale));
    task.due_date = SystemDateText(*ReadTaskDate(lines[tail + 6], locale));
    task.status = *ReadStatus(lines[tail + 7]);
    task.prio = *ReadNumber(lines[tail + 8]);
    result.tasks.push_back(std::move(task));
    at = tail + kTailLines;
  }
  return result;
}

QString TasksFilePath(const QString& project_file, const QString& project_name) {
  // The name comes from the project file: one that leads out of the project's folder names no tasks file.
  if (!vb::IsPlainFileName(project_name)) return {};
  return QDir(QFileInfo(project_file).absolutePath()).filePath(project_name + QStringLiteral(".vbt"));
}

}  // namespace tasks
