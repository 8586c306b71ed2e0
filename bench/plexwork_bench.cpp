/// Measures the loader's speed figures over one project's source files and prints one line per figure:
/// `NAME MILLISECONDS ms  detail...`. scripts/bench runs it beside the scan and compares the two.
///
/// Usage: plexwork_bench PROJECT FILE_LIST [--repeat N]
/// FILE_LIST holds the project's source files, one path a line: the same files the scan reads.

#include <QByteArray>
#include <QByteArrayView>
#include <QFile>
#include <QString>
#include <QStringList>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <vector>

#include "platform/ide/code_module.h"
#include "platform/ide/component.h"
#include "platform/ide/project.h"
#include "platform/ide/vbe.h"
#include "platform/vb/error.h"

namespace {

struct Input {
  QString project;
  QStringList files;
};

/// One measured run: its time and what it counted, so that two runs can be seen to have done the same work.
struct Run {
  double milliseconds = 0;
  QString detail;
};

struct Figure {
  const char* name;
  std::function<Run(const Input&)> measure;
};

double MillisecondsSince(std::chrono::steady_clock::time_point start) {
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

QByteArray ReadAll(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) throw vb::Error(vb::ErrorNumber::FileNotFound, path + ": " + file.errorString());
  return file.readAll();
}

/// Every file's bytes read and cut into lines (CRLF or LF): the least any loader has to do.
Run MeasureRead(const Input& input) {
  const auto start = std::chrono::steady_clock::now();
  std::vector<QByteArray> contents;
  std::vector<std::vector<QByteArrayView>> lines;
  contents.reserve(input.files.size());
  lines.reserve(input.files.size());
  qint64 bytes = 0;
  qsizetype line_count = 0;
  for (const QString& path : input.files) {
    const QByteArray& data = contents.emplace_back(ReadAll(path));
    std::vector<QByteArrayView>& file_lines = lines.emplace_back();
    qsizetype begin = 0;
    while (begin < data.size()) {
      qsizetype end = data.indexOf('\n', begin);
      if (end < 0) end = data.size();
      const qsizetype text_end = end > begin && data[end - 1] == '\r' ? end - 1 : end;
      file_lines.emplace_back(data.constData() + begin, text_end - begin);
      begin = end + 1;
    }
    bytes += data.size();
    line_count += qsizetype(file_lines.size());
  }
  Run run;
  run.milliseconds = MillisecondsSince(start);
  run.detail = QStringLiteral("files %1  lines %2  bytes %3").arg(input.files.size()).arg(line_count).arg(bytes);
  return run;
}

/// The whole project opened through the object model, every module outlined: what opening a project costs.
Run MeasureLoadAndOutline(const Input& input) {
  ide::Vbe vbe;  // closing the project afterwards is not part of the figure
  const auto start = std::chrono::steady_clock::now();
  const auto problems = vbe.Open(input.project);
  qsizetype modules = 0, lines = 0, procedures = 0;
  for (const auto& project : vbe.Projects()) {
    for (const auto& component : project->Components()) {
      if (ide::CodeModule* module = component->GetCodeModule()) {
        ++modules;
        lines += module->CountOfLines();
        procedures += qsizetype(module->Outline().Procedures().size());
      }
    }
  }
  Run run;
  run.milliseconds = MillisecondsSince(start);
  run.detail = QStringLiteral("modules %1  lines %2  procedures %3  problems %4")
                   .arg(modules)
                   .arg(lines)
                   .arg(procedures)
                   .arg(problems.size());
  return run;
}

/// The cost of the calls that code tools make per line (Lines, ProcOfLine, ProcStartLine, member lookup) in the
/// largest module, per 1,000 calls; scripts/bench sets it beside the same in the smallest module with procedures.
struct LookupCost {
  double largest = 0;
  double smallest = 0;
  QString detail;
};

LookupCost MeasureLookups(const Input& input) {
  ide::Vbe vbe;
  vbe.Open(input.project);
  ide::CodeModule* largest = nullptr;
  ide::CodeModule* smallest = nullptr;
  for (const auto& project : vbe.Projects()) {
    for (const auto& component : project->Components()) {
      ide::CodeModule* module = component->GetCodeModule();
      if (!module || module->Outline().Procedures().empty()) continue;
      if (!largest || module->CountOfLines() > largest->CountOfLines()) largest = module;
      if (!smallest || module->CountOfLines() < smallest->CountOfLines()) smallest = module;
    }
  }
  if (!largest) return {};
  auto per_thousand = [](ide::CodeModule* module) {
    const auto& procedures = module->Outline().Procedures();
    const auto& members = module->Outline().Members();
    constexpr int kCalls = 20000;
    volatile qsizetype sink = 0;
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < kCalls; ++i) {
      const int line = 1 + int((std::uint64_t(i) * 7919u) % std::uint64_t(module->CountOfLines()));
      const auto& procedure = procedures[std::size_t(i) % procedures.size()];
      sink = sink + module->Lines(line, 1).size();
      sink = sink + module->ProcOfLine(line).name.size();
      sink = sink + module->ProcStartLine(procedure.name, procedure.kind);
      if (!members.empty()) sink = sink + (module->FindMember(members[std::size_t(i) % members.size()].name) ? 1 : 0);
    }
    return MillisecondsSince(start) * 1000.0 / kCalls;
  };
  (void)largest->Outline();
  (void)smallest->Outline();
  LookupCost cost{per_thousand(largest), per_thousand(smallest), {}};
  cost.detail =
      QStringLiteral("largest %1 lines, smallest %2 lines").arg(largest->CountOfLines()).arg(smallest->CountOfLines());
  return cost;
}

