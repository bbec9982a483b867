// The list views painted into a grid of plain widgets: headings, row counts, the sort
// pictures, the row colours, markers and check boxes where the columns put them, the rows
// that fit, and the cut rule.
#include <gtest/gtest.h>

#include <QScrollBar>

#include "grid/Canvas.h"
#include "grid/Frames.h"
#include "grid/GridMouse.h"
#include "schedule/tests/StoreFixtures.h"
#include "views/ListPainting.h"
#include "views/ListViews.h"
#include "views/tests/TestViewHost.h"

using namespace fixtures;

namespace {

// The middle of row r (visible, from 1) and of column k, in pixels.
QPoint CellCentre(TestViewHost& host, int r, int k) {
    const QWidget* h = host.columnHeader(k);
    return QPoint(h->x() + h->width() / 2, 21 + (r - 1) * 22 + 11);
}

// A class per row colour: back colours as colour numbers (blue-green-red).
const long long kBacks[] = {0xC0FFC0, 0xFFC0C0, 0xC0C0FF, 0x80FFFF};

struct HomeworkHost : TestViewHost {
    HomeworkHost() {
        store.CurrentTermName = "Spring";
        for (int c = 0; c < 4; ++c) {
            ClassSpec cls;
            cls.id = QString::number(c + 1);
            cls.name = QStringList({"Biology", "Chemistry", "Drama", "English"})[c];
            cls.foreColor = "0";
            cls.backColor = QString::number(kBacks[c]);
            AddClass(store, cls);
        }
        port.range = "Day";
    }
    int Add(const QString& classId, const QString& done, const QString& reminder = "False",
            const QString& date = "2026/03/10") {
        AssignmentSpec a;
        a.date = date;
        a.classId = classId;
        a.done = done;
        a.reminder = reminder;
        return AddAssignment(store, a);
    }
    void Show() {
        grid::LayoutHomeworkGrid(*this);
        views::ShowHomeworkList(*this);
    }
};

QColor Bgr(long long value) {
    return QColor(int(value & 0xFF), int((value >> 8) & 0xFF), int((value >> 16) & 0xFF));
}

}  // namespace

TEST(ListPainting, TheCutRuleDropsTheTrailingBlankFirst) {
    QImage image(10, 10, QImage::Format_ARGB32);
    grid::Canvas canvas(image);
    canvas.SetFont(grid::GridFont("Arial", 9));
    const double word = canvas.TextWidth("Biology ");
    EXPECT_EQ(views::CutText(canvas, "Biology ", word + 105), "Biology ");
    EXPECT_EQ(views::CutText(canvas, "Biology ", word + 104), "Biology");
    EXPECT_EQ(views::CutText(canvas, "Biology ", 0), "");
    EXPECT_EQ(views::DayTitle(QDate(2024, 3, 4)), "Monday, Mar 4");
}

// The cut measures only a few beginnings of the text, yet leaves what dropping the last
// character while the text is too wide leaves, for narrow, wide, kerned and accented
// letters and any column width.
TEST(ListPainting, TheCutMatchesDroppingOneCharacterAtATime) {
    QImage image(10, 10, QImage::Format_ARGB32);
    grid::Canvas canvas(image);
    canvas.SetFont(grid::GridFont("Arial", 9));
    const auto dropOneAtATime = [&canvas](QString text, double width) {
        while (!text.isEmpty() && canvas.TextWidth(text) > width - 105)
            text.chop(1);
        return text;
    };
    const QString texts[] = {
        "",
        " ",
        "Biology ",
        "AVAVAV WAWA To Ty Yo P. LT ",
        "office affluent ffi fl ",
        QString::fromUtf8("Ünïcödé façade — “quoted” ½ ® § "),
        QString(300, 'i'),
        QString(300, 'W'),
        QString("Read the chapter and answer every question. ").repeated(6),
        QString("a\tb c  d   e    ").repeated(10),
    };
    const double widths[] = {0, 104, 105, 106, 150, 300, 1000, 1234.5, 3000, 4500, 20000};
    for (const QString& text : texts)
        for (double width : widths)
            EXPECT_EQ(views::CutText(canvas, text, width), dropOneAtATime(text, width))
                << text.left(20).toStdString() << " / " << width;
}

