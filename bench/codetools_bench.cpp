/// Times the code tools over a whole project: each line transform, and an error handler into every procedure, each
/// through the formatter's project scope as the command runs it (one read and one write a module, no window). Prints
/// "NAME MS ms" lines, the median of the runs; the scan that scripts/bench measures is their yardstick. With --check
/// it checks the rules on every module instead: statements and attributes kept, round trips back to the file's bytes.
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QRegularExpression>
#include <algorithm>
#include <cstdio>
#include <vector>

#include "codetools/code_commands.h"
#include "codetools/encryption.h"
#include "codetools/formatter.h"
#include "codetools/procedures.h"
#include "codetools/templates.h"
#include "platform/controls/prompts.h"
#include "platform/ide/code_module.h"
#include "platform/ide/component.h"
#include "platform/ide/project.h"
#include "platform/ide/vbe.h"
#include "platform/vb/lexer.h"

namespace {

qint64 Median(std::vector<qint64> values) {
  std::sort(values.begin(), values.end());
  return values[values.size() / 2];
}

/// The statements of the lines as token texts, comments left out when asked.
QStringList Statements(const QStringList& lines, bool comments) {
  QStringList out;
  for (const vb::Statement& statement : vb::LogicalStatements(lines)) {
    QStringList tokens;
    for (const vb::Token& token : statement.tokens) {
      if (comments || token.kind != vb::TokenKind::Comment) tokens << token.Text(statement.text).toString();
    }
    if (!tokens.isEmpty()) out << tokens.join(u' ');
  }
  return out;
}

QStringList AllAttributes(const ide::CodeModule& module) {
  QStringList out;
  for (const auto& line : module.Save()) {
    if (line.hidden) out << line.text;
  }
  out.sort();
  return out;
}

/// Checks every rule on every module of the project: statements and attributes kept, round trips back to the bytes.
int Check(const QString& path) {
  ide::Vbe vbe;
  vbe.Open(path);
  ide::Project* project = vbe.ActiveProject();
  if (!project) return 1;
  core::Settings settings;
  controls::ScriptedPrompts prompts;
  codetools::InsertEnvironment environment{settings, prompts, {}, QDateTime::currentDateTime()};
  codetools::UndoRecord record;
  const codetools::TransformSettings transforms = codetools::TransformSettingsOf(settings);
  int failures = 0, modules = 0;
  auto fail = [&](const QString& component, const char* what) {
    ++failures;
    std::fprintf(stderr, "%s: %s\n", qPrintable(component), what);
  };
  for (const auto& component : project->Components()) {
    ide::CodeModule* module = component->GetCodeModule();
    if (!module || module->CountOfLines() < 2) continue;
    ++modules;
    const QString name = component->Name();
    const QByteArray bytes = component->Serialize();
    const QStringList lines = module->AllLines();
    const QStringList attributes = AllAttributes(*module);
    auto run = [&](codetools::FormatRun format) {
      codetools::FormatTarget target;
      target.scope = codetools::FormatScope::Component;
      target.module = module;
      format.confirmed = true;
      return codetools::RunFormat(target, format, prompts);
    };
    for (const auto operation : {codetools::FormatOperation::RemoveBlanks, codetools::FormatOperation::AutoIndent,
                                 codetools::FormatOperation::RemoveComments}) {
      run(codetools::TransformRun(operation, transforms));
      const bool comments = operation != codetools::FormatOperation::RemoveComments;
      if (Statements(module->AllLines(), comments) != Statements(lines, comments)) fail(name, "statements changed");
      if (AllAttributes(*module) != attributes) fail(name, "attributes changed");
      while (module->CanUndo()) module->Undo();
    }
    if (component->Serialize() != bytes) fail(name, "undo did not give the bytes back");
    const bool numbered = !Statements(lines, true).filter(QRegularExpression(QStringLiteral("^\\d"))).isEmpty();
    if (!numbered) {
      run(codetools::TransformRun(codetools::FormatOperation::InsertLineNumbers, transforms));
      run(codetools::TransformRun(codetools::FormatOperation::RemoveLineNumbers, transforms));
      if (component->Serialize() != bytes) fail(name, "numbering then removing changed the file");
    }
    const codetools::FormatResult handlers = [&] {
      for (int k = 0; k < 10000; ++k) prompts.Queue(QStringLiteral("Yes"));
      return run(codetools::TemplateRun({library::TemplateKind::Handler, -1, {}}, environment));
    }();
    record.Begin(codetools::InsertKind::Handler);
    for (const auto& writes : handlers.writes) record.Add(*writes.module, writes.lines);
    codetools::UndoInsert(record);
    while (prompts.Pending() > 0) prompts.Ask(QString(), controls::Buttons::YesNo, controls::Icon::None);
    if (component->Serialize() != bytes) fail(name, "handlers then Undo Insert changed the file");
    QStringList procedures;
    for (const auto& p : module->Outline().Procedures()) procedures << p.name + QString::number(int(p.kind));
    codetools::SortComponent(*module);
    QStringList sorted;
    for (const auto& p : module->Outline().Procedures()) sorted << p.name + QString::number(int(p.kind));
    procedures.sort();
    sorted.sort();
    if (sorted != procedures) fail(name, "sorting changed the procedures");
    if (AllAttributes(*module) != attributes) fail(name, "sorting changed the attributes");
    while (module->CanUndo()) module->Undo();
    for (const QString& line : lines) {
      const codetools::EncryptedLine encrypted = codetools::EncryptLine(line, {}, vbe.Settings().codepage);
      if (encrypted.refusal.isEmpty() && codetools::DecryptLine(encrypted.text, {}, vbe.Settings().codepage) != line) {
        fail(name, "a line did not decrypt");
      }
    }
  }
  std::printf("checked %d modules, %d failures\n", modules, failures);
  return failures == 0 ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication application(argc, argv);
  const QStringList arguments = QCoreApplication::arguments();
  if (arguments.size() < 2) {
    std::fprintf(stderr, "usage: bench_codetools PROJECT [--repeat N | --check]\n");
    return 2;
  }
  if (arguments.contains(QStringLiteral("--check"))) return Check(arguments[1]);
  const qsizetype repeat_at = arguments.indexOf(QStringLiteral("--repeat"));
  const int repeat = repeat_at > 0 && repeat_at + 1 < arguments.size() ? arguments[repeat_at + 1].toInt() : 3;

  struct Job {
    const char* name;
    std::function<codetools::FormatRun()> run;
  };
  core::Settings settings;
  controls::ScriptedPrompts prompts;
  codetools::InsertEnvironment environment{settings, prompts, {}, QDateTime::currentDateTime()};
  const codetools::TransformSettings transforms = codetools::TransformSettingsOf(settings);
  const codetools::CodeTemplate handler{library::TemplateKind::Handler, -1, {}};
  int steps = 0;
  const std::vector<Job> jobs = {
      {"number-lines",
       [&] { return codetools::TransformRun(codetools::FormatOperation::InsertLineNumbers, transforms); }},
      {"remove-numbers",
       [&] { return codetools::TransformRun(codetools::FormatOperation::RemoveLineNumbers, transforms); }},
      {"auto-indent", [&] { return codetools::TransformRun(codetools::FormatOperation::AutoIndent, transforms); }},
      {"remove-comments",
       [&] { return codetools::TransformRun(codetools::FormatOperation::RemoveComments, transforms); }},
      {"handler-everywhere", [&] { return codetools::TemplateRun(handler, environment); }},
  };
  for (const Job& job : jobs) {
    std::vector<qint64> times;
    for (int i = 0; i < repeat; ++i) {
      ide::Vbe vbe;
      vbe.Open(arguments[1]);
      if (!vbe.ActiveProject()) {
        std::fprintf(stderr, "bench_codetools: %s opened no project\n", qPrintable(arguments[1]));
        return 1;
      }
      codetools::FormatTarget target;
      target.scope = codetools::FormatScope::Project;
      target.project = vbe.ActiveProject();
      codetools::FormatRun run = job.run();
      run.progress = [&](int, int) { ++steps; };
      // Every question (the project's, and a second handler's) is answered Yes, so every procedure is written.
      while (prompts.Pending() > 0) prompts.Ask(QString(), controls::Buttons::YesNo, controls::Icon::None);
      prompts.ClearRecord();
      for (int k = 0; k < 100000; ++k) prompts.Queue(QStringLiteral("Yes"));
      QElapsedTimer timer;
      timer.start();
      const codetools::FormatResult result = codetools::RunFormat(target, run, prompts);
      times.push_back(timer.elapsed());
      if (i == 0) {
        std::size_t lines = 0;
        for (const auto& writes : result.writes) lines += writes.lines.size();
        std::fprintf(stderr, "%s: %d modules, %zu lines written, %zu questions\n", job.name, result.modules_changed,
                     lines, prompts.Record().size());
        prompts.ClearRecord();
      }
      if (result.modules_changed == 0 && std::string(job.name) != "remove-numbers") {
        std::fprintf(stderr, "bench_codetools: %s changed nothing\n", job.name);
        return 1;
      }
    }
    std::printf("%s %lld ms\n", job.name, static_cast<long long>(Median(times)));
  }
  std::printf("progress-steps %d\n", steps);
  return 0;
}
