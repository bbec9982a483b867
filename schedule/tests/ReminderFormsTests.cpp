#include <gtest/gtest.h>

#include "platform/Clock.h"
#include "platform/testsupport/TestSupport.h"
#include "schedule/ReminderForms.h"
#include "schedule/tests/QtTestHelpers.h"

namespace {

TEST(ReminderForms, AmountsAreTidiedByOneRule) {
    struct Case {
        QString typed;
        QString lead;      // a lead or a snooze time: at most 9999, days allowed
        QString duration;  // an event's length: at most 999, minutes and hours only
    } const cases[] = {
        {"90 min", "90 Minutes", "90 Minutes"},
        {"2 hrs", "2 Hours", "2 Hours"},
        {"1 hour", "1 Hour", "1 Hour"},
        {"1.001 h", "1 Hours", "1 Hours"},  // the plural follows the number as typed
        {"0.5 hour", ".5 Hours", ".5 Hours"},
        {"1.5hours", "1.5 Hours", "1.5 Hours"},
        {"1.005 h", "1.01 Hours", "1.01 Hours"},  // halves go up
        {"  45 MINUTES  ", "45 Minutes", "45 Minutes"},
        {"2 Days", "2 Days", "30 Minutes"},
        {"0 d", "0 Minutes", "30 Minutes"},
        {"0.004 m", "0 Minutes", "0 Minutes"},
        {"15", "30 Minutes", "30 Minutes"},  // no unit
        {"12000 m", "30 Minutes", "30 Minutes"},
        {"9999 m", "9999 Minutes", "30 Minutes"},
        {"999 m", "999 Minutes", "999 Minutes"},
        {"1..5 h", "30 Minutes", "30 Minutes"},
        {". h", "30 Minutes", "30 Minutes"},
        {"2 weeks", "30 Minutes", "30 Minutes"},
        {"", "30 Minutes", "30 Minutes"},
        {"-5 m", "30 Minutes", "30 Minutes"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(NormalizeAmountText(c.typed, 9999, true), c.lead) << c.typed;
        EXPECT_EQ(NormalizeAmountText(c.typed, 999, false), c.duration) << c.typed;
    }
}

TEST(ReminderForms, AlarmTextsReadBackAsTheMomentTheyName) {
    const QDateTime moment(QDate(2026, 3, 10), QTime(14, 5, 42));
    EXPECT_EQ(AlarmText(moment), "2026/03/10 14:05:00");
    using platform::WallClock;
    EXPECT_EQ(ReadMoment("2026/03/10 14:05:00"), WallClock(QDate(2026, 3, 10), QTime(14, 5)));
    // The editors join the short date form and the time list's text.
    EXPECT_EQ(ReadMoment("3/10/2026 9:00 PM"), WallClock(QDate(2026, 3, 10), QTime(21, 0)));
    EXPECT_EQ(ReadMoment("2026/03/10"), WallClock(QDate(2026, 3, 10), QTime(0, 0)));
    EXPECT_FALSE(ReadMoment("").isValid());
    EXPECT_FALSE(ReadMoment("soon").isValid());
    EXPECT_FALSE(ReadMoment("2026/03/10 25:00:00").isValid());
    EXPECT_FALSE(ReadMoment("2026/02/30 09:00:00").isValid());
}

// A lead can put an alarm outside the years a stored date holds; its text is then the
// nearest moment that reads back, on the same side of now.
TEST(ReminderForms, AlarmsBeyondTheStoredYearsAreWrittenAsTheNearestStoredMoment) {
    const struct {
        QDateTime moment;
        const char* text;
    } cases[] = {
        {QDateTime(QDate(10000, 1, 1), QTime(0, 0)), "9999/12/31 23:59:00"},
        {QDateTime(QDate(11901, 4, 28), QTime(19, 40)), "9999/12/31 23:59:00"},
        {QDateTime(QDate(-60, 5, 23), QTime(22, 20)), "0001/01/01 00:00:00"},
        {QDateTime(QDate(9999, 12, 31), QTime(23, 59, 59)), "9999/12/31 23:59:00"},
        {QDateTime(QDate(1, 1, 1), QTime(0, 0)), "0001/01/01 00:00:00"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(AlarmText(c.moment), c.text) << c.moment.toString().toStdString();
        EXPECT_TRUE(ReadMoment(AlarmText(c.moment)).isValid()) << c.text;
    }
    EXPECT_EQ(OccurrenceAlarmText(QDate(1, 1, 2), "9:00 AM", "2 Days"), "0001/01/01 00:00:00");
    EXPECT_EQ(OccurrenceAlarmText(QDate(9999, 12, 31), "11:59 PM", "0 Minutes"),
              "9999/12/31 23:59:00");
}

TEST(ReminderForms, AnOccurrencesAlarmIsItsStartLessTheLead) {
    const QDate day(2026, 3, 10);
    EXPECT_EQ(OccurrenceAlarmText(day, "9:00 AM", "1 Day"), "2026/03/09 09:00:00");
    EXPECT_EQ(OccurrenceAlarmText(day, "12:15 AM", "30 Minutes"), "2026/03/09 23:45:00");
    EXPECT_EQ(OccurrenceAlarmText(day, "09:30 PM", "0 Minutes"), "2026/03/10 21:30:00");
    EXPECT_EQ(OccurrenceAlarmText(day, "", "1 Hour"), "2026/03/09 23:00:00");
    EXPECT_EQ(OccurrenceAlarmText(day, "noon", "1 Hour"), "");
    // A lead that does not read is none: the alarm at the start, never after it.
    EXPECT_EQ(OccurrenceAlarmText(day, "9:00 AM", "2 days"), "2026/03/08 09:00:00");
    EXPECT_EQ(OccurrenceAlarmText(day, "9:00 AM", "-30 Minutes"), "2026/03/10 09:00:00");
    EXPECT_EQ(OccurrenceAlarmText(day, "9:00 AM", "True"), "2026/03/10 09:00:00");
}

TEST(ReminderForms, TheEditorsComputeTheirAlarmsFromTheseForms) {
    EXPECT_EQ(ItemAlarmText("3/10/2026", "9:00 AM"), "2026/03/10 09:00:00");
    EXPECT_EQ(ItemAlarmText("2026/03/10", "11:45 PM"), "2026/03/10 23:45:00");
    EXPECT_EQ(ItemAlarmText("3/10/2026", "later"), "");
    const EventReminderFields f =
        ComputeEventReminderFields(QDate(2026, 3, 10), "09:00 AM", "1.5 Hours");
    EXPECT_EQ(f.alarm, "2026/03/10 07:30:00");
    EXPECT_EQ(f.nextAlarm, f.alarm);
    EXPECT_EQ(f.currentDay, "2026/03/10");
    EXPECT_EQ(f.nextDay, "2026/03/10");
    EXPECT_EQ(f.list, "False");
}

TEST(ReminderForms, AnAlarmHasPassedFromItsOwnSecondOn) {
    const QDateTime alarm(QDate(2026, 3, 10), QTime(9, 30));
    EXPECT_TRUE(AlarmHasPassed(alarm, alarm));
    EXPECT_TRUE(AlarmHasPassed(alarm, alarm.addSecs(1)));
    EXPECT_FALSE(AlarmHasPassed(alarm, alarm.addSecs(-1)));
    EXPECT_FALSE(AlarmHasPassed(QDateTime(), alarm));
    // Calendar arithmetic over a month's end.
    EXPECT_EQ(AddMinutes(QDateTime(QDate(2026, 3, 31), QTime(23, 50)), 15),
              platform::WallClock(QDate(2026, 4, 1), QTime(0, 5)));
}

// Times of day written in the locale's words give the moments they name.
TEST(ReminderForms, TimesInTheLocalesWordsGiveTheirMoments) {
    const struct {
        const char* locale;
        const char* day;  // the stored form or the locale's short form
        const char* time;
    } cases[] = {{"es_ES", "10/03/2026", "02:00 P.\u00a0M."},
                 {"es_ES", "2026/03/10", "2:00 p. m."},
                 {"ja_JP", "2026/03/10", "02:00 \u5348\u5f8c"},
                 {"de_DE", "10.03.2026", "02:00 PM"},
                 {"en_GB", "10/03/2026", "02:00 pm"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.locale);
        testsupport::ScopedLocale locale{QLocale(QString::fromLatin1(c.locale))};
        const QString time = QString::fromUtf8(c.time);
        EXPECT_EQ(ItemAlarmText(c.day, time), "2026/03/10 14:00:00");
        EXPECT_EQ(OccurrenceAlarmText(QDate(2026, 3, 10), time, "30 Minutes"),
                  "2026/03/10 13:30:00");
    }
}

// Every zone gives the same texts, also for the hours its clocks skip (02:30 on the day
// daylight saving time starts) or repeat (01:30 on the day it ends).
TEST(ReminderForms, MomentsAreWallClockTimesInEveryZone) {
    using namespace testsupport;
    for (const char* zone : {kZoneUtc, kZoneNewYork, kZoneBerlin, kZoneLordHowe}) {
        SCOPED_TRACE(zone);
        ScopedTimeZone tz(zone);
        for (const QDate day : {QDate(2026, 3, 8), QDate(2026, 3, 29), QDate(2026, 10, 4),
                                QDate(2026, 10, 25), QDate(2026, 11, 1)}) {
            SCOPED_TRACE(day.toString(Qt::ISODate).toStdString());
            const QString date = day.toString(QStringLiteral("yyyy/MM/dd"));
            EXPECT_EQ(ItemAlarmText(date, "2:15 AM"), date + " 02:15:00");
            EXPECT_EQ(ItemAlarmText(date, "01:30 AM"), date + " 01:30:00");
            EXPECT_EQ(OccurrenceAlarmText(day, "02:30 AM", "0 Minutes"), date + " 02:30:00");
            EXPECT_EQ(OccurrenceAlarmText(day, "3:00 AM", "1 Hour"), date + " 02:00:00");
            const EventReminderFields f = ComputeEventReminderFields(day, "02:30 AM", "15 Minutes");
            EXPECT_EQ(f.alarm, date + " 02:15:00");
            EXPECT_EQ(f.nextAlarm, f.alarm);
            // An hour after 01:30 is 02:30 on the wall clock, never 03:30 or 01:30 again.
            EXPECT_EQ(AlarmText(AddMinutes(ReadMoment(date + " 01:30:00"), 60)), date + " 02:30:00");
            EXPECT_EQ(SerialSeconds(ReadMoment(date + " 03:00:00")) -
                          SerialSeconds(ReadMoment(date + " 01:00:00")),
                      7200);
            // "Now" read from the local clock compares as the wall-clock time it shows.
            const QDateTime alarm = ReadMoment(date + " 02:30:00");
            FixedClock clock(QDateTime(day, QTime(2, 30)));
            EXPECT_TRUE(AlarmHasPassed(alarm, platform::Now()));
            clock.Set(QDateTime(day, QTime(2, 29, 59)));
            EXPECT_FALSE(AlarmHasPassed(alarm, platform::Now()));
            EXPECT_EQ(AlarmText(platform::Now()), date + " 02:29:00");
        }
    }
}

}  // namespace
