/*
 * Formats dates, times, weekday and month names through the current QLocale, and reads short dates
 * and times of day back. ShortDateFormat widens a two-digit year, and both the writer and the
 * reader of short dates use it. ParseTimeText first tries the fixed English form, then turns any
 * decimal digits into ASCII and looks for a day-half word through DayHalfOf. ClockTime turns the
 * hour, minutes, seconds and day half into a 24-hour QTime.
 */
#include "platform/LocaleFormats.h"

#include <QLocale>
#include <QRegularExpression>

#include "platform/Codepage.h"

namespace platform {

QString ShortDateFormat() {
    QString f = QLocale().dateFormat(QLocale::ShortFormat);
    if (!f.contains(QLatin1String("yyyy"))) {
        // The lookarounds widen only a lone "yy", so "M/d/yy" becomes "M/d/yyyy"; a form that
        // already holds "yyyy" never reaches this line.
        static const QRegularExpression twoDigitYear(QStringLiteral("(?<!y)yy(?!y)"));
        f.replace(twoDigitYear, QStringLiteral("yyyy"));
    }
    return f;
}

QString FormatShortDate(const QDate& d) {
    return QLocale().toString(d, ShortDateFormat());
}

QString FormatLongDate(const QDate& d) {
    return QLocale().toString(d, QLocale::LongFormat);
}

QString FormatMediumDate(const QDate& d) {
    return QLocale().toString(d, QStringLiteral("dd-MMM-yy"));
}

QString FormatMediumTime(const QTime& t) {
    return QLocale().toString(t, QStringLiteral("hh:mm AP"));
}

QDate ParseShortDate(const QString& text) {
    return QLocale().toDate(text.trimmed(), ShortDateFormat());
}

QString FormatMediumTimeForFiles(const QTime& t) {
    const QString local = FormatMediumTime(t);
    // When FitsCp1252 rejects the locale's text, the C locale gives the same pattern with
    // "AM"/"PM" and ASCII digits, which ParseTimeText's first pattern reads back.
    if (FitsCp1252(local)) return local;
    return QLocale::c().toString(t, QStringLiteral("hh:mm AP"));
}

namespace {

constexpr int kMorning = 1;
constexpr int kAfternoon = 2;

// A day-half word without its blanks and dots, case-folded: "P. M.", "p.m." and "PM" are
// one word.
QString FoldDayHalf(const QString& word) {
    QString out;
    // Folding drops blanks and dots and case, so "P. M." gives "pm".
    out.reserve(word.size());
    for (QChar c : word)
        if (!c.isSpace() && c != QLatin1Char('.')) out += c;
    return out.toCaseFolded();
}

// The clock with the hour, its minutes and seconds, and the day half read.
QTime ClockTime(int h, int mi, int s, int half) {
    // Half 0 is a 24-hour clock; with a day half the hour must be 1 to 12, and "12:30 AM" gives
    // 00:30, "1:00 PM" 13:00, and "12:00 PM" stays 12:00.
    if (half != 0) {
        if (h < 1 || h > 12) return {};
        if (half == kMorning && h == 12) h = 0;
        if (half == kAfternoon && h != 12) h += 12;
    }
    // Out-of-range parts such as "25:00" or "9:75" make an invalid time, returned as a default
    // QTime.
    const QTime t(h, mi, s);
    return t.isValid() ? t : QTime();
}

}  // namespace

int DayHalfOf(const QString& word) {
    const QString folded = FoldDayHalf(word);
    // An empty word gives 0, so a bare "17:45" is read as a 24-hour time.
    if (folded.isEmpty()) return 0;
    if (folded == QLatin1String("am")) return kMorning;
    if (folded == QLatin1String("pm")) return kAfternoon;
    // English "am"/"pm" are checked before the locale's words, so they read in every locale.
    const QLocale locale;
    if (folded == FoldDayHalf(locale.amText())) return kMorning;
    if (folded == FoldDayHalf(locale.pmText())) return kAfternoon;
    return -1;
}

QTime ParseTimeText(const QString& text) {
    // The forms the program writes in English come first, without a look at the locale.
    static const QRegularExpression stored(
        QStringLiteral("^\\s*(\\d{1,2}):(\\d{2})(?::(\\d{2}))?\\s*([AaPp][Mm])?\\s*$"));
    const QRegularExpressionMatch m = stored.match(text);
    if (m.hasMatch()) {
        const QString ampm = m.captured(4).toUpper();
        // The pattern allows only [AaPp][Mm], so after toUpper the text is "AM" or "PM".
        const int half = ampm.isEmpty() ? 0 : ampm == QLatin1String("AM") ? kMorning : kAfternoon;
        return ClockTime(m.captured(1).toInt(), m.captured(2).toInt(),
                         m.captured(3).isEmpty() ? 0 : m.captured(3).toInt(), half);
    }

    // Any other form: the locale's day-half words before or after the clock, its digits.
    QString plain;
    plain.reserve(text.size());
    for (QChar c : text) {
        const int digit = c.digitValue();
        // The isDigit test keeps to decimal digits, so "٠٢" becomes "02" while a superscript "²",
        // whose digitValue is 2, is left as it is and fails the clock pattern.
        plain += digit >= 0 && c.isDigit() ? QChar(u'0' + digit) : c;
    }
    static const QRegularExpression clock(
        QStringLiteral("^(.*?)(\\d{1,2}):(\\d{2})(?::(\\d{2}))?(.*)$"),
        QRegularExpression::DotMatchesEverythingOption);
    const QRegularExpressionMatch c = clock.match(plain);
    if (!c.hasMatch()) return {};
    const QString before = c.captured(1).trimmed();
    const QString after = c.captured(5).trimmed();
    // Words on both sides of the clock, as in "PM 2:00 PM", are refused.
    if (!before.isEmpty() && !after.isEmpty()) return {};
    const int half = DayHalfOf(before.isEmpty() ? after : before);
    // An unknown word, as in "2:00 xyz", gives -1 and an invalid time.
    if (half < 0) return {};
    return ClockTime(c.captured(2).toInt(), c.captured(3).toInt(),
                     c.captured(4).isEmpty() ? 0 : c.captured(4).toInt(), half);
}

int Weekday(const QDate& d) {
    // Qt counts Monday 1 to Sunday 7; the modulo turns Sunday 7 into 1 and Monday 1 into 2, up to
    // Saturday 6 into 7.
    return d.dayOfWeek() % 7 + 1;
}

QString WeekdayName(int weekday, bool abbreviate) {
    const int qtDay = weekday == 1 ? 7 : weekday - 1;  // Qt counts Monday 1 to Sunday 7
    return QLocale().dayName(qtDay, abbreviate ? QLocale::ShortFormat : QLocale::LongFormat);
}

QString MonthName(int month, bool abbreviate) {
    return QLocale().monthName(month, abbreviate ? QLocale::ShortFormat : QLocale::LongFormat);
}

}  // namespace platform
