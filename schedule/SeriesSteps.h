#pragma once
// Date arithmetic of the walks that list a series' dates step by step (the reminders
// view's search and the events list over a range): the date of step c of a monthly or
// yearly pattern, always counted from the start, and the weekday letters of a weekly one.
#include <QDate>
#include <QString>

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

// The weekday that EventRepeatDay names: "Sunday" 1 .. "Friday" 6, any other text 7.
int RepeatDayWeekday(const QString& repeatDay);

// The date of step c (0, 1, 2 ...). Moving by months or years keeps the start's day
// number, or gives the target month's last day when that month is shorter; a yearly step
// stays in the start's month. Invalid when the ordinal word is none of the five, which
// gives the series no dates.
QDate StepDate(const QDate& start, const StepRule& rule, int c);

// Is the weekday letter of day d in EventRepeatDaily (Monday first) exactly `letter`?
// A letter missing from a short text is neither "T" nor "F".
bool DailyLetterIs(const QString& letters, const QDate& d, QChar letter);
