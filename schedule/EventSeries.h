#pragma once
// The recurrence rule for computations that test one event against many days (the
// calendar marks, the study plan): the event's fields are read once, then each day is
// decided as EventOccursOnDate decides it for an event that is not marked deleted.
#include <QDate>
#include <QString>
#include <vector>

struct Store;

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

// Reads event k (1-based). Exception parts that are not dates are left out; an end date
// that does not read counts as no end.
EventSeries ReadEventSeries(const Store& store, int k);

// Exceptions, then the start date, then "None", days before the start, the end date, and
// the weekly, same-date, ordinal and yearly tests.
bool SeriesOccursOn(const EventSeries& series, const QDate& D);
