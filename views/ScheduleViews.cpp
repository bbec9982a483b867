/*
 * Paints the two self-drawn views onto the grid surface in twips, turning the surface's pixel size
 * into twips with kTwipsPerPixel. The day schedule fills the host's event rows for the selected
 * day, orders them for the block layout, shades and rules the half-hour bands from the grid's top
 * row and draws each block shifted up by the scroll. The month view sizes seven by six cells from
 * the surface, paints them from the month model and records each cell's icon corners in the month
 * geometry.
 */
#include "views/ScheduleViews.h"

#include <QScrollBar>
#include <QWidget>
#include <cmath>

#include "calendar/MonthModel.h"
#include "grid/Canvas.h"
#include "grid/Frames.h"
#include "grid/HitTest.h"
#include "grid/Scrolling.h"
#include "platform/Colors.h"
#include "platform/LocaleFormats.h"
#include "platform/Units.h"
#include "schedule/DayEvents.h"
#include "schedule/DaySchedule.h"
#include "schedule/MainViewPort.h"
#include "schedule/RowCommon.h"
#include "schedule/ViewRows.h"
#include "store/Store.h"
#include "views/ListPainting.h"
#include "views/Sorts.h"
#include "views/ViewHost.h"

namespace views {

namespace {

using platform::kTwipsPerPixel;

constexpr int kDaySlotRows = 47;

// Slots 0 to 11 (midnight to 6 AM) and 36 to 47 (6 PM to midnight) are grey and the rest are
// white; a slot outside 0 to 47 is white.
QColor SlotShade(int slot) {
    return (slot >= 0 && slot < 12) || (slot >= 36 && slot < 48) ? QColor(242, 242, 242)
                                                                 : QColor(Qt::white);
}

// The week's day names from the first column on.
QStringList WeekdayColumnNames(const QString& startDay) {
    QStringList names = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                         "Thursday", "Friday", "Saturday"};
    // Any start day other than Monday or Saturday starts the week on Sunday; with "Monday" the
    // list runs Monday to Saturday, then Sunday.
    int first = 0;
    if (startDay == QLatin1String("Monday")) first = 1;
    if (startDay == QLatin1String("Saturday")) first = 6;
    return names.mid(first) + names.mid(0, first);
}

}  // namespace

QString SlotLabel(int slot) {
    // Each slot is half an hour, so slot 26 is hour 13 and reads "1 PM", slot 0 reads "12 AM", and
    // an odd slot has no label.
    if (slot < 0 || slot > 47 || slot % 2) return QString();
    const int hour = slot / 2;
    return QStringLiteral("%1 %2")
        .arg(hour % 12 == 0 ? 12 : hour % 12)
        .arg(hour < 12 ? "AM" : "PM");
}

QString EventBlockText(const QString& desc, const QString& typeName, bool reminder,
                       bool recurring) {
    // The name and the type end in a space, and each mark is put in front in turn, so the
    // recurrence mark ends up before the reminder mark.
    QString text;
    if (desc.isEmpty() && typeName.isEmpty())
        text = QStringLiteral("New Event");
    else if (desc.isEmpty())
        text = typeName + QLatin1Char(' ');
    else if (typeName.isEmpty())
        text = desc + QLatin1Char(' ');
    else
        text = typeName + QStringLiteral(" - ") + desc + QLatin1Char(' ');
    if (reminder) text = kReminderMark + QLatin1Char(' ') + text;
    if (recurring) text = kRecurrenceMark + QLatin1Char(' ') + text;
    return text;
}

