#include "school/EditorLayout.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>

#include "platform/Colors.h"

void SetEditorFont(QWidget* window) {
    QFont font(QStringLiteral("MS Sans Serif"));
    font.setPointSizeF(8.25);
    window->setFont(font);
}

QLabel* AddLabel(QWidget* parent, const char* text, int left, int top, int width) {
    return AddLabel(parent, QString::fromLatin1(text), left, top, width);
}

QLabel* AddLabel(QWidget* parent, const QString& text, int left, int top, int width) {
    auto* label = new QLabel(text, parent);
    label->setGeometry(left, top, width, 16);
    return label;
}

void SetBackColor(QWidget* control, long long bgr) {
    QPalette pal = control->palette();
    const QColor c = platform::ColorFromNumber(bgr);
    // Boxes paint their field with Base; labels and check boxes their face with Window.
    if (qobject_cast<QLineEdit*>(control) || qobject_cast<QPlainTextEdit*>(control)) {
        pal.setColor(QPalette::Base, c);
    } else {
        pal.setColor(control->backgroundRole(), c);
        control->setAutoFillBackground(true);
    }
    control->setPalette(pal);
}

void SetForeColor(QWidget* control, long long bgr) {
    QPalette pal = control->palette();
    const QColor c = platform::ColorFromNumber(bgr);
    pal.setColor(QPalette::WindowText, c);
    pal.setColor(QPalette::Text, c);
    pal.setColor(QPalette::ButtonText, c);
    control->setPalette(pal);
}
