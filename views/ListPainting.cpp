#include "views/ListPainting.h"

#include <QFont>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QWidget>
#include <algorithm>
#include <vector>

#include "grid/Canvas.h"
#include "grid/GridHost.h"
#include "grid/Highlight.h"
#include "grid/Scrolling.h"
#include "platform/LocaleFormats.h"
#include "platform/Units.h"

namespace views {

namespace {

using platform::kTwipsPerPixel;

// The rows as PaintRows found them: every value the drawing reads, taken when the list was
// painted, so the drawing may run later (the grid surface may keep it pending until its
// image is next read or painted, or drop it at a clear) and still paint the same pixels.
struct RowsDrawing {
    struct Column {
        double left = 0;   // twips
        double width = 0;  // twips
        int inset = 30;    // twips: how far inside the header's right edge the box ends
    };
    struct PlacedCell {
        Cell cell;
        QPixmap picture;  // a check cell's or a picture cell's picture
    };
    struct Row {
        int line = 0;      // screen line from 1
        int position = 0;  // list position
        int rowTop = 0;    // pixels
        QColor fore, back;
        std::vector<PlacedCell> cells;  // data columns 1 to last
    };
    QFont font;
    bool numberBoxes = false;
    int selectedRow = 0;
    grid::NumberColumn numberColumn;
    std::vector<Column> columns;  // data columns 1 to last
    std::vector<Row> rows;

    void operator()(QImage& image) const {
        grid::Canvas canvas(image);
        canvas.SetFont(font);
        for (const Row& row : rows) {
            const double textTop = (row.rowTop + 4) * kTwipsPerPixel;
            if (numberBoxes) {
                grid::PaintNumberCell(canvas, numberColumn, row.line, row.position == selectedRow);
            } else {
                const QString number = QString::number(row.position);
                canvas.Print(345 - canvas.TextWidth(number), textTop, number, Qt::black);
            }
            for (std::size_t k = 0; k < columns.size() && k < row.cells.size(); ++k) {
                const Column& col = columns[k];
                const Cell& c = row.cells[k].cell;
                canvas.FillBox(col.left + 15, (row.rowTop + 1) * kTwipsPerPixel,
                               col.left + col.width - col.inset, (row.rowTop + 21) * kTwipsPerPixel,
                               c.kind == CellKind::Picture ? QColor(Qt::white) : row.back);
                switch (c.kind) {
                    case CellKind::Marker:
                        if (c.set) canvas.Print(col.left + c.offset, textTop, c.text, row.fore);
                        break;
                    case CellKind::CutText:
                        canvas.Print(col.left + 45, textTop, CutText(canvas, c.text, col.width),
                                     row.fore);
                        break;
                    case CellKind::PlainText:
                        canvas.Print(col.left + 45, textTop, c.text, row.fore);
                        break;
                    case CellKind::Check:
                        canvas.PaintPicture(row.cells[k].picture, col.left + 225,
                                            row.rowTop * kTwipsPerPixel + 75);
                        break;
                    case CellKind::Picture:
                        canvas.PaintPicture(row.cells[k].picture, col.left + 195,
                                            (row.rowTop + 2) * kTwipsPerPixel);
                        break;
                }
            }
        }
    }
};

// The rows from TopRow down while their text top lies within the whole-row area: the "#"
// cell, then each data cell's box in the row's back colour (white under a picture) with its
// content in the row's text colour. The cells' contents and colours are read now; the
// measuring and drawing go to the grid surface, which may keep them pending.
void PaintRows(GridHost& host, const ListColumns& columns) {
    const GridState& g = host.gridState();
    const int last = int(columns.captions.size()) - 1;
    RowsDrawing d;
    d.font = grid::GridFont(QStringLiteral("Arial"), 9);
    d.numberBoxes = columns.numberBoxes;
    d.selectedRow = columns.selectedRow;
    if (d.numberBoxes) d.numberColumn = grid::NumberColumnOf(host);
    for (int k = 1; k <= last; ++k) {
        const QWidget* header = host.columnHeader(k);
        d.columns.push_back({double(header->x() * kTwipsPerPixel),
                             double(header->width() * kTwipsPerPixel),
                             k == last ? columns.lastBoxInset : 30});
    }
    QPixmap checked;
    QPixmap unchecked;
    for (int r = 1, n = g.TopRow; n <= g.ListRowCount; ++r, ++n) {
        const int rowTop = (r - 1) * g.RowHeight + g.HeaderHeight;  // pixels
        if ((rowTop + 4) * kTwipsPerPixel > g.GridPixelHeight * kTwipsPerPixel) break;
        RowsDrawing::Row row{r, n, rowTop, columns.foreColor(n), columns.backColor(n), {}};
        row.cells.reserve(d.columns.size());
        for (int k = 1; k <= last; ++k) {
            RowsDrawing::PlacedCell placed{columns.cell(n, k), QPixmap()};
            if (placed.cell.kind == CellKind::Check) {
                QPixmap& picture = placed.cell.set ? checked : unchecked;
                if (picture.isNull())
                    picture =
                        host.stashPicture(placed.cell.set ? QStringLiteral("picStashChecked")
                                                          : QStringLiteral("picStashUnchecked"));
                placed.picture = picture;
            } else if (placed.cell.kind == CellKind::Picture) {
                placed.picture = host.stashPicture(placed.cell.text);
            }
            row.cells.push_back(std::move(placed));
        }
        d.rows.push_back(std::move(row));
    }
    host.drawGrid(std::move(d));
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
        // Made when the header first shows: a header hidden before then (as in the calendar)
        // and given another picture costs nothing. All it reads is taken now.
        const QSize size = host.columnHeader(k)->size().expandedTo(QSize(1, 1));
        host.setHeaderPictureLater(
            k, [size, background = host.stashPicture(name), font, caption = captions.at(k)] {
                QPixmap picture(size);
                picture.fill(Qt::transparent);
                {
                    grid::Canvas canvas(picture);
                    canvas.PaintPicture(background, 0, 0);
                    canvas.SetFont(font);
                    canvas.Print(45, 45, caption, Qt::black);
                }
                return picture;
            });
    }
}

void PaintList(GridHost& host, int rowCount, const ListColumns& columns) {
    GridState& g = host.gridState();
    g.ListRowCount = rowCount;
    // A change of the position redraws the whole grid at once, inside this call; the
    // painting below then goes on from the position that redraw left.
    grid::SetupGridScrollBar(g, host.gridScroll());
    PaintHeaders(host, columns.captions);
    PaintRows(host, columns);
    host.gridSurface()->update();
}

}  // namespace views
