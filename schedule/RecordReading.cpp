/*
 * Turns the stored record texts into numbers, flags and class looks, and turns minute totals back
 * into text. Most reads go through TrimBlanks, and ClassOfAssignment finds a class through
 * ReadRecordId and ClassPositionById.
 */
#include "schedule/RecordReading.h"

#include <QLocale>
#include <cmath>

#include "platform/Units.h"
#include "store/Store.h"

bool FlagReadsTrue(const QString& text) {
    return TrimBlanks(text).compare(QLatin1String("True"), Qt::CaseInsensitive) == 0;
}

QString TrimBlanks(const QString& text) {
    qsizetype from = 0, to = text.size();
    // Only the space character is removed; tabs and other white space stay.
    while (from < to && text.at(from) == QLatin1Char(' '))
        ++from;
    while (to > from && text.at(to - 1) == QLatin1Char(' '))
        --to;
    return text.mid(from, to - from);
}

double RoundHalfEven(double value) {
    const double below = std::floor(value);
    const double fraction = value - below;
    if (fraction > 0.5) return below + 1;
    if (fraction < 0.5) return below;
    // At exactly a half the even neighbour wins: 2.5 gives 2, 3.5 gives 4, and -2.5 (floor -3,
    // which is odd) gives -2.
    return std::fmod(below, 2.0) == 0 ? below : below + 1;
}

namespace {
int WholeNumberOr0(const QString& text) {
    bool ok = false;
    const int v = TrimBlanks(text).toInt(&ok);
    return ok ? v : 0;
}
}  // namespace

int HoursMinutesText(const QString& text) {
    return WholeNumberOr0(text.left(2)) * 60 + WholeNumberOr0(text.right(2));
}

QString MinutesText(qint64 minutes) {
    const auto twoDigits = [](qint64 v) {
        return (QLatin1Char('0') + QString::number(v)).right(2);
    };
    return twoDigits(minutes / 60) + QLatin1Char(':') + twoDigits(minutes % 60);
}

int ReminderLeadDays(const QString& field) {
    bool ok = false;
    // The default locale decides the decimal separator; "5 days" keeps its first two characters "5
    // ", which trim to 5.
    const double lead = QLocale().toDouble(TrimBlanks(field.left(2)), &ok);
    if (!ok || !std::isfinite(lead)) return 0;
    return static_cast<int>(RoundHalfEven(lead));
}

bool ReadRecordId(const QString& text, int& id) {
    bool ok = false;
    const int v = TrimBlanks(text).toInt(&ok);
    if (ok) id = v;
    return ok;
}

int ClassPositionById(const Store& store, int classId) {
    const int classes = store.ClassID.count();
    for (int c = 1; c <= classes; ++c) {
        int id = 0;
        if (ReadRecordId(store.ClassID.value(c), id) && id == classId) return c;
    }
    return 0;
}

ClassLook ClassOfAssignment(const Store& s, const QString& assignmentClass) {
    int classId = 0;
    const int c = ReadRecordId(assignmentClass, classId) ? ClassPositionById(s, classId) : 0;
    // No match yields the default ClassLook: an empty name, colour 0 and 16777215.
    if (c == 0) return {};
    return {s.ClassName.value(c), platform::ColorTextValue(s.ClassForeColor.value(c)),
            platform::ColorTextValue(s.ClassBackColor.value(c))};
}

ClassEventType SplitClassEventType(const QString& eventType) {
    ClassEventType t;
    t.isClassEvent =
        eventType.contains(QLatin1String("TermID")) && eventType.contains(QLatin1String("ClassID"));
    const qsizetype dash = eventType.indexOf(QLatin1Char('-'));
    t.hasDash = dash >= 0;
    // Without a dash the whole text is the term part: "TermID3-ClassID12" gives term "3" and class
    // "12", while "TermID3" gives term "3" and no class part.
    t.termPart = eventType.left(dash < 0 ? eventType.size() : dash);
    t.termPart.remove(QLatin1String("TermID"));
    if (t.hasDash) {
        t.classPart = eventType.mid(dash + 1);
        t.classPart.remove(QLatin1String("ClassID"));
    }
    return t;
}

bool IsCurrentTermClassEvent(const Store& store, const ClassEventType& type) {
    if (!type.hasDash) return false;
    bool ok = false;
    const int term = TrimBlanks(type.termPart).toInt(&ok);
    if (!ok || term != store.CurrentTermID) return false;
    // The class part is matched as text against the stored ClassID texts, not read as a number.
    return store.ClassID.values().contains(type.classPart);
}
