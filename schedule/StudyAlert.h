#pragma once
// The study-time alert: whether the "Study Time" events scheduled from today on cover the
// remaining work of the open assignments in time, and which of the four alert buttons the
// main window shows.
#include <QDate>
#include <QDateTime>
#include <QList>
#include <QString>

class MainViewPort;
struct Store;

// The study plan, one entry per day from today (entry 0) to the last day on which an open
// assignment is due, both included; empty when no open assignment is due today or later.
struct StudyPlan {
    QList<QDate> StudyDays;
    QList<int> StudyRequired;   // minutes of remaining work due that day
    QList<int> StudyScheduled;  // minutes of "Study Time" events on that day
};

// Rebuilds the plan at the present moment (platform::Now), finds the first shortfall and
// writes its three alert texts (left as they were when there is none), and shows or hides
// the Study Time Alert, Homework Due Tomorrow, Homework Due Today and Late Assignment
// buttons. Returns the plan it built.
StudyPlan UpdateAlertButtons(const Store& store, MainViewPort& view);

// Adds into plan.StudyScheduled the minutes of every "Study Time" event that occurs on
// the plan's days, counted from `day`. An occurrence of today that ended before the
// present minute is left out. Each addition is rounded to whole minutes (halves to even).
void ComputeScheduledStudy(const Store& store, StudyPlan& plan, const QDateTime& day);

// The minutes of an EventDuration as the alert reads it: the number before the first
// blank (by the locale), times 60 when the unit after it begins with a capital "H".
double StudyDurationMinutes(const QString& duration);

// Missing minutes in words: "1 hour and 30 minutes", "2 hours", "1 minute".
QString StudyAmountText(qint64 minutes);
