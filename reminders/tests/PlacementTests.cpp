/*
 * Checks where RemindersFirstShowPlace puts a 400 by 300 window. It goes 10 pixels in from the
 * bottom-right corner of the work area, for each taskbar side, a wide desktop and an empty work
 * area.
 */
#include <gtest/gtest.h>

#include "reminders/Placement.h"

using reminders::RemindersFirstShowPlace;

TEST(Placement, TheFirstPlaceSitsInsideTheWorkAreaCorner) {
    const QSize window(400, 300);
    struct Case {
        const char* name;
        QRect workArea;
        QPoint expected;
    } const cases[] = {
        {"taskbar at the bottom", {0, 0, 1920, 1040}, {1510, 730}},
        {"taskbar at the right", {0, 0, 1840, 1080}, {1430, 770}},
        {"taskbar at the top", {0, 40, 1920, 1040}, {1510, 770}},
        // Beyond 2184 pixels the edge in twips no longer fits 16 bits; pixels in 32 bits do.
        {"wide desktop", {2560, 0, 3840, 2120}, {5990, 1810}},
        {"no work area reported", {0, 0, 0, 0}, {-410, -310}},
    };
    // Each expected point is the far corner less the window size and 10. The bottom taskbar case
    // gives 1920−400−10 = 1510 and 1040−300−10 = 730.
    for (const Case& c : cases)
        EXPECT_EQ(RemindersFirstShowPlace(c.workArea, window), c.expected) << c.name;
}
