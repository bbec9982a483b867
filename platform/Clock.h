#pragma once
// The program's one source of the current moment. Everything that asks for "now" or
// "today" asks here, so tests can pin the clock and never depend on the day they run.
//
// Moments are wall-clock values: the date and time of day that the program's files write
// ("yyyy/mm/dd Hh:Nn:00"). They are held in a zone without daylight saving time, so every
// date and time of day exists exactly once (02:30 on the day the clocks go forward too)
// and stepping, comparing and subtracting them is plain calendar arithmetic that gives the
// same result in every time zone the machine may be set to.
#include <QDateTime>
#include <functional>

namespace platform {

using ClockSource = std::function<QDateTime()>;

QDateTime Now();  // the local date and time of day, as a wall-clock value
QDate Today();

// The wall-clock moment of a date and a time of day; invalid when either is invalid.
QDateTime WallClock(const QDate& date, const QTime& time);
// The wall-clock moment showing the same date and time of day as `moment`, whatever its
// zone (a local time in the hour the clocks skip keeps its date and time of day).
QDateTime WallClock(const QDateTime& moment);

// Installs a clock and returns the one it replaces (an empty function for the system clock).
ClockSource SetClock(ClockSource source);

}  // namespace platform
