/*
 * Redraws "#" cells straight onto picGrid's image and then asks picGrid to repaint. Each caller
 * closes its Canvas in an inner block before calling update().
 */
#include "grid/Highlight.h"

#include <QWidget>

#include "grid/Canvas.h"
#include "grid/GridHost.h"
#include "platform/Units.h"

namespace grid {

using platform::kTwipsPerPixel;

void PaintNumberCell(Canvas& canvas, GridHost& host, int row, bool dark) {
    const GridState& g = host.gridState();
    const QWidget* header = host.columnHeader(0);
    const int left = header->x() * kTwipsPerPixel;
    const int width = header->width() * kTwipsPerPixel;
    const int y0 = ((row - 1) * g.RowHeight + g.HeaderHeight) * kTwipsPerPixel;
    // The box leaves 15 twips above and 30 at the right, and is 300 twips tall.
    canvas.FillBox(left, y0 + 15, left + width - 30, y0 + 315, dark ? Qt::black : Qt::white);
    const QString number = QString::number(g.TopRow - 1 + row);
    // The list position is right-aligned on x = 345 twips.
    canvas.Print(345 - canvas.TextWidth(number), y0 + 60, number, dark ? Qt::white : Qt::black);
}

void HighlightRowNumber(GridHost& host, int row, bool highlight) {
    if (row < 1 || row > host.gridState().ListRowCount) return;
    {
        Canvas canvas(host.gridCanvas());
        canvas.SetFont(GridFont(QStringLiteral("Arial"), 9));
        PaintNumberCell(canvas, host, row, highlight);
    }
    host.gridSurface()->update();
}

void HighlightGridRow(GridHost& host, int row) {
    GridState& g = host.gridState();
    {
        Canvas canvas(host.gridCanvas());
        canvas.SetFont(GridFont(QStringLiteral("Arial"), 9));
        // The lines the rows are painted on: those that fit the whole-row area.
        for (int i = 1;
             i <= g.ListRowCount && (i - 1) * g.RowHeight + g.HeaderHeight + 4 <= g.GridPixelHeight;
             ++i)
            PaintNumberCell(canvas, host, i, i == row);
    }
    host.gridSurface()->update();
    // Screen line to list position: TopRow 5 and row 2 select position 6.
    g.SelectedRow = g.TopRow + row - 1;
}

}  // namespace grid
