/*
 * Runs the school commands. It loads and unloads the term, term choice and assignment windows by
 * name, runs the term choice and term editor and stores their result, prepares and stores the
 * assignment editor, and shows the grade point average window. Each window is made once and kept.
 * A command fills the window's exchange fields, calls ShowEditor, then reads its flags or outcome
 * and writes the store and data files. SelectOrEditTerm leads into EditTerm, and NewAssignment
 * also uses it to offer a term or class schedule when there is none.
 */
#include "school/SchoolCommands.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

#include "platform/Clock.h"
#include "platform/Gui.h"
#include "school/EditorStore.h"
#include "school/TermStore.h"
#include "store/DataFiles.h"
#include "store/Store.h"
#include "store/StoredText.h"
#include "store/TermSelection.h"

namespace {

// The name that marks removed classes and a term whose assignment file is not read.
const QString kDeletedRecord = QStringLiteral("DELETED RECORD");

// A window still shown when the program ends closes as cancelled, so that the command
// waiting on it stores nothing.
void CloseAsCancelled(EditorDialog* window) {
    // A window that was never made is passed over.
    if (window) window->CloseAsCancelled();
}

int Int16Or0(const QString& text) {
    int v = 0;
    return ReadInt16(text, v) ? v : 0;
}

}  // namespace

SchoolCommands::SchoolCommands(Store& store, EditorOwner& owner, SchoolLinks links)
    : store_(store), owner_(owner), links_(std::move(links)) {}

SchoolCommands::~SchoolCommands() {
    // Deleting a null pointer does nothing, so a window never made needs no check here.
    delete gpa_.data();
    delete term_.data();
    delete select_.data();
    delete assignment_.data();
}

const QStringList& SchoolCommands::WindowNames() {
    static const QStringList names = {QStringLiteral("frmAssignment"),
                                      QStringLiteral("frmSelectCourseSchedule"),
                                      QStringLiteral("frmCourseSchedule")};
    return names;
}

bool SchoolCommands::LoadWindow(const QString& name) {
    EditorDialog* made = nullptr;
    if (name == QLatin1String("frmAssignment")) {
        // Loading an existing window makes nothing new: only a newly made window runs Form_Load.
        if (!assignment_) made = assignment_ = new frmAssignment(owner_, store_);
    } else if (name == QLatin1String("frmSelectCourseSchedule")) {
        if (!select_) made = select_ = new frmSelectCourseSchedule(owner_);
    } else if (name == QLatin1String("frmCourseSchedule")) {
        if (!term_) made = term_ = new frmCourseSchedule(owner_);
    } else {
        // False tells the caller that the name is not one of these windows.
        return false;
    }
    if (made) made->Form_Load();
    return true;
}

bool SchoolCommands::UnloadWindow(const QString& name) {
    if (name == QLatin1String("frmAssignment"))
        CloseAsCancelled(assignment_);
    else if (name == QLatin1String("frmSelectCourseSchedule"))
        CloseAsCancelled(select_);
    else if (name == QLatin1String("frmCourseSchedule"))
        CloseAsCancelled(term_);
    else
        return false;
    // The GPA window is not in WindowNames, so it closes along with any of the three.
    CloseAsCancelled(gpa_);
    return true;
}

// ---- Terms ----

void SchoolCommands::SelectTerm(const QString& termName) {
    SelectCurrentTerm(store_, termName, links_.TermSelected);
}

