#pragma once
// The picture boxes of the program's windows: a plain picture box (a back colour and a
// picture) and the grid's drawing surface, which keeps what the program draws on it.
#include <QColor>
#include <QImage>
#include <QPixmap>
#include <QWidget>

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
