#include "mainwindow/Controls.h"

#include <QMouseEvent>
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
    canvas().fill(backColor().isValid() ? backColor() : QColor(Qt::white));
    update();
}

void DrawSurface::paintEvent(QPaintEvent* event) {
    PictureBox::paintEvent(event);
    QPainter p(this);
    p.drawImage(0, 0, canvas());
}

void DrawSurface::resizeEvent(QResizeEvent* event) {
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

LineControl::LineControl(QWidget* parent) : QWidget(parent) {}

void LineControl::setColor(const QColor& color) {
    color_ = color;
    update();
}

void LineControl::paintEvent(QPaintEvent*) {
    QPainter(this).fillRect(rect(), color_);
}

GraphicButton::GraphicButton(QWidget* parent) : QToolButton(parent) {
    connect(this, &QToolButton::pressed, this, [this] {
        if (!down_.isNull()) setIcon(QIcon(down_));
    });
    connect(this, &QToolButton::released, this, [this] {
        if (!up_.isNull()) setIcon(QIcon(up_));
    });
}

void GraphicButton::setPictures(const QPixmap& up, const QPixmap& down) {
    up_ = up;
    down_ = down;
    setIcon(QIcon(up_));
    setIconSize(up_.size());
}

void MouseNotifier::watch(QWidget* widget) {
    widget->installEventFilter(this);
}

bool MouseNotifier::eventFilter(QObject* watched, QEvent* event) {
    if (!watched->isWidgetType()) return false;
    auto* control = static_cast<QWidget*>(watched);
    if (event->type() == QEvent::MouseButtonPress) {
        auto* e = static_cast<QMouseEvent*>(event);
        if (e->button() == Qt::LeftButton) control->setProperty("leftPressed", true);
        emit pressed(control, e->button());
    } else if (event->type() == QEvent::MouseButtonRelease) {
        auto* e = static_cast<QMouseEvent*>(event);
        emit released(control, e->button());
        if (e->button() == Qt::LeftButton && control->property("leftPressed").toBool()) {
            control->setProperty("leftPressed", false);
            if (control->rect().contains(e->position().toPoint())) emit clicked(control);
        }
    }
    return false;
}
