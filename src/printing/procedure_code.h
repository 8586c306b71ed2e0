#pragma once
/// The code of one procedure as Print Code and Copy Code take it: the procedure of the selected member node, or,
/// from the code window or without a selection, the procedure and accessor that hold the cursor of the active
/// pane. The text runs from the procedure's header through its End line, lines joined by CRLF, with nothing added.

#include <QString>
#include <optional>

#include "platform/controls/tree_model.h"
#include "tree/code_locator.h"

namespace printing {

struct ProcedureCode {
  QString text;
  /// The project that holds the code, for the preview's title.
  QString project;
};

/// The procedure's lines; none when the module has no such procedure or accessor.
std::optional<ProcedureCode> ProcedureCodeOf(const ide::CodeModule& module, const QString& name, vb::ProcKind accessor);

/// The code that the commands act on; none when there is none (a node that names no member, a cursor outside any
/// procedure, no active pane).
std::optional<ProcedureCode> FindProcedureCode(const tree::CodeLocator& locator, const controls::NodeHandle& selected,
                                               bool from_code_window);

}  // namespace printing
