// The one reader of stored amounts, and the places that sum and show them: an amount that
// does not read (negative, no number, beyond range, empty) counts as none everywhere, so
// no total shows a negative part and the day totals, the study view, the homework totals,
// and the alert agree about the same record.
#include <gtest/gtest.h>

#include "schedule/DayEvents.h"
#include "schedule/DaySchedule.h"
#include "schedule/Homework.h"
#include "schedule/StoredAmounts.h"
#include "schedule/StudyAlert.h"
#include "schedule/StudyRows.h"
#include "schedule/ViewRows.h"
#include "schedule/tests/FakeMainView.h"
#include "schedule/tests/StoreFixtures.h"

using namespace fixtures;

namespace {

// Odd texts in each form, none of which holds an amount.
const char* const kOddUnitAmounts[] = {"-30 Minutes",
                                       "-0.5 Hours",
                                       "+30 Minutes",
                                       "lots",
                                       "",
                                       "   ",
                                       "0",
                                       "45",
                                       "30Minutes",
                                       "Minutes",
                                       ". Minutes",
                                       "1.2.3 Hours",
                                       "10000 Minutes",
                                       "1e300 Hours",
                                       "99999999999999999999 Days",
                                       "1,000 Minutes",
                                       "nan Minutes",
                                       "inf Hours",
                                       "30 Weeks",
                                       "30 Minutes and more",
                                       "30 Min.",
                                       "\xef\xbc\x93\xef\xbc\x90 Minutes"};
const char* const kOddClockAmounts[] = {
    "-01 : 30", "01 : -30", "1.5 : 00", "01 : 60",   "100 : 00", "01 : 305", "01",    "",
    "   ",      "0",        "abc",      "01 : 30 x", ": 30",     "01 :",     "1:2:3", "+1 : 00"};

}  // namespace

TEST(StoredAmounts, AmountsWithTheirUnit) {
    const struct {
        const char* text;
        qint64 minutes;
    } cases[] = {
        {"30 Minutes", 30},
        {"1 Minute", 1},
        {"1 Hour", 60},
        {"1.5 Hours", 90},
        {"2 Days", 2880},
        {".5 Hours", 30},
        {"2. Minutes", 2},
        {"0 Minutes", 0},
        {" 30 Minutes ", 30},
        {"\t1 Hour\n", 60},
        {"2  hours", 120},
        {"2 hrs", 120},
        {"3 DAYS", 4320},
        {"0030 m", 30},
        {"9999 Days", 14398560},
        // Fractions of a minute to the nearest whole one, halves to the even one.
        {"0.5 Minutes", 0},
        {"1.5 Minutes", 2},
        {"2.5 Minutes", 2},
        {"19.8 Minutes", 20},
        {"0.01 Hours", 1},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ReadUnitAmount(QString::fromUtf8(c.text)), c.minutes) << c.text;
        EXPECT_EQ(ShownUnitAmount(QString::fromUtf8(c.text)), QString::fromUtf8(c.text));
    }
    for (const char* odd : kOddUnitAmounts) {
        EXPECT_EQ(ReadUnitAmount(QString::fromUtf8(odd)), std::nullopt) << odd;
        EXPECT_EQ(UnitAmountMinutes(QString::fromUtf8(odd)), 0) << odd;
        EXPECT_EQ(ShownUnitAmount(QString::fromUtf8(odd)), "0 Minutes") << odd;
    }
}

TEST(StoredAmounts, HoursAndMinutes) {
    const struct {
        const char* text;
        int minutes;
    } cases[] = {{"01 : 30", 90},   {"1:30", 90},       {" 00 : 05 ", 5},
                 {"99 : 59", 5999}, {"00 : 00", 0},     {"0:0", 0},
                 {"20 : 00", 1200}, {"\t02:15\n", 135}, {"0 1 : 3 0", 90}};
    for (const auto& c : cases) {
        EXPECT_EQ(ReadClockAmount(c.text), c.minutes) << c.text;
        EXPECT_EQ(ShownClockAmount(c.text), c.text);
    }
    for (const char* odd : kOddClockAmounts) {
        EXPECT_EQ(ReadClockAmount(odd), std::nullopt) << odd;
        EXPECT_EQ(ClockAmountMinutes(odd), 0) << odd;
        EXPECT_EQ(ShownClockAmount(odd), "00 : 00") << odd;
    }
    EXPECT_EQ(ClockAmountText(90), "01 : 30");
    EXPECT_EQ(ClockAmountText(6030), "100 : 30");
    EXPECT_EQ(ClockAmountText(-30), "00 : 00");
    // A negative total is never shown with a negative part.
    EXPECT_EQ(MinutesText(-30), "00:00");
}

