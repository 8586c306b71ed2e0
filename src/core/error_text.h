#pragma once
/// The text of an error as the add-in's messages show it: "Error: " with its number and description.

#include <QString>
#include <exception>

#include "core/error_report.h"

namespace core {

/// "Error: 3027 - The database is read-only" for the program's own errors, the plain text for any other.
QString ErrorText(const std::exception& error);

/// The shared error report of an error caught in a procedure of a component: its number (0 for an error that is
/// not the program's own) and description, titled "Error in " and the procedure's name.
ErrorReport ErrorReportOf(const std::exception& error, const QString& component, const QString& procedure);

}  // namespace core