TEST(HomeworkList, HeadingsRowsColoursMarkersAndChecks) {
    HomeworkHost host;
    host.Add("1", "True", "True");  // done, with a reminder
    host.Add("2", "False");
    host.Add("3", "False", "False", "2026/03/11");  // another day
    host.Show();
    EXPECT_EQ(host.labelTop, "Homework for Tuesday, March 10, 2026");
    EXPECT_EQ(host.infoTitle, "Tuesday, Mar 10");
    EXPECT_EQ(host.state.ListRowCount, 2);
    EXPECT_FALSE(host.gridScroll()->isEnabled());
    // Sorted by "Done" ascending: the open assignment first.
    EXPECT_EQ(host.rows.HomeworkList, QList<int>({2, 1}));
    // Every cell of a row in its class's fill, the last one too.
    for (int k = 1; k <= 9; ++k) {
        EXPECT_EQ(host.At(CellCentre(host, 1, k).x(), CellCentre(host, 1, k).y() - 8),
                  Bgr(kBacks[1]))
            << k;
        EXPECT_EQ(host.At(CellCentre(host, 2, k).x(), CellCentre(host, 2, k).y() - 8),
                  Bgr(kBacks[0]))
            << k;
    }
    // The reminder mark only in the second row; something is written in both number cells.
    const QWidget* mark = host.columnHeader(1);
    auto inked = [&](int r, const QWidget* column) {
        int n = 0;
        for (int y = 21 + (r - 1) * 22 + 4; y < 21 + r * 22 - 2; ++y)
            n += host.CountOther(column->x() + 1, column->x() + column->width() - 3, y,
                                 r == 1 ? Bgr(kBacks[1]) : Bgr(kBacks[0]));
        return n;
    };
    EXPECT_EQ(inked(1, mark), 0);
    EXPECT_GT(inked(2, mark), 0);
    EXPECT_GT(host.CountOther(2, 22, 21 + 10, Qt::white), 0);
    // The done column's check box pictures: unchecked in row 1, checked in row 2.
    const QWidget* done = host.columnHeader(8);
    const QPoint box1(done->x() + 15 + 2, 21 + 5 + 2);
    EXPECT_EQ(host.At(box1.x(), box1.y()),
              host.stashPicture("picStashUnchecked").toImage().pixelColor(0, 0));
    EXPECT_EQ(host.At(box1.x(), box1.y() + 22),
              host.stashPicture("picStashChecked").toImage().pixelColor(0, 0));
    // The sort column's header shows the up picture, the others the plain one.
    const QColor up = host.stashPicture("picStashGridTitleUp").toImage().pixelColor(0, 0);
    const QColor plain = host.stashPicture("picStashGridTitle").toImage().pixelColor(0, 0);
    EXPECT_EQ(host.headerPictures.value(8).toImage().pixelColor(0, 0), up);
    EXPECT_EQ(host.headerPictures.value(7).toImage().pixelColor(0, 0), plain);
    host.state.SortDirection = 2;
    host.Show();
    EXPECT_EQ(host.headerPictures.value(8).toImage().pixelColor(0, 0),
              host.stashPicture("picStashGridTitleDown").toImage().pixelColor(0, 0));
    EXPECT_EQ(host.rows.HomeworkList, QList<int>({1, 2}));
}

// A stored grade that is none (negative, unreadable) leaves the Score cell empty, as no
// grade does; a grade that reads is written.
TEST(HomeworkList, AnOddGradeShowsAsNoGrade) {
    HomeworkHost host;
    for (const char* grade : {"-50%", "abc", "", "85%"})
        host.store.AssignmentGrade.replace(host.Add("1", "False"), grade);
    host.Show();
    ASSERT_EQ(host.rows.HomeworkList, QList<int>({1, 2, 3, 4}));
    const QWidget* score = host.columnHeader(9);
    auto inked = [&](int r) {
        int n = 0;
        for (int y = 21 + (r - 1) * 22 + 4; y < 21 + r * 22 - 2; ++y)
            n +=
                host.CountOther(score->x() + 1, score->x() + score->width() - 3, y, Bgr(kBacks[0]));
        return n;
    };
    EXPECT_EQ(inked(1), 0);
    EXPECT_EQ(inked(2), 0);
    EXPECT_EQ(inked(3), 0);
    EXPECT_GT(inked(4), 0);
}

