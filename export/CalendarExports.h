#pragma once
// The HTML calendar exports: the month shown in the main window's calendar written as a
// homework, task or event month calendar through the calendar template language
// (export/PageTemplates.h).
#include <QDate>
#include <QString>
#include <array>

#include "export/ExportContext.h"
#include "export/PageTemplates.h"

namespace exports {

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
