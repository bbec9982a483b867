#pragma once
// The assignment editor's rules that need no window: its fixed lists, the normalisers of
// typed text, the time left, and the percentage and letter grade of a score. The task
// editor shares the quarter-hour and percent lists and the percent and time-of-day
// normalisers, the event editor the quarter hours and the time-of-day normaliser.
#include <QString>
#include <QStringList>

// ---- The fixed lists ----
// "12:00 AM", "12:15 AM", ... "11:45 PM": one item per quarter hour from midnight.
QStringList ReminderTimeItems();
// "Assignment", "Test", "Quiz", "Reading", "Study", "Report", "Project".
QStringList AssignmentTypeItems();
// "0%", "25%", "50%", "75%", "100%".
QStringList PercentItems();
// "00 : 15" to "04 : 45" by quarter hours, then 5 to 10, 15 and 20 whole hours.
QStringList EstTimeItems();

// The reminder time a new assignment starts at (item 37 of the list).
inline constexpr int kDefaultReminderTimeItem = 36;  // from 0
// The estimate a new assignment starts at.
inline const char* const kDefaultEstTime = "00 : 30";

// ---- Typed text ----
// A typed percent: digits only (a "%" anywhere is dropped), at most three, 0 to 100;
// anything else is "0". The result is the number without leading zeros and "%".
QString NormalizePercentText(const QString& typed);
// A typed estimate as two-digit hours and minutes around " : ": hours and minutes split at
// the first colon; unusable hours are 0 (above 99, 99), unusable minutes 30 (above 59,
// 00), and no time at all one minute. A text that is no estimate is "00 : 30".
QString NormalizeEstTimeText(const QString& typed);
// A type of 11 characters or more keeps its first 10.
QString NormalizeTypeText(const QString& typed);
// A typed time of day (a reminder time, an event's start) in the locale's medium time form
// as the data files keep it ("07:30 PM", platform::FormatMediumTimeForFiles): the forms
// platform::ParseTimeText reads, an hour with its day-half word alone ("7 pm"), and a date
// alone (its midnight) are read; any other text gives "09:00 AM" in that form.
QString NormalizeTimeOfDayText(const QString& typed);

// ---- Progress ----
// The minutes left of an estimate ("hh : mm") at a percent ("50%"): none when done (or at
// 100%), else the estimate less its part done, rounded half to even, at least one. An
// estimate or a percentage that does not read (StoredAmounts.h) counts as none.
int MinutesLeft(const QString& estTime, const QString& percent, bool done);
// Minutes as two-digit hours and minutes around " : ", such as "01 : 05".
QString TimeLeftText(int minutes);

// ---- Scores ----
// A score or total as the user may leave it: empty (blanks only), or a number of at least 0
// (ReadNumberAmount, StoredAmounts.h).
bool AcceptablePoints(const QString& text);
struct AssignmentGrade {
    bool shown = false;  // both numbers usable and the total not 0
    QString percent;     // "87%", rounded half away from zero; empty when not shown
    QString letter;      // from the unrounded percentage; empty when not shown
};
// A score or a total that is none (empty, no number, negative: ReadNumberAmount) shows no
// grade, and so does a percentage of kLargestPercent or more, or none at all (infinite).
AssignmentGrade GradeOf(const QString& score, const QString& total);
// The letter of a percentage: A, A-, B+, B, B-, C+, C, C-, D+, D, D-, E.
QString AssignmentLetter(double percent);
