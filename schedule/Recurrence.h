#pragma once
// The one rule that decides whether a stored event occurs on a given day.
#include <QDate>
#include <QString>
#include <vector>

struct Store;

// True when the event at position k (1-based) of the event columns occurs on day D.
// The start date always occurs unless an exception or the deleted marker removes it; a
// daily series repeats every week on its flagged weekdays (letters Monday to Sunday), a
// monthly series every month and a yearly one every year, on the same day number or by
// an ordinal rule, until the end date. An unknown recurrence text behaves as "Month". An
// invalid day is no day of any event.
bool EventOccursOnDate(const Store& store, const QDate& D, int k);

// The fields the rule reads, read once, for computations that test one event against many
// days (the calendar marks, the study plan). The deleted marker is not part of it: those
// callers leave deleted events out themselves.
struct EventSeries {
    QDate start;  // invalid: the event occurs on no day
    QString recurrence;
    QString letters;  // seven "T"/"F", Monday first
    bool sameDate = false;
    QString repeatNumber;
    QString repeatDay;
    QDate end;                          // invalid: no end date
    std::vector<qint64> exceptionDays;  // Julian days, ascending
};

// Reads event k (1-based). Exception parts that are not dates (two blanks in a row) are
// left out; an end date that does not read counts as no end. Of a one-time event (or one
// without a readable start) only the start, the recurrence and the exceptions are read.
EventSeries ReadEventSeries(const Store& store, int k);

// The rule for an event that is not marked deleted: exceptions, then the start date, then
// "None", days before the start, the end date, and the weekly, same-date, ordinal and
// yearly tests.
bool SeriesOccursOn(const EventSeries& series, const QDate& D);

// The first day from `from` to `to` (both included) on which the series occurs, by the
// rule of SeriesOccursOn; invalid when there is none. Its cost does not grow with the span:
// a weekly series has a day every week and a monthly or yearly one a day every month or
// year, so the search ends within a few weeks, months or years past its exception dates;
// a pattern that can give no day after the start (no weekday chosen, an unknown ordinal
// word, an end before the next day) is known at once.
QDate NextOccurrence(const EventSeries& series, const QDate& from, const QDate& to);

// The ordinal rule shared by monthly and yearly series that do not repeat on the same
// day number: does day D satisfy "First".."Fourth"/"Last" of "Day" or of start's weekday?
bool OrdinalRuleMatches(const QString& repeatNumber, const QString& repeatDay, const QDate& D,
                        const QDate& start);
