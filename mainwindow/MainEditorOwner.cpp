/*
 * Answers an editor's questions about the main window by passing each one straight to the window
 * w_: its month's start day and selected date, its stash pictures, its store, its type table and
 * the new event time. The first-show flags, the series flags and the date caption come back as
 * references, so an editor's writes change the window's own fields.
 */
#include "mainwindow/MainEditorOwner.h"

#include "mainwindow/FrmMain.h"

QWidget* MainEditorOwner::mainWindow() {
    return &w_;
}

QString MainEditorOwner::startDayofWeek() const {
    return w_.Month.StartDayofWeek;
}

QDate MainEditorOwner::selectedDate() const {
    return w_.Month.SelectedDate;
}

const StashPictures& MainEditorOwner::stashPictures() const {
    return w_.Stash();
}

void MainEditorOwner::refreshMainView(const QString& reason) {
    w_.RefreshFor(reason);
}

Store& MainEditorOwner::store() {
    return w_.store;
}

const TypeTable& MainEditorOwner::typeTable() const {
    return w_.Types;
}

QString MainEditorOwner::newEventTime() const {
    return w_.NewEventTime;
}

bool& MainEditorOwner::firstShowTask() {
    return w_.FirstShowTask;
}

bool& MainEditorOwner::firstShowEvent() {
    return w_.FirstShowEvent;
}

bool& MainEditorOwner::firstShowRecurrence() {
    return w_.FirstShowRecurrence;
}

bool& MainEditorOwner::clearEventExceptions() {
    return w_.ClearEventExceptions;
}

bool& MainEditorOwner::editWholeSeries() {
    return w_.EditWholeSeries;
}

QString& MainEditorOwner::eventDateCaption() {
    return w_.EventDateCaption;
}
