#pragma once
// The fixed lists of the task and event editors.
#include <QStringList>

// The 96 quarter hours of a day from midnight: "12:00 AM", "12:15 AM" ... "11:45 PM", the
// hour in 12-hour form without a leading zero. Entry 36 is "9:00 AM".
QStringList QuarterHourTimes();
constexpr int kNineAmEntry = 36;

// The event editor's lead times ("0 Minutes" ... "3 Days", 20 entries) and lengths
// ("0 Minutes" ... "8 Hours", 15 entries); both have "30 Minutes" as their third entry.
QStringList EventLeadTimes();
QStringList EventDurations();
