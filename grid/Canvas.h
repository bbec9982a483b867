#pragma once
// Drawing on a grid's image in twips (15 to a pixel), measured from its top left: lines,
// filled and outlined boxes between two corners (both corners inside the box), texts with
// their top left corner at a point, and pictures in their own size.
#include <QColor>
#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <QString>

class QImage;
class QPaintDevice;

namespace grid {

// A twips position as the pixel it falls in.
int Px(double twips);

// A font by the program's family name and point size.
QFont GridFont(const QString& family, double points, bool bold = false);

class Canvas {
public:
    explicit Canvas(QPaintDevice& device);

    void SetFont(const QFont& font);
    const QFont& Font() const { return font_; }
    // The width of a text in the current font, in twips.
    double TextWidth(const QString& text) const;

    // A text in the colour with its top left corner at (x, y).
    void Print(double x, double y, const QString& text, const QColor& color);
    void Line(double x1, double y1, double x2, double y2, const QColor& color);
    void FillBox(double x1, double y1, double x2, double y2, const QColor& color);
    void Box(double x1, double y1, double x2, double y2, const QColor& color);
    void PaintPicture(const QPixmap& picture, double x, double y);

private:
    QPaintDevice& device_;
    QPainter painter_;
    QFont font_;
    QFontMetricsF metrics_;
};

}  // namespace grid
