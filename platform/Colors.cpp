/*
 * Converts colour numbers to QColor and back, with red in the low byte, green in the next and blue
 * in the third. Values from the system-colour flag up are looked up in the application's palette
 * instead.
 */
#include "platform/Colors.h"

#include <QGuiApplication>
#include <QPalette>

#include "platform/Units.h"

namespace platform {

QColor ColorFromNumber(long long bgr) {
    // Bits above the low 24 are dropped, so 0x010000FF gives the same pure red (255, 0, 0) as
    // 0xFF.
    const auto v = static_cast<unsigned long long>(bgr) & 0xFFFFFFu;
    return QColor(int(v & 0xFF), int((v >> 8) & 0xFF), int((v >> 16) & 0xFF));
}

long long NumberFromColor(const QColor& c) {
    return (static_cast<long long>(c.blue()) << 16) | (c.green() << 8) | c.red();
}

QColor ColorFromText(const QString& text) {
    return ColorFromNumber(ColorTextValue(text));
}

QColor ColorFromValue(long long value) {
    if (value < kSystemColorFlag) return ColorFromNumber(value);
    const QPalette palette = QGuiApplication::palette();
    switch (value & 0xFF) {
        case 5:  // window background
            return palette.color(QPalette::Base);
        case 8:  // window text
            return palette.color(QPalette::Text);
        case 12:  // application workspace
            return QColor(171, 171, 171);
        case 15:  // button face
            return palette.color(QPalette::Button);
        case 18:  // button text
            return palette.color(QPalette::ButtonText);
        // Any other system index gets the window colour.
        default:
            return palette.color(QPalette::Window);
    }
}

}  // namespace platform
