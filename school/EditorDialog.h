#pragma once
// The exchange every record editor follows (assignment, term choice, term and class
// schedule, task, event, recurrence).
//
// An editor is a long-lived modal dialog: the main window creates it once while it loads
// (construct it, then call Form_Load) and afterwards only shows and hides it, so every
// control and field keeps its value between uses. The opening command writes `Mode`
// ("New" or "Edit") and the editor's public exchange fields, shows it with ShowEditor,
// and afterwards reads the flags (EditorOutcome) and the exchange fields and controls.
//
// While it is shown:
// - Form_Activate runs at every activation (the show, and the return from a dialog the
//   editor opened itself): caption and controls by Mode (FillNew / FillEdit, Delete
//   disabled in "New"), then the four flags cleared, then the date picker's weekday
//   headers set up and the picker hidden. Filling controls may run their edit handlers;
//   the flags are cleared after it, so loading never counts as an edit.
// - Edit handlers set Changed (and the date picker's picks do).
// - OK runs RunOKChecks; when they pass: Cancelled false, CloseForm true, hidden.
// - Cancel, Escape (while Cancel is enabled) and the close box run ConfirmCancel: when
//   Changed, the editor's question for its mode (Yes/No); any answer but Yes keeps the
//   editor open with all its values and flags; otherwise Cancelled and CloseForm true, and
//   the editor hides. The close box never destroys the editor.
// - Delete: Deleted false, the Delete question; Yes: Deleted true, CloseForm true,
//   Cancelled false, hidden.
// - picHelp switches to What's-This help mode.
// Hiding the editor ends the modal show; nothing else does.
//
// A new editor derives from EditorDialog, creates its controls in its constructor and
// overrides the hooks it needs:
//
//     class FrmTask : public EditorDialog {
//     public:
//         explicit FrmTask(EditorOwner& owner)
//             : EditorDialog(owner, {"Tarrowquill - New Task", "Tarrowquill - Edit Task",
//                                    TaskEditorQuestions()}) {
//             SetClientSizeTwips(7200, 5400);
//             ButtonOK->setGeometry(...);  // and ButtonCancel, ButtonDelete, picHelp
//             DateBox taskDate = CreateDateBox(this, "TextboxTaskDate", "picButtonTaskDate",
//                                              2640, 360);
//             DateField deadline = ShortDateField(taskDate, TaskDateText);
//             deadline.write = [this, taskDate](const QDate& d) {  // a pick that does more
//                 ShortDateField(taskDate, TaskDateText).write(d);
//                 CheckBoxDeadline->setChecked(true);
//                 ...
//             };
//             AddDateField(deadline);           // PickerTarget 0
//             AddDateField(ShortDateField(reminderDate, ReminderDate));  // PickerTarget 1
//             connect(TextBoxTask, &QLineEdit::textChanged, this, [this] { Changed = true; });
//         }
//         QString TaskDateText, ReminderDate, ...;   // exchange fields
//     protected:
//         void OnLoad() override { platform::SetHelpId(...); /* fixed lists */ }
//         void FillNew() override { ... }
//         void FillEdit() override { ... }
//         bool RunOKChecks() override { ...; ShowEditorNotice("..."); return false; ... }
//     };
//
// and its command (the opener's side):
//
//     frmTask.Mode = "Edit";
//     ...write the exchange fields from the record at position p...
//     const EditorOutcome outcome = frmTask.ShowEditor(FirstShowTask);
//     StoreEditorOutcome(store, Kind::Task, outcome, p, valuesFromTheEditor, owner);
//
// (school/EditorStore.h has the store idioms). Editors that differ override Form_Activate,
// ClearFlags, ConfirmCancel or ConfirmDelete.
#include <QDialog>
#include <QPoint>
#include <QPointer>
#include <QString>
#include <memory>

#include "calendar/DatePickerHost.h"
#include "platform/Gui.h"

class QLabel;
class QPushButton;
class StashPictures;

// What the editors use of the main window. The main window implements it.
class EditorOwner {
public:
    virtual ~EditorOwner() = default;
    // The main window: the owner of every editor's modal show and the window the editors
    // are placed from on their first show.
    virtual QWidget* mainWindow() = 0;
    virtual QString startDayofWeek() const = 0;
    virtual QDate selectedDate() const = 0;
    virtual const StashPictures& stashPictures() const = 0;
    // RefreshReason := reason, then RefreshMainView.
    virtual void refreshMainView(const QString& reason) = 0;
};

// The Cancel / close-box questions in mode "New" and in any other mode, and the Delete
// question. An empty cancel question means the editor never asks (it closes at once); an
// empty Delete question means the editor has no Delete button.
struct EditorQuestions {
    QString cancelNew;
    QString cancelOther;
    QString deleteQuestion;
};
EditorQuestions AssignmentEditorQuestions();
EditorQuestions SelectCourseScheduleQuestions();  // never asks, no Delete
// The term editor's Delete asks two questions of its own (override ConfirmDelete).
EditorQuestions CourseScheduleQuestions();
EditorQuestions TaskEditorQuestions();
EditorQuestions EventEditorQuestions();
EditorQuestions RecurrenceQuestions();  // no Delete

struct EditorTexts {
    QString captionNew;   // the caption in mode "New"
    QString captionEdit;  // in mode "Edit"; other modes leave the caption as it is
    EditorQuestions questions;
};

