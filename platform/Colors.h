#pragma once
// Colour numbers in blue-green-red order (red is the low byte) to and from QColor.
#include <QColor>
#include <QString>

namespace platform {

QColor ColorFromNumber(long long bgr);
long long NumberFromColor(const QColor& color);
QColor ColorFromText(const QString& text);  // "&HBBGGRR" or a decimal number

}  // namespace platform
