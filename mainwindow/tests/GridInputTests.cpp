// The main window's grid input: the scroll redraw, header sorting, clicks on rows, event
// blocks and calendar days with what they open, and the context popups with the commands
// their items run.
#include <gtest/gtest.h>

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QScrollBar>

#include "mainwindow/FrmColors.h"
#include "mainwindow/FrmMain.h"
#include "mainwindow/tests/WindowTestHelpers.h"
#include "platform/testsupport/TestSupport.h"
#include "schedule/tests/QtTestHelpers.h"
#include "schedule/tests/StoreFixtures.h"
#include "store/Store.h"

using namespace fixtures;

namespace {

class GridInput : public ::testing::Test {
protected:
    Store store;
    frmMain w{store};
    // The popups shown, each as its captions.
    QList<QStringList> popups;
    // The caption of an item to choose in the next popup shown; empty closes it.
    QString choose;

    GridInput() {
        w.SkipSelectionSave = true;
        w.InitListSelections();
        w.Month.SelectedDate = w.Month.ShownDate = kDay;
        PlayPopups(w, popups, choose);
        store.CurrentTermName = "Spring";
        ClassSpec c;
        c.id = "1";
        c.name = "Biology";
        AddClass(store, c);
    }

    void AddHomework(int count) {
        for (int i = 0; i < count; ++i) {
            AssignmentSpec a;
            a.date = DateText(kDay);
            a.desc = QStringLiteral("Work %1").arg(i + 1);
            AddAssignment(store, a);
        }
    }

    // The calls recorded while the body ran.
    QStringList During(const std::function<void()>& body) {
        w.CallLog.clear();
        body();
        return w.CallLog;
    }

    // A click of visible list row r (from 1) at x twips.
    void ClickRow(int r, int button = 1, double x = 1000) {
        const double y = 315 + (r - 1) * 330 + 100;
        w.picGrid_MouseDown(button, 0, x, y);
        w.picGrid_MouseUp(button, 0, x, y);
    }

    QScrollBar* Scroll() { return w.gridScroll(); }
};

}  // namespace

TEST_F(GridInput, TheScrollBarRedrawsTheModeAtItsPosition) {
    AddHomework(40);
    w.SetHomeworkMode();
    ASSERT_TRUE(Scroll()->isEnabled());
    EXPECT_EQ(Vec(During([&] { Scroll()->setValue(5); })),
              Vec(QStringList{"LayoutHomeworkGrid", "ShowHomeworkList"}));
    EXPECT_EQ(w.TopRow, 5);
    // The wheel: three rows a notch.
    During([&] { w.MouseWheel(0, -120, 0, 0); });
    EXPECT_EQ(w.TopRow, 8);
    // In Calendar mode the month view has hidden and disabled the bar; a change of its
    // value redraws nothing.
    w.SetCalendarMode();
    EXPECT_FALSE(Scroll()->isEnabled());
    EXPECT_TRUE(During([&] { w.MouseWheel(0, -120, 0, 0); }).isEmpty());
    EXPECT_TRUE(During([&] { Scroll()->setValue(2); }).isEmpty());
}

TEST_F(GridInput, HeaderClicksSortAndGoBackToTheFirstRow) {
    AddHomework(40);
    w.SetHomeworkMode();
    // "#" sorts nothing.
    EXPECT_TRUE(During([&] { Click(w.columnHeader(0)); }).isEmpty());
    EXPECT_EQ(w.SortColumn, 8);
    // At row 1 the redraw runs at once.
    EXPECT_EQ(Vec(During([&] { Click(w.columnHeader(8)); })),
              Vec(QStringList{"LayoutHomeworkGrid", "ShowHomeworkList"}));
    EXPECT_EQ(w.SortDirection, 2);
    // Scrolled down, one redraw runs, through the scroll bar, from row 1.
    Scroll()->setValue(6);
    EXPECT_EQ(Vec(During([&] { Click(w.columnHeader(5)); })),
              Vec(QStringList{"LayoutHomeworkGrid", "ShowHomeworkList"}));
    EXPECT_EQ(w.SortColumn, 5);
    EXPECT_EQ(w.SortDirection, 2);
    EXPECT_EQ(w.TopRow, 1);
    EXPECT_EQ(Scroll()->value(), 1);
}

