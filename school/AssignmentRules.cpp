#include "school/AssignmentRules.h"

#include <QDateTime>
#include <QRegularExpression>
#include <algorithm>
#include <cmath>

#include "platform/LocaleFormats.h"
#include "schedule/StoredAmounts.h"
#include "store/StoredDates.h"
#include "store/StoredText.h"

namespace {

bool AllDigits(const QString& s) {
    if (s.isEmpty()) return false;
    for (QChar c : s)
        if (c < u'0' || c > u'9') return false;
    return true;
}

// "0" & n, last two characters.
QString TwoDigits(int n) {
    return (QStringLiteral("0") + QString::number(n)).right(2);
}

// A time of day as a reminder time box may hold it: the stored forms ("9:00 AM",
// "09:00 AM", "21:00", the locale's "09:00 P. M.") and an hour with its day-half word
// alone ("7 pm", "7 p. m.").
QTime ReadReminderTime(const QString& text) {
    const QTime t = platform::ParseTimeText(text);
    if (t.isValid()) return t;
    static const QRegularExpression hourOnly(QStringLiteral("^\\s*(\\d{1,2})\\s*(\\S.*)$"));
    const QRegularExpressionMatch m = hourOnly.match(text);
    if (!m.hasMatch()) return {};
    int h = m.captured(1).toInt();
    const int half = platform::DayHalfOf(m.captured(2));
    if (h < 1 || h > 12 || half <= 0) return {};
    if (h == 12) h = 0;
    return QTime(half == 2 ? h + 12 : h, 0);
}

// The share of its size by which a quotient of two decimal texts may miss the exact value
// in binary arithmetic (18.9 / 21 x 100 gives 89.99999999999999, not 90); far above that
// error, far below the distance of any other quotient of such texts from a whole number
// or a half.
constexpr double kQuotientTolerance = 1e-10;

double Tolerance(double v) {
    return kQuotientTolerance * std::max(1.0, std::abs(v));
}

// A percentage within the tolerance of a whole number is that whole number, so that the
// steps of the letter ladder are met exactly where the exact quotient meets them.
double SnapToWhole(double p) {
    const double whole = std::round(p);
    return std::abs(p - whole) <= Tolerance(p) ? whole : p;
}

// Rounds half away from zero, as the "#0" format does; the tolerance keeps a half that
// the division could not represent exactly (89.4999...) a half.
double RoundHalfAway(double v) {
    const double r = std::floor(std::abs(v) + 0.5 + Tolerance(v));
    return v < 0 ? -r : r;
}

}  // namespace

QStringList ReminderTimeItems() {
    QStringList items;
    for (int h = 0; h < 24; ++h) {
        const int h12 = h % 12 == 0 ? 12 : h % 12;
        for (const char* m : {"00", "15", "30", "45"})
            items << QStringLiteral("%1:%2 %3")
                         .arg(h12)
                         .arg(QLatin1String(m))
                         .arg(h < 12 ? QStringLiteral("AM") : QStringLiteral("PM"));
    }
    return items;
}

QStringList AssignmentTypeItems() {
    return {"Assignment", "Test", "Quiz", "Reading", "Study", "Report", "Project"};
}

QStringList PercentItems() {
    return {"0%", "25%", "50%", "75%", "100%"};
}

QStringList EstTimeItems() {
    QStringList items;
    for (int m = 15; m < 5 * 60; m += 15)
        items << TimeLeftText(m);
    for (int h : {5, 6, 7, 8, 9, 10, 15, 20})
        items << TimeLeftText(h * 60);
    return items;
}

QString NormalizePercentText(const QString& typed) {
    QString t = typed;
    t.remove(QLatin1Char('%'));
    if (t.size() > 3 || !AllDigits(t) || t.toInt() > 100) t = QStringLiteral("0");
    // Stored in the files' form, without leading zeros: "050" gives "50%", "00" "0%".
    return QString::number(t.toInt()) + QLatin1Char('%');
}

QString NormalizeEstTimeText(const QString& typed) {
    const QString fallback = QString::fromLatin1(kDefaultEstTime);
    if (typed.isEmpty() || typed.size() > 8) return fallback;
    for (QChar c : typed)
        if (!(c.isDigit() && c.unicode() < 128) && c != u':' && c != u' ') return fallback;
    const qsizetype colon = typed.indexOf(QLatin1Char(':'));
    if (colon < 0) return fallback;
    const QString hText = TrimBlanks(typed.left(colon));
    const QString mText = TrimBlanks(typed.mid(colon + 1));
    int h = AllDigits(hText) ? std::min(hText.toInt(), 99) : 0;
    int m = AllDigits(mText) ? mText.toInt() : 30;
    if (m > 59) m = 0;
    if (h == 0 && m == 0) m = 1;
    return TwoDigits(h) + QStringLiteral(" : ") + TwoDigits(m);
}

QString NormalizeTypeText(const QString& typed) {
    return typed.size() >= 11 ? typed.left(10) : typed;
}

QString NormalizeTimeOfDayText(const QString& typed) {
    QTime t = ReadReminderTime(typed);
    // A date alone is the midnight at its start.
    if (!t.isValid() &&
        (platform::ParseShortDate(typed).isValid() || ParseStoredDate(typed).isValid()))
        t = QTime(0, 0);
    if (!t.isValid()) t = QTime(9, 0);
    return platform::FormatMediumTimeForFiles(t);
}

int MinutesLeft(const QString& estTime, const QString& percent, bool done) {
    if (done || percent == QLatin1String("100%")) return 0;
    // An estimate or a percentage that does not read counts as none.
    const int total = ClockAmountMinutes(estTime);
    const double left = RoundHalfEven(total - total * double(PercentAmount(percent)) / 100.0);
    return left < 1 ? 1 : int(left);
}

QString TimeLeftText(int minutes) {
    return ClockAmountText(minutes);
}

bool AcceptablePoints(const QString& text) {
    return TrimBlanks(text).isEmpty() || ReadNumberAmount(text);
}

AssignmentGrade GradeOf(const QString& score, const QString& total) {
    // A negative score or total, which the editor clears, gives no grade as an unreadable
    // one does: no percentage shows a negative part.
    const std::optional<double> s = ReadNumberAmount(score);
    const std::optional<double> t = ReadNumberAmount(total);
    if (!s || !t || *t == 0) return {};
    const double p = SnapToWhole(*s * 100.0 / *t);
    // Numbers no score reaches (a damaged file's) give no grade rather than a text of
    // hundreds of digits or "inf".
    if (!(std::abs(p) < kLargestPercent)) return {};
    return {true, QString::number(RoundHalfAway(p), 'f', 0) + QLatin1Char('%'),
            AssignmentLetter(p)};
}

QString AssignmentLetter(double p) {
    if (p >= 93) return QStringLiteral("A");
    if (p >= 90) return QStringLiteral("A-");
    if (p >= 88) return QStringLiteral("B+");
    if (p > 82) return QStringLiteral("B");
    if (p >= 80) return QStringLiteral("B-");
    if (p >= 78) return QStringLiteral("C+");
    if (p > 72) return QStringLiteral("C");
    if (p >= 70) return QStringLiteral("C-");
    if (p >= 68) return QStringLiteral("D+");
    if (p > 62) return QStringLiteral("D");
    if (p >= 60) return QStringLiteral("D-");
    return QStringLiteral("E");
}
