/*
 * Turns each of the five list views into rows of an HTML table. A fixed spec per list gives the
 * saved file's title, the dialog title, the template name and the shape of one table row. A
 * per-list builder turns each displayed row into its cell texts, looking up the Store's parallel
 * arrays through the index lists in ViewRows. ExportListHtml joins these: RunHtmlExport asks for
 * the file, and its page builder fills the template with the row shape, the built cells and
 * today's date.
 */
#include "export/ListExports.h"

#include "export/ExportFiles.h"
#include "platform/Clock.h"
#include "platform/LocaleFormats.h"
#include "schedule/RowCommon.h"
#include "schedule/StoredAmounts.h"
#include "store/StoredText.h"
#include "views/ListViews.h"

namespace exports {

namespace {

// The row opening every list shares; the event list pads it and its close with a leading space.
const QString kRowOpen =
    QStringLiteral("<tr height=21 style='mso-height-source:userset;height:15.95pt'>");
const QString kRowClose = QStringLiteral("</tr>");

// A row of `cells` cells: the first cell line, then the same other line for the rest.
RowTemplate Row(const QString& open, const QString& first, const QString& other, int cells,
                const QString& close) {
    // For example, cells 6 gives the first line plus five copies of other, so only the first cell
    // carries the height attribute.
    RowTemplate row{open, {first}, close};
    for (int k = 1; k < cells; ++k)
        row.cells << other;
    return row;
}

// A false flag gives an empty text rather than "No", so an unfinished item leaves its Done cell
// blank.
QString Yes(const QString& flag) {
    return FlagReadsTrue(flag) ? QStringLiteral("Yes") : QString();
}

// A stored time of day in the medium time form; "None" gives an empty text, a text that is
// no time stays as it is.
QString StartTimeText(const QString& time) {
    if (time == QLatin1String("None")) return QString();
    const QTime t = platform::ParseTimeText(time);
    return t.isValid() ? platform::FormatMediumTime(t) : time;
}

// The type's display name of a task: its custom name, or its type; empty when the type
// table has no task type of that name.
QString TaskTypeText(const TypeTable& types, const QString& taskType) {
    RowLook look;
    // Blanks are trimmed from the stored type before the lookup, and look is read only when
    // FindTypeLook found the type.
    return FindTypeLook(types, QStringLiteral("Task"), TrimBlanks(taskType), look) ? look.name
                                                                                   : QString();
}

QStringList HomeworkCells(const Store& s, const ViewRows& rows, int n) {
    // HomeworkList maps row n to the assignment index a; the class name comes from
    // HomeworkListClass at the same n.
    const int a = rows.HomeworkList.value(n);
    return {rows.HomeworkListClass.value(n),
            TrimBlanks(s.AssignmentType[a]),
            s.AssignmentDesc[a],
            ClockAmountText(ClockAmountMinutes(s.AssignmentTimeLeft[a])),
            views::MediumDateText(s.AssignmentDate[a]),
            Yes(s.AssignmentDone[a])};
}

QStringList StudyCells(const Store& s, const ViewRows& rows, int n) {
    // The assignment comes through HomeworkList at n, while the session's time and date each use
    // their own index list. The fourth column is the session's minutes; the last is the
    // assignment's date.
    const int a = rows.HomeworkList.value(n);
    return {rows.HomeworkListClass.value(n),
            TrimBlanks(s.AssignmentType[a]),
            s.AssignmentDesc[a],
            MinutesText(ClockAmountMinutes(s.StudySessionTime[rows.StudyListTimeIndex.value(n)])),
            views::MediumDateText(s.StudySessionDate[rows.StudyListDateIndex.value(n)]),
            views::MediumDateText(s.AssignmentDate[a])};
}

QStringList TaskCells(const Store& s, const TypeTable& types, const ViewRows& rows, int n) {
    const int t = rows.TaskList.value(n);
    const QString desc = s.TaskDesc[t];
    // An empty description shows as "New Task", and a task without a date gets a single space
    // instead of an empty cell.
    return {desc.isEmpty() ? QStringLiteral("New Task") : desc, TaskTypeText(types, s.TaskType[t]),
            TrimBlanks(s.TaskPriority[t]),
            FlagReadsTrue(s.TaskDateExists[t]) ? views::MediumDateText(s.TaskDate[t])
                                               : QStringLiteral(" "),
            Yes(s.TaskDone[t])};
}

QStringList ReminderCells(const ViewRows& rows, int n) {
    // Built from the row lists alone, without the store. A reminder with no class shows its kind
    // in the first column, and the fifth cell always stays empty.
    const QString className = rows.ReminderListClass.value(n);
    return {className.isEmpty() ? rows.ReminderListKind.value(n) : className,
            rows.ReminderListType.value(n), rows.ReminderListDesc.value(n),
            views::RelativeDayText(rows.ReminderListDays.value(n)), QString()};
}

QStringList EventCells(const Store& s, const ViewRows& rows, int n) {
    const int r = rows.EventList.value(n);
    // The date is taken per row from EventListDate, not from the store. A recurrence of "None"
    // shows as a blank cell.
    const QString recurrence = s.EventRecurrence[r];
    return {s.EventDesc[r], s.EventType[r], platform::FormatMediumDate(rows.EventListDate.value(n)),
            StartTimeText(s.EventTime[r]),
            recurrence == QLatin1String("None") ? QString() : recurrence};
}

}  // namespace

const ListExportSpec& ListExportSpecOf(ListExport which) {
    // xl builds a first cell with height, class and style; cell builds the others with the class
    // only. Both keep the INSERT marker in the cell text.
    auto xl = [](const char* cls, const char* style) {
        return QStringLiteral("  <td height=21 class=%1 style='%2'>INSERT</td>")
            .arg(QLatin1String(cls), QLatin1String(style));
    };
    auto cell = [](const char* cls) {
        return QStringLiteral("  <td class=%1>INSERT</td>").arg(QLatin1String(cls));
    };
    // Built on the first call and indexed by the ListExport value, so the entries must follow that
    // enum's numbering. Homework and Study rows have six cells and the others five, matching the
    // lengths of their cell builders' lists.
    static const ListExportSpec specs[] = {
        {QStringLiteral("Homework List.html"),
         QStringLiteral("Export Assignment List to HTML File"),
         QStringLiteral("Homework List Template.html"),
         Row(kRowOpen, xl("xl30", "height:15.95pt"), cell("xl30"), 6, kRowClose)},
        {QStringLiteral("Study Time List.html"),
         QStringLiteral("Export Study Sessions to HTML File"),
         QStringLiteral("Study List Template.html"),
         Row(kRowOpen, xl("xl28", "height:15.95pt"), cell("xl28"), 6, kRowClose)},
        {QStringLiteral("Task List.html"), QStringLiteral("Export Tasks to HTML File"),
         QStringLiteral("Task List Template.html"),
         Row(kRowOpen, xl("xl29", "height:15.95pt;border-top:none"), cell("xl29"), 5, kRowClose)},
        {QStringLiteral("Reminder List.html"), QStringLiteral("Export Reminder List to HTML File"),
         QStringLiteral("Reminder List Template.html"),
         Row(kRowOpen, xl("xl29", "height:15.95pt"), cell("xl29"), 5, kRowClose)},
        {QStringLiteral("Event List.html"), QStringLiteral("Export Event List to HTML File"),
         QStringLiteral("Event List Template.html"),
         Row(QLatin1Char(' ') + kRowOpen, xl("xl29", "height:15.95pt;border-top:none"),
             cell("xl29"), 5, QLatin1Char(' ') + kRowClose)},
    };
    return specs[int(which)];
}

QList<QStringList> ListExportCells(ListExport which, const Store& store, const ViewRows& rows,
                                   const TypeTable& types) {
    QList<QStringList> out;
    // Each case counts its rows by the list behind that view; reminders are counted by
    // ReminderListIndex.
    switch (which) {
        case ListExport::Homework:
            for (int n = 0; n < rows.HomeworkList.size(); ++n)
                out << HomeworkCells(store, rows, n);
            break;
        case ListExport::Study:
            for (int n = 0; n < rows.StudyList.size(); ++n)
                out << StudyCells(store, rows, n);
            break;
        case ListExport::Task:
            for (int n = 0; n < rows.TaskList.size(); ++n)
                out << TaskCells(store, types, rows, n);
            break;
        case ListExport::Reminder:
            for (int n = 0; n < rows.ReminderListIndex.size(); ++n)
                out << ReminderCells(rows, n);
            break;
        case ListExport::Event:
            for (int n = 0; n < rows.EventList.size(); ++n)
                out << EventCells(store, rows, n);
            break;
    }
    return out;
}

void ExportListHtml(ListExport which, const ExportContext& c) {
    const ListExportSpec& spec = ListExportSpecOf(which);
    // The lambda captures spec and the context by reference. It runs inside RunHtmlExport, while
    // both still exist. Today's date is read when the page is built, after the dialog has closed.
    RunHtmlExport(c.owner, spec.dialogTitle, spec.fileTitle, c.store.DocumentPath,
                  spec.templateName, [&](const QStringList& lines) {
                      return FillListTemplate(
                          lines, spec.row,
                          ListExportCells(which, c.store, c.rows, c.view.typeTable()),
                          platform::Today());
                  });
}

// The five entry points differ only in the ListExport value they pass.
void ExportHomeworkListHtml(const ExportContext& c) {
    ExportListHtml(ListExport::Homework, c);
}
void ExportStudyListHtml(const ExportContext& c) {
    ExportListHtml(ListExport::Study, c);
}
void ExportTaskListHtml(const ExportContext& c) {
    ExportListHtml(ListExport::Task, c);
}
void ExportReminderListHtml(const ExportContext& c) {
    ExportListHtml(ListExport::Reminder, c);
}
void ExportEventListHtml(const ExportContext& c) {
    ExportListHtml(ListExport::Event, c);
}

}  // namespace exports
