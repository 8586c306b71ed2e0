#pragma once
/// Rules over a module's procedures as whole pieces: sorting them by name, and taking one out. Both read the extents
/// from the outline, so comments above a header, alternative headers under `#If` and blocks of `#If` around several
/// procedures move or go with what they belong to.

#include <QString>
#include <optional>

#include "codetools/rewrite.h"
#include "platform/vb/outline.h"

namespace ide {
class CodeModule;
}

namespace codetools {

/// The module with its declarations first and its procedures in the order of their names (letter case ignored),
/// a property's accessors as Get, Let, Set. Each procedure moves with the lines above it up to the previous End; a
/// block of `#If` that holds several procedures moves whole, in its place among the others by its first name. Lines
/// after the last End stay at the end. Nothing is added or lost: the lines are only reordered.
Rewrite SortProcedures(const QStringList& lines, const vb::ModuleOutline& outline);

/// Sorts the module in one replacement. False when there was nothing to sort.
bool SortComponent(ide::CodeModule& module);

/// The lines a procedure or accessor takes up: from its header (the `#If` above alternative headers) through its End.
/// Empty when the module has no such procedure.
std::optional<std::pair<int, int>> ProcedureLines(const ide::CodeModule& module, const QString& name,
                                                  vb::ProcKind accessor);

/// The first line of a procedure's body: after its header and, with alternative headers, after the directives
/// that part them.
int BodyFirstLine(const QStringList& lines, const vb::Procedure& procedure);

/// Deletes that procedure's lines; a property's other accessors stay. False when the module has no such procedure.
/// Raises vb::Error ModuleReadOnly for a module that cannot be changed.
bool RemoveProcedure(ide::CodeModule& module, const QString& name, vb::ProcKind accessor);

}  // namespace codetools
