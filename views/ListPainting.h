#pragma once
// What every list view paints alike: the header captions over their sort pictures, and the
// rows from TopRow down while they fit, each with its number cell and its data cells in the
// row's colours. A view describes its columns; the painting is done here.
#include <QColor>
#include <QDate>
#include <QString>
#include <QStringList>
#include <functional>

class GridHost;

namespace grid {
class Canvas;
}

namespace views {

// The registered sign (reminder mark) and the section sign (recurrence mark) of the
// Windows Latin-1 code page.
inline const QString kReminderMark = QString(QChar(0xAE));
inline const QString kRecurrenceMark = QString(QChar(0xA7));

enum class CellKind {
    Marker,     // one character at the column's left plus an offset, when its flag is set
    CutText,    // the text, shortened from its end until it fits the column
    PlainText,  // the text as it is, running on past the column when wider
    Check,      // the ticked or empty check box picture
    Picture,    // the stash picture the text names, on a white box whatever the row's colours
};

struct Cell {
    CellKind kind = CellKind::PlainText;
    QString text;       // the text, a marker's character or a picture's name
    bool set = false;   // a marker's flag, a check cell's done flag
    double offset = 0;  // a marker's offset from the column's left, twips
};

struct ListColumns {
    // One caption per column, column 0 the number column.
    QStringList captions;
    // The content of data column k (1 to captions.size() - 1) of list position n.
    std::function<Cell(int n, int k)> cell;
    std::function<QColor(int n)> foreColor;
    std::function<QColor(int n)> backColor;
    // How far inside its header's right edge the last column's box ends (twips).
    int lastBoxInset = 30;
    // Whether each row's "#" cell is painted as a box, dark for the row at list position
    // selectedRow and light for the others, so that a redraw without a new frame leaves
    // no earlier mark behind; otherwise only the number is printed.
    bool numberBoxes = false;
    int selectedRow = 0;
};

// The selected day as "dddd, mmm d": "Tuesday, Mar 10".
QString DayTitle(const QDate& day);

// A text shortened from its end (its trailing blank first) until it is no wider than the
// width less 105 twips.
QString CutText(const grid::Canvas& canvas, QString text, double width);

// Sets ListRowCount, sets the scroll bar's range (which may redraw at a new position at
// once), then paints the headers with the sort pictures and the rows from TopRow.
void PaintList(GridHost& host, int rowCount, const ListColumns& columns);

// The header captions alone: Verdana 8 bold over the sort column's up or down picture, the
// plain picture elsewhere.
void PaintHeaders(GridHost& host, const QStringList& captions);

}  // namespace views
