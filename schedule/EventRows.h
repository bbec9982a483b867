#pragma once
// The event rows (the day's events, or the events of a range) and the block lists of the
// day schedule's overlap layout.
struct EventRows {};
