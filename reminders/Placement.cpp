/*
 * Places the reminders window's frame a margin inside the work area's bottom-right corner,
 * subtracting frame size and margin from the right and bottom edges in 64 bits, then clamping to
 * int.
 */
#include "reminders/Placement.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "platform/Units.h"

namespace reminders {

namespace {

int Clamp32(std::int64_t v) {
    return int(std::clamp<std::int64_t>(v, std::numeric_limits<int>::min(),
                                        std::numeric_limits<int>::max()));
}

}  // namespace

QPoint RemindersFirstShowPlace(const QRect& workArea, const QSize& windowFramePixels) {
    // Integer division drops any fraction of a pixel.
    const int margin = kRemindersMarginTwips / platform::kTwipsPerPixel;
    const std::int64_t right = std::int64_t(workArea.x()) + workArea.width();
    const std::int64_t bottom = std::int64_t(workArea.y()) + workArea.height();
    return {Clamp32(right - windowFramePixels.width() - margin),
            Clamp32(bottom - windowFramePixels.height() - margin)};
}

}  // namespace reminders
