#pragma once
// What the row builders share: the all-dates marker, the main window's palette texts, the
// look (colours and name) of a row, minute totals as time text, and the reading of flags
// and class event types. The amounts the rows sum and show are read by StoredAmounts.h.
#include <QDate>
#include <QString>

#include "schedule/TypeTable.h"

struct Store;

// Passed to a row builder in place of a day: no date filter. Compared exactly.
inline const QDate AllDatesMarker{1953, 8, 12};

// The description that marks a record as deleted.
inline const QString DeletedRecordMarker = QStringLiteral("DELETED RECORD");

// The main window's palette texts ("&H", then blue, green and red), converted with
// platform::ColorTextValue where applied.
inline const QString TintNeutral = QStringLiteral("&HF0E8E2");
inline const QString TintGreen = QStringLiteral("&HE2F7E1");
inline const QString TintRed = QStringLiteral("&HE5E5FF");
inline const QString TintTan = QStringLiteral("&HD7EBFA");

constexpr long long kBlackColor = 0;
constexpr long long kWhiteColor = 16777215;  // &HFFFFFF

// The colours and the name a row is shown with; black on white with no name when neither
// a type nor a class gives them.
struct RowLook {
    long long foreColor = kBlackColor;
    long long backColor = kWhiteColor;
    QString name;
};

// The first type-table entry of the category whose TypeName is typeName: its colours and
// its custom name, or typeName itself when the custom name is empty. False, look left
// alone, when no entry matches.
bool FindTypeLook(const TypeTable& types, const QString& category, const QString& typeName,
                  RowLook& look);

// A minute total as "HH:MM": whole hours and remaining minutes, each of at least two
// digits (90 gives "01:30"; 630 gives "10:30"); hours of 100 or more keep all their digits
// (6030 gives "100:30"). A total below 0 is shown as "00:00".
QString MinutesText(qint64 totalMinutes);

// A flag field that reads true: "True", letter case and surrounding blanks aside.
bool FlagReadsTrue(const QString& text);

// The list filter ComboList over events: "All" lets every event through, "Classes" those
// of the built-in type "Class" (not the classes of the schedule), "Other Events" every
// other type; any other text (another mode's choice) none.
bool EventFilterPasses(const QString& filter, const QString& eventType);

// The list filter over homework and tasks as the task rows and the calendar marks read
// it: "All" lets every item through, "Done" the done ones, "Not Done" the open ones; any
// other text none.
bool DoneFilterPasses(const QString& filter, bool done);

// A double as an int, clamped to the int range (fractions dropped toward zero).
int ClampToInt(double value);

// An event type of a class of the schedule: "TermID<term id>-ClassID<class id>". It is one
// when it contains both "TermID" and "ClassID"; its term part is the text before the first
// "-" without "TermID", its class part the text after it without "ClassID".
struct ClassEventType {
    bool isClassEvent = false;
    bool hasDash = false;  // without a "-" the parts are empty and match no class
    QString termPart;
    QString classPart;
    bool termIsNumber = false;
    int termID = 0;
};
ClassEventType ReadClassEventType(const QString& eventType);

// A class event of the current term: its term part reads as a number equal to
// CurrentTermID and some class of any term has the class part as its ClassID. A type
// without "-" or with a term part that is not a number belongs to another term.
bool IsCurrentTermClassEvent(const Store& store, const ClassEventType& type);

// The look of an event row by its EventType: the "Event" type entry of that name; else,
// for a class event's type, the class whose ClassTerm and ClassID equal the term and
// class parts (of any term); else black on white with no name.
RowLook EventTypeLook(const Store& store, const TypeTable& types, const QString& eventType);
