#pragma once
// The main window's palette tints, as the window sets them when it loads: "&H" followed by
// two hexadecimal digits each of blue, green and red. They are converted to colour
// numbers where they are applied.
#include <QString>

inline const QString TintNeutral = QStringLiteral("&HF0E8E2");
inline const QString TintGreen = QStringLiteral("&HE2F7E1");
inline const QString TintRed = QStringLiteral("&HE5E5FF");
inline const QString TintTan = QStringLiteral("&HD7EBFA");

// The back colour of a count box that shows nothing to act on.
constexpr long long kWhite = 16777215;
