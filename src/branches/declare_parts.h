#pragma once
/// The parts of an external declaration, taken from the text of its node (the name, " - " and the display text of a
/// Declare, "Private Declare Function  Lib "kernel32" Alias "GetTickCount" () As Long"), and the six detail nodes
/// that show them. Brackets and quotes are matched, so that "()" holds no parameter and `a() As Byte` is one.

#include <QString>
#include <QStringList>
#include <vector>

#include "branches/node_spec.h"

namespace branches {

struct DeclareParts {
  QString alias;    // as written, quotes and the blank before the parameters kept; "None" without one
  QString library;  // the quoted name with its quotes; "Unknown" without one
  QStringList parameters;
  QString return_type;  // "None" for a Sub, "Unknown" for a Function that names none
  QString scope;        // the words between " - " and " Declare"; "Public" when there are none
  bool is_function = false;
};

DeclareParts ParseDeclareText(const QString& node_text);

/// The detail nodes under the Declare node, in order: alias, library, parameters with one child each, return type,
/// scope and type. Keys are "DC" declare key "A" to "F", and "DX" parameters key "P" n for the parameters.
std::vector<NodeSpec> DeclareDetailNodes(const QString& declare_key, const DeclareParts& parts);

}  // namespace branches
