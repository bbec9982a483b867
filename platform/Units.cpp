/*
 * Converts twips to pixels and reads and writes colour numbers as decimal text or as "&H"
 * hexadecimal text.
 */
#include "platform/Units.h"

#include <cmath>

namespace platform {

int TwipsToPixels(int twips) {
    // std::lround rounds halves away from zero, so 8 twips (0.53) gives 1 pixel and 7 twips gives
    // 0.
    return static_cast<int>(std::lround(static_cast<double>(twips) / kTwipsPerPixel));
}

QRect TwipsRect(int left, int top, int width, int height) {
    return QRect(TwipsToPixels(left), TwipsToPixels(top), TwipsToPixels(width),
                 TwipsToPixels(height));
}

bool ParseColorText(const QString& text, long long& bgr) {
    const QString t = text.trimmed();
    bool ok = false;
    long long v = 0;
    if (t.startsWith(QLatin1String("&H"), Qt::CaseInsensitive)) {
        QString digits = t.mid(2);
        // A trailing "&" is dropped, so "&HFF&" reads as 255.
        if (digits.endsWith(QLatin1Char('&'))) digits.chop(1);
        v = digits.toLongLong(&ok, 16);
    } else {
        v = t.toLongLong(&ok, 10);
    }
    if (!ok) return false;
    bgr = v;
    return true;
}

long long ColorTextValue(const QString& text) {
    long long v = 0;
    return ParseColorText(text, v) ? v : 0;
}

QString ColorText(long long bgr) {
    // Only the low 24 bits are written, padded to six digits: 255 gives "&H0000FF".
    return QStringLiteral("&H") +
           QStringLiteral("%1").arg(bgr & 0xFFFFFF, 6, 16, QLatin1Char('0')).toUpper();
}

}  // namespace platform