void SchoolCommands::SelectOrEditTerm() {
    // Both windows must be loaded, since a term choice may go on to open the term editor.
    if (!select_ || !term_) return;
    frmSelectCourseSchedule& choice = *select_;
    QStringList names;
    QList<int> positions;
    // positions receives each entry's place among the term records; below, it selects the chosen
    // entry's own term when names repeat.
    ListTermsNewestFirst(store_, choice.SelectTermIDs, names, &positions);
    choice.ComboTermList->clear();
    choice.ComboTermList->addItems(names);
    // The two buttons are enabled whenever terms are stored, then disabled again below if no term
    // is listed.
    if (store_.TermID.count() > 0) {
        choice.ButtonActive->setEnabled(true);
        choice.ButtonEdit->setEnabled(true);
        // The current term's own entry; of two terms of its name, the one with its id.
        int current = -1;
        // Example: with names "Fall", "Spring", "Fall" and the current term being the second Fall,
        // k=0 sets current to 0 but its id differs, and k=2 matches the id and wins. If no id
        // matches, the first entry of the name stays. With no name, -1 leaves nothing chosen.
        for (int k = 0; k < names.size() && !store_.CurrentTermName.isEmpty(); ++k) {
            if (names.at(k) != store_.CurrentTermName) continue;
            if (current < 0) current = k;
            if (choice.SelectTermIDs.at(k) == store_.CurrentTermID) {
                current = k;
                break;
            }
        }
        choice.ComboTermList->setCurrentIndex(current);
    }
    // With no listed term, only starting a new one remains.
    if (choice.SelectTermIDs.isEmpty()) {
        choice.ButtonActive->setEnabled(false);
        choice.ButtonEdit->setEnabled(false);
    }
    choice.ShowEditor(links_.FirstShowSelectCourseSchedule);

    if (choice.Cancelled) return;
    if (choice.ChangeTerm) {
        // The chosen entry's own term, also where two terms share its name; with no entry
        // chosen, the rule for a name that is not found picks the newest term.
        const int entry = choice.ComboTermList->currentIndex();
        if (entry >= 0 && entry < positions.size())
            SelectCurrentTermAt(store_, positions.at(entry), links_.TermSelected);
        else
            SelectTerm(choice.ComboTermList->currentText());
        return;
    }
    // Neither flag set means "Edit this Term's Classes"; StartNewTerm chooses between a new term
    // and the current one.
    EditTerm(choice.StartNewTerm);
}

void SchoolCommands::EditTerm(bool newTerm) {
    // Callers must have checked term_, as SelectOrEditTerm does.
    frmCourseSchedule& editor = *term_;
    int termId = 0;
    QString editedName;
    if (newTerm) {
        // The id is used up whether or not the term is stored.
        if (!TakeNextID(store_.NextTermID, termId)) {
            ShowIdLimitMessage();
            return;
        }
        editor.Mode = QStringLiteral("New");
    } else {
        editor.Mode = QStringLiteral("Edit");
        termId = store_.CurrentTermID;
        editedName = store_.CurrentTermName;
    }
    // The editor works on its own copy of the term and its classes; the store changes only below,
    // after OK or Delete.
    LoadTermIntoEditor(store_, termId, editor, platform::Today());
    editor.AllTermNames = LiveTermNames(store_);
    editor.PreviousTermName = editedName;
    editor.ShowEditor(links_.FirstShowCourseSchedule);

    // A cancelled editor leaves the store as it was, with a new term's id still used up.
    if (editor.Cancelled) return;
    if (editor.Mode == QLatin1String("New")) {
        // The new term is stored under its typed name, saved, then made current by that name.
        AddTermFromEditor(store_, termId, editor, editor.TextBoxTermName->text());
        SaveTermsAndClasses(store_);
        SelectTerm(editor.TextBoxTermName->text());
    } else if (editor.Deleted) {
        // The deleted term was the current one: the newest remaining term becomes current.
        // Its assignment file stays in the data folder.
        RemoveTerm(store_, termId);
        SaveTermsAndClasses(store_);
        SelectTerm(store_.CurrentTermName);
    } else if (editor.Mode == QLatin1String("Edit")) {
        // An edit removes the stored term and stores the editor's copy under the same id, so the
        // classes are replaced as a whole.
        RemoveTerm(store_, termId);
        ReplaceTermFromEditor(store_, termId, editor, editor.TextBoxTermName->text());
        SaveTermsAndClasses(store_);
        SelectTerm(editor.TextBoxTermName->text());
    }
}

// ---- Assignments ----

void SchoolCommands::LoadCurrentTermClassLists() {
    // The lists are reset on each call so they hold only this call's classes.
    CurrentTermClassIDs = QStringList();
    CurrentTermClassNames = QStringList();
    for (int t = 1; t <= store_.TermID.count(); ++t) {
        if (store_.TermName.value(t) != store_.CurrentTermName) continue;
        // Of two terms of one name (an older folder's), only the current one's classes.
        int termId = 0;
        if (!ReadInt16(store_.TermID.value(t), termId) || termId != store_.CurrentTermID)
            continue;
        // Classes are kept in store order, with names and ids at matching positions.
        for (int c = 1; c <= store_.ClassID.count(); ++c) {
            int classTerm = 0;
            if (!ReadInt16(store_.ClassTerm.value(c), classTerm) || classTerm != termId) continue;
            if (store_.ClassName.value(c) == kDeletedRecord) continue;
            CurrentTermClassNames << store_.ClassName.value(c);
            CurrentTermClassIDs << store_.ClassID.value(c);
        }
    }
}

