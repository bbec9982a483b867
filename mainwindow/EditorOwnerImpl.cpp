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

void MainWindowEditorOwner::refreshMainView(const QString& reason) {
    w_.RefreshFor(reason);
}
