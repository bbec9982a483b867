#include <gtest/gtest.h>

#include <QLocale>
#include <map>
#include <memory>
#include <vector>

#include "platform/testsupport/TestSupport.h"
#include "schedule/StudyAlert.h"
#include "schedule/tests/FakeMainView.h"
#include "schedule/tests/StoreFixtures.h"

using namespace fixtures;

namespace {

// The test clock stands at Tuesday 10 March 2026, 09:30.
const QDate kToday(2026, 3, 10);

struct Work {
    int offset;  // due day, from today
    QString timeLeft;
    QString done = "False";
    QString desc = "Essay";
};

struct Study {
    int offset;  // start day, from today
    QString time;
    QString duration;
    QString recurrence = "None";
    QString daily = "FFFFFFF";
    QString exceptions = "";
    QString type = "Study Time";
    QString desc = "Study";
};

struct AlertCase {
    const char* name;
    std::vector<Work> work;
    std::vector<Study> study;
    std::array<bool, 4> visible;  // Study Time Alert, Due Tomorrow, Due Today, Late
    // The three texts, or null when they stay as they were.
    const char* due = nullptr;
    const char* amount = nullptr;
    const char* when = nullptr;
};

Store MakeStore(const std::vector<Work>& work, const std::vector<Study>& study) {
    Store s;
    for (const Work& w : work)
        AddAssignment(s, {.date = DateText(kToday, w.offset),
                          .desc = w.desc,
                          .done = w.done,
                          .timeLeft = w.timeLeft});
    for (const Study& e : study)
        AddEvent(s, {.date = DateText(kToday, e.offset),
                     .recurrence = e.recurrence,
                     .daily = e.daily,
                     .exceptions = e.exceptions,
                     .desc = e.desc,
                     .type = e.type,
                     .time = e.time,
                     .duration = e.duration});
    return s;
}

}  // namespace

TEST(StudyAlert, ButtonsAndTextsForEachRule) {
    const AlertCase cases[] = {
        {"nothing open", {}, {}, {false, false, false, false}},
        {"done work never counts",
         {{0, "02 : 00", "True"}, {-3, "01 : 00", "True"}},
         {},
         {false, false, false, false}},
        {"only overdue work: no plan, the late button",
         {{-7, "01 : 00"}},
         {},
         {false, false, false, true}},
        {"due today, late and tomorrow together; the description is not read",
         {{0, "00 : 00", "False", "DELETED RECORD"}, {1, "00 : 00"}, {-7, "00 : 00"}},
         {},
         {false, true, true, true}},
        {"rule 1: today's work needs today's study",
         {{0, "01 : 00"}},
         {{0, "6:00 PM", "15 Minutes"}},
         {true, false, true, false},
         "today",
         "45 minutes",
         "today"},
        {"rule 2: tomorrow's work needs today's study",
         {{1, "01 : 30"}},
         {{0, "6:00 PM", "1 Hour"}},
         {true, true, false, false},
         "tomorrow",
         "30 minutes",
         "today"},
        {"covered by study later today",
         {{1, "01 : 00"}},
         {{0, "6:00 PM", "1 Hour"}},
         {false, true, false, false}},
        {"rule 3: the due day's own study does not count for it",
         {{2, "02 : 00"}},
         {{1, "3:00 PM", "1 Hour"}, {2, "8:00 AM", "500 Minutes"}},
         {true, false, false, false},
         "Thursday, Mar 12",
         "1 hour",
         "before then"},
        {"rule 3 covered by the days before",
         {{2, "02 : 00"}},
         {{1, "3:00 PM", "2 Hours"}},
         {false, false, false, false}},
        {"today's study that ended before now does not count",
         {{0, "01 : 00"}},
         {{0, "8:00 AM", "1 Hour"}},
         {true, false, true, false},
         "today",
         "1 hour",
         "today"},
        {"one ending at the present minute still counts",
         {{0, "00 : 30"}},
         {{0, "9:00 AM", "30 Minutes"}},
         {false, false, true, false}},
        {"one started but not ended counts in full",
         {{0, "01 : 00"}},
         {{0, "9:00 AM", "1 Hour"}},
         {false, false, true, false}},
        {"one ending after midnight counts",
         {{0, "03 : 00"}},
         {{0, "11:00 PM", "3 Hours"}},
         {false, false, true, false}},
        {"only \"Study Time\" events that are not deleted count",
         {{1, "01 : 00"}},
         {{0, "6:00 PM", "1 Hour", "None", "FFFFFFF", "", "Study"},
          {0, "7:00 PM", "1 Hour", "None", "FFFFFFF", "", "Study Time", "DELETED RECORD"}},
         {true, true, false, false},
         "tomorrow",
         "1 hour",
         "today"},
        {"a daily series counts on each day, not on its exception dates",
         {{3, "01 : 30"}},
         {{0, "8:00 PM", "30 Minutes", "Day", "TTTTTTT", "2026/03/11"}},
         {true, false, false, false},
         "Friday, Mar 13",
         "30 minutes",
         "before then"},
        {"the same series without the exception covers it",
         {{3, "01 : 30"}},
         {{0, "8:00 PM", "30 Minutes", "Day", "TTTTTTT"}},
         {false, false, false, false}},
    };
    for (const AlertCase& c : cases) {
        SCOPED_TRACE(c.name);
        const Store s = MakeStore(c.work, c.study);
        FakeMainView view;
        view.alertVisible = {true, true, true, true};
        view.setAlertTexts("old due", "old amount", "old when");
        UpdateAlertButtons(s, view);
        EXPECT_EQ(view.alertVisible, c.visible);
        EXPECT_EQ(view.alertDue, c.due ? c.due : "old due");
        EXPECT_EQ(view.alertAmount, c.amount ? c.amount : "old amount");
        EXPECT_EQ(view.alertWhen, c.when ? c.when : "old when");
    }
}

