#include "grid/PictureBoxes.h"

#include <QPainter>

PictureBox::PictureBox(QWidget* parent) : QWidget(parent) {}

void PictureBox::setPicture(const QPixmap& picture) {
    makePicture_ = nullptr;
    picture_ = picture;
    update();
}

void PictureBox::setPictureLater(std::function<QPixmap()> make) {
    if (!defer_) return setPicture(make());
    makePicture_ = std::move(make);
    picture_ = QPixmap();
    update();
}

const QPixmap& PictureBox::picture() const {
    if (makePicture_) {
        const std::function<QPixmap()> make = std::move(makePicture_);
        makePicture_ = nullptr;
        picture_ = make();
    }
    return picture_;
}

void PictureBox::setBackColor(const QColor& color) {
    back_ = color;
    update();
}

void PictureBox::paintEvent(QPaintEvent*) {
    QPainter p(this);
    if (back_.isValid()) p.fillRect(rect(), back_);
    if (!picture().isNull()) p.drawPixmap(0, 0, picture());
}

DrawSurface::DrawSurface(QWidget* parent) : PictureBox(parent) {}

QImage& DrawSurface::canvas() {
    runPending();
    fitCanvas();
    return canvas_;
}

void DrawSurface::clear() {
    pending_ = nullptr;
    canvas().fill(backColor().isValid() ? backColor() : QColor(Qt::white));
    update();
}

void DrawSurface::drawLater(std::function<void(QImage&)> drawing) {
    // The image takes the size the drawing would have found now; a resize before the
    // drawing runs then keeps what it drew as far as it fits, as it would have.
    QImage& image = canvas();
    if (!defersDrawing()) return drawing(image);
    pending_ = std::move(drawing);
}

void DrawSurface::runPending() {
    if (!pending_) return;
    // Taken out first: the drawing may not run twice, even if it reads the image itself.
    const std::function<void(QImage&)> drawing = std::move(pending_);
    pending_ = nullptr;
    drawing(canvas_);
}

void DrawSurface::paintEvent(QPaintEvent* event) {
    PictureBox::paintEvent(event);
    QPainter p(this);
    p.drawImage(0, 0, canvas());
}

void DrawSurface::resizeEvent(QResizeEvent* event) {
    runPending();
    fitCanvas();
    PictureBox::resizeEvent(event);
}

void DrawSurface::fitCanvas() {
    const QSize wanted = size().expandedTo(QSize(1, 1));
    if (canvas_.size() == wanted) return;
    QImage grown(wanted, QImage::Format_ARGB32_Premultiplied);
    grown.fill(backColor().isValid() ? backColor() : QColor(Qt::white));
    if (!canvas_.isNull()) {
        QPainter p(&grown);
        p.drawImage(0, 0, canvas_);
    }
    canvas_ = grown;
}
