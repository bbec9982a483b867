// The colours-and-names window's lists: the "Class" rows, the sort, the default colours,
// the custom-name entry, and what OK applies to the type table and the classes.
#include <gtest/gtest.h>

#include "mainwindow/ColorLists.h"
#include "schedule/TypeTableInit.h"
#include "schedule/tests/StoreFixtures.h"

using fixtures::AddClass;
using fixtures::AddType;

namespace {

// "category/name" of every row, in order.
QStringList Rows(const ColorLists& l) {
    QStringList out;
    for (int i = 0; i < l.ColorListCount(); ++i)
        out << l.ColorListCategory.at(i) + "/" + l.ColorListName.at(i);
    return out;
}

QStringList Rows(const TypeTable& t) {
    return Rows(ColorListsFromTypeTable(t));
}

// The current term 1 with two classes, a class of term 2 and an old deleted class.
class ColorListsTest : public ::testing::Test {
protected:
    void SetUp() override {
        store.CurrentTermID = 1;
        AddClass(store, {"1", "1", "Biology", "255", "65280"});
        AddClass(store, {"2", "2", "Biology", "0", "16777215"});
        AddClass(store, {"3", "1", "Work", "0", "not a colour"});
        AddClass(store, {"4", "1", "DELETED RECORD", "0", "0"});
        types = BuiltInTypeTable();
    }
    Store store;
    TypeTable types;
};

}  // namespace

TEST_F(ColorListsTest, ClassRowsFollowTheTypesForTheCurrentTermOnly) {
    AddType(types, "Class", "Old class", "Old class", 1, 2);  // left over from a Cancel
    AddClassRows(types, store);
    ASSERT_EQ(types.count(), 29);
    EXPECT_EQ(Rows(types).mid(27), QStringList({"Class/Biology", "Class/Work"}));
    EXPECT_EQ(types.TypeCustomName.mid(27), QStringList({"Biology", "Work"}));
    EXPECT_EQ(types.TypeForeColor.mid(27), QList<long long>({255, 0}));
    // A colour text that is no number reads as black.
    EXPECT_EQ(types.TypeBackColor.mid(27), QList<long long>({65280, 0}));

    // Without a current term: the 27 type rows only.
    store.CurrentTermID = 0;
    AddClassRows(types, store);
    EXPECT_EQ(types.count(), 27);
}

TEST_F(ColorListsTest, SortsStablyByTheChosenColumnIgnoringCase) {
    AddClassRows(types, store);
    ColorLists l = ColorListsFromTypeTable(types);
    const QStringList tableOrder = Rows(l);

    // The first opening's sort: Type ascending, each group in table order.
    SortColorsList(l, 1, 1);
    QStringList expected = tableOrder.mid(27) + tableOrder.mid(13, 14) + tableOrder.mid(0, 13);
    EXPECT_EQ(Rows(l), expected);
    // Descending keeps each group's order too.
    SortColorsList(l, 1, 2);
    expected = tableOrder.mid(0, 13) + tableOrder.mid(13, 14) + tableOrder.mid(27);
    EXPECT_EQ(Rows(l), expected);

    // Custom names, ignoring case; an unknown column or direction sorts nothing.
    ColorLists names;
    for (const char* n : {"cherry", "Banana", "apple", "", "APPLE"}) {
        names.ColorListCategory << "Task";
        names.ColorListName << n;
        names.ColorListCustomName << n;
        names.ColorListForeColor << 0;
        names.ColorListBackColor << 0;
    }
    SortColorsList(names, 4, 1);
    SortColorsList(names, 3, 3);
    EXPECT_EQ(names.ColorListCustomName, QStringList({"cherry", "Banana", "apple", "", "APPLE"}));
    SortColorsList(names, 3, 1);
    EXPECT_EQ(names.ColorListCustomName, QStringList({"", "apple", "APPLE", "Banana", "cherry"}));
    SortColorsList(names, 3, 2);
    EXPECT_EQ(names.ColorListCustomName, QStringList({"cherry", "Banana", "apple", "APPLE", ""}));
    // The rows move as a whole.
    EXPECT_EQ(names.ColorListName, names.ColorListCustomName);
}

