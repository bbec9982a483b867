#include "platform/Colors.h"

#include "platform/Units.h"

namespace platform {

QColor ColorFromNumber(long long bgr) {
    const auto v = static_cast<unsigned long long>(bgr) & 0xFFFFFFu;
    return QColor(int(v & 0xFF), int((v >> 8) & 0xFF), int((v >> 16) & 0xFF));
}

long long NumberFromColor(const QColor& c) {
    return (static_cast<long long>(c.blue()) << 16) | (c.green() << 8) | c.red();
}

QColor ColorFromText(const QString& text) { return ColorFromNumber(ColorTextValue(text)); }

}  // namespace platform
