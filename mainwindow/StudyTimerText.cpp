/*
 * Turns two clock readings into whole elapsed seconds, splits a total into hours, minutes and
 * seconds by flooring, and formats those parts as text, so the stopwatch only feeds clock values
 * in and takes text out.
 */
#include "mainwindow/StudyTimerText.h"

#include <cmath>

namespace {

// At least two digits; hours of 100 or more keep all theirs.
QString TwoDigits(double part) {
    return QStringLiteral("%1").arg(qint64(part), 2, 10, QLatin1Char('0'));
}

}  // namespace

double WholeSecondsBetween(const QDateTime& from, const QDateTime& to) {
    if (!from.isValid() || !to.isValid()) return 0;
    const qint64 a = from.toSecsSinceEpoch();
    const qint64 b = to.toSecsSinceEpoch();
    // A reading later than the start gives the difference; an equal or earlier one gives 0.
    return b > a ? double(b - a) : 0.0;
}

StudyTimeParts SplitStudySeconds(double totalSeconds) {
    StudyTimeParts t;
    t.hours = std::floor(totalSeconds / 3600);
    const double rest = totalSeconds - t.hours * 3600;
    t.minutes = std::floor(rest / 60);
    t.seconds = rest - t.minutes * 60;
    return t;
}

QString StudyTimerText(const StudyTimeParts& time, bool showSeconds) {
    const QString hours = TwoDigits(time.hours);
    const QString minutes = TwoDigits(time.minutes);
    if (showSeconds)
        return hours + QLatin1Char(':') + minutes + QLatin1Char(':') + TwoDigits(time.seconds);
    // With 3725 s the parts are 1 h, 2 min and 5 s; 5 is odd, so the text is "01 02", and at 3726
    // s it is "01:02".
    const bool odd = qint64(time.seconds) % 2 != 0;
    return hours + (odd ? QLatin1Char(' ') : QLatin1Char(':')) + minutes;
}
