/*
 * Builds the calendar's day popups. Each popup function fills the shared row lists for one day,
 * writes the sort column and ascending direction into the grid state, and sorts the rows before
 * any line is made, so the number in each line's tag is the row's position in the sorted lists.
 * The line builders read a row's record from those lists and its texts from the store, and every
 * caption goes through the popup caption cutter.
 */
#include "views/Popups.h"

#include "grid/GridState.h"
#include "platform/LocaleFormats.h"
#include "schedule/DayEvents.h"
#include "schedule/Homework.h"
#include "schedule/RowCommon.h"
#include "schedule/StoredAmounts.h"
#include "schedule/Tasks.h"
#include "schedule/ViewRows.h"
#include "store/Store.h"
#include "store/StoredDates.h"
#include "views/ListPainting.h"
#include "views/ScheduleViews.h"
#include "views/Sorts.h"

namespace views {

namespace {

// Tags count from 1, as "task 1", "task 2", in the order the lines are made; a count of 0 or less
// gives the tail alone.
grid::PopupItems Lines(int count, const char* context, const std::function<QString(int)>& line,
                       const grid::PopupItems& tail) {
    grid::PopupItems items;
    for (int i = 1; i <= count; ++i)
        items << grid::PopupItem{
            line(i), QString::fromLatin1(context) + QLatin1Char(' ') + QString::number(i)};
    return items + tail;
}

}  // namespace

QString HomeworkPopupLine(const Store& s, const ViewRows& rows, int i) {
    // value() gives record 0 when i is past the list, so i must lie between 1 and the list's
    // length for the line to name its own row.
    const int a = rows.HomeworkList.value(i - 1);
    // A done assignment shows no time; an open one shows its time left as minutes text, then come
    // the priority and reminder marks, the class and the name.
    QString line = FlagReadsTrue(s.AssignmentDone[a])
                       ? QStringLiteral("(Done)  ")
                       : QLatin1Char('(') +
                             MinutesText(ClockAmountMinutes(s.AssignmentTimeLeft[a])) +
                             QStringLiteral(" left)  ");
    if (FlagReadsTrue(s.AssignmentPriority[a])) line += QStringLiteral("! ");
    if (FlagReadsTrue(s.AssignmentReminder[a])) line += kReminderMark + QLatin1Char(' ');
    line += rows.HomeworkListClass.value(i - 1) + QStringLiteral(" - ");
    const QString desc = s.AssignmentDesc[a];
    line += desc.isEmpty() ? QStringLiteral("New Assignment") : desc;
    return grid::PopupLineCaption(line);
}

QString TaskPopupLine(const Store& s, const ViewRows& rows, int i) {
    const int t = rows.TaskList.value(i - 1);
    QString line =
        FlagReadsTrue(s.TaskDone[t]) ? QStringLiteral("(Done)  ") : QStringLiteral("(Not Done)  ");
    if (FlagReadsTrue(s.TaskReminder[t])) line += kReminderMark + QLatin1Char(' ');
    const QString type = rows.TaskListTypeName.value(i - 1);
    // A type shows only when it has a name other than "None", so an untyped task reads "(Not Done)
    // " followed by its name.
    if (!type.isEmpty() && type != QLatin1String("None")) line += type + QStringLiteral(" - ");
    const QString desc = s.TaskDesc[t];
    line += desc.isEmpty() ? QStringLiteral("New Task") : desc;
    return grid::PopupLineCaption(line);
}

QString EventPopupLine(const Store& s, const ViewRows& rows, int i) {
    const int e = rows.EventList.value(i - 1);
    QString line;
    const QString timeText = s.EventTime[e];
    const QTime time = platform::ParseTimeText(timeText);
    // A readable time shows as it is, a text that reads only as a date counts as midnight, and a
    // text that is neither leaves the line without a time.
    if (time.isValid())
        line = QLatin1Char('(') + platform::FormatMediumTime(time) + QStringLiteral(")  ");
    else if (ReadDateText(timeText).isValid())
        line = QLatin1Char('(') + platform::FormatMediumTime(QTime(0, 0)) + QStringLiteral(")  ");
    // The reminder mark before the recurrence mark, here unlike in the day schedule.
    if (FlagReadsTrue(s.EventReminder[e])) line += kReminderMark + QLatin1Char(' ');
    if (s.EventRecurrence[e] != QLatin1String("None")) line += kRecurrenceMark + QLatin1Char(' ');
    // Both marks are turned off here because they were already added above; an event with neither
    // name nor type reads "New Event".
    line += EventBlockText(s.EventDesc[e], rows.EventListTypeName.value(i - 1), false, false);
    return grid::PopupLineCaption(line);
}

grid::PopupItems CalendarHomeworkPopup(const Store& s, const MainViewPort& port, ViewRows& rows,
                                       GridState& state, const QDate& day) {
    BuildHomeworkRows(s, port, rows, day);
    // These writes replace the sort the grid state held before, and the new values stay for
    // whatever reads the state next.
    state.SortColumn = 8;
    state.SortDirection = 1;
    SortHomeworkList(s, rows, state.SortColumn, state.SortDirection);
    return Lines(
        int(rows.HomeworkList.size()), "homework",
        [&](int i) { return HomeworkPopupLine(s, rows, i); }, grid::CalendarHomeworkPopupTail());
}

grid::PopupItems CalendarTasksPopup(const Store& s, const MainViewPort& port, ViewRows& rows,
                                    GridState& state, const QDate& day) {
    BuildDayTaskRows(s, port, rows, day);
    state.SortColumn = 6;
    state.SortDirection = 1;
    SortTaskList(s, rows, state.SortColumn, state.SortDirection);
    return Lines(
        int(rows.TaskList.size()), "task", [&](int i) { return TaskPopupLine(s, rows, i); },
        grid::CalendarTasksPopupTail());
}

grid::PopupItems CalendarEventsPopup(const Store& s, const MainViewPort& port, ViewRows& rows,
                                     GridState& state, const QDate& day) {
    BuildDayEventRows(s, port, rows, day);
    state.SortColumn = 4;
    state.SortDirection = 1;
    SortEventList(s, rows, state.SortColumn, state.SortDirection);
    return Lines(
        int(rows.EventList.size()), "event", [&](int i) { return EventPopupLine(s, rows, i); },
        grid::CalendarEventsPopupTail());
}

}  // namespace views
