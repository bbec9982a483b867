/*
 * Returns the first checked mode in a fixed order, or None when none is checked.
 */
#include "schedule/MainViewPort.h"

Mode MainViewPort::currentMode() const {
    for (Mode m : {Mode::Homework, Mode::Calendar, Mode::StudySessions, Mode::Tasks, Mode::Events,
                   Mode::Reminders})
        if (modeChecked(m)) return m;
    return Mode::None;
}