// The editors' message boxes, titled "Tarrowquill" with the information icon: a question
// with Yes and No (true for Yes), and a notice with OK.
bool AskEditorQuestion(const QString& text);
void ShowEditorNotice(const QString& text);

// What the opening command does after the show, by Mode and the flags:
// "New": Cancelled -> Nothing, else Append. "Edit": Deleted -> Remove, else Cancelled ->
// Nothing, else Replace. Any other mode -> Nothing.
enum class EditorOutcome { Nothing, Append, Replace, Remove };
EditorOutcome OutcomeOf(const QString& mode, bool cancelled, bool deleted);

// How an editor is closed, as Form_QueryUnload takes it.
constexpr int kUnloadCloseBox = 0;  // the close box or the window menu's Close
constexpr int kUnloadProgram = 1;   // the program ends

// Places a window on its first show: while `firstShow` is set, moves its outer frame to
// the reference window's outer position plus the offset in twips and clears the flag.
// Later shows leave the window where the user last had it.
void PlaceOnFirstShow(QWidget& window, bool& firstShow, const QWidget& reference, int leftTwips,
                      int topTwips);

class EditorDialog : public QDialog, public platform::EndsAsCancelled {
    Q_OBJECT
public:
    // The editor's window parent is the main window unless another is given (the
    // recurrence dialog belongs to the event editor).
    EditorDialog(EditorOwner& owner, EditorTexts texts, QWidget* parent = nullptr);
    ~EditorDialog() override;

    // ---- Exchange ----
    QString Mode;  // "New" or "Edit", written by the opener before every show
    bool Changed = false;
    bool Cancelled = false;
    bool Deleted = false;
    bool CloseForm = false;

    // ---- Controls every editor has (the derived editor places them) ----
    QPushButton* ButtonOK = nullptr;      // "OK"
    QPushButton* ButtonCancel = nullptr;  // "Cancel"
    QPushButton* ButtonDelete = nullptr;  // "Delete"; hidden when there is no Delete question
    QLabel* picHelp = nullptr;            // the question mark, 21 x 16 pixels

    // ---- Life cycle and handlers ----
    // Once, right after construction: OnLoad, then the date picker's set-up, on the owner's
    // selected date or on the one given (the date the owner's load had selected for a
    // window it made only on first use).
    void Form_Load();
    void Form_Load(const QDate& pickerStart);
    // At every activation; run by the program's activation tracking.
    virtual void Form_Activate();
    // True cancels the unload. The close box (kUnloadCloseBox) is always refused and then
    // acts as Cancel; any other mode lets the unload go on without a question.
    bool Form_QueryUnload(int unloadMode);
    void ButtonOK_Click();
    void ButtonCancel_Click();
    void ButtonDelete_Click();
    void picHelp_Click();
    // The confirmation routine of Cancel and the close box (sets Cancelled and CloseForm).
    virtual void ConfirmCancel();
    // The program's end while the editor is shown: it closes as cancelled, without a
    // question, so that the command waiting on its show stores nothing. A hidden editor is
    // left as it is.
    void CloseAsCancelled();
    // The same, also for an editor already hidden: the modal seam calls it when the
    // program ends during the editor's show, and again once the show has returned.
    void EndAsCancelled() override;

    // ---- The opener's side ----
    // Places the editor on its first show (relative to the main window, 3750 and 750 twips
    // unless SetFirstShowPlace says otherwise), shows it modally through
    // platform::ExecModal, and returns what the command is to do.
    EditorOutcome ShowEditor(bool& firstShow);
    void SetFirstShowPlace(QWidget* reference, int leftTwips, int topTwips);

    // ---- The popup date picker, made with the first date field ----
    int AddDateField(const DateField& field);  // returns the field's PickerTarget
    DatePickerHost* PickerHost() const { return picker_; }

    EditorOwner& Owner() const { return owner_; }
    const EditorTexts& Texts() const { return texts_; }

protected:
    // Form_Load's own part: help ids and fixed lists.
    virtual void OnLoad() {}
    // Put a new record's defaults, or the exchange fields, into the controls.
    virtual void FillNew() {}
    virtual void FillEdit() {}
    // The checks of OK, in order; a failing check shows its notice (ShowEditorNotice),
    // may move the focus, and returns false to keep the editor open. A check may also
    // complete an exchange field.
    virtual bool RunOKChecks() { return true; }
    // The Delete question(s); true to delete.
    virtual bool ConfirmDelete();
    // The flags at the end of activation: all four false.
    virtual void ClearFlags();

    // The pieces of the default activation, for editors that reorder it.
    void ApplyMode();        // caption and controls by Mode
    void ResetDatePicker();  // weekday headers for the main window's start day, picker hidden
    void HideForm();         // hides the editor, which ends the modal show
    // Sets the editor's fixed inner size.
    void SetClientSizeTwips(int width, int height);

    void closeEvent(QCloseEvent* event) override;
    // Each use starts with the focus where the editor's activation puts it (or where the
    // first use found it), never in a box the previous use left it in (see the .cpp).
    void showEvent(QShowEvent* event) override;
    void reject() override;  // Escape: as Cancel, while Cancel is enabled

private:
    EditorOwner& owner_;
    EditorTexts texts_;
    DatePickerHost* picker_ = nullptr;
    QPointer<QWidget> placeReference_;
    QPoint placeOffsetTwips_{3750, 750};
};
