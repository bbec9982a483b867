#pragma once
// How the day-data builders read the stored texts of records: flags, two-digit hour and
// minute times, the reminder lead, class ids and class-event types, and how they write
// minute totals and named colours.
#include <QString>

struct Store;

inline const QString kDeletedRecord = QStringLiteral("DELETED RECORD");

// A flag field reads true when it holds "True", letter case aside.
bool FlagReadsTrue(const QString& text);

// Removes leading and trailing space characters (only those).
QString TrimBlanks(const QString& text);

// Rounds to the nearest whole number, a half to the even neighbour.
double RoundHalfEven(double value);

// A time such as "01 : 30": the whole number in the first two characters as hours and the
// one in the last two as minutes, in minutes (90). A part that is not a number counts 0.
int HoursMinutesText(const QString& text);

// Minutes as "HH:MM": whole hours and the remaining minutes, each the last two characters
// of "0" followed by its digits (90 gives "01:30"; 6000 gives "00:00").
QString MinutesText(qint64 minutes);

// The lead of a reminder field in days: its first two characters without blanks, read as
// a number by the locale and rounded (a half to the even neighbour); 0 when they are not
// a number ("True", "False").
int ReminderLeadDays(const QString& field);

// A 16-bit record id text read as a whole number; false when it is not one.
bool ReadRecordId(const QString& text, int& id);

// The first class position (1-based) whose ClassID, read as a whole number, is classId;
// 0 when no class has it.
int ClassPositionById(const Store& store, int classId);

// The class of an assignment's AssignmentClass text: the first class with that id, or,
// when there is none, an empty name, black text and a white fill, so a row keeps one
// entry in every list.
struct ClassLook {
    QString name;
    long long foreColor = 0;
    long long backColor = 16777215;
};
ClassLook ClassOfAssignment(const Store& store, const QString& assignmentClass);

// A class event's type: "TermID", the term id, "-", "ClassID" and the class id, run
// together. The term part is the text before the first "-" without "TermID", the class
// part the text after it without "ClassID".
struct ClassEventType {
    bool isClassEvent = false;  // the type contains both "TermID" and "ClassID"
    bool hasDash = false;
    QString termPart;
    QString classPart;
};
ClassEventType SplitClassEventType(const QString& eventType);

// A class event of the current term: the term part reads as CurrentTermID and some class
// of any term has the class part as its ClassID. A type without "-" or whose term part is
// not a number belongs to no current term.
bool IsCurrentTermClassEvent(const Store& store, const ClassEventType& type);

// The colour number (blue-green-red) of a colour given as 0xRRGGBB.
constexpr long long BgrFromRgb(unsigned rgb) {
    return static_cast<long long>(((rgb & 0xFF) << 16) | (rgb & 0xFF00) | ((rgb >> 16) & 0xFF));
}
