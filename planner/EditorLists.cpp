/*
 * Fixed captions for the event editor's lead time and length drop-downs, built as a new list on
 * each call.
 */
#include "planner/EditorLists.h"

QStringList EventLeadTimes() {
    return {"0 Minutes", "15 Minutes", "30 Minutes", "1 Hour",  "1.5 Hours", "2 Hours", "2.5 Hours",
            "3 Hours",   "3.5 Hours",  "4 Hours",    "5 Hours", "6 Hours",   "7 Hours", "8 Hours",
            "9 Hours",   "12 Hours",   "18 Hours",   "1 Day",   "2 Days",    "3 Days"};
}

// Unlike the lead times, the lengths include 45 Minutes and stop at 8 Hours.
QStringList EventDurations() {
    return {"0 Minutes", "15 Minutes", "30 Minutes", "45 Minutes", "1 Hour",
            "1.5 Hours", "2 Hours",    "2.5 Hours",  "3 Hours",    "3.5 Hours",
            "4 Hours",   "5 Hours",    "6 Hours",    "7 Hours",    "8 Hours"};
}
