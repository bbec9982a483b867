/*
 * Turns Qt presses and releases on picGrid into the button code and twip position the window's
 * MouseDown and MouseUp handlers take. It also finds the list row a press or release hits: header
 * 0's height and picGrid's size are read from the widgets at the moment of the call, then handed
 * to ListPressRow and ListReleaseRow.
 */
#include "grid/GridMouse.h"

#include <QMouseEvent>
#include <QWidget>

#include "grid/GridHost.h"
#include "grid/HitTest.h"
#include "platform/Units.h"

using platform::kTwipsPerPixel;

GridMouseFilter::GridMouseFilter(Handler handler, QObject* parent)
    : QObject(parent), handler_(std::move(handler)) {}

bool GridMouseFilter::eventFilter(QObject*, QEvent* event) {
    const bool down = event->type() == QEvent::MouseButtonPress;
    // Double clicks, moves and every other event pass by; returning false lets picGrid still get
    // the press or release too.
    if (!down && event->type() != QEvent::MouseButtonRelease) return false;
    const auto* e = static_cast<QMouseEvent*>(event);
    // Any button other than right or middle, the extra side buttons included, counts as 1.
    const int button = e->button() == Qt::RightButton ? 2 : e->button() == Qt::MiddleButton ? 4 : 1;
    handler_(down, button, e->position().x() * kTwipsPerPixel, e->position().y() * kTwipsPerPixel);
    return false;
}

namespace grid {

int ListPressRowOn(GridHost& host, double x, double y) {
    const QWidget* surface = host.gridSurface();
    // Widget sizes are pixels and are converted here, because ListPressRow compares everything in
    // twips.
    return ListPressRow(x, y, host.columnHeader(0)->height() * kTwipsPerPixel,
                        host.gridState().RowHeight, surface->width() * kTwipsPerPixel,
                        surface->height() * kTwipsPerPixel);
}

int ListReleaseRowOn(GridHost& host, double y) {
    return ListReleaseRow(y, host.columnHeader(0)->height() * kTwipsPerPixel,
                          host.gridState().RowHeight,
                          host.gridSurface()->height() * kTwipsPerPixel);
}

}  // namespace grid
