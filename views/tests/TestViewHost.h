#pragma once
// The main window as the views see it, made of plain widgets (the grid of TestGridHost), a
// store, the schedule tests' stand-in for the window's combos and text boxes, the row lists,
// a month model and the heading labels' captions.
#include "calendar/MonthModel.h"
#include "grid/HitTest.h"
#include "grid/tests/TestGridHost.h"
#include "schedule/ViewRows.h"
#include "schedule/tests/FakeMainView.h"
#include "store/Store.h"
#include "views/ViewHost.h"

class TestViewHost : public TestGridHostOf<views::ViewHost> {
public:
    Store store;
    FakeMainView port;
    ViewRows rows;
    MonthModel month;
    grid::MonthGeometry geometry;
    QString labelTop = QStringLiteral("unset");
    QString infoTitle = QStringLiteral("unset");

    const Store& viewStore() const override { return store; }
    MainViewPort& viewPort() override { return port; }
    ViewRows& viewRows() override { return rows; }
    const MonthModel& monthModel() const override { return month; }
    grid::MonthGeometry& monthGeometry() override { return geometry; }
    void setLabelTop(const QString& caption) override { labelTop = caption; }
    void setLabelInfoTitle(const QString& caption) override { infoTitle = caption; }

    // The pixels of a horizontal run of the grid's image that differ from the colour.
    int CountOther(int x0, int x1, int y, const QColor& colour) {
        int n = 0;
        for (int x = x0; x <= x1; ++x)
            if (At(x, y) != colour) ++n;
        return n;
    }
    // Whether a box of the image holds a pixel of the colour.
    bool Holds(const QRect& box, const QColor& colour) {
        for (int y = box.top(); y <= box.bottom(); ++y)
            for (int x = box.left(); x <= box.right(); ++x)
                if (At(x, y) == colour) return true;
        return false;
    }
};
