#pragma once
// Every row list the day-data builders fill, one object for the main window's views. The
// builders that share a list (the day and range event rows, the homework and study rows)
// fill the same members; whichever ran last owns the rows.
#include "schedule/EventRows.h"
#include "schedule/HomeworkRows.h"
#include "schedule/ReminderRows.h"
#include "schedule/StudyRows.h"
#include "schedule/TaskRows.h"

struct ViewRows : EventRows, HomeworkRows, TaskRows, ReminderRows, StudyRows {};
