#include "mainwindow/Pending.h"

#include <QTimer>

#include "mainwindow/ControlTable.h"
#include "mainwindow/FrmMain.h"
#include "school/SchoolCommands.h"

void PendingCalls::Record(const QString& call) {
    w_.Record(call);
}

void PendingCalls::TimerTip_Timer() {
    if (QTimer* timer = w_.Timer(QStringLiteral("TimerTip"))) timer->stop();
    Record(QStringLiteral("TimerTip_Timer"));
}

void PendingCalls::Handler(const QString& name, int index) {
    Record(ControlKey(name, index));
    w_.SchoolHandler(ControlKey(name, index));
}

// ---- Terms, classes, assignments and grades ----

void PendingCalls::LoadWindow(const QString& name) {
    Record(QStringLiteral("Load ") + name);
    w_.LoadSchoolWindow(name);
}

void PendingCalls::UnloadWindow(const QString& name) {
    Record(QStringLiteral("Unload ") + name);
    if (w_.School) w_.School->UnloadWindow(name);
}

void PendingCalls::NewAssignment() {
    Record(QStringLiteral("NewAssignment"));
    if (w_.School) w_.School->NewAssignment();
}

void PendingCalls::EditAssignment(int index) {
    Record(ControlKey(QStringLiteral("EditAssignment"), index));
    if (w_.School) w_.School->EditAssignment(index);
}

void PendingCalls::ShowGPAWindow() {
    Record(QStringLiteral("ShowGPAWindow"));
    if (w_.School) w_.School->ShowGPAWindow();
}
