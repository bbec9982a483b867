#pragma once
// The main window as the record editors reach it (school/EditorDialog.h): the owner of
// their modal shows, its start day and selected day, its stash pictures and its refresh.
#include "school/EditorDialog.h"

class frmMain;

class MainWindowEditorOwner : public EditorOwner {
public:
    explicit MainWindowEditorOwner(frmMain& window) : w_(window) {}
    QWidget* mainWindow() override;
    QString startDayofWeek() const override;
    QDate selectedDate() const override;
    const StashPictures& stashPictures() const override;
    void refreshMainView(const QString& reason) override;

private:
    frmMain& w_;
};
