#pragma once
/// Smart variables: the tokens "[%%NAME%%]" in a template that stand for a value known only when the template goes
/// into code. The library's Variables rows give each token its value, or "AUTO" for one of the built-in values
/// (the programmer, the date and time, the procedure, its component, project, kind, help id, parameters and result).

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

#include "library/store/library_store.h"

namespace ide {
class CodeModule;
}

namespace codetools {

/// What the built-in values are made of for one insertion.
struct SmartContext {
  QString programmer;
  QDateTime now;
  /// The procedure's name as the caller gives it; empty when there is none.
  QString procedure;
  /// The procedure's whole declaration, continuation lines joined; empty when there is none.
  QString declaration;
  QString component;
  QString project;
  /// "Sub", "Function", "Property" or the member's type ("Variable", "Event", ...); empty when unknown.
  QString procedure_type;
  int help_id = 0;
};

/// The context for a procedure of a module: its component and project, and its kind and help id from the module's
/// members when it is one of them, else its kind from the declaration.
SmartContext ContextFor(const ide::CodeModule* module, const QString& procedure, const QString& declaration,
                        const QString& programmer, const QDateTime& now);

/// The parameters between the parentheses that follow the declared name (nested parentheses and strings kept
/// whole), parted at each comma and the blank after it; the blanks that a continued line put before a parameter
/// stay. Empty without parentheses.
QStringList DeclaredParameters(const QString& declaration);
/// The type after `As` that follows the parameter list; empty when the declaration has none.
QString DeclaredReturnType(const QString& declaration);

/// Replaces every token of the rows, in the rows' order, each occurrence on its own; a token without a row stays.
/// A value is not searched again for the token it replaced, so a value may contain its own token.
QString ApplySmartVariables(const QString& text, const std::vector<library::VariableRow>& rows,
                            const SmartContext& context);

/// The value of a built-in token for the context; "Unknown" for a token that is none of the ten.
QString BuiltInValue(const QString& token, const QString& text, const SmartContext& context);

/// The first line of a text, without its line break (CR, LF or both).
QString FirstLine(const QString& text);

}  // namespace codetools
