#pragma once
// Small file-system helpers shared by the data store and the windows.
#include <QString>

namespace platform {

// What "make this folder the current folder" checks on this platform: the path names an
// existing folder that may be entered. Paths are then joined to it rather than changing
// the process's current folder.
bool CanEnterFolder(const QString& path);

// Joins a folder and a bare file name with the platform's separator.
QString JoinPath(const QString& folder, const QString& name);

// The text up to, not including, its first NUL character; the whole text when it has none.
QString TrimAtNull(const QString& text);

// The special folders the program asks for, by their Windows numbers.
constexpr int kFolderAppData = 26;     // the user's application-data folder
constexpr int kFolderAltStartup = 29;  // the folder of programs started at log-in
// The folder's path for the current user, or the empty text when it is unknown or does
// not exist. The flags are accepted for the callers' sake and not used.
QString GetSpecialFolderPath(int folder, int flags = 0);
// The special folder's path as GetSpecialFolderPath gives it, the folder first made when
// it does not exist yet (a desktop that has never started a program at log-in has no
// autostart folder); the empty text when it is unknown or cannot be made.
QString MakeSpecialFolder(int folder);

// The application's help file, set when the data folders are set up.
void SetApplicationHelpFile(const QString& path);
QString ApplicationHelpFile();

}  // namespace platform
