#include "schedule/EventListRows.h"

#include <algorithm>

#include "platform/Units.h"
#include "schedule/Dates.h"
#include "schedule/MainViewPort.h"
#include "schedule/Palette.h"
#include "schedule/RecordReading.h"
#include "schedule/SeriesSteps.h"
#include "store/Store.h"

QDate EventListRangeEnd(const QString& rangeText, const QDate& day) {
    if (rangeText == QLatin1String("Week")) return day.addDays(7);
    if (rangeText == QLatin1String("Month")) return day.addMonths(1);
    return DateAddMulti(day, 1, 0, -1);
}

QList<QDate> EventRangeOccurrences(const Store& s, int i, const QDate& from, const QDate& to) {
    QList<QDate> found;
    if (s.EventDesc.value(i) == kDeletedRecord) return found;
    const QDate start = ReadStoredDate(s.EventDate.value(i));
    if (!start.isValid()) return found;
    const QString recurrence = s.EventRecurrence.value(i);
    if (recurrence == QLatin1String("None")) {
        if (from <= start && start <= to) found.append(start);
        return found;
    }
    // An end date that does not read counts as no end.
    const QDate end =
        FlagReadsTrue(s.EventEnd.value(i)) ? ReadStoredDate(s.EventEndDate.value(i)) : QDate();
    if (start > to || (end.isValid() && end < from)) return found;
    const QDate windowStart = std::max(start, from);
    const QDate windowEnd = end.isValid() && end <= to ? end : to;

    if (recurrence == QLatin1String("Day")) {
        const QString letters = s.EventRepeatDaily.value(i);
        if (windowStart <= start && start <= windowEnd &&
            DailyLetterIs(letters, start, QLatin1Char('F')))
            found.append(start);
        AppendWeekdayRuns(letters, windowStart, windowEnd, found);
        return found;
    }
    StepRule rule;
    if (SeriesStepRule(s, i, FlagReadsTrue(s.EventSameDate.value(i)), rule))
        AppendStepDates(start, rule, windowStart, windowEnd, found);
    return found;
}

EventTypeLook LookUpEventType(const Store& s, const TypeTable& types, const QString& eventType) {
    for (int e = 0; e < types.count(); ++e) {
        if (types.TypeCategory.value(e) != QLatin1String("Event") ||
            types.TypeName.value(e) != eventType)
            continue;
        const QString custom = types.TypeCustomName.value(e);
        return {types.TypeForeColor.value(e), types.TypeBackColor.value(e),
                custom.isEmpty() ? eventType : custom};
    }
    const ClassEventType type = SplitClassEventType(eventType);
    if (type.isClassEvent) {
        const int classes = s.ClassID.count();
        for (int c = 1; c <= classes; ++c) {
            if (s.ClassTerm.value(c) == type.termPart && s.ClassID.value(c) == type.classPart)
                return {platform::ColorTextValue(s.ClassForeColor.value(c)),
                        platform::ColorTextValue(s.ClassBackColor.value(c)), s.ClassName.value(c)};
        }
    }
    return {};
}

void AddEventListRow(const Store& s, const MainViewPort& view, EventListRowData& data, int index,
                     const QDate& date) {
    const bool builtInClass = s.EventType.value(index) == QLatin1String("Class");
    ++(builtInClass ? data.ClassEventCount : data.OtherEventCount);
    const QString filter = view.comboListText();
    if (filter == QLatin1String("All") || (filter == QLatin1String("Classes") && builtInClass) ||
        (filter == QLatin1String("Other Events") && !builtInClass)) {
        data.EventList.append(index);
        data.EventListDate.append(date);
    }
}

EventListRowData CollectEventListRows(const Store& s, MainViewPort& view, const QDate& day) {
    EventListRowData data;
    const QDate end = EventListRangeEnd(view.comboDateRangeText(), day);
    const int events = s.EventID.count();
    for (int i = 1; i <= events; ++i)
        for (const QDate& date : EventRangeOccurrences(s, i, day, end))
            AddEventListRow(s, view, data, i, date);

    for (int index : std::as_const(data.EventList)) {
        const EventTypeLook look = LookUpEventType(s, view.typeTable(), s.EventType.value(index));
        data.EventListForeColor.append(look.foreColor);
        data.EventListBackColor.append(look.backColor);
        data.EventListTypeName.append(look.name);
    }
    view.setTextBox(QStringLiteral("TextBoxClasses"), QString::number(data.ClassEventCount),
                    kWhite);
    view.setTextBox(QStringLiteral("TextBoxOtherEvents"), QString::number(data.OtherEventCount),
                    kWhite);
    return data;
}
