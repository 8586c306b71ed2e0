#include "tasks/task_dates.h"

#include <QRegularExpression>

namespace tasks {

QString SystemDateText(const QDate& date) { return date.toString(QStringLiteral("MM-dd-yyyy")); }

QString TodayText() { return SystemDateText(QDate::currentDate()); }

std::optional<QDate> ReadSystemDate(const QString& text) {
  static const QRegularExpression form(QStringLiteral(R"(^\s*(\d{1,2})-(\d{1,2})-(\d{4})\s*$)"));
  const QRegularExpressionMatch match = form.match(text);
  if (!match.hasMatch()) return std::nullopt;
  const QDate date(match.captured(3).toInt(), match.captured(1).toInt(), match.captured(2).toInt());
  if (!date.isValid()) return std::nullopt;
  return date;
}

QString ShortDateFormat(const QLocale& locale) {
  QString format = locale.dateFormat(QLocale::ShortFormat);
  // A run of "y" of any length becomes "yyyy", so that no century is lost.
  static const QRegularExpression years(QStringLiteral("y+"));
  format.replace(years, QStringLiteral("yyyy"));
  return format;
}

QString LocaleDateText(const QDate& date, const QLocale& locale) {
  return locale.toString(date, ShortDateFormat(locale));
}

std::optional<QDate> ReadTaskDate(const QString& text, const QLocale& locale) {
  if (auto fixed = ReadSystemDate(text)) return fixed;
  const QString trimmed = text.trimmed();
  if (trimmed.isEmpty()) return std::nullopt;
  for (const QString& format : {ShortDateFormat(locale), locale.dateFormat(QLocale::ShortFormat)}) {
    QDate date = locale.toDate(trimmed, format);
    if (date.isValid()) {
      // A two-digit year of the locale's own form reads as this century, not the last but one.
      if (!format.contains(QStringLiteral("yyyy")) && date.year() < 1950) date = date.addYears(100);
      return date;
    }
  }
  const QDate iso = QDate::fromString(trimmed, Qt::ISODate);
  if (iso.isValid()) return iso;
  return std::nullopt;
}

}  // namespace tasks
