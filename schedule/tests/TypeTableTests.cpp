#include <gtest/gtest.h>

#include "schedule/TypeTableInit.h"

namespace {

QStringList RowsOf(const TypeTable& t, const QString& category) {
    QStringList names;
    for (int i = 0; i < t.count(); ++i)
        if (t.TypeCategory.at(i) == category) names << t.TypeName.at(i);
    return names;
}

}  // namespace

TEST(TypeTable, BuiltInRowsInOrderWithDefaults) {
    const TypeTable t = BuiltInTypeTable();
    ASSERT_EQ(t.count(), 27);
    ASSERT_EQ(t.TypeCategory.size(), 27);
    ASSERT_EQ(t.TypeCustomName.size(), 27);
    ASSERT_EQ(t.TypeForeColor.size(), 27);
    ASSERT_EQ(t.TypeBackColor.size(), 27);
    EXPECT_EQ(t.TypeCategory.mid(0, 13), QStringList(13, "Task"));
    EXPECT_EQ(t.TypeCategory.mid(13), QStringList(14, "Event"));
    EXPECT_EQ(RowsOf(t, "Task"),
              QStringList({"School", "Class", "Home", "Personal", "Friends", "Family", "Recreation",
                           "Work", "Project", "Idea", "Custom1", "Custom2", "Custom3"}));
    EXPECT_EQ(
        RowsOf(t, "Event"),
        QStringList({"Study Time", "Class", "Birthday", "Holiday", "School", "Home", "Personal",
                     "Friends", "Family", "Recreation", "Work", "Custom1", "Custom2", "Custom3"}));
    for (int i = 0; i < t.count(); ++i) {
        EXPECT_EQ(t.TypeForeColor.at(i), 0) << i;
        const bool studyTime = t.TypeCategory.at(i) == "Event" && t.TypeName.at(i) == "Study Time";
        EXPECT_EQ(t.TypeCustomName.at(i), studyTime ? "Study Time" : "") << i;
        // Every type shows its built-in name; "Study Time" shows its custom name, the same.
        EXPECT_EQ(TypeDisplayName(t, i), t.TypeName.at(i)) << i;
    }
    // A name shared by both categories has the same default background in both.
    for (const QString& name : RowsOf(t, "Task")) {
        const int event = FindTypeRow(t, "Event", name);
        if (event < 0) continue;
        EXPECT_EQ(t.TypeBackColor.at(event), t.TypeBackColor.at(FindTypeRow(t, "Task", name)))
            << name.toStdString();
    }
    // The custom rows start black on white.
    for (const char* name : {"Custom1", "Custom2", "Custom3"})
        for (const char* category : {"Task", "Event"})
            EXPECT_EQ(t.TypeBackColor.at(FindTypeRow(t, category, name)), 0xFFFFFF);
    EXPECT_EQ(t.TypeBackColor.at(FindTypeRow(t, "Event", "Holiday")), 55807);
}

TEST(TypeTable, InitAppendsAfterExistingRows) {
    TypeTable t;
    t.TypeCategory << "Class";
    t.TypeName << "Biology";
    t.TypeCustomName << "Biology";
    t.TypeForeColor << 1;
    t.TypeBackColor << 2;
    InitTypeTable(t);
    EXPECT_EQ(t.count(), 28);
    EXPECT_EQ(t.TypeName.first(), "Biology");
    EXPECT_EQ(FindTypeRow(t, "Task", "School"), 1);
}

TEST(TypeTable, LookupIsByCategoryAndExactName) {
    TypeTable t = BuiltInTypeTable();
    const int taskClass = FindTypeRow(t, "Task", "Class");
    const int eventClass = FindTypeRow(t, "Event", "Class");
    EXPECT_EQ(taskClass, 1);
    EXPECT_EQ(eventClass, 14);
    EXPECT_EQ(FindTypeRow(t, "Task", "None"), -1);
    EXPECT_EQ(FindTypeRow(t, "Task", "school"), -1);
    EXPECT_EQ(FindTypeRow(t, "Task", "Birthday"), -1);
    EXPECT_EQ(FindTypeRow(t, "Event", "TermID1-ClassID2"), -1);

    // Renaming one "Class" row leaves the other alone; clearing the name shows the
    // built-in name again.
    t.TypeCustomName[eventClass] = "Lectures";
    EXPECT_EQ(TypeDisplayName(t, eventClass), "Lectures");
    EXPECT_EQ(TypeDisplayName(t, taskClass), "Class");
    t.TypeCustomName[eventClass] = "";
    EXPECT_EQ(TypeDisplayName(t, eventClass), "Class");
}

TEST(TypeTable, EditorListsMapDisplayNamesBack) {
    TypeTable t = BuiltInTypeTable();
    t.TypeCustomName[FindTypeRow(t, "Task", "Custom1")] = "Chores";
    // A custom name equal to another row's built-in name: the last match in table order
    // wins, as the editors walk the whole table.
    t.TypeCustomName[FindTypeRow(t, "Task", "Work")] = "Home";

    const QStringList tasks = TypeDisplayNames(t, "Task");
    ASSERT_EQ(tasks.size(), 13);
    EXPECT_EQ(tasks.at(7), "Home");
    EXPECT_EQ(tasks.at(10), "Chores");
    EXPECT_EQ(TypeDisplayNames(t, "Event").first(), "Study Time");

    struct Case {
        const char* category;
        const char* shown;
        bool found;
        const char* typeName;
    } const cases[] = {
        {"Task", "Chores", true, "Custom1"},   // by custom name
        {"Task", "Custom1", true, "Custom1"},  // by built-in name as well
        {"Task", "Home", true, "Work"},        // the later row wins
        {"Event", "Home", true, "Home"},       // the other category is not looked at
        {"Task", "Holiday", false, "unchanged"},
        {"Task", "", false, "unchanged"},  // empty custom names match nothing empty-named
    };
    for (const Case& c : cases) {
        QString typeName = "unchanged";
        EXPECT_EQ(TypeNameForDisplayName(t, c.category, c.shown, typeName), c.found) << c.shown;
        EXPECT_EQ(typeName, c.typeName) << c.shown;
    }
}
