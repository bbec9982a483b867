#pragma once
// Dates as the data files and the columns hold them: four-digit year, month and day, in
// this order, with a single separator between. The files always use "/"; a value read
// from an older file may carry another separator until it has been saved once.
#include <QDate>
#include <QString>

// Reads "yyyy?m?d": a four-digit year, a one- or two-digit month and day, each pair
// parted by one character that is not a digit; blanks around the text are allowed. An
// invalid QDate when the text is not such a date.
QDate ParseStoredDate(const QString& text);

// The first and the last day the stored form holds: its year has four digits.
inline const QDate kFirstStoredDay(1, 1, 1);
inline const QDate kLastStoredDay(9999, 12, 31);

// "yyyy/MM/dd" with a literal "/", whatever the locale's date separator is.
QString FormatStoredDate(const QDate& date);

// A date text as the data files' writers and the import understand it: the stored form
// above, or else the locale's short date form (older data carries dates such as
// "9/7/2004"). An invalid QDate when it is neither.
QDate ReadDateText(const QString& text);
