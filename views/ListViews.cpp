#include "views/ListViews.h"

#include "platform/Colors.h"
#include "platform/LocaleFormats.h"
#include "schedule/DayEvents.h"
#include "schedule/EventListRows.h"
#include "schedule/Homework.h"
#include "schedule/MainViewPort.h"
#include "schedule/ReminderRows.h"
#include "schedule/RowCommon.h"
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

QColor Colour(const QList<long long>& list, int n) {
    return platform::ColorFromNumber(list.value(n - 1));
}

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

QString WithoutBlanks(QString text) {
    return text.remove(QLatin1Char(' '));
}

// The day the list is built for: the selected day for the range "Day", else no date filter.
QDate BuildDay(MainViewPort& port) {
    return port.comboDateRangeText() == QLatin1String("Day") ? port.selectedDate() : AllDatesMarker;
}

}  // namespace

QString RelativeDayText(int days) {
    if (days > 1) return QString::number(days) + QStringLiteral(" Days");
    if (days == 1) return QStringLiteral("Tomorrow");
    if (days == 0) return QStringLiteral("Today");
    if (days == -1) return QStringLiteral("Yesterday");
    return QString::number(-qint64(days)) + QStringLiteral(" Days Ago");
}

QString MediumDateText(const QString& storedDate) {
    const QDate date = ParseStoredDate(storedDate);
    return date.isValid() ? platform::FormatMediumDate(date) : storedDate;
}

void ShowHomeworkList(ViewHost& host) {
    const Store& s = host.viewStore();
    MainViewPort& port = host.viewPort();
    HomeworkRows& rows = host.viewRows();
    const QDate day = port.selectedDate();
    const QStringList captions = {QStringLiteral(" #"),   kReminderMark,
                                  QStringLiteral(" !"),   QStringLiteral("Class"),
                                  QStringLiteral("Type"), QStringLiteral("Description"),
                                  QStringLiteral("Time"), QStringLiteral("Due"),
                                  QStringLiteral("Done"), QStringLiteral("Score")};
    ShowHomeworkDayTotals(s, port, day);
    const QDate buildDay = BuildDay(port);
    BuildHomeworkRows(s, port, rows, buildDay);
    if (s.CurrentTermName.isEmpty())
        host.setLabelTop(QString());
    else if (buildDay == AllDatesMarker)
        host.setLabelTop(QStringLiteral("Homework for ") + s.CurrentTermName);
    else
        host.setLabelTop(QStringLiteral("Homework for ") + platform::FormatLongDate(day));
    host.setLabelInfoTitle(DayTitle(day));
    GridState& g = host.gridState();
    SortHomeworkList(s, rows, g.SortColumn, g.SortDirection);

    ListColumns columns;
    columns.captions = captions;
    columns.lastBoxInset = 15;
    columns.foreColor = [&rows](int n) { return Colour(rows.HomeworkListForeColor, n); };
    columns.backColor = [&rows](int n) { return Colour(rows.HomeworkListBackColor, n); };
    columns.cell = [&s, &rows](int n, int k) -> Cell {
        const int a = rows.HomeworkList.value(n - 1);
        switch (k) {
            case 1:
                return Marker(kReminderMark, FlagReadsTrue(s.AssignmentReminder[a]), 75);
            case 2:
                return Marker(QStringLiteral("!"), FlagReadsTrue(s.AssignmentPriority[a]), 120);
            case 3:
                return Cut(rows.HomeworkListClass.value(n - 1) + QLatin1Char(' '));
            case 4:
                return Plain(s.AssignmentType[a].trimmed());
            case 5: {
                const QString desc = s.AssignmentDesc[a];
                return Cut(desc.isEmpty() ? QStringLiteral("New Assignment")
                                          : desc + QLatin1Char(' '));
            }
            case 6:
                return Plain(WithoutBlanks(s.AssignmentTimeLeft[a]));
            case 7:
                return Plain(MediumDateText(s.AssignmentDate[a]));
            case 8:
                return Check(FlagReadsTrue(s.AssignmentDone[a]));
            default:
                return Plain(s.AssignmentGrade[a].trimmed());
        }
    };
    PaintList(host, int(rows.HomeworkList.size()), columns);
}

