#pragma once
// The commands of terms, classes, assignments and grades, and the windows they open:
//
// - SelectOrEditTerm: the term command. The term choice dialog, then, for a new or edited
//   term, the term and class-schedule editor; the outcome is stored, saved, and the term
//   selected again (which reloads its assignments and refreshes with "NewTerm").
// - NewAssignment, EditAssignment(position): the assignment editor over the current term's
//   classes; the record appended, replaced or removed, the term's assignment file saved
//   and the main view refreshed with "NewRecord".
// - ShowGPAWindow: the grade point average window.
//
// The main window makes one SchoolCommands while it loads, creates the long-lived windows
// through LoadWindow (each once, Form_Load run) and hands it the first-show flags it
// keeps. The GPA window is made on its first use.
#include <QDate>
#include <QList>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

#include "school/FrmAssignment.h"
#include "school/FrmCourseSchedule.h"
#include "school/FrmGPA.h"
#include "school/FrmSelectCourseSchedule.h"

struct Store;

// What the commands use of the main window besides EditorOwner.
struct SchoolLinks {
    bool& FirstShowAssignment;
    bool& FirstShowSelectCourseSchedule;
    bool& FirstShowCourseSchedule;
    bool& FirstShowGPA;
    // Runs after a term was made current: shows the term and its days left, then
    // refreshes the main view with "NewTerm".
    std::function<void()> TermSelected;
};

class SchoolCommands {
public:
    SchoolCommands(Store& store, EditorOwner& owner, SchoolLinks links);
    ~SchoolCommands();

    // The long-lived windows the main window's load creates: "frmAssignment",
    // "frmSelectCourseSchedule" and "frmCourseSchedule". Creates the named one (once) and
    // runs its Form_Load; false for a name that is not one of them.
    bool LoadWindow(const QString& name);
    // The program's end: a window still shown is closed as cancelled, so its command
    // stores nothing. False for a name that is not one of them.
    bool UnloadWindow(const QString& name);
    static const QStringList& WindowNames();

    // The windows; null until loaded (and after their parent window was destroyed). The
    // load only marks a long-lived window loaded: its controls are built on the first call
    // here, with the date the load had selected for its date picker.
    frmAssignment* AssignmentEditor();
    frmSelectCourseSchedule* TermChoice();
    frmCourseSchedule* TermEditor();
    frmGPA* GPAWindow() const { return gpa_; }

    // ---- Commands ----
    void SelectOrEditTerm();
    // SelectCurrentTerm with the main window's labels and refresh.
    void SelectTerm(const QString& termName);
    void NewAssignment();
    void EditAssignment(int position);
    void ShowGPAWindow();

    // The ids and names of the current term's classes (not those named "DELETED
    // RECORD"), in store order; rebuilt by LoadCurrentTermClassLists.
    QStringList CurrentTermClassIDs;
    QStringList CurrentTermClassNames;
    void LoadCurrentTermClassLists();

private:
    // The term command's second half: the term editor on a new or the current term.
    void EditTerm(bool newTerm);
    Store& store_;
    EditorOwner& owner_;
    SchoolLinks links_;
    // The windows are children of the main window as well; whichever goes first takes
    // them.
    QPointer<frmAssignment> assignment_;
    QPointer<frmSelectCourseSchedule> select_;
    QPointer<frmCourseSchedule> term_;
    QPointer<frmGPA> gpa_;
    // A long-lived window from its load to its first use: the selected date at the load.
    // A window is built once; made stays true after its parent took it.
    struct Loaded {
        std::optional<QDate> date;
        bool made = false;
    };
    Loaded assignmentLoad_, selectLoad_, termLoad_;
    template <class Window, class... Args>
    Window* Made(QPointer<Window>& window, Loaded& load, Args&... args);
};
