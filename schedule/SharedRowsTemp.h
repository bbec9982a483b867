#pragma once
// TEMPORARY: names the study-session rows need from the homework rows until they are
// merged with the homework builders. Delete this header then and include the header that
// defines AllDatesMarker instead.
#include <QDate>

// The day value that stands for all days in the homework and study-session builders.
inline const QDate AllDatesMarker{1953, 8, 12};
