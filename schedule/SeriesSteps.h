#pragma once
// Date arithmetic of the walks that list a series' dates step by step (the reminders
// view's search and the events list over a range): the date of step c of a monthly or
// yearly pattern, always counted from the start, and the weekday letters of a weekly one.
#include <QDate>
#include <QList>
#include <QString>

struct Store;

enum class StepKind {
    ShiftStart,      // the start moved on by c months (or years)
    LastDay,         // the last day of that month
    OrdinalWeekday,  // the weekday of EventRepeatDay in the days EventRepeatNumber names
};

struct StepRule {
    bool yearly = false;
    StepKind kind = StepKind::ShiftStart;
    QString number;   // "First".."Fourth", "Last" (OrdinalWeekday only)
    int weekday = 7;  // Sunday 1 .. Saturday 7 (OrdinalWeekday only)
};

// The monthly or yearly pattern of event i (1-based), given whether it repeats on the same
// date: the start moved on; else with EventRepeatDay "Day" the month's last day for
// "Last" and the start's own day number for any other word; else the ordinal weekday.
// False when EventRecurrence is neither "Month" nor "Year".
bool SeriesStepRule(const Store& store, int i, bool sameDate, StepRule& rule);

// The weekday that EventRepeatDay names: "Sunday" 1 .. "Friday" 6, any other text 7.
int RepeatDayWeekday(const QString& repeatDay);

// The date of step c (0, 1, 2 ...). Moving by months or years keeps the start's day
// number, or gives the target month's last day when that month is shorter; a yearly step
// stays in the start's month. Invalid when the ordinal word is none of the five, which
// gives the series no dates.
QDate StepDate(const QDate& start, const StepRule& rule, int c);

// Appends, for k = 0 to 6, the day from + k when its letter is "T", and then every 7th day
// after it up to `to`: the dates come grouped by their offset from `from`.
void AppendWeekdayRuns(const QString& letters, const QDate& from, const QDate& to,
                       QList<QDate>& dates);

// Appends the step dates from `from` to `to`, walking c = 0, 1, 2 ... from the start until
// a date passes `to` (or the ordinal word gives no date).
void AppendStepDates(const QDate& start, const StepRule& rule, const QDate& from, const QDate& to,
                     QList<QDate>& dates);

// Is the weekday letter of day d in EventRepeatDaily (Monday first) exactly `letter`?
// A letter missing from a short text is neither "T" nor "F"; an invalid date has none.
bool DailyLetterIs(const QString& letters, const QDate& d, QChar letter);
