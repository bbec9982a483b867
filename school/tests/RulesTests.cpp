// The assignment editor's rules without a window: the fixed lists, the normalisers of typed
// text, the time left, the grade of a score, and the alarm moment.
#include <gtest/gtest.h>

#include "schedule/tests/QtTestHelpers.h"
#include "school/AssignmentRules.h"

TEST(AssignmentLists, HoldTheirItemsInOrder) {
    const QStringList times = ReminderTimeItems();
    ASSERT_EQ(times.size(), 96);
    EXPECT_EQ(times.first(), "12:00 AM");
    EXPECT_EQ(times.at(1), "12:15 AM");
    EXPECT_EQ(times.at(kDefaultReminderTimeItem), "9:00 AM");
    EXPECT_EQ(times.at(48), "12:00 PM");
    EXPECT_EQ(times.at(52), "1:00 PM");
    EXPECT_EQ(times.last(), "11:45 PM");

    const QStringList est = EstTimeItems();
    ASSERT_EQ(est.size(), 27);
    EXPECT_EQ(est.first(), "00 : 15");
    EXPECT_EQ(est.at(1), kDefaultEstTime);
    EXPECT_EQ(est.at(5), "01 : 30");
    EXPECT_EQ(est.at(18), "04 : 45");
    EXPECT_EQ(est.mid(19), QStringList({"05 : 00", "06 : 00", "07 : 00", "08 : 00", "09 : 00",
                                        "10 : 00", "15 : 00", "20 : 00"}));
    EXPECT_EQ(PercentItems(), QStringList({"0%", "25%", "50%", "75%", "100%"}));
    EXPECT_EQ(AssignmentTypeItems().first(), "Assignment");
}

TEST(AssignmentNormalisers, TypedPercents) {
    const std::pair<const char*, const char*> cases[] = {
        {"50", "50%"}, {"50%", "50%"}, {"100", "100%"}, {"0", "0%"},   {"abc", "0%"}, {"-5", "0%"},
        {"150", "0%"}, {"1000", "0%"}, {"50.5", "0%"},  {"", "0%"},    {"%7%", "7%"}, {" 5", "0%"},
        {"101", "0%"}, {"050", "50%"}, {"00", "0%"},    {"007%", "7%"}};
    for (const auto& [typed, result] : cases)
        EXPECT_EQ(NormalizePercentText(typed), result) << typed;
}

TEST(AssignmentNormalisers, TypedEstimates) {
    const std::pair<const char*, const char*> cases[] = {
        {"2:30", "02 : 30"},   {"130", "00 : 30"},       {"0:0", "00 : 01"},
        {"120:90", "99 : 00"}, {"1:75", "01 : 00"},      {":45", "00 : 45"},
        {"1:2:3", "01 : 30"},  {"123456789", "00 : 30"}, {"", "00 : 30"},
        {"1h:30", "00 : 30"},  {" 3 : 5 ", "03 : 05"},   {"1:", "01 : 30"},
        {"0:75", "00 : 01"},   {"007:07", "07 : 07"},    {"1 2:30", "00 : 30"}};
    for (const auto& [typed, result] : cases)
        EXPECT_EQ(NormalizeEstTimeText(typed), result) << typed;
}

TEST(AssignmentNormalisers, TypesAndReminderTimes) {
    EXPECT_EQ(NormalizeTypeText("Presentation"), "Presentati");  // 12 characters
    EXPECT_EQ(NormalizeTypeText("Homework 12"), "Homework 1");   // 11
    EXPECT_EQ(NormalizeTypeText("Worksheets"), "Worksheets");    // 10 stay
    const std::pair<const char*, const char*> times[] = {
        {"7:30 pm", "07:30 PM"}, {"9:00 AM", "09:00 AM"}, {"17:45", "05:45 PM"},
        {"7 pm", "07:00 PM"},    {"12 am", "12:00 AM"},   {"noon", "09:00 AM"},
        {"", "09:00 AM"},        {"25:00", "09:00 AM"},   {"3/10/2026", "12:00 AM"}};
    for (const auto& [typed, result] : times)
        EXPECT_EQ(NormalizeTimeOfDayText(typed), result) << typed;
}

TEST(AssignmentProgress, TimeLeftOfAnEstimateAtAPercent) {
    const struct {
        const char* est;
        const char* percent;
        bool done;
        const char* left;
    } cases[] = {
        {"01 : 00", "25%", false, "00 : 45"},
        {"00 : 15", "50%", false, "00 : 08"},  // 7.5 to the even 8
        {"00 : 45", "50%", false, "00 : 22"},  // 22.5 to the even 22
        {"00 : 30", "99%", false, "00 : 01"},  // never 0 while not done
        {"00 : 30", "100%", false, "00 : 00"},
        {"02 : 00", "50%", true, "00 : 00"},
        {"20 : 00", "0%", false, "20 : 00"},
        {"01 : 30", "0%", false, "01 : 30"},
        {"??", "50%", false, "00 : 01"},  // an unreadable estimate counts nothing
    };
    for (const auto& c : cases)
        EXPECT_EQ(TimeLeftText(MinutesLeft(c.est, c.percent, c.done)), c.left)
            << c.est << " " << c.percent;
}

