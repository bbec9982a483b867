#pragma once
// The program's one source of the current moment. Everything that asks for "now" or
// "today" asks here, so tests can pin the clock and never depend on the day they run.
#include <QDateTime>
#include <functional>

namespace platform {

using ClockSource = std::function<QDateTime()>;

QDateTime Now();  // local time
QDate Today();

// Installs a clock and returns the one it replaces (an empty function for the system clock).
ClockSource SetClock(ClockSource source);

}  // namespace platform