TEST_F(ColorListsTest, OkTakesTheWindowOrderAndGivesEachClassItsRowsColours) {
    AddClassRows(types, store);
    ColorLists l = ColorListsFromTypeTable(types);
    SortColorsList(l, 1, 1);
    // A second "Biology" row later in the window's order wins.
    l.ColorListCategory << "Class";
    l.ColorListName << "Biology";
    l.ColorListCustomName << "Biology";
    l.ColorListForeColor << 111;
    l.ColorListBackColor << 222;
    // The class "Work" gets the colours of its own row, not of the task type "Work".
    const int work = int(Rows(l).indexOf("Class/Work"));
    l.ColorListForeColor[work] = 333;
    l.ColorListBackColor[work] = 444;
    const int taskWork = int(Rows(l).indexOf("Task/Work"));
    l.ColorListBackColor[taskWork] = 555;

    ApplyColorLists(l, types, store);
    // The type table: no "Class" rows, the Event rows before the Task rows.
    EXPECT_EQ(types.count(), 27);
    EXPECT_EQ(types.TypeCategory, QStringList(14, "Event") + QStringList(13, "Task"));
    EXPECT_EQ(types.TypeBackColor.at(int(Rows(types).indexOf("Task/Work"))), 555);
    // The classes of the current term, as decimal texts; term 2's "Biology" is untouched.
    EXPECT_EQ(store.ClassForeColor.values(), QStringList({"111", "0", "333", "0"}));
    EXPECT_EQ(store.ClassBackColor.values(), QStringList({"222", "16777215", "444", "0"}));
    EXPECT_EQ(store.ClassName.values(),
              QStringList({"Biology", "Biology", "Work", "DELETED RECORD"}));
}

TEST_F(ColorListsTest, RestoreDefaultsRecoloursTypeRowsOnly) {
    types.TypeCustomName[0] = "Classes";
    AddClassRows(types, store);
    ColorLists l = ColorListsFromTypeTable(types);
    for (int i = 0; i < l.ColorListCount(); ++i) {
        l.ColorListForeColor[i] = 7;
        l.ColorListBackColor[i] = 9;
    }
    SortColorsList(l, 2, 1);
    RestoreDefaultColors(l);
    const TypeTable defaults = BuiltInTypeTable();
    for (int i = 0; i < l.ColorListCount(); ++i) {
        SCOPED_TRACE(Rows(l).at(i).toStdString());
        if (l.ColorListCategory.at(i) == "Class") {
            EXPECT_EQ(l.ColorListForeColor.at(i), 7);
            EXPECT_EQ(l.ColorListBackColor.at(i), 9);
            continue;
        }
        const int d = FindTypeRow(defaults, l.ColorListCategory.at(i), l.ColorListName.at(i));
        EXPECT_EQ(l.ColorListForeColor.at(i), 0);
        EXPECT_EQ(l.ColorListBackColor.at(i), defaults.TypeBackColor.at(d));
    }
    EXPECT_TRUE(l.ColorListCustomName.contains("Classes"));
}

TEST(ColorLists, ACustomNameKeepsItsFirstFiftyCharactersWithoutOuterBlanks) {
    const QString sixty = "  " + QString(56, 'x') + "  ";
    EXPECT_EQ(CustomNameFromEntry(sixty), QString(48, 'x'));
    EXPECT_EQ(CustomNameFromEntry(QString(60, 'y')), QString(50, 'y'));
    EXPECT_EQ(CustomNameFromEntry("     "), "");
    EXPECT_EQ(CustomNameFromEntry(" Sports day "), "Sports day");
}