// The letter of every score with one decimal over every total from 1 to 100 agrees with
// the exact quotient, and so with the percentage shown: the grade's steps are met where
// the exact percentage meets them.
TEST(AssignmentScores, LettersAgreeWithTheExactPercentage) {
    // The ladder on the exact quotient n / d (percent = n / d): each step's bound, whether
    // the bound itself belongs to the step, and its letter.
    const struct {
        int bound;
        bool inclusive;
        const char* letter;
    } ladder[] = {{93, true, "A"},  {90, true, "A-"}, {88, true, "B+"}, {82, false, "B"},
                  {80, true, "B-"}, {78, true, "C+"}, {72, false, "C"}, {70, true, "C-"},
                  {68, true, "D+"}, {62, false, "D"}, {60, true, "D-"}};
    int failures = 0;
    for (int total = 1; total <= 100; ++total) {
        for (int tenths = 0; tenths <= total * 11; ++tenths) {
            // percent = tenths / 10 / total x 100 = (tenths x 10) / total
            const long long n = tenths * 10LL;
            const long long d = total;
            QString letter = "E";
            for (const auto& step : ladder)
                if (step.inclusive ? n >= step.bound * d : n > step.bound * d) {
                    letter = step.letter;
                    break;
                }
            const long long shown = (2 * n + d) / (2 * d);  // half away from zero
            const QString score = QString::number(tenths / 10) + "." + QString::number(tenths % 10);
            const AssignmentGrade g = GradeOf(score, QString::number(total));
            if (g.letter != letter || g.percent != QString::number(shown) + "%") {
                ADD_FAILURE() << score.toStdString() << "/" << total << ": "
                              << g.percent.toStdString() << " " << g.letter.toStdString()
                              << ", exactly " << shown << "% " << letter.toStdString();
                if (++failures > 20) return;
            }
        }
    }
}

TEST(AssignmentScores, PercentageAndLetter) {
    const struct {
        const char* score;
        const char* total;
        const char* percent;  // empty: no grade shown
        const char* letter;
    } cases[] = {{"45", "50", "90%", "A-"},
                 {"41", "50", "82%", "B-"},
                 {"46.3", "50", "93%", "A-"},
                 {"55", "50", "110%", "A"},
                 {"45", "0", "", ""},
                 {"", "50", "", ""},
                 {"abc", "50", "", ""},
                 {"  ", "50", "", ""},
                 {"47", "50", "94%", "A"},
                 {"44", "50", "88%", "B+"},
                 {"36", "50", "72%", "C-"},
                 {"36.5", "50", "73%", "C"},
                 {"31", "50", "62%", "D-"},
                 {"31.5", "50", "63%", "D"},
                 {"29", "50", "58%", "E"},
                 {"46.25", "50", "93%", "A-"},  // 92.5 is written 93 but is below 93
                 {"39", "50", "78%", "C+"},
                 {"34", "50", "68%", "D+"},
                 {"35", "50", "70%", "C-"},
                 // Exact steps that binary division misses by a hair.
                 {"18.9", "21", "90%", "A-"},
                 {"10.2", "17", "60%", "D-"},
                 {"9.3", "15", "62%", "D-"},
                 {"24.6", "30", "82%", "B-"},
                 // Numbers of a damaged file that no percentage can show; a negative score
                 // or total, which the editor clears, gives no grade either.
                 {"-45", "50", "", ""},
                 {"45", "-50", "", ""},
                 {"-45", "-50", "", ""},
                 {"-0.4", "50", "", ""},
                 {"1e999", "50", "", ""},
                 {"1e300", "1e-300", "", ""},
                 {"1e8", "1", "", ""}};
    for (const auto& c : cases) {
        const AssignmentGrade g = GradeOf(c.score, c.total);
        EXPECT_EQ(g.shown, *c.percent != 0) << c.score << "/" << c.total;
        EXPECT_EQ(g.percent, c.percent) << c.score << "/" << c.total;
        EXPECT_EQ(g.letter, c.letter) << c.score << "/" << c.total;
    }
    EXPECT_TRUE(AcceptablePoints("   "));
    EXPECT_TRUE(AcceptablePoints(" 12.5 "));
    EXPECT_TRUE(AcceptablePoints("0"));
    EXPECT_FALSE(AcceptablePoints("-1"));
    EXPECT_FALSE(AcceptablePoints("ten"));
}
