#pragma once
// The locale's named date and time forms ("Short Date", "Long Date", "Medium Date",
// "Medium Time") and its month and weekday names, all from QLocale.
//
// The short date always carries a four-digit year: Qt's en_US short form is M/d/yy, and
// reading "1/15/26" back would give 1926, so the year is widened to yyyy and dates are
// read back with the same widened form.
#include <QDate>
#include <QDateTime>
#include <QString>
#include <QTime>

namespace platform {

QString ShortDateFormat();  // the locale's short form with a four-digit year
QString FormatShortDate(const QDate& d);
QString FormatLongDate(const QDate& d);    // "Monday, December 14, 2026" in en_US
QString FormatMediumDate(const QDate& d);  // "14-Dec-26"
QString FormatMediumTime(const QTime& t);  // "09:00 AM": 12-hour, two-digit hour

// Reads a date in the short form; an invalid QDate when the text is not one.
QDate ParseShortDate(const QString& text);

// Reads a time of day as the program stores it: "9:00 AM", "09:00 AM", "9:00:00 PM" or
// a 24-hour "17:45". An invalid QTime when the text is none of these.
QTime ParseTimeText(const QString& text);

// Weekday numbers run from Sunday 1 to Saturday 7.
int Weekday(const QDate& d);
QString WeekdayName(int weekday, bool abbreviate = false);
QString MonthName(int month, bool abbreviate = false);

}  // namespace platform
