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
    void (frmMain::*layout)();
    void (frmMain::*view)();
};

// The modes in the order the current mode is tested: Homework, Calendar, Study Sessions,
// Tasks, Events, Today's Reminders.
const std::array<ModeEntry, 6>& ModeEntries();

// The mode of a mode entry; null for a name that is no mode entry.
const ModeEntry* ModeOfEntry(const QString& entry);

// The list and range vocabulary of a mode with combos, and the window's fields that keep
// its choices between visits.
struct ListFilterSpec {
    const char* entry;
    QStringList listEntries;
    QStringList rangeEntries;
    QString frmMain::*listSelection;
    QString frmMain::*rangeSelection;
    const char* listDefault;
    const char* rangeDefault;
};

// The five modes with combos in the order their saved choices are looked up: Homework,
// Study Sessions, Tasks, Events, Today's Reminders. Calendar mode has none.
const std::array<ListFilterSpec, 5>& ListFilterSpecs();

// The first of those five whose entry is checked; null in Calendar mode or with none.
const ListFilterSpec* CurrentListFilter(const frmMain& window);
