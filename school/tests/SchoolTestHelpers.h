#pragma once
// A store on a temporary drive with the school commands and their windows over it, as the
// main window's load leaves them, for the command tests.
#include <gtest/gtest.h>

#include <QComboBox>

#include "platform/testsupport/TestSupport.h"
#include "schedule/tests/QtTestHelpers.h"
#include "school/EditorStore.h"
#include "school/SchoolCommands.h"
#include "school/tests/EditorTestHelpers.h"
#include "store/DataFiles.h"
#include "store/DataFolders.h"
#include "store/Store.h"

namespace schooltest {

class SchoolFixture : public ::testing::Test {
protected:
    SchoolFixture() {
        EXPECT_TRUE(drive.ok());
        EXPECT_TRUE(SetupDataFolders(store, drive.env()));
        for (const QString& name : SchoolCommands::WindowNames())
            EXPECT_TRUE(commands.LoadWindow(name));
    }

    // A term as the terms file holds it, with its classes ("id:name").
    void AddTerm(const QString& id, const QString& name, const QString& start, const QString& end,
                 const QStringList& classes = {}) {
        AppendRecordAsGiven(store, Kind::Term,
                            {{&Store::TermID, id},
                             {&Store::TermName, name},
                             {&Store::TermStart, start},
                             {&Store::TermEnd, end}});
        for (const QString& c : classes)
            AppendRecordAsGiven(store, Kind::Class,
                                {{&Store::ClassID, c.section(':', 0, 0)},
                                 {&Store::ClassTerm, id},
                                 {&Store::ClassName, c.section(':', 1)},
                                 {&Store::ClassForeColor, "0"},
                                 {&Store::ClassBackColor, "16777215"}});
        store.NextTermID = std::max(store.NextTermID, id.toInt() + 1);
    }

    // An assignment of the current term's memory; its id is its position.
    int AddWork(const QString& classId, const QString& desc) {
        const int n = store.count(Kind::Assignment) + 1;
        AppendRecordAsGiven(store, Kind::Assignment,
                            {{&Store::AssignmentID, QString::number(n)},
                             {&Store::AssignmentClass, classId},
                             {&Store::AssignmentDesc, desc},
                             {&Store::AssignmentDate, "2026/03/12"}});
        store.NextAssignmentID = n + 1;
        return n;
    }

    // The data files as the next start would read them.
    Store Reloaded(int currentTermId = 0) const {
        Store s;
        EXPECT_TRUE(SetupDataFolders(s, drive.env()));
        LoadTermsAndClasses(s);
        if (currentTermId) {
            s.CurrentTermID = currentTermId;
            LoadAssignments(s);
        }
        return s;
    }

    // The shown entries of a drop-down list.
    static QStringList Entries(const QComboBox* list) {
        QStringList out;
        for (int i = 0; i < list->count(); ++i)
            out << list->itemText(i);
        return out;
    }

    testsupport::TempDrive drive;
    Store store;
    editortest::TestEditorOwner owner;
    bool FirstShowAssignment = true;
    bool FirstShowSelectCourseSchedule = true;
    bool FirstShowCourseSchedule = true;
    bool FirstShowGPA = true;
    // Each term selection: the current term's name then.
    QStringList selections;
    SchoolCommands commands{store, owner,
                            SchoolLinks{FirstShowAssignment, FirstShowSelectCourseSchedule,
                                        FirstShowCourseSchedule, FirstShowGPA, [this] {
                                            selections << store.CurrentTermName;
                                            owner.refreshMainView(QStringLiteral("NewTerm"));
                                        }}};
    testsupport::ModalScript modal;
    testsupport::MessageRecorder messages;
};

}  // namespace schooltest
