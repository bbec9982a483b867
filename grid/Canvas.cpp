/*
 * Wraps a QPainter on a paint device so callers can draw in twips. Each coordinate is rounded to
 * its pixel, and text is measured with font metrics kept for the same device and font. The painter
 * stays active on the device for as long as the Canvas lives.
 */
#include "grid/Canvas.h"
#include "platform/FontNames.h"

#include <QPaintDevice>
#include <cmath>

#include "platform/Units.h"

namespace grid {

// Rounds to the nearest pixel: 22 twips is 1.47 pixels, so pixel 1, and 23 twips is 1.53, so pixel
// 2.
int Px(double twips) {
    return int(std::lround(twips / platform::kTwipsPerPixel));
}

QFont GridFont(const QString& family, double points, bool bold) {
    QFont font(platform::SubstituteFontFamily(family));
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}

Canvas::Canvas(QPaintDevice& device)
    : device_(device), painter_(&device), metrics_(painter_.font(), &device) {}

void Canvas::SetFont(const QFont& font) {
    font_ = font;
    painter_.setFont(font);
    // The metrics are rebuilt for the device, so TextWidth and Print's ascent follow the new font.
    metrics_ = QFontMetricsF(font, &device_);
}

double Canvas::TextWidth(const QString& text) const {
    return metrics_.horizontalAdvance(text) * platform::kTwipsPerPixel;
}

void Canvas::Print(double x, double y, const QString& text, const QColor& color) {
    if (text.isEmpty()) return;
    painter_.setPen(color);
    // drawText puts the baseline at its y, so adding the ascent moves the text's top to y.
    painter_.drawText(QPointF(Px(x), Px(y) + metrics_.ascent()), text);
}

void Canvas::Line(double x1, double y1, double x2, double y2, const QColor& color) {
    // A width of 0 is a cosmetic pen, one pixel wide at any scale.
    painter_.setPen(QPen(color, 0));
    painter_.drawLine(Px(x1), Px(y1), Px(x2), Px(y2));
}

void Canvas::FillBox(double x1, double y1, double x2, double y2, const QColor& color) {
    painter_.fillRect(QRect(QPoint(Px(x1), Px(y1)), QPoint(Px(x2), Px(y2))).normalized(), color);
}

void Canvas::Box(double x1, double y1, double x2, double y2, const QColor& color) {
    painter_.setPen(QPen(color, 0));
    painter_.setBrush(Qt::NoBrush);
    const QRect r = QRect(QPoint(Px(x1), Px(y1)), QPoint(Px(x2), Px(y2))).normalized();
    // A QRect built from two points includes both corner pixels, and drawRect's outline reaches
    // one pixel past width and height. Subtracting 1 keeps the outline on the two corners.
    painter_.drawRect(r.x(), r.y(), r.width() - 1, r.height() - 1);
}

void Canvas::PaintPicture(const QPixmap& picture, double x, double y) {
    painter_.drawPixmap(Px(x), Px(y), picture);
}

}  // namespace grid
