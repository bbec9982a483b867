/*
 * Qt widgets that act as picture boxes. PictureBox paints its back colour, then its picture.
 * DrawSurface adds an off-screen image, which canvas(), clear() and each resize keep at the
 * widget's size; that image is painted last, over both layers.
 */
#include "grid/PictureBoxes.h"

#include <QPainter>

PictureBox::PictureBox(QWidget* parent) : QWidget(parent) {}

void PictureBox::setPicture(const QPixmap& picture) {
    picture_ = picture;
    update();
}

void PictureBox::setBackColor(const QColor& color) {
    back_ = color;
    update();
}

void PictureBox::paintEvent(QPaintEvent*) {
    QPainter p(this);
    if (back_.isValid()) p.fillRect(rect(), back_);
    if (!picture_.isNull()) p.drawPixmap(0, 0, picture_);
}

DrawSurface::DrawSurface(QWidget* parent) : PictureBox(parent) {}

QImage& DrawSurface::canvas() {
    fitCanvas();
    return canvas_;
}

void DrawSurface::clear() {
    // Without a back colour the image is cleared to white.
    canvas().fill(backColor().isValid() ? backColor() : QColor(Qt::white));
    update();
}

void DrawSurface::paintEvent(QPaintEvent* event) {
    PictureBox::paintEvent(event);
    QPainter p(this);
    // canvas() here may first refit the image to the widget.
    p.drawImage(0, 0, canvas());
}

void DrawSurface::resizeEvent(QResizeEvent* event) {
    fitCanvas();
    PictureBox::resizeEvent(event);
}

void DrawSurface::fitCanvas() {
    // At least 1 × 1, so a widget with no size still gets a usable image.
    const QSize wanted = size().expandedTo(QSize(1, 1));
    if (canvas_.size() == wanted) return;
    QImage grown(wanted, QImage::Format_ARGB32_Premultiplied);
    grown.fill(backColor().isValid() ? backColor() : QColor(Qt::white));
    // The old image is copied to the top left; any new area keeps the back colour, and a smaller
    // size crops it.
    if (!canvas_.isNull()) {
        QPainter p(&grown);
        p.drawImage(0, 0, canvas_);
    }
    canvas_ = grown;
}
