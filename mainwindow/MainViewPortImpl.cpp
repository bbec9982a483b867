// The main window as the schedule computations see it: its mode checks, the texts of the
// list and range combos, the selected day, the type table, its text boxes, the grid's
// measures and the alert buttons; and the calls of the schedule computations that the
// refresh and the month build make.
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>

#include "mainwindow/FrmMain.h"
#include "mainwindow/ListFilterBar.h"
#include "mainwindow/MainGrid.h"
#include "mainwindow/ModeSwitcher.h"
#include "platform/Colors.h"
#include "platform/Units.h"
#include "schedule/DayMarks.h"
#include "schedule/StudyAlert.h"
#include "schedule/StudyRows.h"

bool frmMain::modeChecked(Mode mode) const {
    return mode != Mode::None && modes_->Current() == mode;
}

QString frmMain::comboListText() const {
    return filters_->ListText();
}

QString frmMain::comboDateRangeText() const {
    return filters_->RangeText();
}

void frmMain::setTextBox(const QString& name, const QString& text, long long backColor) {
    auto* box = qobject_cast<QLineEdit*>(Control(name));
    if (!box) return;
    box->setText(text);
    QPalette p = box->palette();
    p.setColor(QPalette::Base, platform::ColorFromValue(backColor));
    box->setPalette(p);
}

int frmMain::gridScaleWidth() const {
    return grid_->ScaleWidth();
}

int frmMain::gridScrollBarWidth() const {
    return grid_->ScrollBarWidth();
}

int frmMain::timeColumnWidth() const {
    return grid_->TimeColumnWidth;
}

void frmMain::setAlertButtonVisible(int index, bool visible) {
    if (index >= 0 && index < int(ui_.alertButtons.size()))
        ui_.alertButtons[std::size_t(index)]->setVisible(visible);
}

void frmMain::setAlertTexts(const QString& due, const QString& amount, const QString& when) {
    AlertDueText = due;
    AlertAmountText = amount;
    AlertWhenText = when;
}

void frmMain::MarkCalendarDays(const QDate& cell0) {
    Record(
        QStringLiteral("MarkCalendarDays(%1)").arg(cell0.toString(QStringLiteral("yyyy/MM/dd"))));
    ::MarkCalendarDays(store, *this, Rows, Month.marks, Month.palette.CalMarkedBackColor, cell0);
}

void frmMain::UpdateAlertButtons() {
    Record(QStringLiteral("UpdateAlertButtons"));
    ::UpdateAlertButtons(store, *this);
}

void frmMain::CalcStudyTimeToday(const QDate& day) {
    Record(
        QStringLiteral("CalcStudyTimeToday(%1)").arg(day.toString(QStringLiteral("yyyy/MM/dd"))));
    ::CalcStudyTimeToday(store, *this, day);
}