TEST(StoredAmounts, Percentages) {
    const struct {
        const char* text;
        std::optional<int> percent;
    } cases[] = {{"50%", 50},
                 {"0%", 0},
                 {"100%", 100},
                 {"0", 0},
                 {" 75% ", 75},
                 {"050%", 50},
                 {"-50%", std::nullopt},
                 {"101%", std::nullopt},
                 {"150%", std::nullopt},
                 {"50.5%", std::nullopt},
                 {"", std::nullopt},
                 {"abc", std::nullopt},
                 {"1000%", std::nullopt},
                 {"50%%", std::nullopt},
                 {"% 50", std::nullopt}};
    for (const auto& c : cases) {
        EXPECT_EQ(ReadPercentAmount(c.text), c.percent) << c.text;
        EXPECT_EQ(ShownPercentAmount(c.text), c.percent ? QString(c.text) : "0%") << c.text;
    }
}

TEST(StoredAmounts, NumbersAndGrades) {
    const struct {
        const char* text;
        std::optional<double> number;
    } numbers[] = {{"45", 45},
                   {" 12.5 ", 12.5},
                   {"0", 0},
                   {"-0", 0},
                   {"1,000", 1000},
                   {"1e3", 1000},
                   {"-45", std::nullopt},
                   {"-0.5", std::nullopt},
                   {"- 5", std::nullopt},
                   {"", std::nullopt},
                   {"   ", std::nullopt},
                   {"abc", std::nullopt},
                   {"45 points", std::nullopt},
                   {"1e999", std::nullopt},
                   {"nan", std::nullopt},
                   {"inf", std::nullopt}};
    for (const auto& c : numbers)
        EXPECT_EQ(ReadNumberAmount(c.text), c.number) << c.text;

    const struct {
        const char* text;
        std::optional<double> grade;
    } grades[] = {{"87%", 87},
                  {"0%", 0},
                  {"110%", 110},  // extra credit
                  {" 85 % ", 85},
                  {"7.5%", 7.5},
                  {"90", 90},
                  {"999999999%", 999999999},
                  {"-50%", std::nullopt},
                  {"-0%", std::nullopt},
                  {"-0.5%", std::nullopt},
                  {"1000000000%", std::nullopt},
                  {"1e999%", std::nullopt},
                  {"inf%", std::nullopt},
                  {"nan%", std::nullopt},
                  {"", std::nullopt},
                  {"  ", std::nullopt},
                  {"%", std::nullopt},
                  {"abc", std::nullopt},
                  {"A-", std::nullopt}};
    for (const auto& c : grades)
        EXPECT_EQ(ReadGradeAmount(c.text), c.grade) << c.text;
}

// Each odd length of a study event beside one of 30 minutes: every place counts the 30
// minutes alone.
TEST(StoredAmounts, AnOddStudyLengthCountsAsNoneInEveryPlace) {
    for (const char* odd : kOddUnitAmounts) {
        SCOPED_TRACE(odd);
        Store s;
        const QString day = DateText(kDay);
        AddEvent(s, {.date = day, .type = "Study Time", .time = "6:00 PM"});
        const int k =
            AddEvent(s, {.date = day, .type = "Study Time", .time = "7:00 PM", .duration = odd});
        FakeMainView view;
        EventRows rows;

        // The day's study total.
        ShowDayEventTotals(s, view, rows, kDay);
        EXPECT_EQ(view.boxes["TextBoxSchedStudy"].text, "00:30");
        // The alert's study time of the same day (the test clock stands at 09:30).
        EXPECT_EQ(ComputeScheduledStudy(s, QDateTime(kDay, QTime(9, 30))).minutesOn(0), 30);
        // The day schedule: the shortest block, as for "0 Minutes".
        EXPECT_EQ(EventEndSlot(EventStartSlot(s.EventTime.value(k)), odd),
                  EventEndSlot(EventStartSlot(s.EventTime.value(k)), "0 Minutes"));
    }
}

// Each odd time left, estimate or session time beside one of 30 minutes.
TEST(StoredAmounts, AnOddTimeLeftCountsAsNoneInEveryPlace) {
    for (const char* odd : kOddClockAmounts) {
        SCOPED_TRACE(odd);
        Store s;
        const QString due = DateText(kDay);
        AddAssignment(s, {.date = due, .timeLeft = "00 : 30", .estimate = odd});
        const int b = AddAssignment(s, {.date = due, .timeLeft = odd, .estimate = "00 : 30"});
        FakeMainView view;

        // The homework totals of the day.
        ShowHomeworkDayTotals(s, view, kDay);
        EXPECT_EQ(view.boxes["TextBoxTimeRemaining"].text, "00:30");
        // The alert's work due today.
        UpdateAlertButtons(s, view);
        EXPECT_EQ(view.alertAmount, "30 minutes");
        // The study sessions view: the sessions' total, and the work left after them.
        AddSession(s, QString::number(b), "00 : 10", due);
        AddSession(s, QString::number(b), odd, due);
        ViewRows rows;
        BuildStudySessionRows(s, view, rows, kDay);
        EXPECT_EQ(view.boxes["TextboxStudyTime"].text, "00:10");
        const StudyTimeToday today = CalcStudyTimeToday(s, view, kDay);
        EXPECT_EQ(today.minimum, 20);  // the second estimate less the 10 minutes logged
        EXPECT_EQ(view.boxes["TextBoxMinimum"].text, "00:20");
    }
}