TEST_F(GridInput, ListClicksOpenTheRowWithItsNumberHighlighted) {
    AddHomework(40);
    w.SetHomeworkMode();
    Scroll()->setValue(6);
    // Visible row 3 is list position 8; its "#" cell is dark while the editor is open.
    QColor during;
    w.OnCall = [&](const QString& call) {
        if (call.startsWith("EditAssignment")) during = w.gridCanvas().pixelColor(5, 21 + 44 + 5);
    };
    const QStringList calls = During([&] { ClickRow(3); });
    w.OnCall = nullptr;
    EXPECT_EQ(Vec(calls),
              Vec(QStringList{QString("EditAssignment(%1)").arg(w.Rows.HomeworkList.at(7))}));
    EXPECT_EQ(during, QColor(Qt::black));
    EXPECT_EQ(w.gridCanvas().pixelColor(5, 21 + 44 + 5), QColor(Qt::white));

    // A press dragged to another row does nothing; so does a release in the header band
    // or below the last whole row.
    EXPECT_TRUE(During([&] {
                    w.picGrid_MouseDown(1, 0, 1000, 315 + 330 + 100);
                    w.picGrid_MouseUp(1, 0, 1000, 315 + 3 * 330 + 100);
                    w.picGrid_MouseDown(1, 0, 1000, 100);
                    w.picGrid_MouseUp(1, 0, 1000, 100);
                }).isEmpty());
    // A right click shows the Homework popup and opens nothing.
    EXPECT_TRUE(During([&] { ClickRow(2, 2); }).isEmpty());
    ASSERT_EQ(popups.size(), 1);
    EXPECT_EQ(popups[0],
              QStringList({"Add new assignment...", "Customize colors...", "See GPA...", "-",
                           "See this day's events...", "See all tasks...", "See the Calendar..."}));
}

// Main window heights whose grid is one header short of a whole row (567, 589, 611 pixels
// and so on) among the others: scrolled to its end, the list paints its last row as the
// last of VisibleRows, and a click there opens it.
TEST_F(GridInput, AtEveryWindowHeightTheLastRowIsPaintedAndOpensAtTheEnd) {
    store.ClassBackColor.replace(1, "255");  // red rows
    AddHomework(40);
    w.show();
    w.SetHomeworkMode();
    int seen21 = 0;
    for (int height = 540; height <= 640; ++height) {
        w.resize(900, height);
        Scroll()->setValue(1);
        w.SetHomeworkMode();
        SCOPED_TRACE(testing::Message() << "grid height " << w.gridSurface()->height());
        if (w.gridSurface()->height() % 22 == 21) ++seen21;
        ASSERT_LT(w.VisibleRows, 40);
        Scroll()->setValue(Scroll()->maximum());
        ASSERT_EQ(w.TopRow + w.VisibleRows - 1, 40);
        const QWidget* desc = w.columnHeader(5);
        const int top = 21 + (w.VisibleRows - 1) * 22;
        EXPECT_EQ(w.gridCanvas().pixelColor(desc->x() + desc->width() / 2, top + 3),
                  QColor(Qt::red));
        EXPECT_EQ(During([&] { ClickRow(w.VisibleRows); }).filter("EditAssignment"),
                  QStringList{"EditAssignment(40)"});
    }
    EXPECT_GT(seen21, 2);
    w.hide();
}

TEST_F(GridInput, AClickBelowTheLastItemStartsANewOne) {
    AddHomework(2);
    w.SetHomeworkMode();
    EXPECT_EQ(Vec(During([&] { ClickRow(4); })), Vec(QStringList{"NewAssignment"}));
    // On the scroll bar's strip nothing happens.
    const double strip = w.gridSurface()->width() * 15 - 100;
    EXPECT_TRUE(During([&] { ClickRow(4, 1, strip); }).isEmpty());
    w.SetTaskMode();
    EXPECT_EQ(Vec(During([&] { ClickRow(1); })), Vec(QStringList{"NewTask"}));
}

