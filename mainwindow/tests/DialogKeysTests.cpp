// Every dialog of the program as it opens through the main window's commands: the boxes that
// take typing are exactly those the dialog reads back (any other box is read-only), the
// focus starts in the box the user edits (or on a control that takes no typing), and
// Escape closes the dialog as its Cancel or close box does. Without a window manager a
// window has no close box, so Escape and the buttons are the only ways out.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextEdit>
#include <QTimer>

#include "mainwindow/FrmColors.h"
#include "mainwindow/FrmMain.h"
#include "planner/FrmEvent.h"
#include "planner/FrmRecurrence.h"
#include "planner/FrmTask.h"
#include "planner/PlannerWindows.h"
#include "platform/testsupport/TestSupport.h"
#include "reminders/FrmReminders.h"
#include "school/FrmAssignment.h"
#include "school/FrmCourseSchedule.h"
#include "school/FrmSelectCourseSchedule.h"
#include "school/SchoolCommands.h"
#include "school/tests/EditorTestHelpers.h"

namespace {

// The name a control goes by: a combo box's own line edit is the combo box.
QString ControlName(const QWidget* w) {
    if (!w) return QStringLiteral("(none)");
    if (qobject_cast<const QLineEdit*>(w) && qobject_cast<const QComboBox*>(w->parentWidget()))
        return w->parentWidget()->objectName();
    return w->objectName();
}

// The boxes of the window that take typing now: shown, enabled and not read-only.
QStringList TypingBoxes(const QWidget& window) {
    QStringList names;
    for (QWidget* w : window.findChildren<QWidget*>()) {
        if (!w->isVisibleTo(&window) || !w->isEnabled()) continue;
        const auto* line = qobject_cast<QLineEdit*>(w);
        const auto* plain = qobject_cast<QPlainTextEdit*>(w);
        const auto* rich = qobject_cast<QTextEdit*>(w);
        if ((line && !line->isReadOnly()) || (plain && !plain->isReadOnly()) ||
            (rich && !rich->isReadOnly()))
            names << ControlName(w);
    }
    names.sort();
    return names;
}

void Escape(QWidget& window) {
    QWidget* target = window.focusWidget() ? window.focusWidget() : &window;
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(target, &press);
}

// What a dialog should be like as it opens.
struct Expected {
    QStringList typing;  // the boxes that take typing, each read by the dialog, sorted
    QString focus;       // the control that has the focus
};

class DialogKeys : public ::testing::Test {
protected:
    void SetUp() override {
        w.EndProgram = [] {};
        ASSERT_EQ(w.Form_Load(), frmMain::LoadResult::Loaded);
        w.Timer(QStringLiteral("TimerTip"))->stop();
    }
    void TearDown() override { w.UnloadMainWindow(frmMain::kUnloadProgram); }

    // A scripted step that looks at the dialog as it opens, runs `inside` (which may open a
    // dialog over it), and then closes it with Escape.
    testsupport::ModalScript::Step LookThenEscape(const char* name, const Expected& expected,
                                                  std::function<void()> inside = {}) {
        return [name, expected, inside](QDialog& dialog) {
            SCOPED_TRACE(name);
            EXPECT_TRUE(pickertest::ShowActive(&dialog));
            EXPECT_EQ(TypingBoxes(dialog), expected.typing);
            EXPECT_EQ(ControlName(QApplication::focusWidget()), expected.focus);
            if (inside) inside();
            Escape(dialog);
            EXPECT_FALSE(dialog.isVisible()) << "Escape left it open";
            dialog.hide();
            return int(QDialog::Rejected);
        };
    }

    testsupport::TempDrive drive;
    Store store;
    frmMain w{store};
    testsupport::ModalScript modal;
    testsupport::MessageRecorder messages;
};

}  // namespace

