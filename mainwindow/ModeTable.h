#pragma once
// The six modes of the main window as the refresh, the mode switches and the list filters
// see them: the mode entry that makes a mode current, its place on the mode bar, its switch,
// its layout and view steps, and the entries and saved choices of the list and range combos.
#include <QString>
#include <QStringList>
#include <array>

#include "schedule/MainViewPort.h"

class frmMain;

struct ModeEntry {
    Mode mode;
    const char* entry;  // the mode's menu entry, such as "MenuHomework"
    const char* bar;    // the mode bar's name of the mode ("PictureBar" + bar); null for none
    void (frmMain::*switchMode)();
};

// The modes in the order the current mode is tested: Homework, Calendar, Study Sessions,
// Tasks, Events, Today's Reminders.
const std::array<ModeEntry, 6>& ModeEntries();

// The mode of a mode entry; null for a name that is no mode entry.
const ModeEntry* ModeOfEntry(const QString& entry);
