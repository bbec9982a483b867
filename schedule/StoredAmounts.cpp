#include "schedule/StoredAmounts.h"

#include <QLocale>
#include <cmath>

#include "store/StoredText.h"

namespace {

bool IsDigit(QChar c) {
    return c >= u'0' && c <= u'9';
}

bool IsLetter(QChar c) {
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z');
}

// Reads the decimal digits at `at` (at most `most` of them) as a whole number; `at` moves
// past them. The count of digits read is returned through `count`.
int ReadDigits(QStringView t, qsizetype& at, int most, int& count) {
    int n = 0;
    count = 0;
    while (at < t.size() && IsDigit(t.at(at)) && count < most) {
        n = n * 10 + (t.at(at).unicode() - u'0');
        ++at;
        ++count;
    }
    return n;
}

void SkipBlanks(QStringView t, qsizetype& at) {
    while (at < t.size() && t.at(at).isSpace())
        ++at;
}

}  // namespace

std::optional<qint64> ReadUnitAmount(const QString& text) {
    const QStringView t = QStringView(text).trimmed();
    // The number: digits with one point at most, one digit at least.
    qsizetype at = 0;
    bool point = false;
    int digits = 0;
    while (at < t.size() && (IsDigit(t.at(at)) || (!point && t.at(at) == u'.'))) {
        if (t.at(at) == u'.')
            point = true;
        else
            ++digits;
        ++at;
    }
    if (digits == 0) return std::nullopt;
    const QStringView number = t.left(at);
    // Blanks, then a word of letters up to the end.
    const qsizetype numberEnd = at;
    SkipBlanks(t, at);
    if (at == numberEnd || at == t.size()) return std::nullopt;
    const QStringView word = t.mid(at);
    for (QChar c : word)
        if (!IsLetter(c)) return std::nullopt;
    double factor = 0;
    switch (word.at(0).toLower().unicode()) {
        case u'm':
            factor = 1;
            break;
        case u'h':
            factor = 60;
            break;
        case u'd':
            factor = 1440;
            break;
        default:
            return std::nullopt;
    }
    // Written out in full ("0" before and after the point) so that ".5" and "2." read.
    const qsizetype dot = number.indexOf(u'.');
    const QString whole = (dot < 0 ? number : number.left(dot)).toString();
    const QString fraction = dot < 0 ? QString() : number.mid(dot + 1).toString();
    const QString full = QLatin1Char('0') + whole + QLatin1Char('.') + fraction + QLatin1Char('0');
    bool ok = false;
    const double value = QLocale::c().toDouble(full, &ok);
    if (!ok || !(value <= kLargestUnitAmount)) return std::nullopt;
    return qint64(RoundHalfEven(value * factor));
}

qint64 UnitAmountMinutes(const QString& text) {
    return ReadUnitAmount(text).value_or(0);
}

std::optional<int> ReadClockAmount(const QString& text) {
    QString t = text;
    t.removeIf([](QChar c) { return c.isSpace(); });
    qsizetype at = 0;
    int count = 0;
    const int hours = ReadDigits(t, at, 2, count);
    if (count == 0 || at == t.size() || t.at(at) != u':') return std::nullopt;
    ++at;
    const int minutes = ReadDigits(t, at, 2, count);
    if (count == 0 || at != t.size() || minutes > 59) return std::nullopt;
    return hours * 60 + minutes;
}

int ClockAmountMinutes(const QString& text) {
    return ReadClockAmount(text).value_or(0);
}

QString ClockAmountText(qint64 minutes) {
    if (minutes < 0) minutes = 0;
    return QStringLiteral("%1 : %2")
        .arg(minutes / 60, 2, 10, QLatin1Char('0'))
        .arg(minutes % 60, 2, 10, QLatin1Char('0'));
}

std::optional<int> ReadPercentAmount(const QString& text) {
    const QStringView t = QStringView(text).trimmed();
    qsizetype at = 0;
    int count = 0;
    const int percent = ReadDigits(t, at, 3, count);
    if (count == 0) return std::nullopt;
    if (at < t.size() && t.at(at) == u'%') ++at;
    if (at != t.size() || percent > 100) return std::nullopt;
    return percent;
}

int PercentAmount(const QString& text) {
    return ReadPercentAmount(text).value_or(0);
}

std::optional<double> ReadNumberAmount(const QString& text) {
    double value = 0;
    // ReadLocaleNumber refuses blanks only and what is no finite number; "-0" is 0.
    if (!ReadLocaleNumber(text, value) || value < 0) return std::nullopt;
    return value + 0.0;
}

std::optional<double> ReadGradeAmount(const QString& text) {
    QString t = text.trimmed();
    t.remove(QLatin1Char('%'));
    bool ok = false;
    const double value = t.toDouble(&ok);
    // A sign of its own ("-0%") is no grade either: nothing shows a negative part.
    if (!ok || std::signbit(value) || !(value < kLargestPercent)) return std::nullopt;
    return value;
}

int ReminderLeadDays(const QString& field) {
    int lead = 0;  // left alone when the two characters are not a number
    ReadInt16(field.left(2), lead);
    return lead < 0 ? 0 : lead;
}

QString ShownUnitAmount(const QString& stored) {
    return ReadUnitAmount(stored) ? stored : QStringLiteral("0 Minutes");
}

QString ShownClockAmount(const QString& stored) {
    return ReadClockAmount(stored) ? stored : ClockAmountText(0);
}

QString ShownPercentAmount(const QString& stored) {
    return ReadPercentAmount(stored) ? stored : QStringLiteral("0%");
}
