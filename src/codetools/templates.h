#pragma once
/// Error handlers and header comments written into procedures: the built-in handler made from the settings, or a
/// template of the library with its smart variables replaced. A procedure's place comes from the outline: the top
/// line goes into its body after every header, the handler's block in front of its End, a header above the header
/// line (or after the declaration). Many procedures of a module are done in one write.

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

#include "codetools/formatter.h"
#include "codetools/rewrite.h"
#include "codetools/undo_record.h"
#include "core/settings.h"
#include "library/store/library_store.h"
#include "platform/vb/outline.h"

namespace controls {
class Prompts;
}

namespace codetools {

/// A handler or header to insert: the built-in handler (id -1), or a library row's body.
struct CodeTemplate {
  library::TemplateKind kind = library::TemplateKind::Handler;
  qint64 id = -1;
  QString body;

  bool IsBuiltInHandler() const { return kind == library::TemplateKind::Handler && id == -1; }
};

/// What every insertion needs besides the code: the settings, the smart variables, the clock and the prompts. The
/// settings are writable for the dialogs that keep their size in them.
struct InsertEnvironment {
  core::Settings& settings;
  controls::Prompts& prompts;
  std::vector<library::VariableRow> variables;
  QDateTime now = QDateTime::currentDateTime();
};

/// The lines that go into one procedure: `top` after the headers, `bottom` in front of the End line.
struct HandlerPieces {
  QStringList top;
  QStringList bottom;
};

/// The built-in handler for a procedure of the given kind, from the error-handler settings.
HandlerPieces BuiltInHandler(const core::ErrorHandlerTemplate& settings, const QString& procedure, vb::ProcType type,
                             const QString& component, const QString& project);

/// The insertions of a template into one procedure (an index into the outline's procedures); empty when the
/// procedure is left alone: it has two lines or fewer, it is not compiled, or the user declined a second handler.
std::vector<Insertion> TemplateInsertions(const ide::CodeModule& module, int procedure, const CodeTemplate& code,
                                          InsertEnvironment& environment);

/// Writes the template into those procedures of the module with one replacement; returns what was written.
std::vector<WrittenLine> InsertTemplate(ide::CodeModule& module, const std::vector<int>& procedures,
                                        const CodeTemplate& code, InsertEnvironment& environment);

/// The formatter's job that writes the template into every procedure of each module.
FormatRun TemplateRun(const CodeTemplate& code, InsertEnvironment& environment);

/// The template that a command inserts by default: the built-in handler, or the library's row of the default id.
/// Empty after telling the user that the row is missing (or that there is no library).
std::optional<CodeTemplate> DefaultTemplate(library::TemplateKind kind, const core::Settings& settings,
                                            const library::LibraryStore* store, controls::Prompts& prompts);

/// The state a command of this kind leaves for Undo Insert, and where it reports progress.
struct InsertCommand {
  ide::Vbe& vbe;
  InsertEnvironment& environment;
  UndoRecord& undo;
  std::function<void(int, int)> progress;
};

/// Insert Handler and Insert Header. The node picks the scope: a project node every procedure of the project (after
/// the project question), a component node every procedure of it (after "Verify Scope of Insert"; No takes the
/// procedure at that component's cursor), a member node its procedure or accessor, any other node or none the
/// procedure at the active pane's cursor. From the main window the node's own project, component or member is the
/// target; from the code window the active project, pane and cursor. What was written becomes the undo record.
/// Read-only modules are named afterwards.
void InsertTemplateCommand(InsertCommand& command, const CodeTemplate& code, Origin origin,
                           const std::optional<SelectedNode>& node);

/// The procedure that a command for one procedure works on: the node's member, or the procedure at the active
/// pane's cursor.
struct ProcedureTarget {
  QPointer<ide::CodeModule> module;
  int procedure = -1;  // index into the outline's procedures
};
std::optional<ProcedureTarget> ProcedureOfNode(const SelectedNode& node);
std::optional<ProcedureTarget> ProcedureAtCursor(ide::Vbe& vbe);

}  // namespace codetools
