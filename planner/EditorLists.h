#pragma once
// The fixed lists of the event editor. (The quarter-hour times and the percentages are the
// assignment editor's lists, school/AssignmentRules.h.)
#include <QStringList>

// The event editor's lead times ("0 Minutes" ... "3 Days", 20 entries) and lengths
// ("0 Minutes" ... "8 Hours", 15 entries); both have "30 Minutes" as their third entry.
QStringList EventLeadTimes();
QStringList EventDurations();
