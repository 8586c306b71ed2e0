#pragma once
/// The procedure wizard's rules: the text of a new Function, Sub, Property or Event with the handler that raises it,
/// and where it goes: among the module's procedures by name (never among the declarations, inside a block of `#If`
/// or between a procedure and the comments above it), its Event declaration at the end of the declarations.

#include <QString>
#include <QStringList>
#include <optional>

#include "codetools/templates.h"
#include "platform/ide/kinds.h"

namespace codetools {

enum class ProcedureScope { Friend = 0, Global = 1, Private = 2, Public = 3 };
enum class ProcedureType { Function = 0, Sub = 1, Property = 2, Event = 3 };

struct ProcedureSpec {
  ProcedureScope scope = ProcedureScope::Private;
  bool is_static = false;
  ProcedureType type = ProcedureType::Sub;
  QString name;
  QString parameters;
  QString return_type = QStringLiteral("Boolean");
  QString property_type = QStringLiteral("String");
  QString event_object = QStringLiteral("UserControl");
  bool get = true;
  bool let = true;
  bool set = false;
};

struct BuiltProcedure {
  /// The procedure's lines, joined by CR LF.
  QString text;
  /// For an Event, its declaration; empty otherwise.
  QString event_declaration;
  /// The name that places it among the others: the procedure's, for an Event the handler's.
  QString placement_name;
  /// The declaration lines of the procedures built (a Property may build two).
  QStringList declarations;
};

/// Whether the fields make a procedure: a name, and a return type for a Function, an object for an Event.
bool CanBuild(const ProcedureSpec& spec);

/// The text as the wizard shows and inserts it. "Global" writes Public, which is what it means for a procedure.
BuiltProcedure BuildProcedure(const ProcedureSpec& spec);

/// Why the procedure cannot go into a module of that type, or empty: a standard module holds no Friend procedure and
/// no Event, which would not compile there.
QString RefusalFor(const ProcedureSpec& spec, ide::ComponentType module_type);

/// The names of the parameters of a list, for passing them on: `ByVal a As Long, b() As String` gives `a, b`.
QString ArgumentNames(const QString& parameters);

/// The property boxes after one is clicked: at least one accessor stays checked, and Let and Set do not both go
/// with Get. `clicked` is 0 Get, 1 Let, 2 Set.
void FixPropertyBoxes(ProcedureSpec& spec, int clicked);

/// Where the procedure goes (0-based line to put it in front of) and where the Event declaration goes.
struct Placement {
  int procedure_line = 0;
  bool at_end = false;
  int event_line = 0;
};
Placement PlaceProcedure(const QStringList& lines, const vb::ModuleOutline& outline, const QString& name);

/// Adds the procedure to the module (one write), puts the cursor in it, and writes the handler and header into each
/// procedure it built when they are given. The writes become the undo record. Raises vb::Error ModuleReadOnly.
void AddProcedure(InsertCommand& command, ide::CodeModule& module, const ProcedureSpec& spec,
                  const CodeTemplate* handler, const CodeTemplate* header);

}  // namespace codetools
