#pragma once
// The texts of an event's recurrence that are computed from its date: the nth-weekday
// choice that monthly and yearly series store, and the captions of the monthly and yearly
// options of the recurrence dialog.
#include <QDate>
#include <QString>

// The week of the month a date lies in and its weekday: day 1 to 7 "First", 8 to 14
// "Second", 15 to 21 "Third", 22 to 28 "Fourth", 29 to 31 "Last", with the English
// weekday name "Sunday" to "Saturday"; the last day of a month is "Last" "Day".
struct NthWeekday {
    QString number;
    QString day;
};
NthWeekday NthWeekdayOf(const QDate& date);

// The day of the month with its suffix: "1st", "2nd", "3rd", "4th" ... "11th", "12th",
// "13th" ... "21st", "22nd", "23rd" ... "31st".
QString DayWithSuffix(int day);

// "The 12th of every month", "The Second Tuesday of every month", "The 12th of every
// March", "The Second Tuesday of every March" (the locale's month name).
QString MonthlyThisDateCaption(const QDate& date);
QString MonthlyNthCaption(const NthWeekday& choice);
QString YearlyThisDateCaption(const QDate& date);
QString YearlyNthCaption(const NthWeekday& choice, const QDate& date);
