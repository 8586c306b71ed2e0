#pragma once
/// The dates of tasks as text. Dates that the program fills in itself are always month-day-year with dashes
/// ("12-13-2026") in every locale and are read back so; dates that the user picks, and the dates of a tasks file,
/// are in the locale's short form with a four-digit year. Reading tries the fixed form first.

#include <QDate>
#include <QLocale>
#include <QString>
#include <optional>

namespace tasks {

/// "MM-dd-yyyy": the form of the dates that the program fills in.
QString SystemDateText(const QDate& date);
/// Today's date in the fixed form.
QString TodayText();
/// The date of a text in the fixed form, or none.
std::optional<QDate> ReadSystemDate(const QString& text);

/// The locale's short date format with the year widened to four digits.
QString ShortDateFormat(const QLocale& locale);
QString LocaleDateText(const QDate& date, const QLocale& locale = {});

/// The date a task's date text stands for: the fixed form, then the locale's short form (four-digit year, then the
/// locale's own), then ISO. None for a text that is no date; blanks around it are allowed.
std::optional<QDate> ReadTaskDate(const QString& text, const QLocale& locale = {});

}  // namespace tasks
