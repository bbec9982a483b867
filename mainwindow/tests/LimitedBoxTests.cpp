// Every text box with a typing limit, in the windows the main window's load makes: a paste
// keeps the part that fits, in place of the selection; typing over a selection at the
// limit keeps what fits; a longer stored text opens whole and untouched; a character the
// files cannot keep refuses the entry with its notice when it would be kept.
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QPlainTextEdit>
#include <functional>

#include "mainwindow/FrmColors.h"
#include "mainwindow/FrmMain.h"
#include "planner/FrmEvent.h"
#include "planner/FrmTask.h"
#include "planner/PlannerWindows.h"
#include "platform/testsupport/TestSupport.h"
#include "school/EditorInput.h"
#include "school/FrmCourseSchedule.h"
#include "school/SchoolCommands.h"
#include "school/tests/TextEntryHelpers.h"
#include "store/Store.h"

using namespace entrytest;

namespace {

class LimitedBoxes : public ::testing::Test {
protected:
    void SetUp() override {
        w.EndProgram = [] {};
        ASSERT_EQ(w.Form_Load(), frmMain::LoadResult::Loaded);
    }

    // Plays the five entries into one box of limit `limit`.
    template <class Box>
    void Check(Box& box, int limit) {
        box.setEnabled(true);  // a class panel's boxes are greyed while it is closed
        const auto set = [&box](const QString& text) {
            if constexpr (std::is_same_v<Box, QLineEdit>)
                box.setText(text);
            else
                box.setPlainText(text);
            Select(box, int(text.size()), 0);
        };

        // A longer stored text opens whole; the box is not edited until the user edits it.
        const QString stored = QString(limit + 10, 's');
        set(stored);
        EXPECT_EQ(TextOf(box), stored);
        // Growing it is refused; a paste over part of it keeps what leaves it as long.
        Paste(box, "x");
        EXPECT_EQ(TextOf(box), stored);
        Select(box, 0, 2);
        Paste(box, "12345");
        EXPECT_EQ(TextOf(box), "12" + QString(limit + 8, 's'));

        // A paste over the limit keeps its first characters that fit, at the cursor.
        set("ab");
        Paste(box, QString(limit + 10, 'p'));
        EXPECT_EQ(TextOf(box), "ab" + QString(limit - 2, 'p'));
        EXPECT_EQ(CursorOf(box), limit);
        // It is an entry of its own: one undo takes it back, and the typing before it stays
        // for the next one.
        set("a");
        Type(box, "b");
        Paste(box, QString(limit + 10, 'p'));
        EXPECT_EQ(TextOf(box), "ab" + QString(limit - 2, 'p'));
        box.undo();
        EXPECT_EQ(TextOf(box), "ab");
        box.undo();
        EXPECT_EQ(TextOf(box), "a");
        // Input already waiting after the paste (Enter for OK, say) finds the part in the box.
        set("ab");
        QApplication::clipboard()->setText(QString(limit + 10, 'p'));
        box.paste();
        Press(box, Qt::Key_Shift);
        EXPECT_EQ(TextOf(box), "ab" + QString(limit - 2, 'p'));

        // A paste over a selection: the fitting part takes the selection's place.
        const QString full = QString(limit - 1, 'a') + "b";
        set(full);
        Select(box, 0, 1);
        Paste(box, "123456");
        EXPECT_EQ(TextOf(box), "1" + full.mid(1));
        EXPECT_EQ(CursorOf(box), 1);

        // Typing over a selection at the limit: the first key takes the selection's place,
        // the next one finds no room.
        set(full);
        Select(box, limit - 1, 1);
        Type(box, "yz");
        EXPECT_EQ(TextOf(box), full.left(limit - 1) + "y");

        // A character the files cannot keep refuses the entry with its notice when it is
        // among the characters kept; beyond them it is dropped with the rest.
        messages.clear();
        set("ab");
        Paste(box, QString::fromUtf8("\u03a9c") + QString(limit, 'd'));
        EXPECT_EQ(TextOf(box), "ab");
        EXPECT_EQ(Notices(messages), QStringList{CodepageRefusalText()});
        Paste(box, QString(limit, 'd') + QString::fromUtf8("\u03a9"));
        EXPECT_EQ(TextOf(box), "ab" + QString(limit - 2, 'd'));
        EXPECT_EQ(Notices(messages).size(), 1);
    }

    testsupport::TempDrive drive;
    Store store;
    frmMain w{store};
    testsupport::MessageRecorder messages;
};

}  // namespace

TEST_F(LimitedBoxes, EveryLimitedBoxKeepsWhatFits) {
    frmCourseSchedule& term = *w.School->TermEditor();
    FrmTask& task = *w.Planner().Task();
    frmEvent& event = *w.Planner().Event();
    frmColorsName customName;
    const struct {
        const char* name;
        std::function<void()> check;
    } boxes[] = {
        {"term name", [&] { Check(*term.TextBoxTermName, 50); }},
        {"class name", [&] { Check(*term.TextBoxClassName, 50); }},
        {"credits", [&] { Check(*term.TextBoxCredits, 3); }},
        {"class notes", [&] { Check(*term.TextBoxNotes, 500); }},
        {"task description", [&] { Check(*task.TextBoxDescription, 100); }},
        {"task notes", [&] { Check(*task.TextBoxNotes, 20000); }},
        {"event name", [&] { Check(*event.TextBoxEvent, 100); }},
        {"event notes", [&] { Check(*event.TextBoxNotes, 20000); }},
        {"custom name", [&] { Check(*customName.TextBoxCustomName(), 50); }},
    };
    for (const auto& b : boxes) {
        SCOPED_TRACE(b.name);
        b.check();
    }
}
