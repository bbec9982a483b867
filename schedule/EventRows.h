#pragma once
// The event rows (the day's events, or the events of a range) and the block lists of the
// day schedule's overlap layout.
#include <QDate>
#include <QList>
#include <QStringList>

struct EventRows {
    // One entry per row, moved together by the views' sorts.
    QList<int> EventList;                 // the event's record position (1-based)
    QList<QDate> EventListDate;           // the day of the occurrence shown
    QList<long long> EventListForeColor;  // text colour, a colour number
    QList<long long> EventListBackColor;  // fill colour, a colour number
    QStringList EventListTypeName;        // the type name shown for the event

    // The blocks of the day schedule, one per row of EventList (LayoutDaySchedule).
    QList<double> EventBlockLeft;  // left edge in pixels from the schedule's left
    QList<int> EventBlockTop;      // top edge in pixels from midnight
    QList<float> EventBlockRight;  // right edge in pixels, the same for every block
    QList<int> EventBlockBottom;   // first pixel below the block, at most 1152
    QList<int> EventBlockOrder;    // the block's column, from 0

    // The day's (or the range's) class events and other events.
    int ClassEventCount = 0;
    int OtherEventCount = 0;
};

// Empties the five row lists; the block lists and the counts stay as they are.
inline void ClearEventListRows(EventRows& rows) {
    rows.EventList.clear();
    rows.EventListDate.clear();
    rows.EventListForeColor.clear();
    rows.EventListBackColor.clear();
    rows.EventListTypeName.clear();
}
