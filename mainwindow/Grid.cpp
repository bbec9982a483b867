// The main window's grid: its controls as the grid code reaches them, and the frame and
// view of each mode, each recorded in CallLog before it runs.
#include <QLayout>
#include <QScrollBar>

#include <QLabel>

#include "grid/Frames.h"
#include "mainwindow/Controls.h"
#include "mainwindow/FrmMain.h"
#include "views/ListViews.h"
#include "views/ScheduleViews.h"

// ---- The grid's controls ----

QWidget* frmMain::gridSurface() {
    return ui_.grid.surface;
}

QWidget* frmMain::columnHeader(int index) {
    return index >= 0 && index < int(ui_.grid.headers.size()) ? ui_.grid.headers[std::size_t(index)]
                                                              : nullptr;
}

QScrollBar* frmMain::gridScroll() {
    return ui_.grid.scroll;
}

QSize frmMain::clientSize() const {
    // Before the window is first shown its layout has not sized the client area yet.
    if (layout()) layout()->activate();
    return ui_.client->size();
}

// ---- Frames ----

void frmMain::LayoutHomeworkGrid() {
    Record(QStringLiteral("LayoutHomeworkGrid"));
    grid::LayoutHomeworkGrid(*this);
}

void frmMain::LayoutTasksGrid() {
    Record(QStringLiteral("LayoutTasksGrid"));
    grid::LayoutTasksGrid(*this);
}

void frmMain::LayoutEventsDayGrid() {
    Record(QStringLiteral("LayoutEventsDayGrid"));
    grid::LayoutEventsDayGrid(*this);
}

void frmMain::LayoutStudySessionsGrid() {
    Record(QStringLiteral("LayoutStudySessionsGrid"));
    grid::LayoutStudySessionsGrid(*this);
}

void frmMain::LayoutRemindersGrid() {
    Record(QStringLiteral("LayoutRemindersGrid"));
    grid::LayoutRemindersGrid(*this);
}

void frmMain::LayoutEventsListGrid() {
    Record(QStringLiteral("LayoutEventsListGrid"));
    grid::LayoutEventsListGrid(*this);
}

// ---- Views ----

namespace {

// A heading holds record text (a term's name): shown as typed, never read as markup.
void SetHeading(QWidget* label, const QString& caption) {
    auto* l = static_cast<QLabel*>(label);
    l->setTextFormat(Qt::PlainText);
    l->setText(caption);
}

}  // namespace

void frmMain::setLabelTop(const QString& caption) {
    SetHeading(ui_.heading.caption, caption);
}

void frmMain::setLabelInfoTitle(const QString& caption) {
    SetHeading(ui_.totals.title, caption);
}

void frmMain::DrawCalendarMonth() {
    Record(QStringLiteral("DrawCalendarMonth"));
    views::DrawCalendarMonth(*this);
}

void frmMain::ShowCalendarHeading() {
    Record(QStringLiteral("ShowCalendarHeading"));
    views::ShowCalendarHeading(*this);
}

void frmMain::ShowHomeworkList() {
    Record(QStringLiteral("ShowHomeworkList"));
    views::ShowHomeworkList(*this);
}

void frmMain::ShowTaskList() {
    Record(QStringLiteral("ShowTaskList"));
    views::ShowTaskList(*this);
}

void frmMain::ShowDaySchedule() {
    Record(QStringLiteral("ShowDaySchedule"));
    views::ShowDaySchedule(*this);
}

void frmMain::ShowStudyList() {
    Record(QStringLiteral("ShowStudyList"));
    views::ShowStudyList(*this);
}

void frmMain::ShowReminderList() {
    Record(QStringLiteral("ShowReminderList"));
    views::ShowReminderList(*this);
}

void frmMain::ShowEventList() {
    Record(QStringLiteral("ShowEventList"));
    views::ShowEventList(*this);
}
