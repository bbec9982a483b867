#include "mainwindow/Pending.h"

#include <QTimer>

#include "mainwindow/ControlTable.h"
#include "mainwindow/FrmMain.h"

void PendingCalls::Record(const QString& call) {
    w_.CallLog << call;
}

void PendingCalls::Layout(const QString& call) {
    Record(call);
    w_.PlaceStatusBar();
}

void PendingCalls::MarkCalendarDays(const QDate& cell0) {
    Record(
        QStringLiteral("MarkCalendarDays(%1)").arg(cell0.toString(QStringLiteral("yyyy/MM/dd"))));
    w_.Month.marks = DayMarks{};
}

void PendingCalls::UpdateAlertButtons() {
    Record(QStringLiteral("UpdateAlertButtons"));
    for (int i = 0; i < 4; ++i)
        if (QWidget* button = w_.Control(QStringLiteral("ButtonAlert"), i)) button->hide();
}

void PendingCalls::CalcStudyTimeToday(const QDate& day) {
    Record(
        QStringLiteral("CalcStudyTimeToday(%1)").arg(day.toString(QStringLiteral("yyyy/MM/dd"))));
}

void PendingCalls::SaveListSelections() {
    if (w_.SkipSelectionSave) {
        w_.SkipSelectionSave = false;
        Record(QStringLiteral("SaveListSelections skipped"));
        return;
    }
    Record(QStringLiteral("SaveListSelections"));
}

void PendingCalls::TimerTip_Timer() {
    if (QTimer* timer = w_.Timer(QStringLiteral("TimerTip"))) timer->stop();
    Record(QStringLiteral("TimerTip_Timer"));
}

void PendingCalls::Handler(const QString& name, int index) {
    Record(ControlKey(name, index));
}
