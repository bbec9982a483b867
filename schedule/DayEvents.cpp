#include "schedule/DayEvents.h"

#include <cmath>

#include "schedule/MainViewPort.h"
#include "schedule/Recurrence.h"
#include "schedule/RowCommon.h"
#include "store/Store.h"

namespace {

const QString kStudyTime = QStringLiteral("Study Time");

bool PassesListFilter(const MainViewPort& view, const QString& eventType) {
    return view.modeChecked(Mode::Calendar) || EventFilterPasses(view.comboListText(), eventType);
}

// A study event's duration: the number before the first blank, as hours for the unit
// "Hours" or "Hour", as minutes for "Minutes" or "Minute"; any other unit, a text
// without a blank or a number that does not read adds nothing.
void AddStudyDuration(const QString& duration, double& hours, double& minutes) {
    const qsizetype blank = duration.indexOf(QLatin1Char(' '));
    if (blank < 0) return;
    bool ok = false;
    const double number = duration.left(blank).toDouble(&ok);
    if (!ok) return;
    const QStringView unit = QStringView(duration).mid(blank + 1);
    if (unit == QLatin1String("Hours") || unit == QLatin1String("Hour"))
        hours += number;
    else if (unit == QLatin1String("Minutes") || unit == QLatin1String("Minute"))
        minutes += number;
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
    rows.ClassEventCount = 0;
    rows.OtherEventCount = 0;
    double hours = 0;
    double minutes = 0;

    const int events = store.count(Kind::Event);
    for (int k = 1; k <= events; ++k) {
        if (!EventOccursOnDate(store, day, k)) continue;
        const QString eventType = store.EventType.value(k);
        if (eventType == kStudyTime) AddStudyDuration(store.EventDuration.value(k), hours, minutes);
        const ClassEventType classType = ReadClassEventType(eventType);
        if (classType.isClassEvent && IsCurrentTermClassEvent(store, classType))
            ++rows.ClassEventCount;
        else if (eventType != kStudyTime)
            ++rows.OtherEventCount;
    }

    // Whole minutes, halves to the even neighbour.
    const int total = ClampToInt(std::nearbyint(hours * 60 + minutes));
    view.setTextBox(QStringLiteral("TextBoxSchedStudy"), MinutesText(total), kWhiteColor);
    view.setTextBox(QStringLiteral("TextBoxClasses"), QString::number(rows.ClassEventCount),
                    kWhiteColor);
    view.setTextBox(QStringLiteral("TextBoxOtherEvents"), QString::number(rows.OtherEventCount),
                    kWhiteColor);
}
