#include "mainwindow/Pending.h"

#include "mainwindow/ControlTable.h"
#include "mainwindow/FrmMain.h"

void PendingCalls::Record(const QString& call) {
    w_.Record(call);
}

void PendingCalls::LoadWindow(const QString& name) {
    Record(QStringLiteral("Load ") + name);
    if (name == QLatin1String("frmColors")) w_.LoadColorsWindow();
}

void PendingCalls::UnloadWindow(const QString& name) {
    Record(QStringLiteral("Unload ") + name);
    if (name == QLatin1String("frmColors")) w_.UnloadColorsWindow();
}

void PendingCalls::Handler(const QString& name, int index) {
    Record(ControlKey(name, index));
}
