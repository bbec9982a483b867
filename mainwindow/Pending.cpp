#include "mainwindow/Pending.h"

#include <QTimer>

#include "mainwindow/ControlTable.h"
#include "mainwindow/FrmMain.h"

void PendingCalls::Record(const QString& call) {
    w_.Record(call);
}

void PendingCalls::TimerTip_Timer() {
    if (QTimer* timer = w_.Timer(QStringLiteral("TimerTip"))) timer->stop();
    Record(QStringLiteral("TimerTip_Timer"));
}

void PendingCalls::Handler(const QString& name, int index) {
    Record(ControlKey(name, index));
}
