/*
 * Gathers one day's events for the Events views in two separate walks over every event record.
 * BuildDayEventRows clears the rows and appends each event that occurs on the day, in store order,
 * with its type's colours and name. ShowDayEventTotals counts and sums the same day's events
 * without the list filter and writes the totals into three text boxes.
 */
#include "schedule/DayEvents.h"

#include "schedule/MainViewPort.h"
#include "schedule/Recurrence.h"
#include "schedule/RowCommon.h"
#include "schedule/StoredAmounts.h"
#include "store/Store.h"

namespace {

const QString kStudyTime = QStringLiteral("Study Time");

// In Calendar mode the combo text is ignored and every event that occurs on the day passes.
bool PassesListFilter(const MainViewPort& view, const QString& eventType) {
    return view.modeChecked(Mode::Calendar) || EventFilterPasses(view.comboListText(), eventType);
}

}  // namespace

void BuildDayEventRows(const Store& store, const MainViewPort& view, EventRows& rows,
                       const QDate& day) {
    ClearEventListRows(rows);

    const TypeTable& types = view.typeTable();
    const int events = store.count(Kind::Event);
    for (int k = 1; k <= events; ++k) {
        if (!EventOccursOnDate(store, day, k)) continue;
        const QString eventType = store.EventType.value(k);
        const ClassEventType classType = ReadClassEventType(eventType);
        // Class events of another term are dropped before the filter, so they never get a row.
        if (classType.isClassEvent && !IsCurrentTermClassEvent(store, classType)) continue;
        if (!PassesListFilter(view, eventType)) continue;

        const RowLook look = EventTypeLook(store, types, eventType);
        rows.EventList.append(k);
        rows.EventListDate.append(day);
        rows.EventListForeColor.append(look.foreColor);
        rows.EventListBackColor.append(look.backColor);
        rows.EventListTypeName.append(look.name);
    }
}

void ShowDayEventTotals(const Store& store, MainViewPort& view, EventRows& rows, const QDate& day) {
    // Both counts are reset first because the loop below only increments them.
    rows.ClassEventCount = 0;
    rows.OtherEventCount = 0;
    // The study events' lengths in whole minutes; one that does not read adds nothing.
    qint64 minutes = 0;

    const int events = store.count(Kind::Event);
    for (int k = 1; k <= events; ++k) {
        if (!EventOccursOnDate(store, day, k)) continue;
        const QString eventType = store.EventType.value(k);
        if (eventType == kStudyTime) minutes += UnitAmountMinutes(store.EventDuration.value(k));
        const ClassEventType classType = ReadClassEventType(eventType);
        // A class event whose term is not current falls to the else branch and is counted as an
        // other event, unlike in BuildDayEventRows; a Study Time event never counts as other.
        if (classType.isClassEvent && IsCurrentTermClassEvent(store, classType))
            ++rows.ClassEventCount;
        else if (eventType != kStudyTime)
            ++rows.OtherEventCount;
    }

    view.setTextBox(QStringLiteral("TextBoxSchedStudy"), MinutesText(minutes), kWhiteColor);
    view.setTextBox(QStringLiteral("TextBoxClasses"), QString::number(rows.ClassEventCount),
                    kWhiteColor);
    view.setTextBox(QStringLiteral("TextBoxOtherEvents"), QString::number(rows.OtherEventCount),
                    kWhiteColor);
}
