#pragma once
// Colour numbers in blue-green-red order (red is the low byte) to and from QColor.
#include <QColor>
#include <QString>

namespace platform {

QColor ColorFromNumber(long long bgr);
long long NumberFromColor(const QColor& color);
QColor ColorFromText(const QString& text);  // "&HBBGGRR" or a decimal number

// Colour values from &H80000000 up name a system colour by its index in the low byte
// (5 window background, 8 window text, 12 application workspace, 15 button face, 18 button
// text); they resolve through the application's palette. Other values are plain colour
// numbers.
constexpr long long kSystemColorFlag = 0x80000000LL;
QColor ColorFromValue(long long value);

}  // namespace platform
