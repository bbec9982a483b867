#pragma once
// The task rows of the Tasks view and of the calendar's task popup.
struct TaskRows {};
