#pragma once
// Widget-free geometry of the main window: the start frame, the minimum size and its
// sizing rule, and the conversion between the saved outer frame in twips and a widget's
// geometry.
#include <QMargins>
#include <QRect>
#include <QSize>
#include <Qt>

// The main window's start size in twips (outer frame).
constexpr int kStartWidthTwips = 11700;
constexpr int kStartHeightTwips = 8625;

// Window states as the preferences file numbers them.
constexpr int kFormStateNormal = 0;
constexpr int kFormStateMinimized = 1;
constexpr int kFormStateMaximized = 2;

// The start frame in twips: the start size centred on a screen of the given size in
// pixels. The free space is halved with the fraction dropped, so a screen smaller than
// the window gives a negative edge.
QRect StartFrameTwips(const QSize& screenPixels);

// The smallest outer size, in pixels, the user can drag the main window to: the start
// size with 15 twips taken as one pixel (780 x 575).
constexpr QSize MinimumFramePixels() {
    return {kStartWidthTwips / 15, kStartHeightTwips / 15};
}

// A window's proposed outer rectangle while the user drags its border, in screen pixels;
// right and bottom lie just outside the window (right - left is the width).
struct SizingRect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
    friend bool operator==(const SizingRect&, const SizingRect&) = default;
};

// Which border or corner is being dragged, numbered as the windowing system numbers it.
enum SizingEdge : int {
    kSizingLeft = 1,
    kSizingRight = 2,
    kSizingTop = 3,
    kSizingTopLeft = 4,
    kSizingTopRight = 5,
    kSizingBottom = 6,
    kSizingBottomLeft = 7,
    kSizingBottomRight = 8,
};

// Pushes the dragged edge out again when the rectangle is not larger than the minimum
// in that direction: only the dragged edge moves, the opposite one stays. A corner
// applies the height rule and the width rule independently; any other edge value leaves
// the rectangle as it is.
SizingRect ApplyMinimumSize(const SizingRect& rect, int edge, const QSize& minimum);

// The state number the preferences file keeps for a window's state: minimized 1,
// maximized (or full screen) 2, otherwise 0.
int FormStateOf(Qt::WindowStates states);

// The saved outer frame (twips) as a widget geometry (pixels, inside the frame), given
// the frame margins the window system adds around the widget. Applying this geometry
// puts the outer frame where it was saved, so the window does not grow by its frame on
// every run.
QRect ClientPixelsForFrameTwips(const QRect& frameTwips, const QMargins& frameMargins);

// A window's outer frame in pixels as twips, for saving.
QRect FrameTwipsForFramePixels(const QRect& framePixels);

// The saved outer frame (twips) brought onto a screen of the given size in pixels, its size
// unchanged: an edge that lies beyond the screen's far edge is pulled back until the frame
// ends there, but never past the screen's near edge (0); a frame larger than the screen
// therefore starts at 0. An edge already left of or above 0 (the centred start frame on a
// screen smaller than the window) stays where it is.
QRect FrameTwipsOnScreen(const QRect& frameTwips, const QSize& screenPixels);
