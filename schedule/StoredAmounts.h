#pragma once
// The amounts that records keep as text, read by one set of rules wherever they are summed,
// compared, moved by or shown: lengths, leads and snooze times with their unit ("30 Minutes",
// "1.5 Hours", "2 Days"), hours and minutes ("01 : 30": estimated times, time left, study
// sessions), percentages ("50%"), scores, totals and credits, grades ("87%") and the days of
// lead a reminder field may start with.
//
// A text that breaks its form (a negative number, no number, a number beyond the largest
// the editors write, an empty text) holds no amount: it counts as none, 0, in every total,
// sort, alarm and text alike, so nothing shows a negative part and no two places disagree
// about one record. Only what the editors write and what older or hand-edited files hold
// in the same form reads; the editors' normalisers, which repair what is typed, are more
// lenient and live with the editors.
#include <QString>
#include <QtGlobal>
#include <optional>

// The largest number of an amount with its unit (the event editor's lead box and the
// reminders window's snooze box take up to 9999; the length box up to 999).
constexpr double kLargestUnitAmount = 9999;

// A number, blanks and a unit word: the number decimal digits with one point at most and
// one digit at least ("30", "1.5", ".5", "2."), at most kLargestUnitAmount; the word
// letters only, whose first letter picks minutes ("m"), hours ("h") or days ("d") in
// either letter case ("Minutes", "Hour", "hrs", "Days"); blanks around the whole allowed.
// The amount in whole minutes, halves to the even neighbour ("0.5 Minutes" is 0, "1.5
// Minutes" 2); none for any other text.
std::optional<qint64> ReadUnitAmount(const QString& text);
// The same, none counting 0.
qint64 UnitAmountMinutes(const QString& text);

// Hours and minutes around a colon: one or two digits each, the minutes at most 59, blanks
// anywhere left aside as the lists leave them out ("01 : 30", "1:30", " 0 : 5 ",
// "0 1 : 3 0"). In minutes; none for any other text (a sign, a point, three digits, a
// missing part).
std::optional<int> ReadClockAmount(const QString& text);
// The same, none counting 0.
int ClockAmountMinutes(const QString& text);
// Minutes in the stored form "HH : MM", two digits at least for the hours (90 gives
// "01 : 30"); a total below 0 is written as none.
QString ClockAmountText(qint64 minutes);

// A percentage: one to three digits and, if any, a "%" after them, at most 100 ("50%",
// "0", " 100% "); none for any other text.
std::optional<int> ReadPercentAmount(const QString& text);
// The same, none counting 0.
int PercentAmount(const QString& text);

// A plain number: a score or a total of an assignment, the credits of a class. A number by
// the locale's rules (ReadLocaleNumber: "45", " 12.5 ", "1,000"), at least 0; none for the
// empty text, blanks only, any other text and a negative number, all of which the editors
// refuse. A score or a total that is none adds nothing and gives no grade.
std::optional<double> ReadNumberAmount(const QString& text);

// No grade is written from a percentage this large or larger.
constexpr double kLargestPercent = 1e9;

// A grade as an assignment keeps it ("87%", possibly above 100): blanks around it and every
// "%" left aside, a decimal number, at least 0 and below kLargestPercent; none for any
// other text ("-50%", "abc", the empty text). A grade that is none is shown as no grade
// and sorts with the ungraded.
std::optional<double> ReadGradeAmount(const QString& text);

// The lead in days a reminder field may start with (the older layout's): its first two
// characters read as a number by the locale and rounded, halves to even ("3 days" is 3,
// "12x" 12); 0 when they are no number ("True", "False") or a negative one.
int ReminderLeadDays(const QString& field);

// What an editor shows of a stored amount: the stored text when it reads, else the text
// of none ("0 Minutes", "00 : 00", "0%"), so that an odd amount is neither shown nor
// stored back as it was.
QString ShownUnitAmount(const QString& stored);
QString ShownClockAmount(const QString& stored);
QString ShownPercentAmount(const QString& stored);
