// The study stopwatch's arithmetic and display text.
#include <gtest/gtest.h>

#include "mainwindow/StudyTimerText.h"

TEST(StudyTimerText, ShowsTwoDigitPartsWithABlinkingColonWithoutSeconds) {
    const struct {
        double total;
        bool showSeconds;
        const char* text;
    } cases[] = {
        {0, true, "00:00:00"},
        {0, false, "00:00"},  // zero is even: the colon shows
        {65, true, "00:01:05"},
        {65, false, "00 01"},
        {64, false, "00:01"},
        {3725, true, "01:02:05"},
        {12 * 3600 + 59 * 60 + 59, true, "12:59:59"},
        {100 * 3600, true, "100:00:00"},  // hours of 100 or more keep all their digits
        {123 * 3600 + 1, false, "123 00"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(StudyTimerText(SplitStudySeconds(c.total), c.showSeconds), c.text)
            << c.total << " " << c.showSeconds;
}

TEST(StudyTimerText, CountsWholeSecondsAndNeverBelowZero) {
    const QDateTime start(QDate(2026, 3, 10), QTime(9, 30, 0, 900));
    EXPECT_EQ(WholeSecondsBetween(start, start.addMSecs(200)), 1);  // 0.9 s to 1.1 s
    EXPECT_EQ(WholeSecondsBetween(start, start.addMSecs(50)), 0);
    EXPECT_EQ(WholeSecondsBetween(start, start.addSecs(65)), 65);
    // A clock set back while the stopwatch runs.
    EXPECT_EQ(WholeSecondsBetween(start, start.addSecs(-30)), 0);
    EXPECT_EQ(WholeSecondsBetween(QDateTime(), start), 0);
}