// Start times written in the locale's words ("10:00 P. M." in Spanish) count as the time
// they name, in that locale: an evening session of today has not ended at 09:30.
TEST(StudyAlert, StartTimesReadInTheLocaleThatWroteThem) {
    const struct {
        const char* locale;
        const char* start;
    } cases[] = {{"es_ES", "10:00 P.\u00a0M."}, {"es_ES", "10:00 p. m."},
                 {"en_GB", "10:00 pm"},       {"ja_JP", "10:00 \u5348\u5f8c"},
                 {"de_DE", "22:00"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.locale);
        testsupport::ScopedLocale locale{QLocale(QString::fromLatin1(c.locale))};
        const Store s = MakeStore({{0, "01 : 00"}}, {{0, QString::fromUtf8(c.start), "1 Hour"}});
        FakeMainView view;
        EXPECT_EQ(UpdateAlertButtons(s, view).StudyScheduled, (std::map<qint64, int>{{0, 60}}));
        EXPECT_EQ(view.alertVisible, (std::array<bool, 4>{false, false, true, false}));
    }
}

TEST(StudyAlert, PlanRunsFromTodayToTheLastOpenDueDate) {
    Store s = MakeStore({{2, "00 : 45"}, {2, "01 : 00"}, {0, "00 : 10"}, {5, "00 : 05", "True"}},
                        {{0, "6:00 PM", "20 Minutes"}, {1, "6:00 PM", "1.5 Hours"}});
    FakeMainView view;
    const StudyPlan plan = UpdateAlertButtons(s, view);
    EXPECT_EQ(plan.today, kToday);
    EXPECT_EQ(plan.days, 3);
    EXPECT_EQ(plan.StudyRequired, (std::map<qint64, qint64>{{0, 10}, {2, 105}}));
    // Day 2's own study time is never used for its work, so it is not read.
    EXPECT_EQ(plan.StudyScheduled, (std::map<qint64, int>{{0, 20}, {1, 90}}));
    EXPECT_EQ(view.alertDue, "Thursday, Mar 12");
    EXPECT_EQ(view.alertAmount, "5 minutes");
    // Nothing open from today on: the plan stays empty.
    EXPECT_EQ(UpdateAlertButtons(MakeStore({{-1, "01 : 00"}}, {}), view).days, 0);
}

TEST(StudyAlert, EachLengthCountsInWholeMinutes) {
    // 2.5 is 2 (halves to even), so two of them are 4, not 5; 19.8 is 20; lengths that do
    // not read (negative, without a unit) add nothing.
    const Store s = MakeStore({{1, "00 : 01"}}, {{0, "6:00 PM", "2.5 Minutes"},
                                                 {0, "7:00 PM", "2.5 Minutes"},
                                                 {0, "8:00 PM", "-30 Minutes"},
                                                 {1, "7:00 PM", "19.8 Minutes"},
                                                 {1, "8:00 PM", "90"}});
    const ScheduledStudy study = ComputeScheduledStudy(s, QDateTime(kToday, QTime(9, 30)));
    EXPECT_EQ(study.minutesOn(0), 4);
    EXPECT_EQ(study.minutesOn(1), 20);
    EXPECT_EQ(study.minutesOn(2), 0);
}

