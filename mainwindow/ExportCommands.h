#pragma once
// The main window's export and print commands: the entries of File > Export for Printing
// (and its hidden Calendar... and Current List...) and the hidden Print Screen....
#include <QString>

class frmMain;

// Runs the command of a menu entry and returns true; false for an entry that is none of
// them. Every export command ends by refreshing with the reason "NewRecord", also after a
// cancelled dialog or in Calendar mode, where the hidden entries export nothing.
bool ExportMenuCommand(frmMain& window, const QString& entry);
