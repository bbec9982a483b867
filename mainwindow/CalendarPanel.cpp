// The calendar panel's handlers: a click on a day cell, Today or Tomorrow selects that day;
// the month and day arrows step once when pressed and again every RepeatInterval while
// held; a click on an underlined weekday header makes that day the first of the week. In
// Today's Reminders mode the calendar cannot be navigated.
#include <QGuiApplication>
#include <QLabel>
#include <QTimer>

#include "mainwindow/Controls.h"
#include "mainwindow/FrmMain.h"
#include "platform/Activation.h"

namespace {

struct CalendarArrow {
    const char* name;
    const char* pressed;  // the stash picture while held
    const char* rest;
    int slot;  // the CalDates slot it steps to
    bool forward;
    bool byMonth;
};

const CalendarArrow kArrows[] = {
    {"picCalMonthUp", "picStashCalMonthRightDown", "picStashCalMonthRightUp", kSlotMonthOn, true,
     true},
    {"picCalMonthDown", "picStashCalMonthLeftDown", "picStashCalMonthLeftUp", kSlotMonthBack, false,
     true},
    {"picCalDayUp", "picStashCalDayRightDown", "picStashCalDayRightUp", kSlotDayOn, true, false},
    {"picCalDayDown", "picStashCalDayLeftDown", "picStashCalDayLeftUp", kSlotDayBack, false, false},
};

const CalendarArrow* FindArrow(const QString& name) {
    for (const CalendarArrow& a : kArrows)
        if (name == QLatin1String(a.name)) return &a;
    return nullptr;
}

}  // namespace

void frmMain::ConnectCalendarPanel() {
    MouseButtonHeld = [] { return QGuiApplication::mouseButtons() != Qt::NoButton; };
    // Any mouse button clicks a day cell.
    connect(ui_.mouse, &MouseNotifier::clickedBy, this, [this](QWidget* control, Qt::MouseButton) {
        if (control->objectName() != QLatin1String("LabelCalDate")) return;
        const int index = control->property("index").toInt();
        RunHandler(QStringLiteral("LabelCalDate_Click"),
                   [this, index] { LabelCalDate_Click(index); });
    });
    // A held arrow whose release never arrives (a popup or a message box took the mouse)
    // stops when the window loses the activation.
    connect(&platform::ActivationTracker::Instance(), &platform::ActivationTracker::deactivated,
            this, [this](QWidget* w) {
                if (w == this && !ButtonReleased) ReleaseHeldArrow();
            });
}

bool frmMain::CalendarPanelClick(const QString& name, int index) {
    if (name == QLatin1String("LabelCalDate")) return true;  // taken by any button above
    if (name == QLatin1String("LabelToday")) {
        RunHandler(QStringLiteral("LabelToday_Click"), [this] { LabelToday_Click(); });
    } else if (name == QLatin1String("LabelTomorrow")) {
        RunHandler(QStringLiteral("LabelTomorrow_Click"), [this] { LabelTomorrow_Click(); });
    } else if (name == QLatin1String("LabelCalDay")) {
        RunHandler(QStringLiteral("LabelCalDay_Click"),
                   [this, index] { LabelCalDay_Click(index); });
    } else {
        return false;
    }
    return true;
}

bool frmMain::CalendarArrowMouse(const QString& name, bool down) {
    if (!FindArrow(name)) return false;
    // A failed step ends the repeat, so the failure is not met again every tick.
    if (down)
        RunHandler(
            name + QStringLiteral("_MouseDown"), [this, name] { CalendarArrow_MouseDown(name); },
            [this] { ReleaseHeldArrow(); });
    else
        RunHandler(name + QStringLiteral("_MouseUp"),
                   [this, name] { CalendarArrow_MouseUp(name); });
    return true;
}

void frmMain::LabelCalDate_Click(int index) {
    if (IsChecked(QStringLiteral("MenuReminders"))) return;
    Month.SelectedDate = Month.cells.CalDates.at(std::size_t(index));
    RefreshFor(QStringLiteral("Calendar"));
}

void frmMain::LabelToday_Click() {
    if (IsChecked(QStringLiteral("MenuReminders"))) return;
    Month.SelectedDate = Month.cells.CalDates[kSlotToday];
    RefreshFor(QStringLiteral("Calendar"));
}

void frmMain::LabelTomorrow_Click() {
    if (IsChecked(QStringLiteral("MenuReminders"))) return;
    Month.SelectedDate = Month.cells.CalDates[kSlotTomorrow];
    RefreshFor(QStringLiteral("Calendar"));
}

void frmMain::LabelCalDay_Click(int index) {
    // Only the underlined headers react: the other two selectable first days.
    const QString tag = ui_.calendar.weekdays.at(std::size_t(index))->property("Tag").toString();
    if (tag == QLatin1String("Monday") || tag == QLatin1String("Saturday") ||
        tag == QLatin1String("Sunday"))
        StartDayCommand(tag);
}

void frmMain::CalendarArrow_MouseDown(const QString& name) {
    if (IsChecked(QStringLiteral("MenuReminders"))) return;
    const CalendarArrow* arrow = FindArrow(name);
    SetPicture(name, QString::fromLatin1(arrow->pressed));
    heldArrow_ = name;
    ButtonReleased = false;
    StepForward = arrow->forward;
    StepByMonth = arrow->byMonth;
    Month.SelectedDate = Month.cells.CalDates[std::size_t(arrow->slot)];
    RefreshFor(QStringLiteral("Calendar"));
    // Starting the timer restarts its count: the first repeat comes one interval after the
    // first step's refresh has finished.
    ui_.repeatTimer->start(RepeatInterval);
}

void frmMain::CalendarArrow_MouseUp(const QString& name) {
    ButtonReleased = true;
    ui_.repeatTimer->stop();
    SetPicture(name, QString::fromLatin1(FindArrow(name)->rest));
    if (heldArrow_ == name) heldArrow_.clear();
}

void frmMain::ReleaseHeldArrow() {
    if (heldArrow_.isEmpty()) {
        ButtonReleased = true;
        ui_.repeatTimer->stop();
    } else {
        CalendarArrow_MouseUp(heldArrow_);
    }
}

void frmMain::TimerButton_Timer() {
    RunHandler(
        QStringLiteral("TimerButton_Timer"),
        [this] {
            if (ButtonReleased) return;
            // No button held: the release went elsewhere; it ends the repeat here.
            if (MouseButtonHeld && !MouseButtonHeld()) return ReleaseHeldArrow();
            const int slot = StepByMonth ? (StepForward ? kSlotMonthOn : kSlotMonthBack)
                                         : (StepForward ? kSlotDayOn : kSlotDayBack);
            Month.SelectedDate = Month.cells.CalDates[std::size_t(slot)];
            RefreshFor(QStringLiteral("Calendar"));
        },
        [this] { ReleaseHeldArrow(); });
}
