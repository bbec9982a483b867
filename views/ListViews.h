#pragma once
// The list views of the main window's modes: each builds its rows afresh, sets the headings,
// sorts the rows by the grid's sort state and paints them into the frame its mode's layout
// has just drawn.
#include <QString>

namespace views {

class ViewHost;

void ShowHomeworkList(ViewHost& host);
void ShowTaskList(ViewHost& host);
void ShowStudyList(ViewHost& host);
void ShowReminderList(ViewHost& host);
// The Events list view over a day, week, month or year; no mode shows it.
void ShowEventList(ViewHost& host);

// How far a reminder's date lies from the day: "3 Days", "Tomorrow", "Today",
// "Yesterday", "4 Days Ago".
QString RelativeDayText(int days);

// A stored date in the locale's "Medium Date" form; a text that is no date as it stands.
QString MediumDateText(const QString& storedDate);

}  // namespace views
