#pragma once
// The text forms of the reminder fields, shared by everything that arms, checks or moves a
// reminder: the alarm moment "yyyy/mm/dd Hh:Nn:00" and its reading, the start moment and
// alarm of an event occurrence, and the one rule that tidies a typed amount with its unit
// (an event's length and lead, the reminders window's snooze time). Stored amounts are
// read by StoredAmounts.h.
//
// Moments are wall-clock values (platform::WallClock): compared and moved as plain calendar
// arithmetic (whole days of 86400 seconds), so a change of the clocks for daylight saving
// moves no alarm and every time zone gives the same texts, also for a time of day that
// the local clock skips or repeats.
#include <QDate>
#include <QDateTime>
#include <QString>
#include <Qt>

// A moment as an alarm text: "yyyy/MM/dd HH:mm:00", the seconds dropped. A moment before
// 0001/01/01 or after 9999/12/31 23:59 is written as that bound, so the text always reads.
QString AlarmText(const QDateTime& moment);

// Reads a date text (the stored "yyyy/mm/dd" or the locale's short form), a blank and a
// time of day ("9:00 AM", "09:00 AM", "14:05:00"), as the alarm fields and the editors hold
// them; a date alone is its midnight. An invalid QDateTime when either part does not read.
QDateTime ReadMoment(const QString& text);

// The start of an occurrence on `day` at the event's start time text; an empty time is
// midnight. Invalid when the day is invalid or the time does not read.
QDateTime OccurrenceStart(const QDate& day, const QString& startTime);

// The moment `minutes` later (earlier when negative), by calendar arithmetic.
QDateTime AddMinutes(const QDateTime& moment, qint64 minutes);

// Whole seconds from a fixed origin; the difference of two is their distance in seconds.
qint64 SerialSeconds(const QDateTime& moment);

// An alarm that reads and is at or before now (its distance to now is zero seconds or more).
bool AlarmHasPassed(const QDateTime& alarm, const QDateTime& now);

// The alarm text of an occurrence: its start less the lead (UnitAmountMinutes: a lead
// that does not read is none, the alarm at the start). Empty when the start does not
// read.
QString OccurrenceAlarmText(const QDate& day, const QString& startTime, const QString& lead);

// The alarm of an assignment's or a task's reminder as its editor computes it: the
// reminder day (stored or short date form) and time of day text read together as one
// moment. Empty when they do not read.
QString ItemAlarmText(const QString& day, const QString& timeOfDay);

// The reminder fields the event editor's OK computes for a new event, or for an edited one
// with its reminder box ticked: both alarms at the occurrence's start less the lead, both
// days the event date, and off the list.
struct EventReminderFields {
    QString alarm;
    QString nextAlarm;
    QString currentDay;
    QString nextDay;
    QString list = QStringLiteral("False");
};
EventReminderFields ComputeEventReminderFields(const QDate& eventDate, const QString& startTime,
                                               const QString& lead);

// Tidies a typed amount with its unit: the number taken from the start of the trimmed text
// (digits and points; one point at most) must be at most `limit`, and the unit is taken
// from the letters at its end, whose first letter picks "Minute" (m), "Hour" (h) or, with
// `withDays`, "Day" (d), in either case. The result is the number with at most two
// decimals, no leading zero and no trailing point ("1.5", ".5", "30"), a blank and the
// unit word, plural unless the number is exactly 1 ("1.001 h" gives "1 Hours"). A number
// that writes as nothing (0, below 0.005) gives "0 Minutes"; any text that breaks a rule
// gives "30 Minutes".
QString NormalizeAmountText(const QString& text, double limit, bool withDays);