TEST(HomeworkList, TheTermRangeAndNoTerm) {
    HomeworkHost host;
    host.Add("1", "False", "False", "2026/04/01");
    host.port.range = "Term";
    host.Show();
    EXPECT_EQ(host.labelTop, "Homework for Spring");
    EXPECT_EQ(host.state.ListRowCount, 1);
    host.store.CurrentTermName.clear();
    host.Show();
    EXPECT_EQ(host.labelTop, "");
    EXPECT_EQ(host.infoTitle, "Tuesday, Mar 10");
    // The day's totals, whatever the range.
    EXPECT_EQ(host.port.boxes.value("TextBoxTotalAssignments").text, "0");
}

TEST(HomeworkList, PaintsTheRowsThatFitFromTheScrollPosition) {
    HomeworkHost host;
    for (int i = 0; i < 40; ++i)
        host.Add(QString::number(i % 4 + 1), "False");
    host.Show();
    const GridState& g = host.state;
    ASSERT_EQ(g.ListRowCount, 40);
    ASSERT_GT(g.VisibleRows, 2);
    EXPECT_TRUE(host.gridScroll()->isEnabled());
    EXPECT_EQ(host.gridScroll()->maximum(), 40 - g.VisibleRows + 1);
    // One row fewer than the whole rows of the grid's height, the header included.
    const int painted = g.GridPixelHeight / 22 - 1;
    const int x = CellCentre(host, 1, 5).x();
    EXPECT_EQ(host.At(x, 21 + (painted - 1) * 22 + 5), Bgr(kBacks[(painted - 1) % 4]));
    EXPECT_EQ(host.At(x, 21 + painted * 22 + 5), QColor(Qt::white));

    // Scrolled to position 3 (a redraw of the frame and the view, as the window does it):
    // the first row shows list position 3.
    QObject::connect(host.gridScroll(), &QScrollBar::valueChanged, [&host](int v) {
        host.state.TopRow = v;
        host.Show();
    });
    host.gridScroll()->setValue(3);
    EXPECT_EQ(host.state.TopRow, 3);
    EXPECT_EQ(host.At(x, 21 + 5), Bgr(kBacks[2]));
    // Fewer rows now: the list fits and goes back to its first row through the scroll bar.
    for (int k = 5; k <= 40; ++k)
        host.store.AssignmentDate.replace(k, "2026/05/01");
    host.Show();
    EXPECT_EQ(host.state.TopRow, 1);
    EXPECT_EQ(host.state.ListRowCount, 4);
    EXPECT_EQ(host.At(x, 21 + 5), Bgr(kBacks[0]));
}

// Whatever the grid's height, a list scrolled to its end shows its last row as the last
// of VisibleRows, painted, and a press and release there hit that row; the row below is out
// of reach. Heights one header short of a whole row (21 pixels past a multiple of 22, such
// as the 567-pixel main window's) counted one row too many.
TEST(HomeworkList, AtEveryGridHeightTheLastRowIsPaintedAndReachableAtTheEnd) {
    HomeworkHost host;
    constexpr int kRows = 40;
    for (int i = 0; i < kRows; ++i)
        host.Add(QString::number(i % 4 + 1), "False");
    int seen21 = 0;
    for (int clientHeight = 220; clientHeight <= 620; ++clientHeight) {
        host.client = QSize(800, clientHeight);
        host.state.TopRow = 1;
        host.Show();
        const GridState& g = host.state;
        const int innerHeight = host.gridSurface()->height();
        SCOPED_TRACE(testing::Message() << "grid height " << innerHeight);
        if (innerHeight % 22 == 21) ++seen21;
        ASSERT_GE(g.VisibleRows, 1);
        ASSERT_EQ(host.gridScroll()->maximum(), kRows - g.VisibleRows + 1);
        host.state.TopRow = host.gridScroll()->maximum();
        host.Show();
        const int last = g.VisibleRows;  // the screen row of list position 40
        const QPoint centre = CellCentre(host, last, 5);
        EXPECT_EQ(host.At(centre.x(), centre.y() - 6), Bgr(kBacks[(kRows - 1) % 4]));
        const double x = centre.x() * 15.0, y = centre.y() * 15.0;
        EXPECT_EQ(grid::ListPressRowOn(host, x, y), last);
        EXPECT_EQ(grid::ListReleaseRowOn(host, y), last);
        EXPECT_EQ(grid::ListReleaseRowOn(host, y + 22 * 15), 0);
    }
    EXPECT_GT(seen21, 10);
}

