#include "platform/Clock.h"

namespace platform {

namespace {
ClockSource& source() {
    static ClockSource s;
    return s;
}
}  // namespace

QDateTime Now() {
    return WallClock(source() ? source()() : QDateTime::currentDateTime());
}
QDate Today() {
    return Now().date();
}

QDateTime WallClock(const QDate& date, const QTime& time) {
    if (!date.isValid() || !time.isValid()) return {};
    // UTC has no daylight saving time and is the lightest zone Qt computes with.
    return QDateTime(date, time, Qt::UTC);
}

QDateTime WallClock(const QDateTime& moment) {
    return WallClock(moment.date(), moment.time());
}

ClockSource SetClock(ClockSource s) {
    ClockSource previous = std::move(source());
    source() = std::move(s);
    return previous;
}

}  // namespace platform
