/*
 * Fills the shared CalendarExportState for one week row. Each Fill*Week call walks the seven
 * columns, opens a WeekLines frame on the column's day, and lets the homework, task or event
 * routine add that day's link lines; it then pads the day and sets its top text. WeekLines also
 * raises CalendarMaxLines to the busiest day's count, which the template language later uses to
 * drop unused item lines. The event filler changes the window's event rows and sort through the
 * context.
 */
#include "export/WeekFillers.h"

#include "export/PageTemplates.h"
#include "platform/LocaleFormats.h"
#include "schedule/DayEvents.h"
#include "schedule/Homework.h"
#include "schedule/RowCommon.h"
#include "schedule/StoredAmounts.h"
#include "store/StoredDates.h"
#include "views/Sorts.h"

namespace exports {

namespace {

constexpr int kListItemLimit = 20;  // homework and tasks per day
constexpr int kEventItemLimit = 6;
// A week keeps at least five item lines, even when its days hold fewer items.
constexpr int kLeastLines = 5;
const QString kSpace = QStringLiteral("&nbsp;");

// The common frame of the fillers: the week's columns, each filled with its day's item
// lines in order, padded with "&nbsp;" up to line 19, and the week's busiest day.
class WeekLines {
public:
    WeekLines(CalendarExportState& state, const MonthModel& month)
        : st_(state), shownMonth_(month.cells.CalDates.at(20).month()) {
        // Each filler call builds a new frame, so the line count restarts at 5 for every week row.
        st_.CalendarMaxLines = kLeastLines;
    }

    // Starts column c on its day; the day, or an invalid date for a cell off the model.
    QDate Begin(int c, int cell, const MonthModel& month) {
        col_ = std::size_t(c);
        count_ = 0;
        // A cell outside the model gives an invalid date and no gray mark; OnDay then matches
        // nothing for it.
        const QDate day = cell >= 0 && cell < kCalendarDates
                              ? month.cells.CalDates.at(std::size_t(cell))
                              : QDate();
        gray_ = day.isValid() && day.month() != shownMonth_ ? QStringLiteral("gray") : QString();
        return day;
    }

    // Whether the day still has room for an item line under its limit.
    bool Room(int limit) const { return count_ < limit; }

    void Add(const QString& text) {
        // Callers check Room first, so the count never passes its limit of at most 20, inside the
        // 21 slots.
        st_.CalendarLineText.at(col_).at(std::size_t(count_)) = text;
        st_.CalendarLineGray.at(col_).at(std::size_t(count_)) = gray_;
        ++count_;
        // A day with 8 items raises the week's count from 5 to 8.
        st_.CalendarMaxLines = qMax(st_.CalendarMaxLines, count_);
    }