TEST(StudyAlert, AmountInWords) {
    const struct {
        int minutes;
        const char* text;
    } amounts[] = {{1, "1 minute"},
                   {45, "45 minutes"},
                   {60, "1 hour"},
                   {120, "2 hours"},
                   {61, "1 hour and 1 minute"},
                   {200, "3 hours and 20 minutes"},
                   {59990, "999 hours and 50 minutes"}};
    for (const auto& a : amounts)
        EXPECT_EQ(StudyAmountText(a.minutes), a.text) << a.minutes;
}

// Plan entries, offsets and the plan's length are wide enough for any date: a due date
// further away than 32767 days, or more than 32767 minutes due on one day, are planned
// like any other. The days between are not walked one by one: the search reads the days
// with study time only until the work is covered.
TEST(StudyAlert, FarDueDatesAndLargeAmounts) {
    std::vector<Work> heavy(10, Work{0, "99 : 59"});
    FakeMainView view;
    UpdateAlertButtons(MakeStore(heavy, {}), view);
    EXPECT_EQ(view.alertAmount, "999 hours and 50 minutes");

    // A due date in the year 9999 with ten study series every day: covered in a few days.
    std::vector<Study> daily(10, Study{1, "8:00 PM", "30 Minutes", "Day", "TTTTTTT"});
    Store covered = MakeStore({{0, "00 : 00"}}, daily);
    AddAssignment(covered, {.date = "9999/12/31", .timeLeft = "02 : 00"});
    StudyPlan plan = UpdateAlertButtons(covered, view);
    const qint64 days = kToday.daysTo(QDate(9999, 12, 31)) + 1;
    EXPECT_GT(days, 32767);
    EXPECT_EQ(plan.days, days);
    EXPECT_EQ(plan.StudyRequired, (std::map<qint64, qint64>{{0, 0}, {days - 1, 120}}));
    EXPECT_EQ(plan.StudyScheduled, (std::map<qint64, int>{{0, 0}, {1, 300}}));
    EXPECT_FALSE(view.alertVisible[0]);

    // Study time that ends long before: the shortfall is on that far day.
    // Mondays from Monday 16 March to Monday 30 March.
    Study weekly{6, "8:00 PM", "30 Minutes", "Day", "TFFFFFF"};
    Store ended = MakeStore({{0, "00 : 00"}}, {weekly});
    ended.EventEnd.replace(1, "True");
    ended.EventEndDate.replace(1, DateText(kToday, 20));
    AddAssignment(ended, {.date = "9999/12/31", .timeLeft = "03 : 00"});
    plan = UpdateAlertButtons(ended, view);
    EXPECT_TRUE(view.alertVisible[0]);
    EXPECT_EQ(view.alertDue, QLocale().toString(QDate(9999, 12, 31), "dddd, MMM d"));
    EXPECT_EQ(view.alertAmount, "1 hour and 30 minutes");
    EXPECT_EQ(view.alertWhen, "before then");
    EXPECT_EQ(plan.StudyScheduled.size(), 4u);  // today and the three Mondays
}

// One update reads the clock once: a midnight that passes between two readings must not
// count tomorrow's study time as today's.
TEST(StudyAlert, OneUpdateReadsThePresentMomentOnce) {
    // An hour of work due today (and some due tomorrow), an hour of study tomorrow.
    const Store s = MakeStore({{0, "01 : 00"}, {1, "00 : 00"}}, {{1, "9:00 AM", "1 Hour"}});
    // Each reading of the clock is one second later: the update starts a second before
    // midnight.
    auto moment = std::make_shared<QDateTime>(QDateTime(kToday, QTime(23, 59, 59)));
    const platform::ClockSource previous = platform::SetClock([moment] {
        const QDateTime now = *moment;
        *moment = moment->addSecs(1);
        return now;
    });
    FakeMainView view;
    UpdateAlertButtons(s, view);
    platform::SetClock(previous);
    EXPECT_TRUE(view.alertVisible[0]);
    EXPECT_EQ(view.alertDue, "today");
    EXPECT_EQ(view.alertAmount, "1 hour");
}