void ShowDaySchedule(ViewHost& host) {
    const Store& s = host.viewStore();
    MainViewPort& port = host.viewPort();
    EventRows& rows = host.viewRows();
    GridState& g = host.gridState();
    const QDate day = port.selectedDate();
    host.setLabelTop(QStringLiteral("Events for ") + platform::FormatLongDate(day));
    host.setLabelInfoTitle(DayTitle(day));

    // The order matters. The rows are built, then sorted longest first for the layout, and only
    // then sorted by block order, which moves the block corners along with the rows.
    ShowDayEventTotals(s, port, rows, day);
    BuildDayEventRows(s, port, rows, day);
    SortDayEventsByDuration(s, rows);
    LayoutDaySchedule(s, port, rows);
    SortDayEventsByBlockOrder(rows);

    g.ListRowCount = kDaySlotRows;
    grid::SetupGridScrollBar(g, host.gridScroll());

    QWidget* surface = host.gridSurface();
    const int slot = g.EventRowHeight * kTwipsPerPixel;
    const int width = surface->width() * kTwipsPerPixel;
    const int height = surface->height() * kTwipsPerPixel;
    grid::Canvas canvas(host.gridCanvas());
    // A zero row height would make the modulo below divide by zero, so nothing is shaded then.
    if (slot > 0) {
        // Bands fall on every multiple of the slot height up to the last one inside the surface:
        // height 1000 and slot 300 give end 900 and bands at 0, 300, 600 and 900.
        const int end = height - height % slot;
        for (int y = 0, step = 0; y <= end; y += slot, ++step) {
            // The band's slot follows the scroll, so the top band is slot TopRow - 1; even slots
            // start an hour and get the darker rule.
            const int s0 = g.TopRow - 1 + step;
            canvas.FillBox(720, y + 15, width - 30, y + 15 + slot, SlotShade(s0));
            canvas.Line(0, y, width, y,
                        s0 % 2 == 0 ? QColor(198, 198, 198) : QColor(236, 236, 236));
        }
    }

    canvas.SetFont(grid::GridFont(QStringLiteral("Arial"), 9, true));
    for (int r = 1; r <= g.ListRowCount; ++r) {
        // Label r belongs to the same slot as band r - 1 above, TopRow - 2 + r, and the labels
        // stop once one would start below the grid's height.
        const QString label = SlotLabel(g.TopRow - 2 + r).trimmed();
        const double y = double(r - 1) * slot + g.HeaderHeight * kTwipsPerPixel + 60;
        if (y > g.GridPixelHeight * kTwipsPerPixel) break;
        canvas.Print(660 - canvas.TextWidth(label), y, label, QColor(128, 128, 128));
    }

    // Block corners are stored unscrolled, so the scrolled-off height of (TopRow - 1) slots is
    // taken off every top and bottom.
    const double scroll = double(g.TopRow - 1) * slot;
    // Only as many blocks are drawn as every one of these lists holds.
    const int blocks =
        int(std::min({rows.EventList.size(), rows.EventBlockLeft.size(), rows.EventBlockTop.size(),
                      rows.EventBlockRight.size(), rows.EventBlockBottom.size()}));
    for (int i = 0; i < blocks; ++i) {
        const double left = rows.EventBlockLeft.at(i) * kTwipsPerPixel;
        const double top = rows.EventBlockTop.at(i) * kTwipsPerPixel;
        const double right = double(rows.EventBlockRight.at(i)) * kTwipsPerPixel;
        const double bottom = rows.EventBlockBottom.at(i) * kTwipsPerPixel;
        const QColor back = platform::ColorFromNumber(rows.EventListBackColor.value(i));
        canvas.FillBox(left + 15, top + 15 - scroll, right - 30, bottom - 30 - scroll, back);
        canvas.Box(left + 15, top + 15 - scroll, right - 30, bottom - 30 - scroll, Qt::black);
        const int e = rows.EventList.at(i);
        QString text = EventBlockText(s.EventDesc[e], rows.EventListTypeName.value(i),
                                      FlagReadsTrue(s.EventReminder[e]),
                                      s.EventRecurrence[e] != QLatin1String("None"));
        // The text loses one character at a time until it fits the block less 225 twips, and it
        // may end up empty on a narrow block.
        while (!text.isEmpty() && canvas.TextWidth(text) > (right - left) - 225)
            text.chop(1);
        canvas.Print(left + 90, top + 60 - scroll, text,
                     platform::ColorFromNumber(rows.EventListForeColor.value(i)));
    }
    surface->update();
}

