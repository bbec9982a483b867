#include "planner/EditorLists.h"

QStringList QuarterHourTimes() {
    QStringList times;
    for (int hour = 0; hour < 24; ++hour) {
        const int shown = hour % 12 == 0 ? 12 : hour % 12;
        const QLatin1String half = hour < 12 ? QLatin1String("AM") : QLatin1String("PM");
        for (int minutes = 0; minutes < 60; minutes += 15)
            times << QStringLiteral("%1:%2 %3")
                         .arg(shown)
                         .arg(minutes, 2, 10, QLatin1Char('0'))
                         .arg(half);
    }
    return times;
}

QStringList EventLeadTimes() {
    return {"0 Minutes", "15 Minutes", "30 Minutes", "1 Hour",  "1.5 Hours", "2 Hours", "2.5 Hours",
            "3 Hours",   "3.5 Hours",  "4 Hours",    "5 Hours", "6 Hours",   "7 Hours", "8 Hours",
            "9 Hours",   "12 Hours",   "18 Hours",   "1 Day",   "2 Days",    "3 Days"};
}

QStringList EventDurations() {
    return {"0 Minutes", "15 Minutes", "30 Minutes", "45 Minutes", "1 Hour",
            "1.5 Hours", "2 Hours",    "2.5 Hours",  "3 Hours",    "3.5 Hours",
            "4 Hours",   "5 Hours",    "6 Hours",    "7 Hours",    "8 Hours"};
}
