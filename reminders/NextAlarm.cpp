#include "reminders/NextAlarm.h"

#include <QStringList>
#include <algorithm>
#include <vector>

#include "schedule/Dates.h"
#include "schedule/ReminderForms.h"
#include "schedule/StoredAmounts.h"
#include "store/Store.h"
#include "store/StoredDates.h"

namespace reminders {

namespace {

// The walk's counters are 16-bit: a series that needs more steps has no next alarm.
constexpr int kMaxSteps = 32767;

const QString kTrue = QStringLiteral("True");

int OrdinalOf(const QString& word) {
    static const QStringList words = {"First", "Second", "Third", "Fourth", "Last"};
    return int(words.indexOf(word)) + 1;  // 0 when unknown
}

int WeekdayOf(const QString& word) {
    if (word == QLatin1String("Day")) return 0;
    static const QStringList names = {"Monday", "Tuesday",  "Wednesday", "Thursday",
                                      "Friday", "Saturday", "Sunday"};
    const qsizetype i = names.indexOf(word);
    return i < 0 ? -1 : int(i) + 1;
}

// The candidate of the nth-day rule in the month of `month`.
QDate NthDayOfMonth(const QDate& month, int ordinal, int weekday) {
    const int year = month.year();
    const int m = month.month();
    if (ordinal == 5) {
        QDate d(year, m, DaysInMonth(year, m));
        if (weekday == 0) return d;
        while (d.dayOfWeek() != weekday)
            d = d.addDays(-1);
        return d;
    }
    if (weekday == 0) return QDate(year, m, ordinal);
    QDate d(year, m, 1 + 7 * (ordinal - 1));
    while (d.dayOfWeek() != weekday)
        d = d.addDays(1);
    return d;
}

// A series' exception dates as Julian days, sorted; parts that are no date are left out.
std::vector<qint64> ExceptionDays(const QString& text) {
    std::vector<qint64> days;
    for (const QString& part : text.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        const QDate d = ReadDateText(part);
        if (d.isValid()) days.push_back(d.toJulianDay());
    }
    std::sort(days.begin(), days.end());
    return days;
}

// One occurrence as the fields hold it: its day and its alarm, both as texts.
struct Occurrence {
    QString day;
    QString alarm;
};

// The candidate days of a series after a given day, one per call, as the walk above steps
// through them. The same-date rule counts from the series' first date at every walk.
class SeriesCandidates {
public:
    SeriesCandidates(const Store& store, int index, const QDate& from);
    // The next candidate; invalid when the series can give none.
    QDate Next();

private:
    enum class Rule { Weekly, SameDate, NthDay };
    Rule rule_ = Rule::Weekly;
    bool yearly_ = false;
    QString letters_;   // seven "T"/"F", Monday first
    QDate first_;       // the series' first date
    int ordinal_ = 0;   // 1 to 4 for "First" to "Fourth", 5 for "Last", 0 unknown
    int weekday_ = -1;  // Qt's Monday 1 to Sunday 7; 0 for "Day"; -1 unknown
    QDate day_;         // the last candidate
    int steps_ = 0;     // of the same-date rule
};

}  // namespace

SeriesCandidates::SeriesCandidates(const Store& s, int i, const QDate& from) : day_(from) {
    const QString recurrence = s.EventRecurrence.value(i);
    yearly_ = recurrence == QLatin1String("Year");
    if (recurrence == QLatin1String("Day")) {
        rule_ = Rule::Weekly;
        letters_ = s.EventRepeatDaily.value(i);
    } else if (s.EventSameDate.value(i) == kTrue) {
        // Any other recurrence text steps as "Month", as the recurrence test reads it.
        rule_ = Rule::SameDate;
        first_ = ReadDateText(s.EventDate.value(i));
    } else {
        rule_ = Rule::NthDay;
        ordinal_ = OrdinalOf(s.EventRepeatNumber.value(i));
        weekday_ = WeekdayOf(s.EventRepeatDay.value(i));
    }
}

QDate SeriesCandidates::Next() {
    switch (rule_) {
        case Rule::Weekly: {
            if (!day_.isValid()) return {};
            for (int step = 1; step <= 7; ++step) {
                const QDate d = day_.addDays(step);
                if (letters_.mid(d.dayOfWeek() - 1, 1) == QLatin1String("T")) return day_ = d;
            }
            return day_ = QDate();  // no weekday flagged
        }
        case Rule::SameDate:
            if (!first_.isValid()) return {};
            ++steps_;
            return day_ = yearly_ ? DateAddMulti(first_, steps_, 0, 0)
                                  : DateAddMulti(first_, 0, steps_, 0);
        case Rule::NthDay:
            if (!day_.isValid() || ordinal_ == 0 || weekday_ < 0) return {};
            day_ = yearly_ ? DateAddMulti(day_, 1, 0, 0) : DateAddMulti(day_, 0, 1, 0);
            return day_ = NthDayOfMonth(day_, ordinal_, weekday_);
    }
    return {};
}

void AdvanceEventReminder(Store& s, int i, const QDateTime& now) {
    const qint64 lead = UnitAmountMinutes(s.EventReminderTime.value(i));
    const QString startTime = s.EventTime.value(i);
    const QString storedDay = s.EventReminderNextDay.value(i);
    const QDate from = ReadDateText(storedDay);
    const Occurrence stored{from.isValid() ? FormatStoredDate(from) : storedDay,
                            s.EventReminderNextAlarm.value(i)};
    Occurrence current = stored;
    Occurrence next = stored;
    const QDate end =
        s.EventEnd.value(i) == kTrue ? ReadDateText(s.EventEndDate.value(i)) : QDate();
    const std::vector<qint64> exceptions = ExceptionDays(s.EventExceptions.value(i));

    // Every candidate starts at the same time of day, read once; the walk compares alarms
    // as whole seconds and writes the texts only of the occurrences it keeps, so each of
    // its up to 32767 steps stays cheap.
    const QDateTime firstStart = OccurrenceStart(QDate(2000, 1, 1), startTime);
    const qint64 startSecond = firstStart.isValid() ? SerialSeconds(firstStart) % 86400 : 0;
    const qint64 nowSeconds = SerialSeconds(now);
    const auto alarmText = [&](const QDate& d) {
        return AlarmText(AddMinutes(OccurrenceStart(d, startTime), -lead));
    };

    SeriesCandidates candidates(s, i, from);
    QDate currentDay;  // the latest candidate whose alarm has passed, if any
    bool ended = true;
    for (int step = 0; step < kMaxSteps; ++step) {
        const QDate d = candidates.Next();
        if (!d.isValid() || !firstStart.isValid()) break;
        // A day after the last one the stored form holds could never be written back.
        if (d > kLastStoredDay) break;
        if (end.isValid() && d > end) break;
        if (std::binary_search(exceptions.begin(), exceptions.end(), d.toJulianDay())) continue;
        const qint64 alarm = d.toJulianDay() * 86400 + startSecond - lead * 60;
        if (alarm - nowSeconds >= 1) {
            next = {FormatStoredDate(d), alarmText(d)};
            ended = false;
            break;
        }
        currentDay = d;
    }
    if (currentDay.isValid()) current = {FormatStoredDate(currentDay), alarmText(currentDay)};

    if (ended) s.EventReminder.replace(i, QStringLiteral("False"));
    s.EventReminderList.replace(i, kTrue);
    s.EventReminderCurrentDay.replace(i, current.day);
    s.EventReminderAlarm.replace(i, current.alarm);
    s.EventReminderNextDay.replace(i, next.day);
    s.EventReminderNextAlarm.replace(i, next.alarm);
}

}  // namespace reminders
