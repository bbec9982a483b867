/*
 * Maps Windows font family names, compared without regard to case, to installed Liberation or
 * DejaVu families; any other name comes back unchanged.
 */
#include "platform/FontNames.h"

namespace platform {

QString SubstituteFontFamily(const QString& family) {
    // Lower-cased once, so "ARIAL" and "Arial" both match.
    const QString f = family.toLower();
    if (f == QLatin1String("arial") || f == QLatin1String("ms sans serif") ||
        f == QLatin1String("microsoft sans serif"))
        return QStringLiteral("Liberation Sans");
    if (f == QLatin1String("courier") || f == QLatin1String("courier new"))
        return QStringLiteral("Liberation Mono");
    if (f == QLatin1String("verdana") || f == QLatin1String("tahoma"))
        return QStringLiteral("DejaVu Sans");
    if (f == QLatin1String("times new roman")) return QStringLiteral("Liberation Serif");
    return family;
}

}  // namespace platform
