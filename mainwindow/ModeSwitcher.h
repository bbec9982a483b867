#pragma once
// The six modes of the main window: the current mode, from which the mode entries' check
// marks follow, and the switches. Each switch sets the window up for its mode (the mode
// entries' checks, the command and export entries, the mode bar, the New buttons, the side
// panels, the list and range choosers, the totals, the status text and the sort) and then
// asks for a "Mode Change" refresh. The values of each mode are one row of a table; one
// procedure runs the steps for any row. The mode entries and the mode bar's pictures and
// captions are connected to their switches; the Reminders picture and caption open the
// reminders window instead.
#include <QObject>
#include <QString>

#include "mainwindow/MainWindowUi.h"
#include "schedule/MainViewPort.h"

class MouseNotifier;
class QAction;
class WindowGlue;
struct ModeSwitch;

class ModeSwitcher : public QObject {
public:
    ModeSwitcher(const MainWindowUi& ui, WindowGlue& glue);

    // Connects the mode entries and the mode bar to their handlers.
    void Connect(MouseNotifier& mouse);

    // The current mode (Homework at the window's creation, as its design checks it).
    Mode Current() const { return current_; }
    // True while a switch sets the window up: the choosers' picks are not the user's then.
    bool Switching() const { return switching_; }
    // A complete switch, also into the current mode.
    void SwitchTo(Mode mode);

    // The mode entry of a mode, and the mode of an entry (Mode::None for another one).
    QAction* EntryOf(Mode mode) const;
    Mode ModeOfEntry(const QAction* entry) const;
    // Makes a mode's entry checked or not as if the first checked entry, in the order of
    // the modes, were the current mode; none checked is no mode. (The tests' way to put the
    // window in a mode without its switch.)
    void SetEntryChecked(Mode mode, bool checked);

    bool& SwitchingFlag() { return switching_; }

private:
    void Switch(const ModeSwitch& row);
    void SyncChecks();
    void EntryChosen(QAction* entry, Mode mode);
    void BarClicked(QWidget* control, Mode mode);

    const MainWindowUi& ui_;
    WindowGlue& glue_;
    Mode current_ = Mode::Homework;
    bool switching_ = false;
};