Run MeasureLookupLargest(const Input& input) {
  const LookupCost cost = MeasureLookups(input);
  return {cost.largest, cost.detail};
}

Run MeasureLookupSmallest(const Input& input) {
  const LookupCost cost = MeasureLookups(input);
  return {cost.smallest, cost.detail};
}

// Each figure is one function; scripts/bench prints every line it finds beside the scan.
const Figure kFigures[] = {
    {"read", MeasureRead},
    {"load+outline", MeasureLoadAndOutline},
    {"lookups-largest", MeasureLookupLargest},
    {"lookups-smallest", MeasureLookupSmallest},
};

QStringList ReadFileList(const QString& path) {
  QStringList files;
  for (const QByteArray& line : ReadAll(path).split('\n')) {
    const QString file = QString::fromLocal8Bit(line).trimmed();
    if (!file.isEmpty()) files << file;
  }
  return files;
}

/// The median of `repeat` runs: one slow run from a busy machine does not move it.
Run Median(const Figure& figure, const Input& input, int repeat) {
  std::vector<Run> runs;
  for (int i = 0; i < repeat; ++i) runs.push_back(figure.measure(input));
  std::sort(runs.begin(), runs.end(), [](const Run& a, const Run& b) { return a.milliseconds < b.milliseconds; });
  return runs[runs.size() / 2];
}

}  // namespace

int main(int argc, char* argv[]) {
  QStringList args;
  for (int i = 1; i < argc; ++i) args << QString::fromLocal8Bit(argv[i]);
  int repeat = 3;
  if (const qsizetype at = args.indexOf(QStringLiteral("--repeat")); at >= 0 && at + 1 < args.size()) {
    repeat = std::max(1, args[at + 1].toInt());
    args.remove(at, 2);
  }
  QString only;  // --figure NAME measures just that one, for profiling
  if (const qsizetype at = args.indexOf(QStringLiteral("--figure")); at >= 0 && at + 1 < args.size()) {
    only = args[at + 1];
    args.remove(at, 2);
  }
  if (args.size() != 2) {
    std::fprintf(stderr, "usage: plexwork_bench PROJECT FILE_LIST [--repeat N] [--figure NAME]\n");
    return 2;
  }
  try {
    const Input input{args[0], ReadFileList(args[1])};
    if (input.files.isEmpty()) throw vb::Error(vb::ErrorNumber::BadFileFormat, args[1] + ": no files listed");
    for (const Figure& figure : kFigures) {
      if (!only.isEmpty() && only != QLatin1String(figure.name)) continue;
      const Run run = Median(figure, input, repeat);
      std::printf("%s %.1f ms  %s\n", figure.name, run.milliseconds, qPrintable(run.detail));
      std::fflush(stdout);
    }
  } catch (const vb::Error& error) {
    std::fprintf(stderr, "plexwork_bench: %s\n", qPrintable(error.Description()));
    return 1;
  }
  return 0;
}
