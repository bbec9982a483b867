#pragma once
// The study stopwatch's arithmetic and display text, free of widgets.
#include <QDateTime>
#include <QString>

// The whole seconds from one moment to another, each taken to its whole second first (so
// 10.9 s to 11.1 s counts one second); never below 0, so a clock set back while the
// stopwatch runs shows no negative time.
double WholeSecondsBetween(const QDateTime& from, const QDateTime& to);

// A total of whole seconds split into hours, minutes and seconds.
struct StudyTimeParts {
    double hours = 0;
    double minutes = 0;
    double seconds = 0;
};
StudyTimeParts SplitStudySeconds(double totalSeconds);

// The display: each part as the last two digits of "0" and its number; with seconds
// "hh:mm:ss", without them "hh:mm" whose colon is a blank on odd seconds, so it blinks.
QString StudyTimerText(const StudyTimeParts& time, bool showSeconds);
