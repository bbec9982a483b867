#pragma once
// The overlap layout of the Events day schedule: one block per event row, events that
// overlap in time put side by side in columns.
#include "schedule/EventRows.h"

struct Store;
class MainViewPort;

// The schedule's time axis: 288 five-minute slots of 4 pixels; 288 stands for midnight at
// the day's end.
constexpr int kDaySlots = 288;
constexpr int kSlotPixels = 4;

// Replaces the five block lists with one block per row of EventList, in the rows' order
// (the caller sorts them longest first). Each event takes the slots from its start time to
// its end, at least a half hour and at most to midnight, in the first column that is free
// over all of them, or a new column; every block runs from its column's left edge to the
// scroll bar, the column width being the schedule's width shared by the day's columns.
void LayoutDaySchedule(const Store& store, const MainViewPort& view, EventRows& rows);

// The slot an EventTime text starts in: any time of day platform::ParseTimeText reads
// ("9:00 AM", "09:00 AM", "12:30 PM", "02:00 P. M."); otherwise the hour and minutes
// before its first blank, in the afternoon when "PM" follows; 0 (12:00 AM) when the text
// has no such form.
int EventStartSlot(const QString& eventTime);

// The last slot an event from start with this EventDuration text ("30 Minutes",
// "1.5 Hours", "2 Days") covers: (minutes - 1) / 5 slots further, at least 5, at most
// slot 288. A length that does not read (UnitAmountMinutes) counts as 0 minutes.
int EventEndSlot(int start, const QString& eventDuration);
