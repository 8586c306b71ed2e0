#include "tasks/tasks_file.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStringList>
#include <algorithm>
#include <functional>
#include <set>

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

using DateReader = std::function<std::optional<QDate>(const QString&)>;

/// How the four lines from `at` (start and due date, status, priority) fit the end of a task: how many of them read,
/// and the line (from 0) of the first that does not, -1 when all do.
struct EndFit {
  int fitting = 0;
  qsizetype first_fault = -1;
};
EndFit FitEnd(const QStringList& lines, qsizetype at, const DateReader& date) {
  const bool fits[] = {bool(date(lines[at])), bool(date(lines[at + 1])), bool(ReadStatus(lines[at + 2])),
                       bool(ReadNumber(lines[at + 3]))};
  EndFit fit;
  for (int i = 0; i < 4; ++i) {
    if (fits[i]) {
      ++fit.fitting;
    } else if (fit.first_fault < 0) {
      fit.first_fault = at + i;
    }
  }
  return fit;
}

/// Three of the four fields in place is a task's end with one of them damaged, not text of a description.
constexpr int kEndFitting = 3;
/// From the start of the nine lines that end a task to its dates.
constexpr qsizetype kDatesInTail = 5;

/// The tasks of the lines after the header, each read whole, up to the first that does not read. `project` is the
/// name that the header gives, which every task's project line repeats.
TasksFileResult ReadTasks(const QStringList& lines, const QString& project, const DateReader& date) {
  TasksFileResult result;
  const auto fail = [&result](const QString& what, qsizetype line) {
    result.error = what;
    result.error_line = int(line) + 1;
    return result;
  };
  qsizetype at = 1;
  while (at < lines.size()) {
    const qsizetype first = at;
    const std::optional<qint64> id = ReadNumber(lines[at]);
    if (!id) return fail(QStringLiteral("A task must begin with its number"), at);
    // The description runs up to the first four lines that end a task (dates, status, priority) and are followed by
    // the next task or the end. An end seen earlier that is not so followed, or that leaves no room for the fields
    // before it, means that a line is missing: the task is told about, never joined to the next one.
    std::optional<qsizetype> tail;
    std::optional<std::pair<qsizetype, EndFit>> early;
    for (qsizetype dates = at + 1; dates + 4 <= lines.size(); ++dates) {
      const EndFit fit = FitEnd(lines, dates, date);
      if (fit.fitting < kEndFitting) continue;
      const qsizetype next = dates + 4;
      const bool followed = next == lines.size() || ReadNumber(lines[next]);
      if (followed && dates - kDatesInTail >= at + 2) {
        if (fit.first_fault >= 0) {
          return fail(QStringLiteral("This line of a task does not read: ") + lines[fit.first_fault], fit.first_fault);
        }
        // The five lines before the dates are found by counting back from them. When one is gone, the count takes
        // the description's last line for the project, and that line is seldom the project's name.
        if (lines[dates - kDatesInTail].compare(project, Qt::CaseInsensitive) != 0) {
          return fail(QStringLiteral("A line of this task is missing, or it names another project: ") +
                          lines[dates - kDatesInTail],
                      dates - kDatesInTail);
        }
        tail = dates - kDatesInTail;
        break;
      }
      if (!early) early.emplace(dates, fit);
    }
    if (early) {
      // Which line is gone cannot be known for sure, so the task is not guessed at.
      const auto& [dates, fit] = *early;
      if (fit.first_fault >= 0) {
        return fail(QStringLiteral("This line of a task does not read, or a line is missing before it: ") +
                        lines[fit.first_fault],
                    fit.first_fault);
      }
      if (dates - kDatesInTail < at + 2) {
        return fail(QStringLiteral("A line of the task that begins here is missing"), first);
      }
      return fail(QStringLiteral("A task must begin with its number, or a line is missing before this one: ") +
                      lines[dates + 4],
                  dates + 4);
    }
    if (!tail) return fail(QStringLiteral("The task that begins here does not end as a task must"), first);
    TaskRecord task;
    task.id = *id;
    const QStringList description = lines.mid(at + 1, *tail - at - 1);
    if (description.size() == 1 && description[0] == kNullWord) {
      task.description.reset();
    } else {
      task.description = description.join(kCrLf);
    }
    const qsizetype t = *tail;
    task.project = lines[t];
    task.component = lines[t + 1];
    task.procedure = lines[t + 2];
    task.group = TextOrEmpty(lines[t + 3]);
    task.programmer = TextOrEmpty(lines[t + 4]);
    // Stored as the program stores the dates it fills in: month first, whatever the locale.
    task.start_date = SystemDateText(*date(lines[t + 5]));
    task.due_date = SystemDateText(*date(lines[t + 6]));
    task.status = *ReadStatus(lines[t + 7]);
    task.prio = *ReadNumber(lines[t + 8]);
    result.tasks.push_back(std::move(task));
    at = t + kTailLines;
  }
  return result;
}

