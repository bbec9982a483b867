#include "mainwindow/Pending.h"

#include <QTimer>

#include "mainwindow/ControlTable.h"
#include "mainwindow/FrmMain.h"
#include "planner/PlannerWindows.h"

void PendingCalls::Record(const QString& call) {
    w_.Record(call);
}

void PendingCalls::TimerTip_Timer() {
    if (QTimer* timer = w_.Timer(QStringLiteral("TimerTip"))) timer->stop();
    Record(QStringLiteral("TimerTip_Timer"));
}

void PendingCalls::Handler(const QString& name, int index) {
    Record(ControlKey(name, index));
    // The New Task and New Event menu entries and buttons.
    static const QStringList newTask = {"MenuNewTask_Click", "ButtonNewTask_Click",
                                        "ButtonNewTaskSmall_Click"};
    static const QStringList newEvent = {"MenuNewEvent_Click", "ButtonNewEvent_Click",
                                         "ButtonNewEventSmall_Click"};
    if (newTask.contains(name)) {
        NewTask();
    } else if (newEvent.contains(name)) {
        w_.NewEventTime = QStringLiteral("9:00 AM");
        NewEvent();
    }
}

void PendingCalls::LoadWindow(const QString& name) {
    Record(QStringLiteral("Load ") + name);
    w_.Planner().LoadWindow(name);
}

void PendingCalls::NewTask() {
    Record(QStringLiteral("NewTask"));
    w_.Planner().NewTask();
}

void PendingCalls::EditTask(int index) {
    Record(ControlKey(QStringLiteral("EditTask"), index));
    w_.Planner().EditTask(index);
}

void PendingCalls::NewEvent() {
    Record(QStringLiteral("NewEvent"));
    w_.Planner().NewEvent();
}

void PendingCalls::EditEvent(int index) {
    Record(ControlKey(QStringLiteral("EditEvent"), index));
    w_.Planner().EditEvent(index);
}
