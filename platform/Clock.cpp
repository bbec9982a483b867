#include "platform/Clock.h"

namespace platform {

namespace {
ClockSource& source() {
    static ClockSource s;
    return s;
}
}  // namespace

QDateTime Now() {
    return source() ? source()() : QDateTime::currentDateTime();
}
QDate Today() {
    return Now().date();
}

ClockSource SetClock(ClockSource s) {
    ClockSource previous = std::move(source());
    source() = std::move(s);
    return previous;
}

}  // namespace platform
