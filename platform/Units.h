#pragma once
// Twips and pixels (15 twips to a pixel), and colour numbers in blue-green-red order
// (red is the low byte), as decimal numbers and as "&HBBGGRR" texts.
#include <QRect>
#include <QString>

namespace platform {

constexpr int kTwipsPerPixel = 15;

// Rounds to the nearest pixel.
int TwipsToPixels(int twips);
constexpr int PixelsToTwips(int pixels) {
    return pixels * kTwipsPerPixel;
}
// A rectangle given in twips, in pixels.
QRect TwipsRect(int left, int top, int width, int height);

// Reads "&HBBGGRR" (hexadecimal after "&H", any letter case) or a decimal number.
// Returns false, and leaves the result alone, when the text is neither.
bool ParseColorText(const QString& text, long long& bgr);
// ParseColorText's value, or 0 when the text is not a colour.
long long ColorTextValue(const QString& text);
// "&H" followed by six uppercase hexadecimal digits.
QString ColorText(long long bgr);

}  // namespace platform
