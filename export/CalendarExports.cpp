/*
 * Writes the shown calendar month to an HTML file built from a template, as a homework, task or
 * event calendar. ExportCalendarHtml looks up the kind's file ending, dialog title and template,
 * builds a file title from the month name, and hands RunHtmlExport a callback that fills the
 * template lines. That callback takes its header, day-number and week steps from CalendarStepsFor.
 * The steps capture the ExportContext by reference, so the context must outlive the fill.
 */
#include "export/CalendarExports.h"

#include "export/ExportFiles.h"
#include "export/WeekFillers.h"
#include "platform/Clock.h"
#include "platform/LocaleFormats.h"

namespace exports {

namespace {

// Holds the per-kind strings. SpecOf indexes its table by the enum's integer value, so the row
// order must match CalendarExport's values.
struct CalendarSpec {
    QString fileEnding;
    QString dialogTitle;
    QString templateName;
    QString titleEnding;
};

const CalendarSpec& SpecOf(CalendarExport which) {
    static const CalendarSpec specs[] = {
        {QStringLiteral(" Homework Calendar.html"),
         QStringLiteral("Export Assignments to HTML Calendar File"),
         QStringLiteral("Homework Calendar Template3.html"), QStringLiteral(" Homework Calendar")},
        {QStringLiteral(" Task Calendar.html"),
         QStringLiteral("Export Tasks to HTML Calendar File"),
         QStringLiteral("Tasks-Events Calendar Template3.html"), QStringLiteral(" Task Calendar")},
        {QStringLiteral(" Event Calendar.html"),
         QStringLiteral("Export Events to HTML Calendar File"),
         QStringLiteral("Tasks-Events Calendar Template3.html"), QStringLiteral(" Event Calendar")},
    };
    return specs[int(which)];
}

}  // namespace

// Writes at most kCalendarColumns day numbers, for cells first to last, into CalendarDayNumber
// starting at slot 0. A cell index outside 0 to kCalendarDates - 1 gives an invalid date and so an
// empty text. For example, first 7 and last 13 write the seven days of the second row.
void FillCalendarDayNumbers(CalendarExportState& st, const MonthModel& month, int first, int last) {
    for (int k = first; k <= last && k - first < kCalendarColumns; ++k) {
        const QDate day =
            k >= 0 && k < kCalendarDates ? month.cells.CalDates.at(std::size_t(k)) : QDate();
        st.CalendarDayNumber.at(std::size_t(k - first)) =
            day.isValid() ? QString::number(day.day()) : QString();
    }
}

QString SafeFileTitle(const QString& title) {
    QString out = title;
    for (const char c : {'*', '|', '\\', ':'})
        out.replace(QLatin1Char(c), QLatin1Char(' '));
    out.replace(QLatin1Char('"'), QLatin1Char('\''));
    for (const char c : {'<', '>', '?', '/'})
        out.replace(QLatin1Char(c), QLatin1Char(' '));
    return out;
}

// The lambdas hold c by reference and a copy of the title ending; the header step reads the view's
// selected date and today's date when the template is filled, not when the steps are built.
CalendarSteps CalendarStepsFor(CalendarExport which, const ExportContext& c) {
    CalendarSteps steps;
    steps.kind = which;
    const QString ending = SpecOf(which).titleEnding;
    steps.buildHeader = [&c, ending](CalendarExportState& st) {
        BuildCalendarHeader(st, ending, c.view.selectedDate(), platform::Today(), c.weekdayTags);
    };
    steps.fillDayNumbers = [&c](CalendarExportState& st, int first, int last) {
        FillCalendarDayNumbers(st, c.month, first, last);
    };
    // Only the week filler differs between the three kinds.
    switch (which) {
        case CalendarExport::Homework:
            steps.fillWeek = [&c](CalendarExportState& st, int first, int last) {
                FillHomeworkCalendarWeek(st, c, first, last);
            };
            break;
        case CalendarExport::Task:
            steps.fillWeek = [&c](CalendarExportState& st, int first, int last) {
                FillTaskCalendarWeek(st, c, first, last);
            };
            break;
        case CalendarExport::Event:
            steps.fillWeek = [&c](CalendarExportState& st, int first, int last) {
                FillEventCalendarWeek(st, c, first, last);
            };
            break;
    }
    return steps;
}

void ExportCalendarHtml(CalendarExport which, const ExportContext& c) {
    const CalendarSpec& spec = SpecOf(which);
    // Cell 20 is in the third row. Leading days are at most 7 and a month has at least 28 days, so
    // cell 20 always lies in the shown month, and its month names the file.
    const QDate shown = c.month.cells.CalDates.at(20);
    QString title = platform::MonthName(shown.month()) + spec.fileEnding;
    // Homework titles are used as built; task and event titles pass through SafeFileTitle.
    if (which != CalendarExport::Homework) title = SafeFileTitle(title);
    RunHtmlExport(c.owner, spec.dialogTitle, title, c.store.DocumentPath, spec.templateName,
                  [&](const QStringList& lines) {
                      // A fresh state for each fill, so nothing carries over from an earlier
                      // export.
                      CalendarExportState state;
                      return FillCalendarTemplate(lines, CalendarStepsFor(which, c), state);
                  });
}

void ExportHomeworkCalendarHtml(const ExportContext& c) {
    ExportCalendarHtml(CalendarExport::Homework, c);
}
void ExportTaskCalendarHtml(const ExportContext& c) {
    ExportCalendarHtml(CalendarExport::Task, c);
}
void ExportEventCalendarHtml(const ExportContext& c) {
    ExportCalendarHtml(CalendarExport::Event, c);
}

}  // namespace exports