TEST(TaskList, HeadingsByRangeAndTheEmptyCells) {
    TestViewHost host;
    TaskSpec t;
    t.date = "2026/03/10";
    t.type = "None";
    const int k = AddTask(host.store, t);
    host.store.TaskPriority.replace(k, "None");
    const struct {
        const char* range;
        const char* heading;
    } cases[] = {{"Day", "Tasks for Tuesday, March 10, 2026"},
                 {"All", "All Tasks"},
                 {"With Date", "All Tasks with Dates"},
                 {"Without Date", "All Tasks without Dates"}};
    for (const auto& c : cases) {
        host.port.range = c.range;
        grid::LayoutTasksGrid(host);
        views::ShowTaskList(host);
        EXPECT_EQ(host.labelTop, c.heading);
    }
    host.port.range = "All";
    grid::LayoutTasksGrid(host);
    views::ShowTaskList(host);
    ASSERT_EQ(host.state.ListRowCount, 1);
    // Type "None" matches no entry: black on white; the priority "None" shows nothing.
    const QWidget* priority = host.columnHeader(4);
    EXPECT_EQ(host.CountOther(priority->x() + 1, priority->x() + priority->width() - 3, 21 + 11,
                              Qt::white),
              0);
    EXPECT_EQ(host.headerPictures.size(), 8);  // seven captions and the end header's picture
}

TEST(ReminderList, WhenTextsHeadingAndNamedColours) {
    const struct {
        int days;
        const char* text;
    } cases[] = {{5, "5 Days"},     {2, "2 Days"},      {1, "Tomorrow"},     {0, "Today"},
                 {-1, "Yesterday"}, {-2, "2 Days Ago"}, {-30, "30 Days Ago"}};
    for (const auto& c : cases)
        EXPECT_EQ(views::RelativeDayText(c.days), c.text);

    TestViewHost host;
    EventSpec e;
    e.date = "2026/03/12";
    e.type = "Birthday";
    e.reminder = "03";
    AddEvent(host.store, e);
    host.state.SortColumn = 5;
    grid::LayoutRemindersGrid(host);
    views::ShowReminderList(host);
    EXPECT_EQ(host.labelTop, "Reminders for Tuesday, March 10, 2026");
    EXPECT_EQ(host.infoTitle, "unset");
    ASSERT_EQ(host.state.ListRowCount, 1);
    const QPoint c = CellCentre(host, 1, 3);
    EXPECT_EQ(host.At(c.x(), c.y() - 8), QColor("gold"));
    EXPECT_EQ(host.At(CellCentre(host, 1, 1).x(), c.y() - 8), QColor("gold"));
}

TEST(StudyList, AnEmptyStoreShowsTheHeadersOnly) {
    TestViewHost host;
    host.port.range = "Term";
    grid::LayoutStudySessionsGrid(host);
    views::ShowStudyList(host);
    EXPECT_EQ(host.state.ListRowCount, 0);
    EXPECT_FALSE(host.gridScroll()->isEnabled());
    EXPECT_EQ(host.labelTop, "");
    for (int k = 0; k <= 8; ++k)
        EXPECT_TRUE(host.headerPictures.contains(k)) << k;
    host.store.CurrentTermName = "Spring";
    views::ShowStudyList(host);
    EXPECT_EQ(host.labelTop, "Study for Spring");
    host.port.range = "Day";
    views::ShowStudyList(host);
    EXPECT_EQ(host.labelTop, "Study on Tuesday, March 10, 2026");
}

TEST(EventList, RangeHeadingsAndOneRowPerOccurrence) {
    TestViewHost host;
    EventSpec e;
    e.date = "2026/03/09";
    e.recurrence = "Day";
    e.daily = "TTTTTTT";
    e.time = "None";
    AddEvent(host.store, e);
    const struct {
        const char* range;
        const char* heading;
        int rows;
    } cases[] = {{"Day", "Events for Tuesday, March 10, 2026", 1},
                 {"Week", "Events until Tuesday, March 17, 2026", 8}};
    for (const auto& c : cases) {
        host.port.range = c.range;
        grid::LayoutEventsListGrid(host);
        views::ShowEventList(host);
        EXPECT_EQ(host.labelTop, c.heading);
        EXPECT_EQ(host.state.ListRowCount, c.rows);
    }
}
