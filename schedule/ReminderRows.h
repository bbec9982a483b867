#pragma once
// The rows of the Today's Reminders view, kept apart from the popup reminder window's.
struct ReminderRows {};
