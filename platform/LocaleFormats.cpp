#include "platform/LocaleFormats.h"

#include <QLocale>
#include <QRegularExpression>

namespace platform {

QString ShortDateFormat() {
    QString f = QLocale().dateFormat(QLocale::ShortFormat);
    if (!f.contains(QLatin1String("yyyy"))) {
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

QTime ParseTimeText(const QString& text) {
    static const QRegularExpression re(
        QStringLiteral("^\\s*(\\d{1,2}):(\\d{2})(?::(\\d{2}))?\\s*([AaPp][Mm])?\\s*$"));
    const QRegularExpressionMatch m = re.match(text);
    if (!m.hasMatch()) return {};
    int h = m.captured(1).toInt();
    const int mi = m.captured(2).toInt();
    const int s = m.captured(3).isEmpty() ? 0 : m.captured(3).toInt();
    const QString ampm = m.captured(4).toUpper();
    if (!ampm.isEmpty()) {
        if (h < 1 || h > 12) return {};
        if (ampm == QLatin1String("AM") && h == 12) h = 0;
        if (ampm == QLatin1String("PM") && h != 12) h += 12;
    }
    QTime t(h, mi, s);
    return t.isValid() ? t : QTime();
}

int Weekday(const QDate& d) {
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
