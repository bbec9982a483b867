#pragma once
// The two views that draw everything themselves: the Events day schedule (48 half-hour
// slots with the day's events as blocks side by side where they overlap) and the Calendar
// month view (six weeks of day cells with item icons and counts), with its headings.
#include <QString>

namespace views {

class ViewHost;

void ShowDaySchedule(ViewHost& host);

// Lays out the month view's frame (no headers, no scroll bar), paints the month and keeps
// the cell geometry and icon corners for the click handling.
void DrawCalendarMonth(ViewHost& host);
void ShowCalendarHeading(ViewHost& host);

// The label of slot s of the day schedule: "12 AM" ... "11 PM" on the hour slots, empty on
// the half hours and past the day.
QString SlotLabel(int slot);

// The text of an event block: type and name, with the recurrence and reminder marks.
QString EventBlockText(const QString& desc, const QString& typeName, bool reminder, bool recurring);

}  // namespace views
