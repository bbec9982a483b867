/*
 * Checks the main window's geometry helpers, where one pixel is 15 twips: the centred start frame,
 * the minimum size kept while an edge is dragged, the window state numbers, a saved frame turned
 * into client pixels and back, and a saved frame pulled back onto the screen. Each test feeds
 * fixed sizes and compares exact rectangles, so the arithmetic, including how halves are
 * truncated, is pinned down.
 */
#include <gtest/gtest.h>

#include "mainwindow/WindowGeometry.h"

TEST(WindowGeometry, StartFrameIsCentredWithTheFractionDropped) {
    // 1920 x 1080 pixels is 28800 x 16200 twips; (28800 - 11700) / 2 = 8550 and (16200 - 8625) / 2
    // = 3787.5, kept as 3787.
    EXPECT_EQ(StartFrameTwips(QSize(1920, 1080)), QRect(8550, 3787, 11700, 8625));
    // A screen smaller than the window: the halving truncates toward zero.
    EXPECT_EQ(StartFrameTwips(QSize(640, 480)), QRect(-1050, -712, 11700, 8625));
    // The minimum is the start frame in pixels: 11700 / 15 = 780 and 8625 / 15 = 575.
    EXPECT_EQ(MinimumFramePixels(), QSize(780, 575));
}

// For the dragged edge or corner, a too small width or height is restored by moving only the
// dragged side to exactly the minimum from the opposite side; unknown edge numbers and fixes that
// would overflow come back unchanged. In the inverted case the left becomes 100 - 780 = -680 and
// the top 100 - 575 = -475.
TEST(WindowGeometry, SizingRuleMovesOnlyTheDraggedEdge) {
    const QSize min = MinimumFramePixels();
    struct Case {
        const char* name;
        SizingRect proposed;
        int edge;
        SizingRect expected;
    } const cases[] = {
        {"right border dragged left", {100, 100, 700, 675}, kSizingRight, {100, 100, 880, 675}},
        {"left border dragged right", {300, 100, 880, 675}, kSizingLeft, {100, 100, 880, 675}},
        {"bottom-left corner up and right",
         {200, 100, 880, 500},
         kSizingBottomLeft,
         {100, 100, 880, 675}},
        {"top-right corner down and left",
         {100, 300, 800, 675},
         kSizingTopRight,
         {100, 100, 880, 675}},
        {"top-left corner, width only too small",
         {200, 0, 880, 675},
         kSizingTopLeft,
         {100, 0, 880, 675}},
        {"bottom border", {100, 100, 880, 200}, kSizingBottom, {100, 100, 880, 675}},
        {"top border", {100, 600, 880, 675}, kSizingTop, {100, 100, 880, 675}},
        {"bottom-right corner", {0, 0, 10, 10}, kSizingBottomRight, {0, 0, 780, 575}},
        {"a larger window shrinks freely",
         {100, 100, 1000, 800},
         kSizingBottomRight,
         {100, 100, 1000, 800}},
        {"exactly the minimum", {100, 100, 880, 675}, kSizingLeft, {100, 100, 880, 675}},
        {"one pixel above the minimum",
         {100, 100, 881, 676},
         kSizingBottomRight,
         {100, 100, 881, 676}},
        {"a width rule leaves a too small height alone",
         {0, 0, 100, 100},
         kSizingRight,
         {0, 0, 780, 100}},
        {"unknown edge 0", {0, 0, 10, 10}, 0, {0, 0, 10, 10}},
        {"unknown edge 9", {0, 0, 10, 10}, 9, {0, 0, 10, 10}},
        {"inverted rectangle", {500, 500, 100, 100}, kSizingTopLeft, {-680, -475, 100, 100}},
        {"far edges do not overflow",
         {INT_MIN, 0, INT_MIN + 5, 10},
         kSizingLeft,
         {INT_MIN, 0, INT_MIN + 5, 10}},
    };
    for (const Case& c : cases) {
        const SizingRect got = ApplyMinimumSize(c.proposed, c.edge, min);
        EXPECT_EQ(got, c.expected) << c.name << ": " << got.left << "," << got.top << ","
                                   << got.right << "," << got.bottom;
    }
}

// Minimized wins over maximized, full screen counts as maximized, and any other state, active
// included, is 0.
TEST(WindowGeometry, StateNumbers) {
    EXPECT_EQ(FormStateOf(Qt::WindowNoState), 0);
    EXPECT_EQ(FormStateOf(Qt::WindowActive), 0);
    EXPECT_EQ(FormStateOf(Qt::WindowMaximized), 2);
    EXPECT_EQ(FormStateOf(Qt::WindowFullScreen), 2);
    EXPECT_EQ(FormStateOf(Qt::WindowMinimized), 1);
    EXPECT_EQ(FormStateOf(Qt::WindowMinimized | Qt::WindowMaximized), 1);
}

TEST(WindowGeometry, SavedFrameComesBackWithoutGrowing) {
    const QMargins margins(8, 31, 8, 8);  // a title bar and thin borders
    const QRect saved(1500, 3000, 11700, 8625);
    // The frame 1500, 3000, 11700, 8625 twips is 100, 200, 780, 575 pixels; taking off the margins
    // 8, 31, 8, 8 leaves 108, 231, 764, 536.
    const QRect client = ClientPixelsForFrameTwips(saved, margins);
    EXPECT_EQ(client, QRect(108, 231, 764, 536));
    // The window system puts its frame around the client geometry; saving that frame
    // gives back what was saved, run after run.
    EXPECT_EQ(FrameTwipsForFramePixels(client.marginsAdded(margins)), saved);
    // Before the frame margins are known they count as zero.
    EXPECT_EQ(ClientPixelsForFrameTwips(saved, QMargins()), QRect(100, 200, 780, 575));
}

// Only overhang past the right and bottom is pulled back, and the size never changes: on 15360 x
// 11520 twips the left goes to 15360 - 11700 = 3660 and the top to 11520 - 8625 = 2895.
TEST(WindowGeometry, ASavedPlacePartlyOffTheScreenComesBackOntoItAtItsSize) {
    const QSize screen(1024, 768);  // 15360 x 11520 twips
    struct Case {
        const char* name;
        QRect saved;
        QRect expected;
    } cases[] = {
        {"on the screen", {1500, 2000, 11700, 8625}, {1500, 2000, 11700, 8625}},
        {"ending on the far edges", {3660, 2895, 11700, 8625}, {3660, 2895, 11700, 8625}},
        {"beyond the right and bottom edges",
         {7500, 4500, 11700, 8625},
         {3660, 2895, 11700, 8625}},
        {"only the bottom beyond", {1500, 9000, 11700, 8625}, {1500, 2895, 11700, 8625}},
        // Larger than the screen: its top left corner on the screen.
        {"wider and taller than the screen", {300, 450, 18000, 12000}, {0, 0, 18000, 12000}},
        // The centred start frame on a smaller screen keeps its edges left of and above 0.
        {"the start frame on a small screen",
         {-1050, -712, 11700, 8625},
         {-1050, -712, 11700, 8625}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FrameTwipsOnScreen(c.saved, screen), c.expected) << c.name;
    // The start frame on the screen it was centred on comes back unchanged, so a first start does
    // not move the window.
    EXPECT_EQ(FrameTwipsOnScreen(StartFrameTwips(QSize(640, 480)), QSize(640, 480)),
              StartFrameTwips(QSize(640, 480)));
}
