#pragma once
/// The code tools as the command table runs them: each takes what it needs (the object model, the selected node and
/// where the command came from, the settings, the library, the prompts, the progress callback) and does one command.
/// None of them touches a window of the add-in; the caller updates the tree afterwards from what they return.

#include <QString>
#include <functional>
#include <optional>

#include "codetools/formatter.h"
#include "codetools/insertion.h"
#include "codetools/templates.h"
#include "codetools/undo_record.h"
#include "core/tool_table.h"

namespace codetools {

/// The transforms' settings as the user set them: the numbering step and position, and the indent unit.
TransformSettings TransformSettingsOf(const core::Settings& settings);

/// The command that runs a line operation; its caption is the operation's title.
core::Tool ToolOf(FormatOperation operation);

/// Remove Blanks, Remove Comments, Insert Line Numbers, Remove Line Numbers and Auto Indent over the scope that the
/// node picks (the whole project when `whole_project`). Auto Indent on a component node asks "Verify Scope of
/// Insert" first; No indents the procedure at that component's cursor. Line numbers that were written become the
/// undo record. Read-only modules are named afterwards.
FormatResult RunLineOperation(InsertCommand& command, FormatOperation operation, Origin origin,
                              const std::optional<SelectedNode>& node, bool whole_project = false);

/// Insert Handler and Insert Header with the default template (see InsertTemplateCommand).
void InsertDefaultTemplate(InsertCommand& command, library::TemplateKind kind, const library::LibraryStore* store,
                           Origin origin, const std::optional<SelectedNode>& node);

/// Insert Snippet (and a snip from the code library, the favourite and recent menus): the snip into the target
/// module (see InsertionModule), entering the recent list unless it came from those menus. False when there was no
/// module; a read-only module is told.
bool InsertSnipCommand(InsertCommand& command, Origin origin, const std::optional<SelectedNode>& node,
                       const QString& code, const QString& name, std::optional<qint64> recent_id,
                       std::array<core::SnipRef, core::kSnipSlotCount>& recent);

/// Insert Code Package with the default package; tells the user when the package is not in the library.
bool InsertPackageCommand(InsertCommand& command, const library::LibraryStore* store, Origin origin,
                          const std::optional<SelectedNode>& node);

/// Insert From File: asks for the file (its folder the active project's) and inserts its code into the active pane.
/// Without an active pane it says so; a file that cannot be read is told.
bool InsertFromFileCommand(InsertCommand& command);

/// Undo Insert: takes back what the last insertion wrote (see UndoInsert) and names read-only modules.
UndoResult UndoInsertCommand(InsertCommand& command);

/// The procedure Remove Procedure took out, for the tree to follow.
struct RemovedProcedure {
  QPointer<ide::CodeModule> module;
  QString name;
  vb::ProcKind accessor = vb::ProcKind::Proc;
};

/// Remove Procedure: the node's member and accessor, or from the code window (or with no node) the procedure at the
/// active pane's cursor. There is no question before it. Empty when there was nothing to remove; a read-only
/// module is told.
std::optional<RemovedProcedure> RemoveProcedureCommand(ide::Vbe& vbe, controls::Prompts& prompts, Origin origin,
                                                       const std::optional<SelectedNode>& node);

/// Sort Component on the active pane's module, stepping the progress once per procedure. False when there was no
/// pane or nothing to sort; a read-only module is told.
bool SortComponentCommand(ide::Vbe& vbe, controls::Prompts& prompts,
                          const std::function<void(int, int)>& progress = {});

/// The text that Add to Snippets, Handlers or Headers hands to the library: the selected lines, whole, or with a
/// cursor (no selection across lines) the procedure around it from its header through its End. Empty without an
/// active pane.
QString SelectionForLibrary(ide::Vbe& vbe);

/// The procedure around the active pane's selection, from its header through its End, for the library window;
/// empty when that is fewer than two lines or there is no active pane.
QString ProcedureCode(ide::Vbe& vbe);

}  // namespace codetools
