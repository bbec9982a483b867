#pragma once
// The main window as the task and event editors see it, with a small type table, and a
// fixture that loads the three dialogs over a temporary drive.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>

#include "planner/PlannerHost.h"
#include "planner/PlannerWindows.h"
#include "schedule/TypeTable.h"
#include "schedule/tests/QtTestHelpers.h"
#include "school/tests/EditorTestHelpers.h"
#include "store/DataFiles.h"
#include "store/DataFolders.h"
#include "store/Store.h"

namespace plannertest {

class TestPlannerOwner : public editortest::TestEditorOwner, public PlannerHost {
public:
    TestPlannerOwner() {
        const struct {
            const char* category;
            const char* name;
            const char* custom;
        } types[] = {{"Task", "School", ""},      {"Task", "Personal", "Errands"},
                     {"Task", "Recreation", ""},  {"Event", "Study Time", "Revision"},
                     {"Event", "Personal", ""},   {"Event", "Birthday", "Birthdays"},
                     {"Event", "Work", "Biology"}};
        for (const auto& t : types) {
            Types.TypeCategory << t.category;
            Types.TypeName << t.name;
            Types.TypeCustomName << t.custom;
            Types.TypeForeColor << 0;
            Types.TypeBackColor << 16777215;
        }
    }
    Store& store() override { return Data; }
    const TypeTable& typeTable() const override { return Types; }
    QString newEventTime() const override { return NewEventTime; }
    bool& firstShowTask() override { return FirstShowTask; }
    bool& firstShowEvent() override { return FirstShowEvent; }
    bool& firstShowRecurrence() override { return FirstShowRecurrence; }
    bool& clearEventExceptions() override { return ClearEventExceptions; }
    bool& editWholeSeries() override { return EditWholeSeries; }
    QString& eventDateCaption() override { return EventDateCaption; }

    Store Data;
    TypeTable Types;
    QString NewEventTime = QStringLiteral("9:00 AM");
    bool FirstShowTask = true;
    bool FirstShowEvent = true;
    bool FirstShowRecurrence = true;
    bool ClearEventExceptions = false;
    bool EditWholeSeries = false;
    QString EventDateCaption;
};

// The three dialogs loaded over an empty data folder on a temporary drive.
class PlannerTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(drive.ok());
        ASSERT_TRUE(SetupDataFolders(owner.Data, drive.env()));
        for (const char* name : {"FrmTask", "frmRecurrence", "frmEvent"})
            ASSERT_TRUE(windows.LoadWindow(QString::fromLatin1(name)));
    }

    // The store as the saved file gives it back.
    Store Reloaded(void (*load)(Store&)) const {
        Store s;
        s.DataPath = owner.Data.DataPath;
        s.BackupPath = owner.Data.BackupPath;
        load(s);
        return s;
    }

    testsupport::TempDrive drive;
    TestPlannerOwner owner;
    PlannerWindows windows{owner, owner};
    testsupport::ModalScript modal;
    testsupport::MessageRecorder messages;
};

// Typing into an editable box, then Enter (which tidies the text): its press and release.
inline void TypeAndEnter(QComboBox* combo, const QString& text) {
    combo->lineEdit()->setText(text);
    combo->lineEdit()->setModified(true);  // as typing leaves it
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
    QCoreApplication::sendEvent(combo, &press);
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
    QCoreApplication::sendEvent(combo, &release);
}

// A choice from a list as the user makes it (the list's activation).
inline void Choose(QComboBox* combo, const QString& text) {
    const int i = combo->findText(text, Qt::MatchExactly);
    ASSERT_GE(i, 0) << text.toStdString();
    combo->setCurrentIndex(i);
    emit combo->activated(i);
}

inline QStringList Items(const QComboBox* combo) {
    QStringList items;
    for (int i = 0; i < combo->count(); ++i)
        items << combo->itemText(i);
    return items;
}

}  // namespace plannertest
