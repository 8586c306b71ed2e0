#include "core/error_report.h"

#include <QUrl>
#include <QUrlQuery>

namespace core {

ErrorReport MakeErrorReport(qint64 number, const QString& description, const QString& component,
                            const QString& procedure, qint64 line) {
  return {number, description, procedure, line, QStringLiteral("Error in ") + procedure, component};
}

QString ErrorReportText(const ErrorReport& report) {
  return QStringLiteral("Error Number: ") + QString::number(report.number) + u'\n' + QStringLiteral("Description: ") +
         report.description + u'\n' + QStringLiteral("Component: ") + report.component + u'\n' +
         QStringLiteral("Procedure: ") + report.procedure + u'\n' + QStringLiteral("Line Number: ") +
         QString::number(report.line);
}

QString ErrorReportMailLink(const ErrorReport& report, const QString& address) {
  if (address.trimmed().isEmpty()) return {};
  QUrl url;
  url.setScheme(QStringLiteral("mailto"));
  url.setPath(address.trimmed());
  QUrlQuery query;
  query.addQueryItem(QStringLiteral("subject"), QString(report.title).replace(u'&', QStringLiteral("%26")));
  query.addQueryItem(QStringLiteral("body"), QString(ErrorReportText(report)).replace(u'&', QStringLiteral("%26")));
  url.setQuery(query);
  return url.toString(QUrl::FullyEncoded);
}

}  // namespace core
