/*
 * Converts reminder moments and typed amounts to and from their stored texts. A moment becomes
 * serial seconds (Julian day times 86400 plus the seconds of the day), so moving and comparing
 * moments is integer arithmetic. FromSerialSeconds turns the result back into a wall-clock value,
 * which AlarmText clamps and writes. The occurrence and item alarms chain these steps: build a
 * start moment, move it back by the lead, write it.
 */
#include "schedule/ReminderForms.h"

#include <QTime>
#include <algorithm>
#include <cmath>

#include "platform/Clock.h"
#include "platform/LocaleFormats.h"
#include "schedule/StoredAmounts.h"
#include "store/StoredDates.h"
#include "store/StoredText.h"

namespace {

constexpr qint64 kSecondsPerDay = 86400;

QDateTime FromSerialSeconds(qint64 serial) {
    // Floor division, so a negative serial still leaves 0 to 86399 seconds for the time: -1 gives
    // day -1 and second 86399.
    const qint64 day =
        serial >= 0 ? serial / kSecondsPerDay : -((-serial - 1) / kSecondsPerDay) - 1;
    const qint64 second = serial - day * kSecondsPerDay;
    return platform::WallClock(QDate::fromJulianDay(day),
                               QTime::fromMSecsSinceStartOfDay(int(second * 1000)));
}

bool IsAsciiLetter(QChar c) {
    return (c >= QLatin1Char('a') && c <= QLatin1Char('z')) ||
           (c >= QLatin1Char('A') && c <= QLatin1Char('Z'));
}

const QString kDefaultAmount = QStringLiteral("30 Minutes");

}  // namespace

QString AlarmText(const QDateTime& moment) {
    // A moment outside the years the stored form holds is written as the nearest moment it
    // holds: a year of five digits or below 1 would never read back, and such an alarm has
    // passed, or lies ahead, just as the nearest one does.
    QDate day = moment.date();
    QTime time = moment.time();
    if (day.isValid() && day < kFirstStoredDay) {
        day = kFirstStoredDay;
        time = QTime(0, 0);
    } else if (day.isValid() && day > kLastStoredDay) {
        day = kLastStoredDay;
        time = QTime(23, 59);
    }
    return FormatStoredDate(day) + QLatin1Char(' ') + time.toString(QStringLiteral("HH:mm")) +
           QStringLiteral(":00");
}

QDateTime ReadMoment(const QString& text) {
    // The text is cut at its first blank only, so a time with its own blank ("9:00 AM") stays
    // whole. Trimming first keeps a leading blank from emptying the date part.
    const QString t = text.trimmed();
    const qsizetype blank = t.indexOf(QLatin1Char(' '));
    const QDate date = ReadDateText(blank < 0 ? t : t.left(blank));
    if (!date.isValid()) return {};
    if (blank < 0) return platform::WallClock(date, QTime(0, 0));
    return platform::WallClock(date, platform::ParseTimeText(t.mid(blank + 1)));
}

QDateTime OccurrenceStart(const QDate& day, const QString& startTime) {
    if (!day.isValid()) return {};
    if (startTime.trimmed().isEmpty()) return platform::WallClock(day, QTime(0, 0));
    return platform::WallClock(day, platform::ParseTimeText(startTime));
}

qint64 SerialSeconds(const QDateTime& moment) {
    // Integer division drops the milliseconds.
    return moment.date().toJulianDay() * kSecondsPerDay +
           moment.time().msecsSinceStartOfDay() / 1000;
}

QDateTime AddMinutes(const QDateTime& moment, qint64 minutes) {
    if (!moment.isValid()) return {};
    // The move crosses midnight freely: 00:10 less 30 minutes gives 23:40 of the day before.
    return FromSerialSeconds(SerialSeconds(moment) + minutes * 60);
}

bool AlarmHasPassed(const QDateTime& alarm, const QDateTime& now) {
    // Equal moments count as passed.
    return alarm.isValid() && SerialSeconds(now) - SerialSeconds(alarm) >= 0;
}