void DrawCalendarMonth(ViewHost& host) {
    grid::MonthGeometry& geo = host.monthGeometry();
    const MonthModel& month = host.monthModel();
    for (int i = 0; i < host.headerCount(); ++i) {
        host.columnHeader(i)->setEnabled(false);
        host.columnHeader(i)->setVisible(false);
    }
    geo.CalHeaderHeight = 375;
    grid::PlaceBesideCalendarPanel(host, 75);
    QScrollBar* scroll = host.gridScroll();
    scroll->setVisible(false);
    scroll->setEnabled(false);

    QWidget* surface = host.gridSurface();
    host.clearGrid();
    const int scaleWidth = surface->width() * kTwipsPerPixel;
    const int scaleHeight = surface->height() * kTwipsPerPixel;
    const int hh = geo.CalHeaderHeight;
    // Halves go to the even neighbour.
    geo.CalCellWidth = int(std::nearbyint(scaleWidth / 7.0));
    // A surface 7035 twips wide gives cells 1005 wide; the six week rows share the height below
    // the 375-twip heading.
    geo.CalCellHeight = int(std::nearbyint((scaleHeight - hh) / 6.0));
    const int w = geo.CalCellWidth;
    const int h = geo.CalCellHeight;
    const QColor rule(128, 128, 128);
    {
        grid::Canvas canvas(host.gridCanvas());
        canvas.SetFont(grid::GridFont(QStringLiteral("Arial"), 9, true));
        const QStringList names = WeekdayColumnNames(month.StartDayofWeek);
        for (int i = 0; i < 7; ++i) {
            canvas.FillBox(i * w, 0, (i + 1) * w, hh, QColor(245, 245, 220));
            canvas.Print(i * w + (w - canvas.TextWidth(names[i])) / 2, 90, names[i],
                         QColor(92, 92, 92));
        }
        // Only the six inner vertical rules and the top line of each week row are drawn here; the
        // outer box after the cells closes the right and bottom edges.
        for (int i = 1; i <= 6; ++i)
            canvas.Line(i * w, 0, i * w, scaleHeight, rule);
        for (int r = 0; r <= 5; ++r)
            canvas.Line(0, hh + r * h, scaleWidth, hh + r * h, rule);

        const MonthCells& cells = month.cells;
        QFont dayFont = grid::GridFont(QStringLiteral("Verdana"), 10);
        for (int k = 0; k < kCalendarCells; ++k) {
            const int left = (k % 7) * w;
            const int right = left + w;
            const int top = hh + (k / 7) * h;
            const int bottom = top + h;
            // A cell outside the month is filled light grey inside a 15-twip margin, before the
            // day number's corner box is painted over its top right.
            if (cells.CellInMonth[k] == 0)
                canvas.FillBox(left + 15, top + 15, right - 15, bottom - 15, QColor(245, 245, 245));
            canvas.FillBox(right - 345, top, right, top + 330,
                           platform::ColorFromText(cells.CellBackColor[k]));
            canvas.Box(right - 345, top, right, top + 330, rule);
            dayFont.setBold(cells.CellSelected[k]);
            canvas.SetFont(dayFont);
            canvas.Print(right - 45 - canvas.TextWidth(cells.CellText[k]), top + 45,
                         cells.CellText[k], platform::ColorFromText(cells.CellForeColor[k]));
            if (cells.CellIsToday[k]) {
                canvas.Box(left + 15, top + 15, right - 15, bottom - 15, QColor(57, 66, 90));
                canvas.Box(left + 30, top + 30, right - 30, bottom - 30,
                           platform::ColorFromNumber(0xA88A76));
            }
        }
        canvas.Box(0, 0, scaleWidth - 15, scaleHeight - 15, rule);

        // The corners are zeroed first, so a cell that draws no icon of a kind keeps 0 there
        // rather than a corner left from an earlier paint.
        geo.HomeworkIconLeft.fill(0);
        geo.HomeworkIconTop.fill(0);
        geo.TaskIconLeft.fill(0);
        geo.TaskIconTop.fill(0);
        geo.EventIconLeft.fill(0);
        geo.EventIconTop.fill(0);

        canvas.SetFont(grid::GridFont(QStringLiteral("Arial"), 9));
        const QColor openCount = platform::ColorFromText(month.palette.TintRedSelected);
        const DayMarks& marks = month.marks;
        for (int k = 0; k < kCalendarCells; ++k) {
            const double left = (k % 7) * w;
            const double bottom = hh + (k / 7) * h + h;
            // Cells taller than 900 twips spread the icons by a sixth of the extra height, and
            // each icon that stacks lifts the next by that gap plus 270. With h 1500 the gap is
            // 100, and homework, task and event sit 400, 770 and 1140 above the bottom; an absent
            // kind leaves its place to the next one.
            const double gap = std::max(0.0, (h - 900) / 6.0);
            double offset = gap;
            // This centres a 300-twip span in the cell's left half: w 1005 gives left + 101.25.
            const double x = left + (w / 2.0 - 300) / 2;
            const bool inMonth = cells.CellInMonth[k] == 1;
            auto icon = [&](const char* picture, double& iconLeft, double& iconTop,
                            const QString& count, const QColor& colour, bool stacks) {
                const double y = bottom - 300 - offset;
                iconLeft = x;
                iconTop = y;
                canvas.PaintPicture(
                    host.stashPicture(QString::fromLatin1(picture) + (inMonth ? "" : "Dim")), x, y);
                canvas.Print(x + 330, y + 15, count, colour);
                if (stacks) offset += gap + 270;
            };
            const int hwDone = marks.CellHomeworkDone[k];
            const int hwLeft = marks.CellHomeworkLeft[k];
            // The count reads done / total, in the palette's TintRedSelected colour while any item
            // is left and in black otherwise.
            if (hwDone != 0 || hwLeft != 0)
                icon("picStashCalHomework", geo.HomeworkIconLeft[k], geo.HomeworkIconTop[k],
                     QStringLiteral("%1 / %2").arg(hwDone).arg(hwDone + hwLeft),
                     hwLeft > 0 ? openCount : QColor(Qt::black), true);
            const int taskDone = marks.CellTasksDone[k];
            const int taskLeft = marks.CellTasksLeft[k];
            if (taskDone != 0 || taskLeft != 0)
                icon("picStashCalTask", geo.TaskIconLeft[k], geo.TaskIconTop[k],
                     QStringLiteral("%1 / %2").arg(taskDone).arg(taskDone + taskLeft),
                     taskLeft > 0 ? openCount : QColor(Qt::black), true);
            if (marks.CellEventCount[k] != 0)
                icon("picStashCalEvent", geo.EventIconLeft[k], geo.EventIconTop[k],
                     QString::number(marks.CellEventCount[k]), Qt::black, false);
        }
    }
    // The braces above end the canvas's life before the surface is repainted and raised above its
    // siblings.
    surface->update();
    surface->raise();
    grid::PlaceStatusBarAndBorder(host, true);
}

void ShowCalendarHeading(ViewHost& host) {
    const QDate day = host.monthModel().SelectedDate;
    host.setLabelTop(platform::MonthName(day.month()) + QLatin1Char(' ') +
                     QString::number(day.year()));
    host.setLabelInfoTitle(DayTitle(day));
}

}  // namespace views
