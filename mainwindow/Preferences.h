#pragma once
// The preferences file "Prefs.ini": the main window's place, size and state, five
// options, and the custom names and colours of the task and event types. Read once while
// the main window loads (after the type table is built) and written once when the
// program ends; between the two the values live in the main window and the type table.
#include <QRect>
#include <QSize>
#include <QString>

#include "mainwindow/WindowGeometry.h"
#include "schedule/TypeTable.h"

inline const QString kPreferencesFileName = QStringLiteral("Prefs.ini");

struct Preferences {
    // 0 normal, 1 minimized, 2 maximized. The reader only ever gives 0 or 2, so a window
    // that was minimized at exit opens normal.
    int FormMainState = kFormStateNormal;
    // The desired outer frame of the main window in twips: the normal (not maximized)
    // place and size. Set it to StartFrameTwips() before reading; the reader replaces
    // each part the file gives. A maximized window keeps it as its normal geometry, and
    // the window applies it once its frame margins are known.
    QRect FrameTwips{0, 0, kStartWidthTwips, kStartHeightTwips};
    // The term selected at the last exit. The main window writes CurrentTermName here
    // before writing the file.
    QString ActiveTerm;
    QString StartDayofWeek = QStringLiteral("Sunday");  // "Sunday", "Monday", "Saturday"
    QString ShowTipsAtStartup = QStringLiteral("Yes");  // "Yes" or "No"
    QString AutoStart = QStringLiteral("Tray");         // "Full", "Min", "Tray", "No"
    int CurrentTip = 0;                                 // 16-bit, no range check
};

// The file's path in the data folder.
QString PreferencesPath(const QString& dataPath);

// Sets the five options to their defaults, then applies every line of the file that
// begins with one of its keys (case-sensitive, wherever the line stands; the last
// occurrence wins). A line whose value is unusable is skipped and reading goes on. A
// window place or size is taken only when it is at least 1 and less than the screen's
// size in pixels (`screenPixels`). Custom names and colours go into the task and event
// rows of the type table, which must already hold its built-in rows. Returns false,
// with only the option defaults set, when the file is missing or cannot be read; then
// *unreadable, when given, tells the two apart: false for a file that is not there (a
// first start), true for one that is there but could not be opened or read.
bool ReadPreferences(const QString& path, Preferences& prefs, TypeTable& types,
                     const QSize& screenPixels, bool* unreadable = nullptr);

// The whole file as written: Windows-1252 bytes, every line ended by CR LF. "Class" rows
// of the type table are never written; a CR or LF inside a text is written as a blank.
QByteArray PreferencesFileBytes(const Preferences& prefs, const TypeTable& types);

// Writes the file through a temporary file that replaces the old one only when complete,
// so a failed write keeps the previous file. Returns false when the write failed.
bool WritePreferences(const QString& path, const Preferences& prefs, const TypeTable& types);
