#include "planner/EditorLooks.h"

#include <QLabel>

#include "platform/Colors.h"
#include "platform/Units.h"

QRect TwipsRect(int left, int top, int width, int height) {
    using platform::TwipsToPixels;
    return QRect(TwipsToPixels(left), TwipsToPixels(top), TwipsToPixels(width),
                 TwipsToPixels(height));
}

QColor Bgr(long long value) {
    return platform::ColorFromNumber(value);
}

void UseEditorFont(QWidget* widget) {
    QFont font(QStringLiteral("MS Sans Serif"));
    font.setPointSizeF(8.25);
    widget->setFont(font);
}

void SetTextColour(QWidget* widget, const QColor& colour) {
    QPalette p = widget->palette();
    p.setColor(QPalette::WindowText, colour);
    p.setColor(QPalette::ButtonText, colour);
    widget->setPalette(p);
}

void SetFillColour(QWidget* widget, const QColor& colour) {
    QPalette p = widget->palette();
    if (colour.isValid()) {
        p.setColor(QPalette::Window, colour);
        p.setColor(QPalette::Button, colour);
    }
    widget->setPalette(p);
    widget->setAutoFillBackground(colour.isValid());
}

void SetEditTextColour(QWidget* edit, const QColor& colour) {
    QPalette p = edit->palette();
    p.setColor(QPalette::Text, colour);
    edit->setPalette(p);
}

QLabel* CreateLabel(QWidget* parent, const QString& name, const QString& caption, int left, int top,
                    int width, int height) {
    auto* label = new QLabel(caption, parent);
    label->setObjectName(name);
    label->setGeometry(TwipsRect(left, top, width, height));
    return label;
}
