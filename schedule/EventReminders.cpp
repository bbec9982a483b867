// The event rows of the Today's Reminders view: the occurrences whose reminder period (the
// lead's days before them and the day itself) contains the view day.
#include <algorithm>

#include "schedule/Dates.h"
#include "schedule/MainViewPort.h"
#include "schedule/ReminderRows.h"
#include "schedule/RowCommon.h"
#include "schedule/SeriesSteps.h"
#include "schedule/StoredAmounts.h"
#include "store/Store.h"
#include "store/StoredDates.h"

QList<QDate> EventReminderOccurrences(const Store& s, int i, const QDate& D) {
    QList<QDate> found;
    if (s.EventDesc.value(i) == DeletedRecordMarker) return found;
    const QDate start = ParseStoredDate(s.EventDate.value(i));
    if (!start.isValid()) return found;
    const int lead = ReminderLeadDays(s.EventReminder.value(i));
    const QDate firstReminderDay = start.addDays(-lead);
    const bool withinLeadOfStart = firstReminderDay <= D && D <= start;

    const QString recurrence = s.EventRecurrence.value(i);
    if (recurrence == QLatin1String("None")) {
        if (withinLeadOfStart) found.append(start);
        return found;
    }
    // An end date that does not read counts as no end.
    const QDate end = s.EventEnd.value(i) == QLatin1String("True")
                          ? ParseStoredDate(s.EventEndDate.value(i))
                          : QDate();
    if (D < firstReminderDay || (end.isValid() && D > end)) return found;
    const QDate from = std::max(D, start);
    QDate bound = D.addDays(lead);
    if (end.isValid() && end < bound) bound = end;

    if (recurrence == QLatin1String("Day")) {
        const QString letters = s.EventRepeatDaily.value(i);
        // The start is an occurrence even when its weekday is not chosen.
        if (withinLeadOfStart && DailyLetterIs(letters, start, QLatin1Char('F')))
            found.append(start);
        AppendWeekdayRuns(letters, from, bound, found);
        return found;
    }
    // The same-date field must be "True" or "False"; any other text matches no pattern.
    const QString sameDate = s.EventSameDate.value(i);
    if (sameDate != QLatin1String("True") && sameDate != QLatin1String("False")) return found;
    StepRule rule;
    if (SeriesStepRule(s, i, sameDate == QLatin1String("True"), rule))
        AppendStepDates(start, rule, from, bound, found);
    return found;
}

void AddEventReminderRow(const Store& s, const MainViewPort& view, ReminderRows& rows, int index,
                         const QDate& day, const QDate& occurrence) {
    ++rows.EventReminderCount;
    const QString filter = view.comboListText();
    if (filter != QLatin1String("All") && filter != QLatin1String("Events")) return;
    const QString type = s.EventType.value(index);
    AppendReminderRow(rows,
                      {.index = index,
                       .kind = QStringLiteral("Event"),
                       .className = QString(),
                       .type = type,
                       .desc = s.EventDesc.value(index),
                       .date = occurrence,
                       .foreColor = 0,
                       .backColor = EventReminderBackColor(type)},
                      day);
}

void AddEventReminders(const Store& s, const MainViewPort& view, ReminderRows& rows,
                       const QDate& day) {
    const int events = s.EventID.count();
    for (int i = 1; i <= events; ++i)
        for (const QDate& x : EventReminderOccurrences(s, i, day))
            AddEventReminderRow(s, view, rows, i, day, x);
}
