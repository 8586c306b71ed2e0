#pragma once
/// The parts of an external declaration as its Declare node shows them, taken from the declaration the module's
/// outline holds, and the six detail nodes that show them. Brackets and quotes in the parameter list are matched, so
/// that `a() As Byte` is one parameter and a quoted comma splits nothing.

#include <QString>
#include <QStringList>
#include <vector>

#include "branches/node_spec.h"
#include "platform/vb/outline.h"

namespace branches {

struct DeclareParts {
  QString alias;    // quoted as written, with the blank before the parameters; "None" without one
  QString library;  // the quoted name with its quotes; "Unknown" without one
  QStringList parameters;
  QString return_type;  // "None" for a Sub, "Unknown" for a Function that names none
  QString scope;        // the scope word as written; "Public" when there is none
  bool is_function = false;
};

DeclareParts DeclarePartsOf(const vb::Declaration& declaration);

/// The detail nodes under the Declare node, in order: alias, library, parameters with one child each, return type,
/// scope and type. Keys are "DC" declare key "A" to "F", and "DX" parameters key "P" n for the parameters.
std::vector<NodeSpec> DeclareDetailNodes(const QString& declare_key, const DeclareParts& parts);

}  // namespace branches