TEST_F(DialogKeys, EveryDialogReadsWhatItTakesStartsInItAndClosesOnEscape) {
    // A term with one class, set up as the user does it.
    frmSelectCourseSchedule& choice = *w.School->TermChoice();
    frmCourseSchedule& term = *w.School->TermEditor();
    modal.Then(editortest::AsUser([&] { choice.ButtonNew->click(); }));
    modal.Then(editortest::AsUser([&] {
        term.ButtonAddClass->click();
        term.TextBoxClassName->setText("Biology");
        term.ButtonOKClass->click();
        term.ButtonOK->click();
    }));
    w.Menu("MenuClassSchedule")->trigger();
    ASSERT_EQ(store.ClassName.values(), QStringList({"Biology"}));
    // The main window's boxes only show counts.
    EXPECT_EQ(TypingBoxes(w), QStringList());

    // The dialogs that take no typing start on a button.
    modal.Then(LookThenEscape("term choice", {{}, "ButtonCancel"}));
    w.Menu("MenuClassSchedule")->trigger();
    modal.Then(editortest::AsUser([&] { choice.ButtonEdit->click(); }));
    modal.Then(LookThenEscape("term editor", {{"TextBoxTermName"}, "TextBoxTermName"}, [&] {
        // The class panel's boxes take typing only while it is open.
        term.ButtonAddClass->click();
        EXPECT_EQ(TypingBoxes(term), QStringList({"TextBoxClassName", "TextBoxCredits",
                                                  "TextBoxNotes", "TextBoxTermName"}));
        EXPECT_EQ(ControlName(QApplication::focusWidget()), "TextBoxClassName");
        term.ButtonCancelClass->click();
    }));
    w.Menu("MenuClassSchedule")->trigger();

    // The reminder time boxes take typing only while a reminder is set. The assignment
    // editor starts in its description at every use, wherever the last one left the focus.
    for (int use = 0; use < 2; ++use) {
        modal.Then(
            LookThenEscape("assignment editor",
                           {{"ComboEstTime", "ComboPercentComplete", "ComboTypeList",
                             "TextBoxDescription", "TextBoxNotes", "TextBoxScore", "TextBoxTotal"},
                            "TextBoxDescription"},
                           [&] { w.School->AssignmentEditor()->TextBoxNotes->setFocus(); }));
        w.Menu("MenuNewAssignment")->trigger();
    }
    modal.Then(LookThenEscape("grade point average", {{}, "ButtonOK"}));
    w.Menu("MenuGPA")->trigger();
    modal.Then(LookThenEscape(
        "task editor",
        {{"ComboPercentComplete", "ComboPriority", "TextBoxDescription", "TextBoxNotes"},
         "TextBoxDescription"}));
    w.Menu("MenuNewTask")->trigger();
    modal.Then(LookThenEscape(
        "event editor",
        {{"ComboDuration", "ComboStartTime", "TextBoxEvent", "TextBoxNotes"}, "TextBoxEvent"},
        [&] {
            w.Planner().Event()->ButtonOpenRecur_Click();
            // Back from the recurrence dialog the event counts as changed: its Cancel asks.
            messages.Answer(platform::Answer::Yes);
        }));
    modal.Then(LookThenEscape("recurrence", {{}, "ButtonOK"}));
    w.Menu("MenuNewEvent")->trigger();
    EXPECT_EQ(messages.count(), 1);

    // The custom-name dialog shows the default name read-only and starts in the custom name.
    modal.Then(LookThenEscape("colours and names", {{}, "ButtonTextColor"}, [&] {
        frmColors& colors = *w.ColorsWindow();
        colors.HighlightColorRow(int(colors.ColorListCategory.indexOf("Task")) + 1);
        colors.ButtonName_Click();
    }));
    modal.Then(LookThenEscape("custom name", {{"TextBoxCustomName"}, "TextBoxCustomName"}));
    w.Menu("MenuColors")->trigger();
    EXPECT_TRUE(w.ColorsWindow()->NameWindow()->TextBoxDefaultName()->isReadOnly());

    modal.Then(LookThenEscape("about", {{}, "cmdOK"}));
    w.Menu("MenuAbout")->trigger();
    modal.Then(LookThenEscape("tip of the day", {{}, "ButtonClose"}));
    w.Menu("MenuShowTips")->trigger();
    // The alert's message box is read-only: the focus in it takes no typing.
    modal.Then(LookThenEscape("alert", {{}, "TextBoxAlert"}));
    w.Pending.ButtonAlert_Click(0);

    EXPECT_EQ(modal.shown(), 16);
    EXPECT_EQ(messages.count(), 1);
    // Each Escape left its dialog as Cancel does: nothing was stored.
    EXPECT_TRUE(store.AssignmentDesc.values().isEmpty());
    EXPECT_TRUE(store.TaskDesc.values().isEmpty());
    EXPECT_TRUE(store.EventDesc.values().isEmpty());
    EXPECT_EQ(store.ClassName.values(), QStringList({"Biology"}));
}

// The popup reminders window is no dialog: without a window manager nothing but Escape
// closes it, as its close box does, only hiding it.
TEST_F(DialogKeys, EscapeHidesTheRemindersWindowAsItsCloseBoxDoes) {
    reminders::frmReminders& list = *w.RemindersWindow;
    w.Pending.ShowRemindersWindow();
    ASSERT_TRUE(pickertest::ShowActive(&list));
    EXPECT_EQ(TypingBoxes(list), QStringList({"ComboReminderTime"}));
    EXPECT_EQ(ControlName(QApplication::focusWidget()), "ComboReminderTime");
    Escape(list);
    EXPECT_FALSE(list.isVisible());
    EXPECT_FALSE(list.IsUnloaded());
    EXPECT_TRUE(list.TimerReminders->isActive());
    // Shown again, it comes back as it was.
    w.Pending.ShowRemindersWindow();
    EXPECT_TRUE(list.isVisible());
    list.hide();
}
