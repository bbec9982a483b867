#pragma once
// The contents of one week row of an exported calendar: for each of the seven days its item
// lines (homework, tasks or events as HTML links), whether it lies outside the exported
// month ("gray"), its top text, and how many item lines the week keeps (5 or more).
#include "export/CalendarExports.h"

namespace exports {

// A link line's anchor: <a title="title" href="#top">text</a>, both given as the record
// holds them (a text cut to its length first) and escaped here, so record text shows as
// typed and changes nothing of the page's structure.
QString CalendarAnchor(const QString& title, const QString& text);

// A number of minutes as the calendars show study time: "1:30", "0:30", "10:00", "100:30".
QString StudyTimeText(qint64 minutes);

// The open assignments of each day with their study time left, then the done ones; the top
// text is the day's study time left, or "&nbsp;".
void FillHomeworkCalendarWeek(CalendarExportState& state, const ExportContext& context, int first,
                              int last);
// The open tasks with a deadline on each day, then the done ones; the top text is "red"
// when an open task is due that day, else "black".
void FillTaskCalendarWeek(CalendarExportState& state, const ExportContext& context, int first,
                          int last);
// The events of each day by start time, at most six; rebuilds the window's event rows for
// each day and leaves its list sort at column 4, ascending.
void FillEventCalendarWeek(CalendarExportState& state, const ExportContext& context, int first,
                           int last);

}  // namespace exports
