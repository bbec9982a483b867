/*
 * Checks the fixed alert texts chosen by button index. Indexes 0 to 3 each have a caption. Indexes
 * 1 to 3 have a message that ends in the same list of steps for marking an assignment done, and
 * index 0 has a Study Time message built from the three fields of StudyAlertTexts. Indexes outside
 * 0 to 3 give empty text.
 */
#include <gtest/gtest.h>

#include "reminders/AlertTexts.h"
#include "schedule/tests/QtTestHelpers.h"

using namespace reminders;

TEST(AlertTexts, EachButtonHasItsCaptionAndMessage) {
    const QString steps =
        "- Open the assignment\r\n- Click the 'Done' checkbox at the bottom\r\n- Click OK";
    // An empty StudyAlertTexts is enough for indexes 1 to 3, since their messages take nothing
    // from it.
    const StudyAlertTexts none;
    EXPECT_EQ(AlertCaption(0), "Tarrowquill - Study Time Alert");
    EXPECT_EQ(AlertCaption(1), "Tarrowquill - Homework Due Tomorrow");
    EXPECT_EQ(AlertCaption(2), "Tarrowquill - Homework Due Today");
    EXPECT_EQ(AlertCaption(3), "Tarrowquill - Late Homework");
    // Index 4 is past the last alert, so its caption is empty, just as index -1 gives an empty
    // message below.
    EXPECT_EQ(AlertCaption(4), "");
    EXPECT_EQ(AlertMessage(1, none),
              "You have homework due tomorrow.\r\n\r\nThe reminder button will disappear when "
              "you have finished your assignments and marked them as 'Done'. To do this:\r\n\r\n" +
                  steps);
    EXPECT_EQ(AlertMessage(2, none),
              "You have homework due today.\r\n\r\nRemember to mark your assignments as 'Done' "
              "when you have finished them. To do this:\r\n\r\n" +
                  steps);
    EXPECT_EQ(AlertMessage(3, none),
              "You have one or more late assignments.\r\n\r\nRemember to mark your assignments "
              "as 'Done' when you have finished them.\r\n\r\nUnfinished assignments appear in "
              "red in Calendar mode. You can also find unfinished assignments in Homework mode. "
              "Click on the 'Due' column in the Homework List to sort assignments by Due date. "
              "When you have finished an assignment:\r\n\r\n" +
                  steps);
    EXPECT_EQ(AlertMessage(-1, none), "");
}

TEST(AlertTexts, TheStudyTimeMessageCarriesTheThreeAlertTexts) {
    // The fields land in order: due ends the first sentence, and amount and when fill the second.
    // The whole message is compared so that a field put in the wrong place is caught.
    const QString message =
        AlertMessage(0, {.due = "tomorrow", .amount = "1 hour and 30 minutes", .when = "today"});
    EXPECT_EQ(message,
              "You have not scheduled enough Study Time to finish homework due tomorrow. You "
              "need to schedule at least 1 hour and 30 minutes more Study Time today.\r\n\r\n"
              "Study Time can be scheduled in Calendar Mode or Event Mode. To schedule Study "
              "Time:\r\n\r\n- Create a new event\r\n- In the 'Type' Menu select 'Study Time'\r\n"
              "- Select the 'Date', 'Time' and 'Length' of time you will study\r\n- Click OK"
              "\r\n\r\nWhen you have scheduled enough Study Time to finish all of your "
              "assignments, the Study Time Alert button will disappear. For details on how Study "
              "Time is calculated, select the 'Help' option from the 'Help Menu'.");
}
