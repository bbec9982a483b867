#pragma once
// Where the reminders window goes the first time it is shown, whoever shows it first (the
// user from the main window, or its own popup).
#include <QPoint>
#include <QRect>
#include <QSize>

namespace reminders {

// Margin between the reminders window and the bottom-right corner of the work area.
constexpr int kRemindersMarginTwips = 150;

// The top-left corner of the window's outer frame: its bottom-right corner 150 twips (10
// pixels) inside the bottom-right corner of the work area. Work area, window size and the
// result are in pixels, computed in 64 bits and clamped to 32, so any desktop works.
QPoint RemindersFirstShowPlace(const QRect& workArea, const QSize& windowFramePixels);

}  // namespace reminders
