/*
 * Builds and paints the five list views: homework, tasks, study sessions, reminders and events.
 * Each view fills its row lists for the selected day or range, sets its heading, and sorts the
 * rows by the grid's sort column and direction. It then describes its columns and hands them to
 * PaintList. The cell and colour functions hold references to the store and to the sorted row
 * lists, and PaintList reads them within the same call, so the build, the sort and the paint must
 * stay in that order. List position n, counted from 1, is entry n - 1 of every row list.
 */
#include "views/ListViews.h"

#include "platform/Colors.h"
#include "platform/LocaleFormats.h"
#include "schedule/DayEvents.h"
#include "schedule/EventListRows.h"
#include "schedule/Homework.h"
#include "schedule/MainViewPort.h"
#include "schedule/ReminderRows.h"
#include "schedule/RowCommon.h"
#include "schedule/StoredAmounts.h"
#include "schedule/StudyRows.h"
#include "schedule/Tasks.h"
#include "schedule/ViewRows.h"
#include "store/Store.h"
#include "store/StoredDates.h"
#include "views/ListPainting.h"
#include "views/Sorts.h"
#include "views/ViewHost.h"

namespace views {

namespace {

// n counts from 1; a position past the list reads as 0 through QList::value, so such a row gets
// the colour of the number 0 rather than failing.
QColor Colour(const QList<long long>& list, int n) {
    return platform::ColorFromNumber(list.value(n - 1));
}

// The cell builders below fill a Cell in member order; a marker's offset is in twips from the
// column's left edge.
Cell Marker(const QString& mark, bool set, double offset) {
    return {CellKind::Marker, mark, set, offset};
}
Cell Cut(const QString& text) {
    return {CellKind::CutText, text, false, 0};
}
Cell Plain(const QString& text) {
    return {CellKind::PlainText, text, false, 0};
}
Cell Check(bool done) {
    return {CellKind::Check, QString(), done, 0};
}

// A stored "hh : mm" amount as the lists show it, "HH:MM"; one that does not read shows
// as none.
QString ShownMinutes(const QString& stored) {
    return MinutesText(ClockAmountMinutes(stored));
}

// What every list view works with: the store, the window as the row builders see it, the
// row lists and the selected day.
struct ViewData {
    // Made once per list call; the selected day is copied, while the store, the window and the row
    // lists are referred to.
    explicit ViewData(ViewHost& host)
        : s(host.viewStore()),
          port(host.viewPort()),
          rows(host.viewRows()),
          day(port.selectedDate()) {}
    const Store& s;
    MainViewPort& port;
    ViewRows& rows;
    const QDate day;
    // The day the list is built for: the selected day for the range "Day", else no date
    // filter.
    QDate buildDay() const {
        // Any range other than "Day" builds the list with no date filter, whatever day is
        // selected.
        return port.comboDateRangeText() == QLatin1String("Day") ? day : AllDatesMarker;
    }
    // The heading of a list of the current term: empty without a term, else the prefix
    // and the day, or for the whole term its name.
    QString termHeading(const QString& dayPrefix, const QString& termPrefix) const {
        if (s.CurrentTermName.isEmpty()) return QString();
        if (buildDay() == AllDatesMarker) return termPrefix + s.CurrentTermName;
        return dayPrefix + platform::FormatLongDate(day);
    }
};

// The rows' text and fill colours from two colour-number lists.
void RowColours(ListColumns& columns, const QList<long long>& fore, const QList<long long>& back) {
    // The lambdas refer to the lists rather than copies, so they read the lists as they stand when
    // PaintList paints.
    columns.foreColor = [&fore](int n) { return Colour(fore, n); };
    columns.backColor = [&back](int n) { return Colour(back, n); };
}

}  // namespace

QString RelativeDayText(int days) {
    // For example, 3 gives "3 Days".
    if (days > 1) return QString::number(days) + QStringLiteral(" Days");
    if (days == 1) return QStringLiteral("Tomorrow");
    if (days == 0) return QStringLiteral("Today");
    if (days == -1) return QStringLiteral("Yesterday");
    // Negating as a 64-bit number keeps the smallest int from overflowing: -2147483648 gives
    // "2147483648 Days Ago".
    return QString::number(-qint64(days)) + QStringLiteral(" Days Ago");
}

QString MediumDateText(const QString& storedDate) {
    const QDate date = ParseStoredDate(storedDate);
    // A stored date that does not parse is shown as its stored text rather than left blank.
    return date.isValid() ? platform::FormatMediumDate(date) : storedDate;
}

void ShowHomeworkList(ViewHost& host) {
    const ViewData v(host);
    const Store& s = v.s;
    HomeworkRows& rows = v.rows;
    const QStringList captions = {QStringLiteral(" #"),   kReminderMark,
                                  QStringLiteral(" !"),   QStringLiteral("Class"),
                                  QStringLiteral("Type"), QStringLiteral("Description"),
                                  QStringLiteral("Time"), QStringLiteral("Due"),
                                  QStringLiteral("Done"), QStringLiteral("Score")};
    // The totals are computed for the selected day even when the list covers the whole term.
    ShowHomeworkDayTotals(s, v.port, v.day);
    BuildHomeworkRows(s, v.port, rows, v.buildDay());
    // Both prefixes are the same: the heading is "Homework for " followed by the long date, or by
    // the term's name for the whole term; it is empty without a current term.
    host.setLabelTop(
        v.termHeading(QStringLiteral("Homework for "), QStringLiteral("Homework for ")));
    host.setLabelInfoTitle(DayTitle(v.day));
    GridState& g = host.gridState();
    // Sorting comes after building and before painting, since the cells read the row lists by
    // position.
    SortHomeworkList(s, rows, g.SortColumn, g.SortDirection);

    ListColumns columns;
    columns.captions = captions;
    // The Score column's box stops 15 twips inside its header's edge rather than the usual 30.
    columns.lastBoxInset = 15;
    RowColours(columns, rows.HomeworkListForeColor, rows.HomeworkListBackColor);
    columns.cell = [&s, &rows](int n, int k) -> Cell {
        // The store position of the record at list position n, or 0 if n is past the list.
        const int a = rows.HomeworkList.value(n - 1);
        switch (k) {
            case 1:
                return Marker(kReminderMark, FlagReadsTrue(s.AssignmentReminder[a]), 75);
            case 2:
                return Marker(QStringLiteral("!"), FlagReadsTrue(s.AssignmentPriority[a]), 120);
            case 3:
                // The appended blank is the first character CutText removes when the text is too
                // wide.
                return Cut(rows.HomeworkListClass.value(n - 1) + QLatin1Char(' '));
            case 4:
                return Plain(s.AssignmentType[a].trimmed());
            case 5: {
                const QString desc = s.AssignmentDesc[a];
                // An empty description shows as "New Assignment", without the trailing blank the
                // others get.
                return Cut(desc.isEmpty() ? QStringLiteral("New Assignment")
                                          : desc + QLatin1Char(' '));
            }
            case 6:
                return Plain(ShownMinutes(s.AssignmentTimeLeft[a]));
            case 7:
                return Plain(MediumDateText(s.AssignmentDate[a]));
            case 8:
                return Check(FlagReadsTrue(s.AssignmentDone[a]));
            default: {
                // A grade that is none (negative, unreadable) shows as no grade.
                const QString grade = s.AssignmentGrade[a];
                return Plain(ReadGradeAmount(grade) ? grade.trimmed() : QString());
            }
        }
    };
    PaintList(host, int(rows.HomeworkList.size()), columns);
}

void ShowTaskList(ViewHost& host) {
    const ViewData v(host);
    const Store& s = v.s;
    TaskRows& rows = v.rows;
    ShowTaskTotals(s, v.port, v.day);
    BuildTaskRows(s, v.port, rows, v.buildDay());
    const QString range = v.port.comboDateRangeText();
    // Each range has its own fixed heading; any range not named here gets the heading for tasks
    // without dates.
    if (range == QLatin1String("Day"))
        host.setLabelTop(QStringLiteral("Tasks for ") + platform::FormatLongDate(v.day));
    else if (range == QLatin1String("All"))
        host.setLabelTop(QStringLiteral("All Tasks"));
    else if (range == QLatin1String("With Date"))
        host.setLabelTop(QStringLiteral("All Tasks with Dates"));
    else
        host.setLabelTop(QStringLiteral("All Tasks without Dates"));
    host.setLabelInfoTitle(DayTitle(v.day));
    GridState& g = host.gridState();
    SortTaskList(s, rows, g.SortColumn, g.SortDirection);

    ListColumns columns;
    columns.captions = {QStringLiteral("#"),        kReminderMark,
                        QStringLiteral("Name"),     QStringLiteral("Type"),
                        QStringLiteral("Priority"), QStringLiteral("Date"),
                        QStringLiteral("Done")};
    RowColours(columns, rows.TaskListForeColor, rows.TaskListBackColor);
    columns.cell = [&s, &rows](int n, int k) -> Cell {
        const int t = rows.TaskList.value(n - 1);
        switch (k) {
            case 1:
                return Marker(kReminderMark, FlagReadsTrue(s.TaskReminder[t]), 75);
            case 2: {
                const QString desc = s.TaskDesc[t];
                return Cut(desc.isEmpty() ? QStringLiteral("New Task") : desc + QLatin1Char(' '));
            }
            case 3: {
                const QString type = rows.TaskListTypeName.value(n - 1);
                // A type of "None" becomes one blank, so the cell shows nothing.
                return Cut(type == QLatin1String("None") ? QStringLiteral(" ")
                                                         : type + QLatin1Char(' '));
            }
            case 4: {
                const QString priority = s.TaskPriority[t].trimmed();
                return Plain(priority == QLatin1String("None") ? QString() : priority);
            }
            case 5:
                // The date shows only when the record's date flag reads true.
                return Plain(FlagReadsTrue(s.TaskDateExists[t]) ? MediumDateText(s.TaskDate[t])
                                                                : QString());
            default:
                return Check(FlagReadsTrue(s.TaskDone[t]));
        }
    };
    PaintList(host, int(rows.TaskList.size()), columns);
}

void ShowStudyList(ViewHost& host) {
    const ViewData v(host);
    const Store& s = v.s;
    ViewRows& rows = v.rows;
    // Study rows reuse the homework row lists for the record, its class and its colours, and have
    // their own index lists into the study session columns for the time and the date; the row
    // count comes from StudyList.
    BuildStudySessionRows(s, v.port, rows, v.buildDay());
    host.setLabelTop(v.termHeading(QStringLiteral("Study on "), QStringLiteral("Study for ")));
    GridState& g = host.gridState();
    SortStudyList(s, rows, g.SortColumn, g.SortDirection);

    ListColumns columns;
    columns.captions = {QStringLiteral("#"),        QStringLiteral("Class"),
                        QStringLiteral("Type"),     QStringLiteral("Description"),
                        QStringLiteral("Priority"), QStringLiteral("Time"),
                        QStringLiteral("Done On"),  QStringLiteral("Due")};
    RowColours(columns, rows.HomeworkListForeColor, rows.HomeworkListBackColor);
    columns.cell = [&s, &rows](int n, int k) -> Cell {
        const int a = rows.HomeworkList.value(n - 1);
        switch (k) {
            case 1:
                return Cut(rows.HomeworkListClass.value(n - 1) + QLatin1Char(' '));
            case 2:
                return Plain(s.AssignmentType[a].trimmed());
            case 3:
                return Cut(s.AssignmentDesc[a] + QLatin1Char(' '));
            case 4:
                return Plain(s.AssignmentPriority[a].trimmed());
            case 5:
                return Plain(
                    ShownMinutes(s.StudySessionTime[rows.StudyListTimeIndex.value(n - 1)]));
            case 6:
                return Plain(
                    MediumDateText(s.StudySessionDate[rows.StudyListDateIndex.value(n - 1)]));
            default:
                return Plain(MediumDateText(s.AssignmentDate[a]));
        }
    };
    PaintList(host, int(rows.StudyList.size()), columns);
}

void ShowReminderList(ViewHost& host) {
    const ViewData v(host);
    ReminderRows& rows = v.rows;
    // Reminders are always built for the selected day, whatever the date range.
    BuildReminderRows(v.s, v.port, rows, v.day);
    host.setLabelTop(QStringLiteral("Reminders for ") + platform::FormatLongDate(v.day));
    GridState& g = host.gridState();
    SortReminderList(rows, g.SortColumn, g.SortDirection);

    ListColumns columns;
    columns.captions = {QStringLiteral("#"),           QStringLiteral("For"),
                        QStringLiteral("Class"),       QStringLiteral("Type"),
                        QStringLiteral("Description"), QStringLiteral("When"),
                        QStringLiteral("Date")};
    RowColours(columns, rows.ReminderListForeColor, rows.ReminderListBackColor);
    // Reminder cells read only the row lists, which already hold their text, never the store.
    columns.cell = [&rows](int n, int k) -> Cell {
        const int r = n - 1;
        switch (k) {
            case 1:
                return Plain(rows.ReminderListKind.value(r));
            case 2:
                return Cut(rows.ReminderListClass.value(r) + QLatin1Char(' '));
            case 3:
                return Plain(rows.ReminderListType.value(r));
            case 4:
                return Cut(rows.ReminderListDesc.value(r) + QLatin1Char(' '));
            case 5:
                return Plain(RelativeDayText(rows.ReminderListDays.value(r)));
            default:
                return Plain(platform::FormatMediumDate(rows.ReminderListDate.value(r)));
        }
    };
    // The row count comes from the index list.
    PaintList(host, int(rows.ReminderListIndex.size()), columns);
}

void ShowEventList(ViewHost& host) {
    const ViewData v(host);
    const Store& s = v.s;
    EventRows& rows = v.rows;
    const QString range = v.port.comboDateRangeText();
    // Only the "Day" range uses the single-day builder; every other range uses the list builder,
    // and its heading shows the end date EventListRangeEnd gives for that range and the selected
    // day.
    if (range == QLatin1String("Day")) {
        BuildDayEventRows(s, v.port, rows, v.day);
        host.setLabelTop(QStringLiteral("Events for ") + platform::FormatLongDate(v.day));
    } else {
        BuildEventListRows(s, v.port, rows, v.day);
        host.setLabelTop(QStringLiteral("Events until ") +
                         platform::FormatLongDate(EventListRangeEnd(range, v.day)));
    }
    GridState& g = host.gridState();
    SortEventList(s, rows, g.SortColumn, g.SortDirection);

    ListColumns columns;
    columns.captions = {QStringLiteral("#"),    QStringLiteral("Name"),
                        QStringLiteral("Type"), QStringLiteral("Date"),
                        QStringLiteral("Time"), QStringLiteral("Recurrence")};
    RowColours(columns, rows.EventListForeColor, rows.EventListBackColor);
    columns.cell = [&s, &rows](int n, int k) -> Cell {
        const int e = rows.EventList.value(n - 1);
        switch (k) {
            case 1:
                return Cut(s.EventDesc[e] + QLatin1Char(' '));
            case 2: {
                const QString type = rows.EventListTypeName.value(n - 1);
                return Cut(type == QLatin1String("None") ? QStringLiteral(" ")
                                                         : type + QLatin1Char(' '));
            }
            case 3:
                // The shown date comes from the row list, not from the store's event record.
                return Plain(platform::FormatMediumDate(rows.EventListDate.value(n - 1)));
            case 4: {
                // A time text that does not read as a time is shown as it stands.
                const QString text = s.EventTime[e];
                if (text == QLatin1String("None")) return Plain(QString());
                const QTime time = platform::ParseTimeText(text);
                return Plain(time.isValid() ? platform::FormatMediumTime(time) : text);
            }
            default: {
                const QString recurrence = s.EventRecurrence[e];
                // A recurrence of "None" shows as empty; any other text is shown as stored.
                return Plain(recurrence == QLatin1String("None") ? QString() : recurrence);
            }
        }
    };
    PaintList(host, int(rows.EventList.size()), columns);
}

}  // namespace views
