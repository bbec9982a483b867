// The tips by index and the step to the next one.
#include <gtest/gtest.h>

#include <QStringList>

#include "mainwindow/Tips.h"

TEST(Tips, EachIndexShowsItsTipAndAnyOtherTheContactText) {
    EXPECT_EQ(TipText(0), "Create a new Term and Class Schedule before adding assignments.");
    EXPECT_EQ(TipText(2),
              "Have a question? Click the blue question mark button at the top right of each "
              "window. Try it right now!");
    EXPECT_EQ(TipText(30),
              "Do you know all the features now? Uncheck the box below to turn off the Tip of the "
              "Day feature.");
    const QString contact = "Have any questions? Please ask! Just go to " + kContactAddress;
    EXPECT_EQ(TipText(31), contact);
    EXPECT_EQ(TipText(-1), contact);
    EXPECT_TRUE(kContactAddress.endsWith("/contactus.html"));
    // Thirty-one different tips, none empty.
    QStringList all;
    for (int i = 0; i <= kLastTip; ++i)
        all << TipText(i);
    all.removeDuplicates();
    EXPECT_EQ(all.size(), 31);
    EXPECT_FALSE(all.contains(contact));
}

TEST(Tips, TheNextIndexWrapsAfterTheLastTip) {
    EXPECT_EQ(NextTipIndex(0), 1);
    EXPECT_EQ(NextTipIndex(29), 30);
    EXPECT_EQ(NextTipIndex(30), 0);
    EXPECT_EQ(NextTipIndex(31), 0);     // an edited preferences file: contact text once
    EXPECT_EQ(NextTipIndex(-5), -4);    // a negative index climbs back to 0
    EXPECT_EQ(NextTipIndex(32767), 0);  // the highest 16-bit index
}
