#pragma once
// The main window as its mode views reach it: its grid (MainGridHost), the record store,
// the window as the row builders see it, the row lists, the month model, the month view's
// geometry and the two heading labels. The main window implements it.
#include <QString>

#include "grid/GridHost.h"

class MainViewPort;
struct MonthModel;
struct Store;
struct ViewRows;
namespace grid {
struct MonthGeometry;
}

namespace views {

class ViewHost : public MainGridHost {
public:
    virtual const Store& viewStore() const = 0;
    virtual MainViewPort& viewPort() = 0;
    virtual ViewRows& viewRows() = 0;
    virtual const MonthModel& monthModel() const = 0;
    virtual grid::MonthGeometry& monthGeometry() = 0;
    // The captions of LabelTop (over the grid) and LabelInfoTitle (the selected day).
    virtual void setLabelTop(const QString& caption) = 0;
    virtual void setLabelInfoTitle(const QString& caption) = 0;
};

}  // namespace views
