#pragma once
// The events of a week, a month or a year from a day, one row per occurrence, for the
// events list view. The dates of each pattern are generated here by walking the series,
// not by asking the recurrence rule day by day.
#include <QDate>
#include <QList>
#include <QStringList>
#include <utility>

class MainViewPort;
struct Store;
struct TypeTable;

// The last day of the range from `day`: "Week" 7 days later, "Month" one month later,
// any other text (in practice "Year") one year later less one day.
QDate EventListRangeEnd(const QString& rangeText, const QDate& day);

// The range walk of event i (1-based): its dates from `from` to `to`, both included, in the
// order found. Exceptions are not read; a weekly series lists its start date first, then
// its weekdays grouped by offset from the window start; monthly and yearly series step
// from the start date.
QList<QDate> EventRangeOccurrences(const Store& store, int i, const QDate& from, const QDate& to);

// The colours and name an event row shows for its EventType: the "Event" entry of the
// type table with that name; else the class of a class event's type; else black on white
// with no name.
struct EventTypeLook {
    long long foreColor = 0;
    long long backColor = 16777215;
    QString name;
};
EventTypeLook LookUpEventType(const Store& store, const TypeTable& types, const QString& eventType);

// Everything one build produces, before it goes into the shared event row lists.
struct EventListRowData {
    QList<int> EventList;
    QList<QDate> EventListDate;
    QList<long long> EventListForeColor;
    QList<long long> EventListBackColor;
    QStringList EventListTypeName;
    int ClassEventCount = 0;  // occurrences of the built-in type "Class"
    int OtherEventCount = 0;  // every other occurrence, schedule class events included
};

// Counts one occurrence and keeps its row when ComboList lets it through.
void AddEventListRow(const Store& store, const MainViewPort& view, EventListRowData& data,
                     int index, const QDate& date);

// Expands every event over the range that ComboDateRange gives, filters by ComboList, and
// writes the two counts into TextBoxClasses and TextBoxOtherEvents on white.
EventListRowData CollectEventListRows(const Store& store, MainViewPort& view, const QDate& day);

// Renews the five event row lists (EventList, EventListDate, EventListForeColor,
// EventListBackColor, EventListTypeName) of the main window's row set. Returns the class
// and other-event counts of the build.
struct EventListCounts {
    int ClassEventCount = 0;
    int OtherEventCount = 0;
};
template <class Rows>
EventListCounts BuildEventListRows(const Store& store, MainViewPort& view, Rows& rows,
                                   const QDate& day) {
    EventListRowData data = CollectEventListRows(store, view, day);
    rows.EventList = std::move(data.EventList);
    rows.EventListDate = std::move(data.EventListDate);
    rows.EventListForeColor = std::move(data.EventListForeColor);
    rows.EventListBackColor = std::move(data.EventListBackColor);
    rows.EventListTypeName = std::move(data.EventListTypeName);
    return {data.ClassEventCount, data.OtherEventCount};
}