TEST_F(GridInput, MouseButtonsOnTheGridReachItsHandlers) {
    AddHomework(3);
    w.SetHomeworkMode();
    QWidget* grid = w.gridSurface();
    const QPointF at(80, 21 + 22 + 10);  // visible row 2
    for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
        QMouseEvent e(type, at, grid->mapToGlobal(at), Qt::LeftButton,
                      type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton,
                      Qt::NoModifier);
        w.CallLog.clear();
        QCoreApplication::sendEvent(grid, &e);
    }
    EXPECT_EQ(Vec(w.CallLog),
              Vec(QStringList{QString("EditAssignment(%1)").arg(w.Rows.HomeworkList.at(1))}));
}

TEST_F(GridInput, EventClicksOpenTheBlockOrStartAnEventInTheHalfHour) {
    EventSpec e;
    e.date = DateText(kDay);
    e.time = "12:00 AM";
    e.duration = "1 Hour";
    const int early = AddEvent(store, e);
    w.SetEventMode();
    Scroll()->setValue(1);
    ASSERT_EQ(w.TopRow, 1);
    // 1500 twips down the empty schedule: the fifth half-hour band, 2:00 AM.
    const double x = w.gridSurface()->width() * 15 / 2.0;
    EXPECT_EQ(Vec(During([&] {
                  w.picGrid_MouseDown(1, 0, x, 1500);
                  w.picGrid_MouseUp(1, 0, x, 1500);
              })),
              Vec(QStringList{"NewEvent"}));
    EXPECT_EQ(w.NewEventTime, "2:00 AM");
    EXPECT_EQ(Vec(During([&] {
                  w.picGrid_MouseDown(1, 0, x, 300);
                  w.picGrid_MouseUp(1, 0, x, 300);
              })),
              Vec(QStringList{QString("EditEvent(%1)").arg(early)}));
    // A right click shows the Events popup; its "Add new event..." starts at 9:00 AM.
    choose = "Add new event...";
    EXPECT_EQ(Vec(During([&] {
                  w.picGrid_MouseDown(2, 0, x, 1500);
                  w.picGrid_MouseUp(2, 0, x, 1500);
              })),
              Vec(QStringList{"NewEvent"}));
    EXPECT_EQ(w.NewEventTime, "9:00 AM");
    EXPECT_EQ(popups.last().first(), "Add new event...");
}

TEST_F(GridInput, CalendarClicksSelectTheDayAndOpenItsPopups) {
    AddHomework(2);
    w.SetCalendarMode();
    const grid::MonthGeometry& g = w.MonthView;
    // The cell of 11 March, as the month model placed it.
    int cell = -1;
    for (int k = 0; k < 42; ++k)
        if (w.Month.cells.CalDates[k] == kDay.addDays(1)) cell = k;
    ASSERT_GE(cell, 0);
    const double left = (cell % 7) * g.CalCellWidth;
    const double top = g.CalHeaderHeight + (cell / 7) * g.CalCellHeight;
    // A left click beside the icons selects the day and refreshes for it.
    const QStringList calls = During([&] {
        w.picGrid_MouseDown(1, 0, left + 50, top + 50);
        w.picGrid_MouseUp(1, 0, left + 50, top + 50);
    });
    EXPECT_EQ(w.Month.SelectedDate, kDay.addDays(1));
    EXPECT_EQ(Refreshes(calls), QStringList({"RefreshMainView(Calendar)"}));
    EXPECT_TRUE(popups.isEmpty());
    // A press on the weekday row and a release on a cell does nothing.
    EXPECT_TRUE(During([&] {
                    w.picGrid_MouseDown(1, 0, left + 50, 100);
                    w.picGrid_MouseUp(1, 0, left + 50, top + 50);
                }).isEmpty());
    // A right click beside the icons: the day popup.
    During([&] {
        w.picGrid_MouseDown(2, 0, left + 50, top + 50);
        w.picGrid_MouseUp(2, 0, left + 50, top + 50);
    });
    ASSERT_EQ(popups.size(), 1);
    EXPECT_EQ(popups[0].first(), "Add new assignment...");

    // The homework icon of 10 March: the day's lines; choosing one opens it.
    int today = -1;
    for (int k = 0; k < 42; ++k)
        if (w.Month.cells.CalDates[k] == kDay) today = k;
    const double iconX = g.HomeworkIconLeft[today] + 100;
    const double iconY = g.HomeworkIconTop[today] + 100;
    ASSERT_GT(g.HomeworkIconTop[today], 0);
    choose = "(00:30 left)  Biology - Work 2 ...";
    const QStringList opened = During([&] {
        w.picGrid_MouseDown(1, 0, iconX, iconY);
        w.picGrid_MouseUp(1, 0, iconX, iconY);
    });
    EXPECT_EQ(w.Month.SelectedDate, kDay);
    ASSERT_EQ(popups.size(), 2);
    EXPECT_EQ(popups[1],
              QStringList({"(00:30 left)  Biology - Work 1 ...", choose, "-",
                           "Add new assignment...", "See all assignments...", "See GPA..."}));
    EXPECT_EQ(opened.last(), "EditAssignment(2)");
    EXPECT_EQ(w.SortColumn, 8);
}

