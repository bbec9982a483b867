#pragma once
// The start-with-the-desktop entry: an XDG autostart desktop file that starts the program
// with the command line "Startup Folder" and the U3 variables it was started with, written
// into (or removed from) the desktop's autostart folder. Free of widgets.
#include <QString>
#include <QStringList>

#include "platform/U3Env.h"

// The entry's file name in the autostart folder.
inline const QString kStartupEntryName = QStringLiteral("Tarrowquill Startup Shortcut.desktop");

// One argument of an Exec line as freedesktop.org's desktop-entry format wants it: quoted when
// it holds a reserved character (the quote, backtick, dollar sign and backslash escaped
// inside the quotes), "%" doubled. Empty text for an argument that an Exec line cannot
// hold (a control character other than tab, line feed and carriage return).
QString DesktopExecArgument(const QString& argument);

// A string value of a desktop file with its backslashes, tabs, line feeds and carriage
// returns escaped.
QString DesktopStringValue(const QString& text);

// The Exec line's value: "env", each non-empty U3 variable as NAME=value, the program and
// "Startup Folder". Empty text when an argument cannot be written, or when env would not
// take the program for the command to run (a path starting with "-" or holding "=").
QString StartupExecLine(const QString& program, const platform::U3Env& env);

// The whole desktop file; empty text when the Exec line cannot be written.
QString StartupDesktopEntry(const QString& program, const platform::U3Env& env);

// Replaces the entry in the folder in one step, so a write that fails leaves the old entry
// as it was. Nothing is written into an empty folder path; an entry that cannot be written
// (see StartupExecLine) takes the old one away. False then, and on any failure.
bool InstallStartupEntry(const QString& folder, const QString& program, const platform::U3Env& env);

// Deletes the entry from the folder; nothing for an empty folder path or a missing entry.
void RemoveStartupEntry(const QString& folder);