QString OccurrenceAlarmText(const QDate& day, const QString& startTime, const QString& lead) {
    const QDateTime start = OccurrenceStart(day, startTime);
    if (!start.isValid()) return QString();
    return AlarmText(AddMinutes(start, -UnitAmountMinutes(lead)));
}

QString ItemAlarmText(const QString& day, const QString& timeOfDay) {
    // ReadMoment splits at this blank. An empty time of day is trimmed away there and gives the
    // day's midnight.
    const QDateTime moment = ReadMoment(day.trimmed() + QLatin1Char(' ') + timeOfDay.trimmed());
    return moment.isValid() ? AlarmText(moment) : QString();
}

EventReminderFields ComputeEventReminderFields(const QDate& eventDate, const QString& startTime,
                                               const QString& lead) {
    EventReminderFields f;
    f.alarm = f.nextAlarm = OccurrenceAlarmText(eventDate, startTime, lead);
    f.currentDay = f.nextDay = FormatStoredDate(eventDate);
    return f;
}

QString NormalizeAmountText(const QString& text, double limit, bool withDays) {
    const QString t = TrimBlanks(text);

    // The number: digits and points from the start, one point at most, one digit at least.
    qsizetype end = 0;
    // isDigit also accepts digits of other scripts; the code check keeps them out.
    while (end < t.size() && (t.at(end).isDigit() || t.at(end) == QLatin1Char('.')) &&
           t.at(end).unicode() < 128)
        ++end;
    const QString number = t.left(end);
    const qsizetype point = number.indexOf(QLatin1Char('.'));
    // Rejects two points, no characters at all, and a point with no digit.
    if (number.count(QLatin1Char('.')) > 1 || number.size() == (point < 0 ? 0 : 1))
        return kDefaultAmount;
    const QString whole = point < 0 ? number : number.left(point);
    const QString typedFraction = point < 0 ? QString() : number.mid(point + 1);
    // The padding zeros let an empty part still read: ".5" reads as "0.50", "3." as "03.0".
    const double n =
        (QStringLiteral("0") + whole + QLatin1Char('.') + typedFraction + QLatin1Char('0'))
            .toDouble();
    if (n > limit) return kDefaultAmount;

    // The unit: the letters at the end, by their first letter.
    qsizetype start = t.size();
    // Only ASCII letters count: "30 min" gives "min", and "30" alone gives an empty unit, which
    // takes the default.
    while (start > 0 && IsAsciiLetter(t.at(start - 1)))
        --start;
    const QString unit = t.mid(start).toLower();
    QString word;
    if (unit.startsWith(QLatin1Char('m')))
        word = QStringLiteral("Minute");
    else if (unit.startsWith(QLatin1Char('h')))
        word = QStringLiteral("Hour");
    else if (withDays && unit.startsWith(QLatin1Char('d')))
        word = QStringLiteral("Day");
    else
        return kDefaultAmount;
    // Compared before rounding, so 1.001 stays plural.
    if (n != 1) word += QLatin1Char('s');

    // At most two decimals, rounded half up on the digits as typed; no leading zero and no
    // trailing point.
    const QString fraction = typedFraction + QStringLiteral("000");
    // The padding gives at least three fraction digits: the first two are the hundredths and the
    // third rounds them. "2.345" gives 234, then 235, written "2.35"; ".5" gives 50, written ".5"
    // with no whole part.
    qint64 hundredths = whole.toLongLong() * 100 + fraction.left(2).toLongLong();
    if (fraction.at(2) >= QLatin1Char('5')) ++hundredths;
    QString written = hundredths >= 100 ? QString::number(hundredths / 100) : QString();
    if (hundredths % 100 != 0) {
        QString decimals = QStringLiteral("%1").arg(hundredths % 100, 2, 10, QLatin1Char('0'));
        // Only one zero can trail, since the hundredths are not 0 here: 2.50 writes "2.5".
        if (decimals.endsWith(QLatin1Char('0'))) decimals.chop(1);
        written += QLatin1Char('.') + decimals;
    }
    // Below 0.005 the text is "0 Minutes", whatever unit was typed.
    if (written.isEmpty()) return QStringLiteral("0 Minutes");
    return written + QLatin1Char(' ') + word;
}
