// The main window's side of the term, assignment and GPA commands: the long-lived term
// and assignment windows made by its load, and the handlers of its "Class Schedule..."
// entry and "Edit Class Schedule" button. (The New Assignment entry and buttons and the
// GPA entry run through RunWindowCommand.)
#include <QWidget>

#include "mainwindow/FrmMain.h"
#include "school/SchoolCommands.h"

bool frmMain::LoadSchoolWindow(const QString& name) {
    if (!SchoolCommands::WindowNames().contains(name)) return false;
    if (!School)
        School = std::make_unique<SchoolCommands>(
            store, EditorHost,
            SchoolLinks{FirstShowAssignment, FirstShowSelectCourseSchedule, FirstShowCourseSchedule,
                        FirstShowGPA, [this] {
                            ShowTermLabels();
                            RefreshFor(QStringLiteral("NewTerm"));
                        }});
    return School->LoadWindow(name);
}

bool frmMain::SchoolHandler(const QString& handler) {
    if (handler == QLatin1String("MenuClassSchedule_Click")) {
        if (School) School->SelectOrEditTerm();
    } else if (handler == QLatin1String("ButtonSelectTerm_Click")) {
        if (School) School->SelectOrEditTerm();
        // The grid takes the keyboard again; a failure to give it is of no account.
        ui_.grid.surface->setFocus();
    } else {
        return false;
    }
    return true;
}
