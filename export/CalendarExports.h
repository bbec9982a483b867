#pragma once
// The HTML calendar exports: the month shown in the main window's calendar written as a
// homework, task or event month calendar through a small template language.
//
// A template is copied line by line. A line holding the marker character "`" whose text
// between the first two markers is "header", "footer", "row N" or "line N" is a marker line:
// it starts that section and is not written. Header lines with "~" take the header texts
// (title, creation date, seven weekday names), one per line. Each "row N" runs the week
// filler for week row N (0 to 5) of the month model; its lines take the seven day cells in
// turn, and each "line N" section the item line N of the seven days. The homework template
// marks a day's top text with "~`" and its day number with "`~"; the others use "~" alone.
#include <QDate>
#include <QString>
#include <QStringList>
#include <array>
#include <functional>

#include "export/ExportContext.h"

namespace exports {

enum class CalendarExport { Homework, Task, Event };

constexpr int kCalendarColumns = 7;
constexpr int kCalendarLines = 21;  // item lines 0 to 20 of each day; the fillers fill 0 to 19

// The values the template language, the header builder, the day numbers and the week
// fillers share during one export.
struct CalendarExportState {
    std::array<QString, 10> CalendarHeaderText;
    int CalendarHeaderIndex = 0;
    std::array<QString, kCalendarColumns> CalendarDayNumber;
    std::array<QString, kCalendarColumns> CalendarDayTopText;
    std::array<std::array<QString, kCalendarLines>, kCalendarColumns> CalendarLineText;
    std::array<std::array<QString, kCalendarLines>, kCalendarColumns> CalendarLineGray;
    int CalendarRowNumber = 0;
    int CalendarLineNumber = 0;
    int CalendarLineColumn = 0;
    int CalendarMaxLines = 0;
};

// What the template language runs at its marker lines.
struct CalendarSteps {
    CalendarExport kind = CalendarExport::Homework;
    std::function<void(CalendarExportState&)> buildHeader;
    // Both take the first and last cell of the week row: N x 7 and N x 7 + 6.
    std::function<void(CalendarExportState&, int, int)> fillDayNumbers;
    std::function<void(CalendarExportState&, int, int)> fillWeek;
};

// The page from the template's lines.
QStringList FillCalendarTemplate(const QStringList& templateLines, const CalendarSteps& steps,
                                 CalendarExportState& state);

// The header texts from CalendarHeaderIndex on: the month and year of the selected day with
// the title ending, "Created on " and today's long date, then the seven weekday tags.
void BuildCalendarHeader(CalendarExportState& state, const QString& titleEnding,
                         const QDate& selectedDate, const QDate& today,
                         const std::array<QString, 7>& weekdayTags);

// The day of the month of each cell from first to last.
void FillCalendarDayNumbers(CalendarExportState& state, const MonthModel& month, int first,
                            int last);

// A file title with the characters a file name cannot hold replaced: "*", "|", "\", ":",
// "<", ">", "?" and "/" by a blank, the double quote by "'".
QString SafeFileTitle(const QString& title);

// The export's steps over the main window's data.
CalendarSteps CalendarStepsFor(CalendarExport which, const ExportContext& context);

// The whole command: asks for the file, writes the month and opens it.
void ExportCalendarHtml(CalendarExport which, const ExportContext& context);
void ExportHomeworkCalendarHtml(const ExportContext& context);
void ExportTaskCalendarHtml(const ExportContext& context);
void ExportEventCalendarHtml(const ExportContext& context);

}  // namespace exports