void SchoolCommands::NewAssignment() {
    if (!assignment_) return;
    // A term named "DELETED RECORD" has its assignment file unread: an assignment saved
    // now would overwrite that file, so it counts as no term.
    if (store_.CurrentTermName.isEmpty() || store_.CurrentTermName == kDeletedRecord) {
        if (AskEditorQuestion(
                QStringLiteral("There is no Term selected. Do you want to start a new Term?")))
            SelectOrEditTerm();
        return;
    }
    frmAssignment& editor = *assignment_;
    editor.Mode = QStringLiteral("New");
    LoadCurrentTermClassLists();
    // The editor's lists are cleared before the class check, so an earlier call's classes never
    // stay in the editor.
    editor.ClassNameList = QStringList();
    editor.ClassIDList = QStringList();
    if (CurrentTermClassNames.isEmpty()) {
        if (AskEditorQuestion(QStringLiteral(
                "This Term has no classes. Do you want to edit the Class Schedule?")))
            SelectOrEditTerm();
        return;
    }
    editor.ClassNameList = CurrentTermClassNames;
    editor.ClassIDList = CurrentTermClassIDs;
    // The outcome is stored with position 0, where EditAssignment passes the edited record's
    // position.
    const EditorOutcome outcome = editor.ShowEditor(links_.FirstShowAssignment);
    StoreEditorOutcome(store_, Kind::Assignment, outcome, 0, AssignmentValues(editor), owner_);
}

void SchoolCommands::EditAssignment(int p) {
    // A position that holds no record opens nothing.
    if (!assignment_ || p < 1 || p > store_.count(Kind::Assignment)) return;
    frmAssignment& editor = *assignment_;
    editor.Mode = QStringLiteral("Edit");
    LoadCurrentTermClassLists();
    editor.ClassNameList = QStringList();
    editor.ClassIDList = QStringList();
    editor.ClassNameText = QString();
    // ClassNameText is set to the listed class whose id matches the record's class. With no match,
    // such as an assignment of another term's class, it stays empty.
    const int recordClass = Int16Or0(store_.AssignmentClass.value(p));
    for (int k = 0; k < CurrentTermClassNames.size(); ++k) {
        editor.ClassNameList << CurrentTermClassNames.at(k);
        editor.ClassIDList << CurrentTermClassIDs.at(k);
        int id = 0;
        if (ReadInt16(CurrentTermClassIDs.at(k), id) && id == recordClass)
            editor.ClassNameText = CurrentTermClassNames.at(k);
    }
    const Store& s = store_;
    editor.DueDateText = s.AssignmentDate.value(p);
    editor.TypeText = s.AssignmentType.value(p);
    editor.Priority = s.AssignmentPriority.value(p);
    editor.EstTime = s.AssignmentEstTime.value(p);
    editor.TimeLeft = s.AssignmentTimeLeft.value(p);
    editor.PercentComplete = s.AssignmentPercentComplete.value(p);
    editor.Description = s.AssignmentDesc.value(p);
    editor.Done = s.AssignmentDone.value(p);
    editor.Score = s.AssignmentScore.value(p);
    editor.Total = s.AssignmentTotal.value(p);
    editor.Grade = s.AssignmentGrade.value(p);
    editor.Reminder = s.AssignmentReminder.value(p);
    editor.ReminderDate = s.AssignmentReminderDate.value(p);
    editor.ReminderTime = s.AssignmentReminderTime.value(p);
    editor.ReminderAlarm = s.AssignmentReminderAlarm.value(p);
    editor.ReminderList = s.AssignmentReminderList.value(p);
    editor.Notes = s.AssignmentNotes.value(p);
    const EditorOutcome outcome = editor.ShowEditor(links_.FirstShowAssignment);
    platform::LetPendingEventsRun(owner_.mainWindow());
    StoreEditorOutcome(store_, Kind::Assignment, outcome, p, AssignmentValues(editor), owner_);
}

// ---- Grade point average ----

void SchoolCommands::ShowGPAWindow() {
    // Unlike the others, this window is made on first use rather than through LoadWindow. Only the
    // first show places it; later calls show the same window again.
    if (!gpa_) {
        gpa_ = new frmGPA(owner_, store_);
        gpa_->SetFirstShowPlace(owner_.mainWindow(), 3750, 2250);
        gpa_->Form_Load();
    }
    gpa_->ShowEditor(links_.FirstShowGPA);
}
