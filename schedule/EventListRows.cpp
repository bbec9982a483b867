/*
 * Lists every occurrence of every event over a week, month or year from a day for the events list.
 * BuildEventListRows takes the range end, asks EventRangeOccurrences for each event's dates, and
 * hands each date to AddEventListRow, which counts it and keeps it only when the list filter
 * passes. A second pass adds each kept row's type look, so the five row lists stay parallel.
 */
#include "schedule/EventListRows.h"

#include <algorithm>

#include "schedule/Dates.h"
#include "schedule/MainViewPort.h"
#include "schedule/RowCommon.h"
#include "schedule/SeriesSteps.h"
#include "store/Store.h"
#include "store/StoredDates.h"

QDate EventListRangeEnd(const QString& rangeText, const QDate& day) {
    // Example: from 2026-03-10, Week ends on 2026-03-17 and Month on 2026-04-10, both ends
    // included; Year gives 2027-03-10 less one day, 2027-03-09.
    if (rangeText == QLatin1String("Week")) return day.addDays(7);
    if (rangeText == QLatin1String("Month")) return day.addMonths(1);
    return DateAddMulti(day, 1, 0, -1);
}

QList<QDate> EventRangeOccurrences(const Store& s, int i, const QDate& from, const QDate& to) {
    QList<QDate> found;
    if (s.EventDesc.value(i) == DeletedRecordMarker) return found;
    const QDate start = ParseStoredDate(s.EventDate.value(i));
    if (!start.isValid()) return found;
    const QString recurrence = s.EventRecurrence.value(i);
    if (recurrence == QLatin1String("None")) {
        if (from <= start && start <= to) found.append(start);
        return found;
    }
    // An end date that does not read counts as no end.
    const QDate end =
        FlagReadsTrue(s.EventEnd.value(i)) ? ParseStoredDate(s.EventEndDate.value(i)) : QDate();
    // A series that starts after the range or ended before it has no dates; otherwise the walk is
    // clipped, so start 2026-01-05 and end 2026-03-20 over 2026-03-10 to 2026-04-10 walk
    // 2026-03-10 to 2026-03-20.
    if (start > to || (end.isValid() && end < from)) return found;
    const QDate windowStart = std::max(start, from);
    const QDate windowEnd = end.isValid() && end <= to ? end : to;

    if (recurrence == QLatin1String("Day")) {
        const QString letters = s.EventRepeatDaily.value(i);
        // The start date is added by itself only when it lies in the clipped window and
        // DailyLetterIs finds 'F' for it; AppendWeekdayRuns then adds the window's weekday dates.
        if (windowStart <= start && start <= windowEnd &&
            DailyLetterIs(letters, start, QLatin1Char('F')))
            found.append(start);
        AppendWeekdayRuns(letters, windowStart, windowEnd, found);
        return found;
    }
    StepRule rule;
    // When SeriesStepRule gives no rule, the series lists nothing.
    if (SeriesStepRule(s, i, FlagReadsTrue(s.EventSameDate.value(i)), rule))
        AppendStepDates(start, rule, windowStart, windowEnd, found);
    return found;
}

void AddEventListRow(const Store& s, const MainViewPort& view, EventRows& rows, int index,
                     const QDate& date) {
    const bool builtInClass = s.EventType.value(index) == QLatin1String("Class");
    // Every occurrence is counted before the filter, so the totals include rows the filter hides.
    ++(builtInClass ? rows.ClassEventCount : rows.OtherEventCount);
    if (EventFilterPasses(view.comboListText(), s.EventType.value(index))) {
        rows.EventList.append(index);
        rows.EventListDate.append(date);
    }
}

void BuildEventListRows(const Store& s, MainViewPort& view, EventRows& rows, const QDate& day) {
    ClearEventListRows(rows);
    rows.ClassEventCount = 0;
    rows.OtherEventCount = 0;

    const QDate end = EventListRangeEnd(view.comboDateRangeText(), day);
    const int events = s.EventID.count();
    for (int i = 1; i <= events; ++i)
        for (const QDate& date : EventRangeOccurrences(s, i, day, end))
            AddEventListRow(s, view, rows, i, date);

    // Looks are appended in EventList order, one per kept row, so each look list stays
    // index-aligned with EventList.
    for (int index : std::as_const(rows.EventList)) {
        const RowLook look = EventTypeLook(s, view.typeTable(), s.EventType.value(index));
        rows.EventListForeColor.append(look.foreColor);
        rows.EventListBackColor.append(look.backColor);
        rows.EventListTypeName.append(look.name);
    }
    view.setTotalBox(TotalBox::Classes, QString::number(rows.ClassEventCount),
                    kWhiteColor);
    view.setTotalBox(TotalBox::OtherEvents, QString::number(rows.OtherEventCount),
                    kWhiteColor);
}