/// The short date forms of every locale with digits only, four-digit years: the forms a file written on another
/// machine may hold.
const std::vector<QString>& NumericDateFormats() {
  static const std::vector<QString> formats = [] {
    std::set<QString> found;
    for (const QLocale& locale :
         QLocale::matchingLocales(QLocale::AnyLanguage, QLocale::AnyScript, QLocale::AnyTerritory)) {
      const QString format = ShortDateFormat(locale);
      if (format.contains(QStringLiteral("MMM")) || format.contains(QStringLiteral("ddd"))) continue;
      found.insert(format);
    }
    return std::vector<QString>(found.begin(), found.end());
  }();
  return formats;
}

}  // namespace

QByteArray WriteTasksFile(const QString& project_name, const std::vector<TaskRecord>& tasks, const QLocale& locale) {
  QStringList lines;
  lines << kTasksFileHeader + project_name;
  for (const TaskRecord& task : tasks) {
    lines << Printed(task.id);
    lines << (task.description ? *task.description : kNullWord);
    // A task belongs to the project whose file this is, whatever its row last called it: the reader counts on it.
    lines << project_name << task.component << task.procedure << task.group << task.programmer;
    lines << DateLine(task.start_date, locale) << DateLine(task.due_date, locale);
    lines << (task.status ? QStringLiteral("Active") : QStringLiteral("InActive"));
    lines << Printed(task.prio);
  }
  const QString text = lines.join(kCrLf) + kCrLf;
  if (std::optional<QByteArray> ansi = vb::Codepage().Encode(text)) return *ansi;
  return kUtf8Mark + text.toUtf8();
}

TasksFileResult ReadTasksFile(const QByteArray& bytes, const QString& project_name, const QLocale& locale) {
  const QString text =
      bytes.startsWith(kUtf8Mark) ? QString::fromUtf8(bytes.mid(kUtf8Mark.size())) : vb::Codepage().Decode(bytes);
  // Lines end in CR LF; a lone line feed belongs to the text. A file with no CR LF at all breaks at line feeds.
  QStringList lines = text.split(text.contains(kCrLf) ? kCrLf : QStringLiteral("\n"));
  if (!lines.isEmpty() && lines.last().isEmpty()) lines.removeLast();
  TasksFileResult result;
  if (lines.isEmpty()) {
    result.error = QStringLiteral("The file is empty");
    result.error_line = 1;
    return result;
  }
  result.header = lines[0];
  if (!lines[0].contains(kTasksFileHeader + project_name)) {
    result.wrong_header = true;
    result.error = QStringLiteral("This is not a valid Visual Basic Tasks 4.0 File");
    result.error_line = 1;
    return result;
  }
  // The dates are in the short form of the locale that wrote the file. This locale's is tried first; a file that
  // does not read whole in it is tried in every other form, and one that reads whole in none gives what read furthest.
  const QString project = lines[0].mid(lines[0].indexOf(kTasksFileHeader + project_name) + kTasksFileHeader.size());
  const auto in_locale = [&locale](const QString& line) { return ReadTaskDate(line, locale); };
  TasksFileResult best = ReadTasks(lines, project, in_locale);
  if (!best.Ok()) {
    // The forms worth a try are those that read the first date of the file that this locale does not.
    static const QRegularExpression date_like(QStringLiteral(R"(^\s*\d{1,4}\D{1,2}\d{1,2}\D{1,2}\d{1,4}\D?\s*$)"));
    const auto foreign = std::find_if(lines.begin() + 1, lines.end(), [&](const QString& line) {
      return date_like.match(line).hasMatch() && !in_locale(line);
    });
    const QString own = ShortDateFormat(locale);
    for (const QString& format : NumericDateFormats()) {
      if (foreign == lines.end()) break;
      const auto in_format = [&format](const QString& line) -> std::optional<QDate> {
        if (std::optional<QDate> fixed = ReadSystemDate(line)) return fixed;
        const QDate date = QDate::fromString(line.trimmed(), format);
        if (!date.isValid()) return std::nullopt;
        return date;
      };
      if (format == own || !in_format(*foreign)) continue;
      TasksFileResult other = ReadTasks(lines, project, in_format);
      if (other.Ok()) {
        best = std::move(other);
        break;
      }
      if (other.tasks.size() > best.tasks.size()) best = std::move(other);
    }
  }
  best.header = result.header;
  return best;
}

QString TasksFilePath(const QString& project_file, const QString& project_name) {
  // The name comes from the project file: one that leads out of the project's folder names no tasks file.
  if (!vb::IsPlainFileName(project_name)) return {};
  return QDir(QFileInfo(project_file).absolutePath()).filePath(project_name + QStringLiteral(".vbt"));
}

}  // namespace tasks
