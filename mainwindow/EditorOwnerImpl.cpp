/*
 * Adapts frmMain to the EditorOwner and PlannerHost interfaces by forwarding each call to a field
 * or method of the window it holds by reference, so the window must outlive this object. The bool
 * and QString accessors return references, so the editors read and write the window's own fields
 * directly.
 */
#include "mainwindow/EditorOwnerImpl.h"

#include "mainwindow/FrmMain.h"

QWidget* MainWindowEditorOwner::mainWindow() {
    return &w_;
}

QString MainWindowEditorOwner::startDayofWeek() const {
    return w_.Month.StartDayofWeek;
}

QDate MainWindowEditorOwner::selectedDate() const {
    return w_.Month.SelectedDate;
}

const StashPictures& MainWindowEditorOwner::stashPictures() const {
    return w_.Stash();
}

// Passes the reason unchanged to the window's central refresh.
void MainWindowEditorOwner::refreshMainView(const QString& reason) {
    w_.RefreshFor(reason);
}

Store& MainWindowEditorOwner::store() {
    return w_.store;
}

const TypeTable& MainWindowEditorOwner::typeTable() const {
    return w_.Types;
}

QString MainWindowEditorOwner::newEventTime() const {
    return w_.NewEventTime;
}

bool& MainWindowEditorOwner::firstShowTask() {
    return w_.FirstShowTask;
}

bool& MainWindowEditorOwner::firstShowEvent() {
    return w_.FirstShowEvent;
}

bool& MainWindowEditorOwner::firstShowRecurrence() {
    return w_.FirstShowRecurrence;
}

bool& MainWindowEditorOwner::clearEventExceptions() {
    return w_.ClearEventExceptions;
}

bool& MainWindowEditorOwner::editWholeSeries() {
    return w_.EditWholeSeries;
}

QString& MainWindowEditorOwner::eventDateCaption() {
    return w_.EventDateCaption;
}
