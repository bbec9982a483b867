#pragma once
// The study-time alert: whether the "Study Time" events scheduled from today on cover the
// remaining work of the open assignments in time, and which of the four alert buttons the
// main window shows.
#include <QDate>
#include <QDateTime>
#include <QString>
#include <map>
#include <vector>

#include "schedule/Recurrence.h"

class MainViewPort;
struct Store;

// The study plan: the days from today (day 0) to the last day on which an open assignment
// is due, both included; none when no open assignment is due today or later. Only the
// days that matter are worked out: the work due on the days that have some, and the
// study time of the days the search for a shortfall read (today, then the days with study
// time, until the work is covered, a shortfall is found or the plan ends). A day left
// out has no work due, and adds no study time where the search skipped it.
struct StudyPlan {
    QDate today;
    qint64 days = 0;
    std::map<qint64, qint64> StudyRequired;  // day -> minutes of remaining work due that day
    std::map<qint64, int> StudyScheduled;    // day -> minutes of "Study Time" events that day
};

// The "Study Time" events of a store, read once, as they count for the plan made at the
// moment `now`: the one present moment of an alert update, which decides both which day
// is today and which of today's occurrences have ended.
class ScheduledStudy {
public:
    ScheduledStudy(const Store& store, const QDateTime& now);

    // The minutes of study time on day `day` (0 today): the durations of the events that
    // occur on it in whole minutes (UnitAmountMinutes), added in record order. An
    // occurrence of today that ended before the present minute is left out.
    int minutesOn(qint64 day) const;
    // The first day from `from` to `to` (both included) whose study time can be more than
    // nothing; -1 when there is none. Every other day of the span has no study time.
    qint64 nextDayWithStudy(qint64 from, qint64 to);

private:
    struct Series {
        EventSeries series;
        double minutes = 0;
        double endMinute =
            0;  // the minute of the day an occurrence ends, 1440 or more past midnight
        // Of the last search: the first day found from `searchedFrom` on (-1 none up to
        // `searchedTo`).
        qint64 searchedFrom = -1, searchedTo = -1, found = -1;
    };
    QDate today_;
    int nowMinute_ = 0;
    std::vector<Series> series_;
};

// The study time of the plan made at the moment `day` (the update's present moment).
ScheduledStudy ComputeScheduledStudy(const Store& store, const QDateTime& day);

// Rebuilds the plan at the present moment (platform::Now, read once), finds the first
// shortfall and writes its three alert texts (left as they were when there is none), and
// shows or hides the Study Time Alert, Homework Due Tomorrow, Homework Due Today and Late
// Assignment buttons. Returns the plan it built.
StudyPlan UpdateAlertButtons(const Store& store, MainViewPort& view);

// Missing minutes in words: "1 hour and 30 minutes", "2 hours", "1 minute".
QString StudyAmountText(qint64 minutes);