    // Pads the day's remaining lines and sets its top text.
    void End(const QString& topText, bool setTop) {
        for (int n = count_; n < kListItemLimit; ++n) {
            st_.CalendarLineText.at(col_).at(std::size_t(n)) = kSpace;
            st_.CalendarLineGray.at(col_).at(std::size_t(n)) = gray_;
        }
        if (setTop) st_.CalendarDayTopText.at(col_) = topText;
        st_.CalendarLineGray.at(col_).at(0) = gray_;
    }

private:
    CalendarExportState& st_;
    const int shownMonth_;
    std::size_t col_ = 0;
    int count_ = 0;
    QString gray_;
};

bool OnDay(const QString& storedDate, const QDate& day) {
    const QDate date = ParseStoredDate(storedDate);
    // A stored date that does not parse never matches.
    return date.isValid() && day.isValid() && date == day;
}

// The homework of one day: the open assignments with their time left (also those beyond the
// line limit count toward the day's total), then the done ones.
QString HomeworkDay(const Store& s, WeekLines& lines, const QDate& day) {
    const int count = s.count(Kind::Assignment);
    auto listed = [&](int i, bool done) {
        return s.AssignmentDesc[i] != DeletedRecordMarker && OnDay(s.AssignmentDate[i], day) &&
               FlagReadsTrue(s.AssignmentDone[i]) == done;
    };
    auto className = [&](int i) {
        return AssignmentClassLook(s, s.AssignmentClass[i]).name.left(14);
    };
    qint64 dayMinutes = 0;
    // Records run from 1 to count. Open assignments past the limit are not listed, but their
    // minutes still add to the day's total.
    for (int i = 1; i <= count; ++i) {
        if (!listed(i, false)) continue;
        const int minutes = ClockAmountMinutes(s.AssignmentTimeLeft[i]);
        dayMinutes += minutes;
        if (!lines.Room(kListItemLimit)) continue;
        const QString time = StudyTimeText(minutes);
        lines.Add(kSpace + time + kSpace +
                  CalendarAnchor(s.AssignmentType[i] + QStringLiteral(": ") + s.AssignmentDesc[i] +
                                     QStringLiteral(" (") + time +
                                     QStringLiteral(" Study Time Left)"),
                                 className(i)));
    }
    // Done ones only fill the room the open ones leave, and each shows a silver "0:00".
    for (int i = 1; i <= count && lines.Room(kListItemLimit); ++i) {
        if (!listed(i, true)) continue;
        lines.Add(QStringLiteral("&nbsp;<font color=\"Silver\">0:00</font>&nbsp;") +
                  CalendarAnchor(s.AssignmentType[i] + QStringLiteral(": ") + s.AssignmentDesc[i] +
                                     QStringLiteral(" (Done)"),
                                 className(i)));
    }
    // A zero total gives "&nbsp;", which RowLine reads as no study left.
    return dayMinutes != 0
               ? kSpace + StudyTimeText(dayMinutes) + kSpace + QStringLiteral("Study Left")
               : kSpace;
}

// The type text of a task: the custom name (or the type) of its task type and ": "; empty
// when the type table has no such task type.
QString TaskTypePrefix(const TypeTable& types, const QString& taskType) {
    RowLook look;
    if (!FindTypeLook(types, QStringLiteral("Task"), taskType, look)) return QString();
    return look.name + QStringLiteral(": ");
}

// The tasks due on one day, open ones first; the top text tells whether one is open.
QString TaskDay(const Store& s, const TypeTable& types, WeekLines& lines, const QDate& day) {
    const int count = s.count(Kind::Task);
    auto listed = [&](int i, bool done) {
        return OnDay(s.TaskDate[i], day) && FlagReadsTrue(s.TaskDateExists[i]) &&
               s.TaskDesc[i] != DeletedRecordMarker && FlagReadsTrue(s.TaskDone[i]) == done;
    };
    bool open = false;
    // Open tasks come first; an open task past the limit still turns the top text red.
    for (const bool done : {false, true}) {
        for (int i = 1; i <= count; ++i) {
            if (!listed(i, done)) continue;
            if (!done) open = true;
            if (!lines.Room(kListItemLimit)) continue;
            const QString priority = s.TaskPriority[i];
            // An empty description shows as "New Task", and its link text is cut to 20 characters.
            const QString label =
                s.TaskDesc[i].isEmpty() ? QStringLiteral("New Task") : s.TaskDesc[i];
            // Type name "Essay", label "Draft", priority "High" and 40 percent give "Essay: Draft
            // - High Priority - 40% Complete". Priority "None" adds nothing, and a done task ends
            // in " - Done".
            const QString title =
                TaskTypePrefix(types, s.TaskType[i]) + label +
                (priority == QLatin1String("None")
                     ? QString()
                     : QStringLiteral(" - ") + priority + QStringLiteral(" Priority")) +
                (done ? QStringLiteral(" - Done")
                      : QStringLiteral(" - ") +
                            QString::number(PercentAmount(s.TaskPercentComplete[i])) +
                            QStringLiteral("% Complete"));
            lines.Add(kSpace + CalendarAnchor(title, label.left(20)));
        }
    }
    return open ? QStringLiteral("red") : QStringLiteral("black");
}

// The events of one day by start time, at most six lines.
void EventDay(const ExportContext& c, WeekLines& lines, const QDate& day) {
    const Store& s = c.store;
    // The window's event rows are rebuilt for this day and sorted on column 4 ascending; both stay
    // changed after the export.
    BuildDayEventRows(s, c.view, c.rows, day);
    c.grid.SortColumn = 4;
    c.grid.SortDirection = 1;
    views::SortEventList(s, c.rows, c.grid.SortColumn, c.grid.SortDirection);
    for (int i = 0; i < c.rows.EventList.size() && lines.Room(kEventItemLimit); ++i) {
        const int r = c.rows.EventList.at(i);
        const QTime start = platform::ParseTimeText(s.EventTime[r]);
        // If the medium time reads "3:05 PM", the spaces go and it becomes "3:05pm "; a time that
        // does not parse gives a single space.
        const QString time =
            start.isValid() ? platform::FormatMediumTime(start).remove(QLatin1Char(' ')).toLower() +
                                  QLatin1Char(' ')
                            : QStringLiteral(" ");
        const QString desc = s.EventDesc[r];
        const QString typeName = c.rows.EventListTypeName.value(i);
        // The link text is the description, else the type name, else "New Event", cut to 9
        // characters.
        const QString label = !desc.isEmpty()       ? desc
                              : !typeName.isEmpty() ? typeName
                                                    : QStringLiteral("New Event");
        QString title;
        if (!typeName.isEmpty() && !desc.isEmpty())
            title = typeName + QStringLiteral(" - ") + desc + QLatin1Char(' ');
        else if (!typeName.isEmpty() || !desc.isEmpty())
            title = typeName + desc + QLatin1Char(' ');
        else
            title = QStringLiteral("New Event");
        lines.Add(kSpace + time + CalendarAnchor(time + title, label.left(9)));
    }
}

}  // namespace

QString CalendarAnchor(const QString& title, const QString& text) {
    QString shown = text;
    // The shown text is escaped as element text, so CR becomes "<br>"; the title is escaped as
    // attribute text. The link points at "#top".
    HtmlEncodeText(shown);
    return QStringLiteral("<a title=\"") + HtmlAttributeText(title) +
           QStringLiteral("\" href=\"#top\">") + shown + QStringLiteral("</a>");
}

QString StudyTimeText(qint64 minutes) {
    QString text = MinutesText(minutes);
    // One leading "0" of MinutesText's result is dropped.
    if (text.startsWith(QLatin1Char('0'))) text.remove(0, 1);
    return text;
}

void FillHomeworkCalendarWeek(CalendarExportState& st, const ExportContext& c, int first,
                              int last) {
    WeekLines lines(st, c.month);
    // A range shorter than seven cells fills only its first columns; the rest keep what they held.
    for (int col = 0; col < kCalendarColumns && first + col <= last; ++col) {
        const QDate day = lines.Begin(col, first + col, c.month);
        lines.End(HomeworkDay(c.store, lines, day), true);
    }
}

void FillTaskCalendarWeek(CalendarExportState& st, const ExportContext& c, int first, int last) {
    WeekLines lines(st, c.month);
    for (int col = 0; col < kCalendarColumns && first + col <= last; ++col) {
        const QDate day = lines.Begin(col, first + col, c.month);
        lines.End(TaskDay(c.store, c.view.typeTable(), lines, day), true);
    }
}

void FillEventCalendarWeek(CalendarExportState& st, const ExportContext& c, int first, int last) {
    WeekLines lines(st, c.month);
    for (int col = 0; col < kCalendarColumns && first + col <= last; ++col) {
        const QDate day = lines.Begin(col, first + col, c.month);
        // An invalid day gets padding only, and its top text is left as it was.
        if (day.isValid()) EventDay(c, lines, day);
        lines.End(QString(), false);
    }
}

}  // namespace exports
