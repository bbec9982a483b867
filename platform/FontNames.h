#pragma once
// The fonts the windows are designed in, by their Windows names, and the installed
// families that stand in for them here.
#include <QString>

namespace platform {

// The installed family that stands in for a Windows font family ("MS Sans Serif",
// "Arial", "Tahoma", "Verdana", "Courier", "Times New Roman", ...); any other family as it
// is. Fonts are made with this family, so the font matching finds it at once instead of
// first searching, for each family it lacks, the fallbacks of every installed font.
QString SubstituteFontFamily(const QString& family);

}  // namespace platform