void ShowTaskList(ViewHost& host) {
    const Store& s = host.viewStore();
    MainViewPort& port = host.viewPort();
    TaskRows& rows = host.viewRows();
    const QDate day = port.selectedDate();
    ShowTaskTotals(s, port, day);
    BuildTaskRows(s, port, rows, BuildDay(port));
    const QString range = port.comboDateRangeText();
    if (range == QLatin1String("Day"))
        host.setLabelTop(QStringLiteral("Tasks for ") + platform::FormatLongDate(day));
    else if (range == QLatin1String("All"))
        host.setLabelTop(QStringLiteral("All Tasks"));
    else if (range == QLatin1String("With Date"))
        host.setLabelTop(QStringLiteral("All Tasks with Dates"));
    else
        host.setLabelTop(QStringLiteral("All Tasks without Dates"));
    host.setLabelInfoTitle(DayTitle(day));
    GridState& g = host.gridState();
    SortTaskList(s, rows, g.SortColumn, g.SortDirection);

    ListColumns columns;
    columns.captions = {QStringLiteral("#"),        kReminderMark,
                        QStringLiteral("Name"),     QStringLiteral("Type"),
                        QStringLiteral("Priority"), QStringLiteral("Date"),
                        QStringLiteral("Done")};
    columns.foreColor = [&rows](int n) { return Colour(rows.TaskListForeColor, n); };
    columns.backColor = [&rows](int n) { return Colour(rows.TaskListBackColor, n); };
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
                return Cut(type == QLatin1String("None") ? QStringLiteral(" ")
                                                         : type + QLatin1Char(' '));
            }
            case 4: {
                const QString priority = s.TaskPriority[t].trimmed();
                return Plain(priority == QLatin1String("None") ? QString() : priority);
            }
            case 5:
                return Plain(FlagReadsTrue(s.TaskDateExists[t]) ? MediumDateText(s.TaskDate[t])
                                                                : QString());
            default:
                return Check(FlagReadsTrue(s.TaskDone[t]));
        }
    };
    PaintList(host, int(rows.TaskList.size()), columns);
}

void ShowStudyList(ViewHost& host) {
    const Store& s = host.viewStore();
    MainViewPort& port = host.viewPort();
    ViewRows& rows = host.viewRows();
    const QDate day = port.selectedDate();
    const QDate buildDay = BuildDay(port);
    BuildStudySessionRows(s, port, rows, buildDay);
    if (s.CurrentTermName.isEmpty())
        host.setLabelTop(QString());
    else if (buildDay == AllDatesMarker)
        host.setLabelTop(QStringLiteral("Study for ") + s.CurrentTermName);
    else
        host.setLabelTop(QStringLiteral("Study on ") + platform::FormatLongDate(day));
    GridState& g = host.gridState();
    SortStudyList(s, rows, g.SortColumn, g.SortDirection);

    ListColumns columns;
    columns.captions = {QStringLiteral("#"),        QStringLiteral("Class"),
                        QStringLiteral("Type"),     QStringLiteral("Description"),
                        QStringLiteral("Priority"), QStringLiteral("Time"),
                        QStringLiteral("Done On"),  QStringLiteral("Due")};
    columns.foreColor = [&rows](int n) { return Colour(rows.HomeworkListForeColor, n); };
    columns.backColor = [&rows](int n) { return Colour(rows.HomeworkListBackColor, n); };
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
                    WithoutBlanks(s.StudySessionTime[rows.StudyListTimeIndex.value(n - 1)]));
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
    const Store& s = host.viewStore();
    MainViewPort& port = host.viewPort();
    ReminderRows& rows = host.viewRows();
    const QDate day = port.selectedDate();
    BuildReminderRows(s, port, rows, day);
    host.setLabelTop(QStringLiteral("Reminders for ") + platform::FormatLongDate(day));
    GridState& g = host.gridState();
    SortReminderList(rows, g.SortColumn, g.SortDirection);

    ListColumns columns;
    columns.captions = {QStringLiteral("#"),           QStringLiteral("For"),
                        QStringLiteral("Class"),       QStringLiteral("Type"),
                        QStringLiteral("Description"), QStringLiteral("When"),
                        QStringLiteral("Date")};
    columns.foreColor = [&rows](int n) { return Colour(rows.ReminderListForeColor, n); };
    columns.backColor = [&rows](int n) { return Colour(rows.ReminderListBackColor, n); };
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
    PaintList(host, int(rows.ReminderListIndex.size()), columns);
}

void ShowEventList(ViewHost& host) {
    const Store& s = host.viewStore();
    MainViewPort& port = host.viewPort();
    EventRows& rows = host.viewRows();
    const QDate day = port.selectedDate();
    const QString range = port.comboDateRangeText();
    if (range == QLatin1String("Day")) {
        BuildDayEventRows(s, port, rows, day);
        host.setLabelTop(QStringLiteral("Events for ") + platform::FormatLongDate(day));
    } else {
        BuildEventListRows(s, port, rows, day);
        host.setLabelTop(QStringLiteral("Events until ") +
                         platform::FormatLongDate(EventListRangeEnd(range, day)));
    }
    GridState& g = host.gridState();
    SortEventList(s, rows, g.SortColumn, g.SortDirection);

    ListColumns columns;
    columns.captions = {QStringLiteral("#"),    QStringLiteral("Name"),
                        QStringLiteral("Type"), QStringLiteral("Date"),
                        QStringLiteral("Time"), QStringLiteral("Recurrence")};
    columns.foreColor = [&rows](int n) { return Colour(rows.EventListForeColor, n); };
    columns.backColor = [&rows](int n) { return Colour(rows.EventListBackColor, n); };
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
                return Plain(recurrence == QLatin1String("None") ? QString() : recurrence);
            }
        }
    };
    PaintList(host, int(rows.EventList.size()), columns);
}

}  // namespace views
