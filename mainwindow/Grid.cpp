// The main window's grid: its controls as the grid code reaches them, and the frame and
// view of each mode, each recorded in CallLog before it runs.
#include <QLayout>
#include <QScrollBar>

#include "grid/Frames.h"
#include "mainwindow/Controls.h"
#include "mainwindow/FrmMain.h"

// ---- The grid's controls ----

QWidget* frmMain::gridSurface() {
    return Control(QStringLiteral("picGrid"));
}

QImage& frmMain::gridCanvas() {
    return static_cast<DrawSurface*>(gridSurface())->canvas();
}

void frmMain::clearGrid() {
    static_cast<DrawSurface*>(gridSurface())->clear();
}

QWidget* frmMain::columnHeader(int index) {
    return Control(QStringLiteral("picColHeader"), index);
}

void frmMain::setHeaderPicture(int index, const QPixmap& picture) {
    static_cast<PictureBox*>(columnHeader(index))->setPicture(picture);
}

QScrollBar* frmMain::gridScroll() {
    return static_cast<QScrollBar*>(Control(QStringLiteral("VSGridScroll")));
}

QSize frmMain::clientSize() const {
    // Before the window is first shown its layout has not sized the client area yet.
    if (layout()) layout()->activate();
    return client_->size();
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

void frmMain::DrawCalendarMonth() {
    Pending.DrawCalendarMonth();
}
void frmMain::ShowCalendarHeading() {
    Pending.ShowCalendarHeading();
}
void frmMain::ShowHomeworkList() {
    Pending.ShowHomeworkList();
}
void frmMain::ShowTaskList() {
    Pending.ShowTaskList();
}
void frmMain::ShowDaySchedule() {
    Pending.ShowDaySchedule();
}
void frmMain::ShowStudyList() {
    Pending.ShowStudyList();
}
void frmMain::ShowReminderList() {
    Pending.ShowReminderList();
}
