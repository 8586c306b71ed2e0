#pragma once
/// The empty procedures that a click on an event node writes: the handler of a control's, menu's, object's or the
/// component's own event, or the implementation of an interface's member. What is written is Visual Basic that
/// compiles, or nothing at all.

#include <QString>
#include <vector>

#include "branches/library_rules.h"

namespace navigation {

struct StubRequest {
  /// The procedure's name: object, "_", event.
  QString procedure;
  /// How the procedure is declared; one for an event, one for each accessor of an implemented property. None
  /// declares a Sub without parameters.
  std::vector<branches::HandlerDeclaration> declarations;
  /// An element of a control array: its handlers take the element's Index first.
  bool array_element = false;
  /// A comment put below the header (the event's help); empty for none.
  QString help;
  /// A class's own events (Initialize, Terminate) take no parameters, and their header is written without
  /// parentheses.
  bool bare_header = false;
};

/// Whether a name can stand as a procedure's name: a letter, then letters, digits and underscores.
bool IsProcedureName(const QString& name);

/// The lines to add to the module: each procedure after an empty line, "Private", its header, the comment, an empty
/// line and its End. Empty when the name cannot be a procedure's.
QString EventStub(const StubRequest& request);

}  // namespace navigation
