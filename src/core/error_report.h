#pragma once
/// What the shared error report shows about an error caught in a procedure, and the text it is shown and mailed as.

#include <QString>

namespace core {

struct ErrorReport {
  qint64 number = 0;
  QString description;
  QString procedure;
  qint64 line = 0;
  /// "Error in " and the procedure's name.
  QString title;
  QString component;
};

/// Makes the report for a procedure in the usual form, titled "Error in " and its name.
ErrorReport MakeErrorReport(qint64 number, const QString& description, const QString& component,
                            const QString& procedure, qint64 line = 0);

/// The lines of the report: "Error Number: ", "Description: ", "Component: ", "Procedure: ", "Line Number: ".
QString ErrorReportText(const ErrorReport& report);

/// A mailto link that carries the report to `address`; empty when there is no address.
QString ErrorReportMailLink(const ErrorReport& report, const QString& address);

}  // namespace core
