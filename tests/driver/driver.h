#pragma once
/// The test driver's steps over a running workbench: each step is one entry of a table, from its name to what it
/// does, so that the steps the add-in brings arrive as entries too. Every step is timed on the error stream, every
/// question is printed there and answered from the queue that `answer:` fills, and a dialog without an answer is
/// cancelled.

#include <QElapsedTimer>
#include <QString>
#include <QStringList>
#include <cstdio>
#include <memory>
#include <vector>

#include "addin/addin.h"

namespace controls {
class ScriptedPrompts;
}
namespace host {
class Session;
}

namespace drive {

/// What a step came to: done, or not done and why.
struct StepResult {
  bool done = true;
  QString message;

  static StepResult Failed(QString why) { return {false, std::move(why)}; }
};

class Driver {
 public:
  /// One entry of the step table.
  struct Step {
    /// "menu" for `menu:PATH`, "save-all" for `save-all`.
    const char* name;
    /// How the usage writes it, and what it does.
    const char* usage;
    const char* does;
    /// Whether the step is written `name:ARGUMENT` rather than `name` alone.
    bool takes_argument;
    /// What the step does; none for the steps that act on the add-in, which fail while none is connected.
    StepResult (Driver::*run)(const QString& argument);
  };
  /// Every step there is, in the order the usage lists them.
  static const std::vector<Step>& Steps();
  /// The usage text: the command line and a line for each step.
  static QString Usage();

  /// `prompts` must be the session's own. `out` gets what steps print; `err` the times, questions and failures.
  Driver(host::Session& session, controls::ScriptedPrompts& prompts, std::FILE* out = stdout, std::FILE* err = stderr);
  ~Driver();
  Driver(const Driver&) = delete;
  Driver& operator=(const Driver&) = delete;

  /// The `open` step: shows the window and opens the project; timed from `since_start`.
  StepResult Open(const QString& project, const QElapsedTimer& since_start);
  /// Runs one step as written on the command line, e.g. "menu:File>Save Project", and times it.
  StepResult Run(const QString& step);
  /// Opens the project and runs the steps in order, stopping at the first that is not done. The exit status: 0, or 1
  /// when the project did not open, a step could not be done or the error report appeared.
  int RunAll(const QString& project, const QStringList& steps, const QElapsedTimer& since_start);
  /// The add-in, for programs that time what the steps do.
  addin::Addin& Addin() const { return *addin_; }

 private:
  class DialogCanceller;

  StepResult Dispatch(const QString& step);
  StepResult Menu(const QString& path);
  StepResult Answer(const QString& text);
  StepResult PrintTo(const QString& file);
  StepResult SaveAll(const QString&);
  StepResult Where(const QString&);
  StepResult Drag(const QString& target);
  StepResult Shot(const QString& file);
  StepResult Option(const QString& setting);
  StepResult ShowWindow(const QString& name);
  StepResult Select(const QString& path);
  StepResult Expand(const QString& levels);
  StepResult Click(const QString&);
  StepResult PrintTree(const QString&);
  StepResult Tool(const QString& id);
  StepResult Popup(const QString& path);
  /// The main window's tree, once the window is shown; none before.
  tree::MainTree* MainTree() const;
  /// After a step: it failed when the error report appeared during it.
  StepResult CheckErrorReport(StepResult result);
  void Print(std::FILE* stream, const QStringList& fields);

  host::Session& session_;
  controls::ScriptedPrompts& prompts_;
  std::unique_ptr<addin::Addin> addin_;
  std::FILE* out_;
  std::FILE* err_;
  std::unique_ptr<DialogCanceller> canceller_;
  QString error_report_;
};

}  // namespace drive
