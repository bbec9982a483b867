#pragma once
// The main window as the record editors reach it: the owner of their modal shows, the
// day the user works on, the calendar's first weekday, the stash pictures, the central
// refresh (school/EditorDialog.h), and for the task and event editors the store, the type
// table and the main window's fields they share with it (planner/PlannerHost.h).
#include "planner/PlannerHost.h"
#include "school/EditorDialog.h"

class frmMain;

class MainWindowEditorOwner : public EditorOwner, public PlannerHost {
public:
    explicit MainWindowEditorOwner(frmMain& window) : w_(window) {}

    // EditorOwner
    QWidget* mainWindow() override;
    QString startDayofWeek() const override;
    QDate selectedDate() const override;
    const StashPictures& stashPictures() const override;
    void refreshMainView(const QString& reason) override;

    // PlannerHost
    Store& store() override;
    const TypeTable& typeTable() const override;
    QString newEventTime() const override;
    bool& firstShowTask() override;
    bool& firstShowEvent() override;
    bool& firstShowRecurrence() override;
    bool& clearEventExceptions() override;
    bool& editWholeSeries() override;
    QString& eventDateCaption() override;

private:
    frmMain& w_;
};
