#pragma once
// The next alarm of a recurring event. A series carries one reminder for all of its
// occurrences: the alarm of the current occurrence and the alarm of the next one. When the
// next alarm has passed, the series is walked forward from the stored next occurrence by
// its recurrence rule, skipping exception dates and stopping at the end date, until an
// occurrence whose alarm still lies ahead: the latest passed occurrence becomes the current
// one, the first future one the next one, and the event is listed.
#include <QDateTime>

struct Store;

namespace reminders {

// Moves event `index` (from 1) on as above and lists it; writes EventReminderList,
// EventReminderCurrentDay, EventReminderAlarm, EventReminderNextDay and
// EventReminderNextAlarm, and EventReminder "False" when the series has ended. Saves
// nothing. A series that can give no further occurrence (its days run past the end date,
// no weekday is flagged, its ordinal or weekday word is not one the recurrence dialog
// writes, its start time does not read, its next candidate falls after 9999/12/31, or
// 32767 steps find no future alarm) counts as ended: the next occurrence stays the stored
// one.
void AdvanceEventReminder(Store& store, int index, const QDateTime& now);

}  // namespace reminders