TEST_F(GridInput, RemindersRowsOpenTheirItemByKind) {
    TaskSpec t;
    t.date = DateText(kDay);
    t.reminder = "00";
    AddTask(store, t);
    AssignmentSpec a;
    a.date = DateText(kDay, 1);
    a.reminder = "02";
    AddAssignment(store, a);
    w.SetRemindersMode();
    ASSERT_EQ(w.ListRowCount, 2);
    // Sorted by "When": today's task first, then tomorrow's homework.
    EXPECT_EQ(Vec(During([&] { ClickRow(1); })), Vec(QStringList{"EditTask(1)"}));
    EXPECT_EQ(Vec(During([&] { ClickRow(2, 2); })), Vec(QStringList{"EditAssignment(1)"}));
    EXPECT_TRUE(During([&] { ClickRow(3); }).isEmpty());
    EXPECT_TRUE(popups.isEmpty());
}

TEST_F(GridInput, TheDispatcherRunsTheCommandOfTheItemsTag) {
    AddHomework(2);
    w.SetHomeworkMode();
    // The colours window opens and is left with Cancel.
    testsupport::ModalScript modal;
    modal.Then([](QDialog& d) {
        static_cast<frmColors&>(d).ButtonCancel_Click();
        return int(QDialog::Rejected);
    });
    const struct {
        const char* caption;
        const char* call;
    } cases[] = {{"Add new assignment...", "NewAssignment"},
                 {"Customize colors...", "EditColorsAndNames"},
                 {"See GPA...", "ShowGPAWindow"},
                 {"See this day's events...", "RefreshMainView(Mode Change)"},
                 {"See the Calendar...", "RefreshMainView(Mode Change)"}};
    for (const auto& c : cases) {
        w.SetHomeworkMode();
        choose = c.caption;
        const QStringList calls = During([&] { ClickRow(1, 2); });
        EXPECT_TRUE(calls.contains(c.call)) << c.caption;
    }
    EXPECT_TRUE(w.IsChecked("MenuCalendar"));
    // Row numbers name rows of the popup's list; one outside it opens nothing.
    w.BuildCalendarHomeworkPopup();
    w.CallLog.clear();
    w.mnuPopupItems_Click(2);
    EXPECT_EQ(Vec(w.CallLog),
              Vec(QStringList{QString("EditAssignment(%1)").arg(w.Rows.HomeworkList.at(1))}));
    w.PopupItems().first()->setProperty("Tag", "homework 7");
    w.PopupItems().at(1)->setProperty("Tag", "nothing here");
    EXPECT_TRUE(During([&] {
                    w.mnuPopupItems_Click(1);
                    w.mnuPopupItems_Click(2);
                    w.mnuPopupItems_Click(99);
                }).isEmpty());
}

TEST_F(GridInput, HeadingsShowATermNameAsTyped) {
    store.CurrentTermName = "<b>Spring</b> &lt;2026&gt;";
    w.SetHomeworkMode();
    static_cast<QComboBox*>(w.Control("ComboDateRange"))->setCurrentText("Term");
    w.ComboDateRange_Click();
    auto* heading = static_cast<QLabel*>(w.Control("LabelTop"));
    EXPECT_EQ(heading->text(), "Homework for <b>Spring</b> &lt;2026&gt;");
    EXPECT_EQ(heading->textFormat(), Qt::PlainText);
}
