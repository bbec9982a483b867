#pragma once
// The picture boxes of the program's windows: a plain picture box (a back colour and a
// picture) and the grid's drawing surface, which keeps what the program draws on it; and
// the grid host members of a window whose grid is made of them.
#include <QColor>
#include <QImage>
#include <QPixmap>
#include <QWidget>
#include <functional>

#include "grid/GridHost.h"

// A picture box as an image holder or a container: an optional back colour filled behind
// an optional picture drawn unscaled at the top left. Child controls lie on top.
class PictureBox : public QWidget {
    Q_OBJECT
public:
    explicit PictureBox(QWidget* parent = nullptr);
    void setPicture(const QPixmap& picture);
    // Sets the picture that make() returns, made only when the picture is first painted or
    // read; a later setPicture or setPictureLater drops it unmade. make() holds by value
    // everything it reads, so the picture is the one it would have been when it was set.
    void setPictureLater(std::function<QPixmap()> make);
    const QPixmap& picture() const;
    // Whether setPictureLater (and a surface's drawLater) may wait; when not, they make the
    // picture or draw at once, as setPicture and drawing on the image do.
    void setDeferDrawing(bool defer) { defer_ = defer; }
    bool defersDrawing() const { return defer_; }
    void setBackColor(const QColor& color);  // an invalid colour leaves the box transparent
    QColor backColor() const { return back_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    mutable QPixmap picture_;
    mutable std::function<QPixmap()> makePicture_;
    QColor back_;
    bool defer_ = true;
};

// A picture box that the program draws into: a persistent image, kept at the box's size
// (what is drawn stays across resizes as far as it fits), that every paint copies to the
// screen over the back colour.
//
// A drawing may also be left pending: it runs on the image before anything reads the image,
// draws into it, paints it or resizes it, and a clear drops it undrawn. A drawing whose
// image is cleared before anyone looks costs nothing; one that runs paints the very pixels
// it would have painted at once, as it holds by value everything it reads.
class DrawSurface : public PictureBox {
    Q_OBJECT
public:
    explicit DrawSurface(QWidget* parent = nullptr);
    // The image, at the box's size also before the box was first shown.
    QImage& canvas();
    // Clears the image to the back colour, dropping a pending drawing.
    void clear();
    // Leaves the drawing pending on the image at the box's present size. A drawing already
    // pending runs first, so at most one waits and the drawings keep their order.
    void drawLater(std::function<void(QImage&)> drawing);
    bool hasPendingDrawing() const { return bool(pending_); }

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void runPending();
    void fitCanvas();
    QImage canvas_;
    std::function<void(QImage&)> pending_;
};

// The members of a grid host (GridHost or an interface derived from it) that hold for every
// window whose picGrid is a DrawSurface and whose column headers are PictureBoxes.
template <class Host>
class PictureBoxGridHost : public Host {
public:
    QImage& gridCanvas() override { return surface().canvas(); }
    void clearGrid() override { surface().clear(); }
    void drawGrid(std::function<void(QImage&)> drawing) override {
        surface().drawLater(std::move(drawing));
    }
    void setHeaderPicture(int index, const QPixmap& picture) override {
        if (auto* header = static_cast<PictureBox*>(this->columnHeader(index)))
            header->setPicture(picture);
    }
    void setHeaderPictureLater(int index, std::function<QPixmap()> make) override {
        if (auto* header = static_cast<PictureBox*>(this->columnHeader(index)))
            header->setPictureLater(std::move(make));
    }

private:
    DrawSurface& surface() { return *static_cast<DrawSurface*>(this->gridSurface()); }
};
