// The main window's list drawing left pending on its grid: whatever runs between the list's
// refresh and the next look at the grid, the grid and its headers show the very pixels that
// drawing at once shows.
#include <gtest/gtest.h>

#include <QScrollBar>
#include <functional>

#include "grid/PictureBoxes.h"
#include "grid/tests/SamePixels.h"
#include "mainwindow/FrmMain.h"
#include "schedule/tests/StoreFixtures.h"
#include "store/Store.h"

using namespace fixtures;

namespace {

// A window on its own store with a term, a class and forty assignments: long descriptions
// to cut, done boxes and reminder and priority marks.
struct Side {
    Store store;
    frmMain w{store};

    explicit Side(bool defer) {
        w.SkipSelectionSave = true;
        w.InitListSelections();
        w.Month.SelectedDate = w.Month.ShownDate = kDay;
        store.CurrentTermName = "Spring";
        ClassSpec c;
        c.id = "1";
        c.name = "Biology with a name too long for its column";
        AddClass(store, c);
        for (int i = 0; i < 40; ++i) {
            AssignmentSpec a;
            a.date = DateText(kDay, i % 5);
            a.desc = QString("Work %1 ").arg(i + 1).repeated(1 + i % 7);
            a.done = i % 3 == 0 ? "True" : "False";
            a.reminder = i % 4 == 0 ? "True" : "False";
            AddAssignment(store, a);
        }
        // At its designed size, its resize delivered (a first grab delivers it), so that no
        // resize comes between a step and the look that follows it.
        w.resize(780, 575);
        w.grab();
        Box(w.gridSurface())->setDeferDrawing(defer);
        for (int k = 0; k < w.headerCount(); ++k)
            Box(w.columnHeader(k))->setDeferDrawing(defer);
    }

    static PictureBox* Box(QWidget* w) { return static_cast<PictureBox*>(w); }
    bool Pending() { return static_cast<DrawSurface*>(w.gridSurface())->hasPendingDrawing(); }
};

struct Between {
    const char* name;
    std::function<void(frmMain&)> step;
};

}  // namespace

TEST(PendingGridDrawing, ShowsWhatDrawingAtOnceShows) {
    const Between cases[] = {
        {"a grab", [](frmMain&) {}},
        {"the switch to Calendar", [](frmMain& w) { w.SetCalendarMode(); }},
        {"the switch to Tasks", [](frmMain& w) { w.SetTaskMode(); }},
        {"a scroll step", [](frmMain& w) { w.gridScroll()->setValue(2); }},
        {"a wheel notch", [](frmMain& w) { w.MouseWheel(0, -120, 0, 0); }},
        {"a clear", [](frmMain& w) { w.clearGrid(); }},
        // Everything the drawing reads changes before anyone looks, without a redraw.
        {"a changed row, position, sort and layout",
         [](frmMain& w) {
             const int first = w.Rows.HomeworkList.value(0);
             w.store.AssignmentDesc.replace(first, "Changed");
             w.store.AssignmentDone.replace(first, "True");
             w.TopRow = 5;
             w.SortColumn = 3;
             w.SortDirection = 2;
             w.RowHeight = 30;
             w.columnHeader(5)->move(w.columnHeader(5)->x() + 20, 0);
             w.columnHeader(3)->resize(w.columnHeader(3)->width() + 30, 21);
             w.gridSurface()->resize(w.gridSurface()->size() + QSize(40, 30));
         }},
    };
    for (const Between& c : cases) {
        SCOPED_TRACE(c.name);
        Side later(true), now(false);
        later.w.SetHomeworkMode();
        now.w.SetHomeworkMode();
        ASSERT_TRUE(later.Pending());
        ASSERT_FALSE(now.Pending());
        c.step(later.w);
        c.step(now.w);
        EXPECT_TRUE(SamePixels(later.w.gridSurface()->grab(), now.w.gridSurface()->grab()));
        for (int k = 0; k < later.w.headerCount(); ++k)
            EXPECT_TRUE(SamePixels(later.w.columnHeader(k)->grab(), now.w.columnHeader(k)->grab()))
                << "header " << k;
    }
}
