#pragma once
// The picture boxes of the program's windows: a plain picture box (a back colour and a
// picture) and the grid's drawing surface, which keeps what the program draws on it; and
// the grid host members of a window whose grid is made of them.
#include <QColor>
#include <QImage>
#include <QPixmap>
#include <QWidget>

#include "grid/GridHost.h"

// A picture box as an image holder or a container: an optional back colour filled behind
// an optional picture drawn unscaled at the top left. Child controls lie on top.
class PictureBox : public QWidget {
    Q_OBJECT
public:
    explicit PictureBox(QWidget* parent = nullptr);
    void setPicture(const QPixmap& picture);
    const QPixmap& picture() const { return picture_; }
    void setBackColor(const QColor& color);  // an invalid colour leaves the box transparent
    QColor backColor() const { return back_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QPixmap picture_;
    QColor back_;
};

// A picture box that the program draws into: a persistent image, kept at the box's size
// (what is drawn stays across resizes as far as it fits), that every paint copies to the
// screen over the back colour.
class DrawSurface : public PictureBox {
    Q_OBJECT
public:
    explicit DrawSurface(QWidget* parent = nullptr);
    // The image, at the box's size also before the box was first shown.
    QImage& canvas();
    // Clears the image to the back colour.
    void clear();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void fitCanvas();
    QImage canvas_;
};

// The members of a grid host (GridHost or an interface derived from it) that hold for every
// window whose picGrid is a DrawSurface and whose column headers are PictureBoxes.
template <class Host>
class PictureBoxGridHost : public Host {
public:
    QImage& gridCanvas() override { return surface().canvas(); }
    void clearGrid() override { surface().clear(); }
    void setHeaderPicture(int index, const QPixmap& picture) override {
        if (auto* header = static_cast<PictureBox*>(this->columnHeader(index)))
            header->setPicture(picture);
    }

private:
    DrawSurface& surface() { return *static_cast<DrawSurface*>(this->gridSurface()); }
};
