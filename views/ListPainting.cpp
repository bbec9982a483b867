#include "views/ListPainting.h"

#include <QPainter>
#include <QWidget>
#include <algorithm>

#include "grid/Canvas.h"
#include "grid/GridHost.h"
#include "grid/Highlight.h"
#include "grid/Scrolling.h"
#include "platform/LocaleFormats.h"
#include "platform/Units.h"

namespace views {

namespace {

using platform::kTwipsPerPixel;

void PaintRows(GridHost& host, const ListColumns& columns) {
    const GridState& g = host.gridState();
    const int last = int(columns.captions.size()) - 1;
    const QPixmap checked = host.stashPicture(QStringLiteral("picStashChecked"));
    const QPixmap unchecked = host.stashPicture(QStringLiteral("picStashUnchecked"));
    grid::Canvas canvas(host.gridCanvas());
    canvas.SetFont(grid::GridFont(QStringLiteral("Arial"), 9));
    for (int r = 1, n = g.TopRow; n <= g.ListRowCount; ++r, ++n) {
        const int rowTop = (r - 1) * g.RowHeight + g.HeaderHeight;  // pixels
        const double textTop = (rowTop + 4) * kTwipsPerPixel;
        const QString number = QString::number(n);
        if (textTop > g.GridPixelHeight * kTwipsPerPixel) break;
        if (columns.numberBoxes)
            grid::PaintNumberCell(canvas, host, r, n == columns.selectedRow);
        else
            canvas.Print(345 - canvas.TextWidth(number), textTop, number, Qt::black);
        const QColor fore = columns.foreColor(n);
        const QColor back = columns.backColor(n);
        for (int k = 1; k <= last; ++k) {
            const QWidget* header = host.columnHeader(k);
            const double left = header->x() * kTwipsPerPixel;
            const double width = header->width() * kTwipsPerPixel;
            const int inset = k == last ? columns.lastBoxInset : 30;
            const Cell c = columns.cell(n, k);
            canvas.FillBox(left + 15, (rowTop + 1) * kTwipsPerPixel, left + width - inset,
                           (rowTop + 21) * kTwipsPerPixel,
                           c.kind == CellKind::Picture ? QColor(Qt::white) : back);
            switch (c.kind) {
                case CellKind::Marker:
                    if (c.set) canvas.Print(left + c.offset, textTop, c.text, fore);
                    break;
                case CellKind::CutText:
                    canvas.Print(left + 45, textTop, CutText(canvas, c.text, width), fore);
                    break;
                case CellKind::PlainText:
                    canvas.Print(left + 45, textTop, c.text, fore);
                    break;
                case CellKind::Check:
                    canvas.PaintPicture(c.set ? checked : unchecked, left + 225,
                                        rowTop * kTwipsPerPixel + 75);
                    break;
                case CellKind::Picture:
                    canvas.PaintPicture(host.stashPicture(c.text), left + 195,
                                        (rowTop + 2) * kTwipsPerPixel);
                    break;
            }
        }
    }
}

}  // namespace

QString DayTitle(const QDate& day) {
    return platform::WeekdayName(platform::Weekday(day)) + QStringLiteral(", ") +
           platform::MonthName(day.month(), true) + QLatin1Char(' ') + QString::number(day.day());
}

QString CutText(const grid::Canvas& canvas, QString text, double width) {
    // The text loses its last character while it is wider than the limit: what is left is
    // its longest beginning that fits (the empty text at the least). A longer beginning is
    // never narrower, so that beginning is found by measuring a few of them, each no longer
    // than about twice what fits: beginnings of 16, 32, 64 ... characters until one does
    // not fit (or the whole text fits), then halving the step between the last that fits
    // and the first that does not.
    const double limit = width - 105;
    const qsizetype n = text.size();
    const auto fits = [&](qsizetype k) { return canvas.TextWidth(text.left(k)) <= limit; };
    qsizetype good = 0;  // a length that fits
    qsizetype bad = -1;  // a length that does not
    for (qsizetype k = std::min<qsizetype>(16, n);; k = std::min(2 * k, n)) {
        if (!fits(k)) {
            bad = k;
            break;
        }
        good = k;
        if (k == n) return text;
    }
    while (bad - good > 1) {
        const qsizetype middle = good + (bad - good) / 2;
        (fits(middle) ? good : bad) = middle;
    }
    text.truncate(good);
    return text;
}

void PaintHeaders(GridHost& host, const QStringList& captions) {
    const GridState& g = host.gridState();
    const QFont font = grid::GridFont(QStringLiteral("Verdana"), 8, true);
    for (int k = 0; k < captions.size() && k < host.headerCount(); ++k) {
        QString name = QStringLiteral("picStashGridTitle");
        if (k == g.SortColumn && g.SortDirection == 1) name += QStringLiteral("Up");
        if (k == g.SortColumn && g.SortDirection == 2) name += QStringLiteral("Down");
        QWidget* header = host.columnHeader(k);
        QPixmap picture(header->size().expandedTo(QSize(1, 1)));
        picture.fill(Qt::transparent);
        {
            grid::Canvas canvas(picture);
            canvas.PaintPicture(host.stashPicture(name), 0, 0);
            canvas.SetFont(font);
            canvas.Print(45, 45, captions.at(k), Qt::black);
        }
        host.setHeaderPicture(k, picture);
    }
}

void PaintList(GridHost& host, int rowCount, const ListColumns& columns) {
    GridState& g = host.gridState();
    g.ListRowCount = rowCount;
    // A change of the position redraws the whole grid at once, inside this call; the
    // painting below then goes on from the position that redraw left.
    grid::SetupGridScrollBar(g, host.gridScroll());
    if (g.SkipListDrawing) return;
    PaintHeaders(host, columns.captions);
    PaintRows(host, columns);
    host.gridSurface()->update();
}

}  // namespace views
