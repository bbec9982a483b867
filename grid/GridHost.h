#pragma once
// A window's grid as the grid code reaches it: the drawing surface picGrid with its image,
// the column headers picColHeader, the scroll bar VSGridScroll, the stash pictures and the
// window's grid state. The main window adds the controls its frames place around the grid.
// The windows implement these interfaces, so the grid code stays below them.
#include <QPixmap>
#include <QSize>
#include <QString>

#include "grid/GridState.h"

class QImage;
class QScrollBar;
class QWidget;

class GridHost {
public:
    virtual ~GridHost() = default;

    virtual GridState& gridState() = 0;
    // picGrid, and the image that its drawing goes to (kept at its size).
    virtual QWidget* gridSurface() = 0;
    virtual QImage& gridCanvas() = 0;
    // Clears the image to picGrid's back colour.
    virtual void clearGrid() = 0;
    // picColHeader(0) to picColHeader(headerCount() - 1).
    virtual int headerCount() const = 0;
    virtual QWidget* columnHeader(int index) = 0;
    // The picture a header shows (its background with the caption drawn over it).
    virtual void setHeaderPicture(int index, const QPixmap& picture) = 0;
    virtual QScrollBar* gridScroll() = 0;
    // A picture of the main window's stash (picStashGridTitle, picStashChecked...).
    virtual QPixmap stashPicture(const QString& name) const = 0;
};

class MainGridHost : public GridHost {
public:
    // The controls the main window's frames place: picStatusBar, LineBorder, picTop,
    // LabelTop, picHelp, picCalDayDown, picCalDayUp, PictureBoxViewMenus.
    virtual QWidget* windowControl(const QString& name) = 0;
    // The window's inner (client) size in pixels.
    virtual QSize clientSize() const = 0;
    // Places the status bar along the bottom of the client area, 300 twips high, brings it
    // to the front and repaints it.
    virtual void placeStatusBar() = 0;
};
