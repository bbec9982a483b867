/*
 * Picks what lies under a point in twips, with no widgets involved. Month cells and icons are
 * found by closed-box tests. Event blocks are found by scanning the stored pixel rectangles from
 * the end. List rows and schedule slots are found by stepping down row bands until the last band
 * that ends within the whole-row limit of the inner height.
 */
#include "grid/HitTest.h"

#include <algorithm>
#include <cmath>

#include "platform/Units.h"
#include "schedule/EventRows.h"

namespace grid {

namespace {

using platform::kTwipsPerPixel;

bool InBox(double x, double y, double left, double top, double width, double height) {
    return x >= left && x <= left + width && y >= top && y <= top + height;
}

// The whole-row limit of an inner height for a row of `row` twips.
int WholeRowLimit(int scaleHeight, int row) {
    // A 5000-twip height with 330-twip rows gives 5000 - 50 = 4950. A band ending past that is
    // never reached, and a row of 0 or less gives 0.
    return row > 0 ? scaleHeight - scaleHeight % row : 0;
}

}  // namespace

int CalendarCellAt(const MonthGeometry& g, double x, double y) {
    const double w = g.CalCellWidth;
    const double h = g.CalCellHeight;
    // Rows are tested top down and columns left to right, and the first match returns, so a point
    // on a shared edge goes to the upper or left cell.
    for (int r = 0; r < 6; ++r)
        for (int c = 0; c < 7; ++c)
            if (InBox(x, y, w * c, g.CalHeaderHeight + h * r, w, h)) return 7 * r + c;
    return kNoCalendarCell;
}

CalendarIcon CalendarIconAt(const MonthGeometry& g, int cell, double x, double y) {
    if (cell < 0 || cell >= kMonthCells) return CalendarIcon::None;
    if (InBox(x, y, g.HomeworkIconLeft[cell], g.HomeworkIconTop[cell], 750, 270))
        return CalendarIcon::Homework;
    if (InBox(x, y, g.TaskIconLeft[cell], g.TaskIconTop[cell], 750, 270)) return CalendarIcon::Task;
    if (InBox(x, y, g.EventIconLeft[cell], g.EventIconTop[cell], 480, 270))
        return CalendarIcon::Event;
    return CalendarIcon::None;
}

int EventBlockAt(const EventRows& rows, int topRow, int eventRowHeight, double x, double y) {
    const double scroll = double(topRow - 1) * eventRowHeight * kTwipsPerPixel;
    // Counting to the shortest of the five lists keeps every at() below in range.
    const int count =
        int(std::min({rows.EventList.size(), rows.EventBlockLeft.size(), rows.EventBlockTop.size(),
                      rows.EventBlockRight.size(), rows.EventBlockBottom.size()}));
    // Scanning from the end lets the latest overlapping block win; k is the position from 1.
    for (int k = count; k >= 1; --k) {
        const int i = k - 1;
        // Block edges are stored in pixels; each box is inset 15 twips at left and top, 30 at
        // right and bottom, and moved up by the scroll.
        const double left = rows.EventBlockLeft.at(i) * kTwipsPerPixel + 15;
        const double right = double(rows.EventBlockRight.at(i)) * kTwipsPerPixel - 30;
        const double top = rows.EventBlockTop.at(i) * kTwipsPerPixel + 15 - scroll;
        const double bottom = rows.EventBlockBottom.at(i) * kTwipsPerPixel - 30 - scroll;
        if (x >= left && x <= right && y >= top && y <= bottom) return k;
    }
    return kNoEventBlock;
}

int ListPressRow(double x, double y, int headerHeight, int rowHeight, int scaleWidth,
                 int scaleHeight) {
    const int row = rowHeight * kTwipsPerPixel;
    if (row <= 0) return kNoListRow;
    const int limit = WholeRowLimit(scaleHeight, row);
    // Band n ends at headerHeight + n × row. With header 300 and row 330, y 200 lands in n 0 and y
    // 500 in n 1, both recording 1, while y 700 gives 2.
    for (int n = 0; headerHeight + n * row <= limit; ++n) {
        if (y > headerHeight + n * row) continue;
        // The first band that holds the point decides; on the scroll bar's strip nothing.
        return x < scaleWidth - 255 ? (n == 0 ? 1 : n) : kNoListRow;
    }
    return kNoListRow;
}

int ListReleaseRow(double y, int headerHeight, int rowHeight, int scaleHeight) {
    const int row = rowHeight * kTwipsPerPixel;
    if (row <= 0) return 0;
    const int limit = WholeRowLimit(scaleHeight, row);
    for (int n = 0; headerHeight + n * row <= limit; ++n)
        if (y <= headerHeight + n * row) return n;
    return 0;
}

QString HalfHourSlotTime(int slot) {
    if (slot < 0 || slot > 47) return QString();
    // Slot 25 gives 12 % 12 = 0, shown as 12, which with "30" and PM makes "12:30 PM".
    const int hour = (slot / 2) % 12 == 0 ? 12 : (slot / 2) % 12;
    return QStringLiteral("%1:%2 %3")
        .arg(hour)
        .arg(slot % 2 ? QStringLiteral("30") : QStringLiteral("00"))
        .arg(slot < 24 ? QStringLiteral("AM") : QStringLiteral("PM"));
}

QString NewEventTimeAt(double y, int topRow, int eventRowHeight, int scaleHeight) {
    const int slot = eventRowHeight * kTwipsPerPixel;
    QString time = QStringLiteral("9:00 AM");
    if (slot <= 0) return time;
    const int limit = WholeRowLimit(scaleHeight, slot);
    // No header band here; band n ends at n × slot. With TopRow 1 and 360-twip slots, y 500 ends
    // in band 2, giving slot index 1, "12:30 AM"; y 0 gives index -1 and keeps "9:00 AM".
    for (int n = 0; n * slot <= limit; ++n) {
        if (y > n * slot) continue;
        const int i = topRow + n - 2;
        if (i >= 0 && i <= 47) time = HalfHourSlotTime(i);
        break;
    }
    return time;
}

}  // namespace grid
