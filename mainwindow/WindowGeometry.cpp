/*
 * Pure rectangle arithmetic for the main window. It converts between twips and pixels through the
 * platform unit helpers, centres the start frame, pulls a saved frame back onto the screen, and
 * pushes a dragged border back out to the minimum size. Edge sums are worked out in 64 bits and
 * narrowed with Clamp32, so extreme saved values cannot overflow int.
 */
#include "mainwindow/WindowGeometry.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "platform/Units.h"

namespace {

// Narrows the value by saturating at the limits of int rather than wrapping round.
int Clamp32(std::int64_t v) {
    return int(std::clamp<std::int64_t>(v, std::numeric_limits<int>::min(),
                                        std::numeric_limits<int>::max()));
}

// Moves `moving` to `fixed` +/- minimum when the span between them is at most minimum.
// `sign` is +1 when the moving edge lies after the fixed one (right, bottom).
void KeepMinimum(int& moving, int fixed, int minimum, int sign) {
    // sign turns both directions into one test. For the top edge (sign -1), top 100 and bottom 600
    // give a span of 500; with minimum 575 the top moves to 600 - 575 = 25. A span equal to the
    // minimum also triggers the move, but leaves the edge where it is.
    const std::int64_t span = sign * (std::int64_t(moving) - fixed);
    if (span <= minimum) moving = Clamp32(std::int64_t(fixed) + std::int64_t(sign) * minimum);
}

// One axis of FrameTwipsOnScreen: the near edge of an extent on a screen of that length.
int EdgeOnScreen(int edge, int extent, int screen) {
    const std::int64_t farthest = std::int64_t(screen) - extent;
    // Screen 1000 and extent 400 turn edge 800 into 600. With extent 1200, farthest is -200, so
    // edge 800 becomes 0. Edge -50 with extent 400 stays at -50, because min(edge, 0) keeps an
    // edge that is already negative.
    return Clamp32(std::max(std::min<std::int64_t>(edge, farthest), std::min<std::int64_t>(edge, 0)));
}

}  // namespace

QRect StartFrameTwips(const QSize& screenPixels) {
    const int screenWidth = platform::PixelsToTwips(screenPixels.width());
    const int screenHeight = platform::PixelsToTwips(screenPixels.height());
    // Integer division truncates toward zero, like the halving of the free space it copies.
    const int left = (screenWidth - kStartWidthTwips) / 2;
    const int top = (screenHeight - kStartHeightTwips) / 2;
    return {left, top, kStartWidthTwips, kStartHeightTwips};
}

SizingRect ApplyMinimumSize(const SizingRect& rect, int edge, const QSize& minimum) {
    SizingRect r = rect;
    const bool top = edge == kSizingTop || edge == kSizingTopLeft || edge == kSizingTopRight;
    const bool bottom =
        edge == kSizingBottom || edge == kSizingBottomLeft || edge == kSizingBottomRight;
    const bool left = edge == kSizingLeft || edge == kSizingTopLeft || edge == kSizingBottomLeft;
    const bool right =
        edge == kSizingRight || edge == kSizingTopRight || edge == kSizingBottomRight;
    // For kSizingBottomRight with the rect 0,0,700,500 and minimum 780x575, the bottom becomes 575
    // and the right becomes 780, while the top and left stay where they are.
    if (top) KeepMinimum(r.top, r.bottom, minimum.height(), -1);
    if (bottom) KeepMinimum(r.bottom, r.top, minimum.height(), +1);
    if (left) KeepMinimum(r.left, r.right, minimum.width(), -1);
    if (right) KeepMinimum(r.right, r.left, minimum.width(), +1);
    return r;
}

int FormStateOf(Qt::WindowStates states) {
    if (states & Qt::WindowMinimized) return kFormStateMinimized;
    // Minimized is tested first, so a window that is both minimized and maximized is saved as
    // minimized.
    if (states & (Qt::WindowMaximized | Qt::WindowFullScreen)) return kFormStateMaximized;
    return kFormStateNormal;
}

QRect ClientPixelsForFrameTwips(const QRect& frameTwips, const QMargins& frameMargins) {
    const QRect frame(
        platform::TwipsToPixels(frameTwips.x()), platform::TwipsToPixels(frameTwips.y()),
        platform::TwipsToPixels(frameTwips.width()), platform::TwipsToPixels(frameTwips.height()));
    // Each of the four twips values is converted on its own. The window-system margins then come
    // off the pixel frame to leave the widget geometry.
    return frame.marginsRemoved(frameMargins);
}

QRect FrameTwipsForFramePixels(const QRect& framePixels) {
    return {platform::PixelsToTwips(framePixels.x()), platform::PixelsToTwips(framePixels.y()),
            platform::PixelsToTwips(framePixels.width()),
            platform::PixelsToTwips(framePixels.height())};
}

QRect FrameTwipsOnScreen(const QRect& frameTwips, const QSize& screenPixels) {
    const int left = EdgeOnScreen(frameTwips.x(), frameTwips.width(),
                                  platform::PixelsToTwips(screenPixels.width()));
    const int top = EdgeOnScreen(frameTwips.y(), frameTwips.height(),
                                 platform::PixelsToTwips(screenPixels.height()));
    return {left, top, frameTwips.width(), frameTwips.height()};
}
