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
// The medium time form as the data files keep it: the locale's own form ("02:00 P. M." in
// Spanish) when the files' code page can hold it, else the same form with "AM"/"PM" and
// plain digits ("02:00 PM" in Japanese, whose day-half words the files cannot hold), so
// that every stored time of day reads back.
QString FormatMediumTimeForFiles(const QTime& t);

// Reads a date in the short form; an invalid QDate when the text is not one.
QDate ParseShortDate(const QString& text);

// The one reader of a stored or typed time of day: "9:00 AM", "09:00 AM", "9:00:00 PM", a
// 24-hour "17:45", and the current locale's medium time form ("02:00 P. M.", "02:00 午後",
// "٠٢:٠٠ م"), whichever locale wrote it of these two. The day-half word may stand before or
// after the clock, in any letter case, with or without dots and blanks ("2:00 p.m."); any
// decimal digits count. An invalid QTime when the text is none of these.
QTime ParseTimeText(const QString& text);

// The half of the day a word names, "AM" / "PM" or the current locale's words, compared as
// ParseTimeText compares them: 1 before noon, 2 after, 0 for an empty word, -1 for any
// other word.
int DayHalfOf(const QString& word);

// Weekday numbers run from Sunday 1 to Saturday 7.
int Weekday(const QDate& d);
QString WeekdayName(int weekday, bool abbreviate = false);
QString MonthName(int month, bool abbreviate = false);

}  // namespace platform
