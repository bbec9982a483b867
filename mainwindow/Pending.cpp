#include "mainwindow/Pending.h"

#include <QTimer>

#include "mainwindow/ControlTable.h"
#include "mainwindow/FrmMain.h"

void PendingCalls::Record(const QString& call) {
    w_.Record(call);
}

void PendingCalls::LoadPreferences() {
    Record(QStringLiteral("LoadPreferences"));
    w_.Month.StartDayofWeek = QStringLiteral("Sunday");
    w_.ShowTipsAtStartup = QStringLiteral("Yes");
    w_.AutoStart = QStringLiteral("Tray");
    w_.CurrentTip = 0;
    w_.ActiveTerm.clear();
    for (const char* entry : {"MenuStartFull", "MenuStartMin", "MenuStartTray", "MenuStartNo"})
        w_.SetChecked(QString::fromLatin1(entry), QLatin1String(entry) == "MenuStartTray");
}

void PendingCalls::TimerTip_Timer() {
    if (QTimer* timer = w_.Timer(QStringLiteral("TimerTip"))) timer->stop();
    Record(QStringLiteral("TimerTip_Timer"));
}

void PendingCalls::Handler(const QString& name, int index) {
    Record(ControlKey(name, index));
}
