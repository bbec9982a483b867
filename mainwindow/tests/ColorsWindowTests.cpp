// The colours-and-names window over a loaded main window: its opening with the current
// term's classes, the colour and name commands, Restore Defaults, leaving it with OK,
// Cancel or the close box, its grid's clicks, header sorting and mouse wheel.
#include <gtest/gtest.h>

#include <QCloseEvent>
#include <QColorDialog>
#include <QFile>
#include <QLineEdit>
#include <QScrollBar>
#include <QWheelEvent>

#include "mainwindow/FrmColors.h"
#include "mainwindow/FrmMain.h"
#include "schedule/TypeTableInit.h"
#include "mainwindow/tests/WindowTestHelpers.h"
#include "platform/Activation.h"
#include "platform/Gui.h"
#include "platform/MouseWheel.h"
#include "platform/testsupport/TestSupport.h"
#include "schedule/tests/QtTestHelpers.h"
#include "schedule/tests/StoreFixtures.h"
#include "school/EditorInput.h"
#include "store/Store.h"

using fixtures::AddClass;

namespace {

QString Row(const frmColors& c, int p) {
    return c.ColorListCategory.at(p - 1) + "/" + c.ColorListName.at(p - 1);
}

// The list position (from 1) of a row.
int Position(const frmColors& c, const QString& row) {
    for (int p = 1; p <= c.ColorListCount(); ++p)
        if (Row(c, p) == row) return p;
    return 0;
}

class ColorsWindow : public ::testing::Test {
protected:
    void SetUp() override {
        w.EndProgram = [] {};
        ASSERT_EQ(w.Form_Load(), frmMain::LoadResult::Loaded);
        w.move(100, 80);
    }
    void TearDown() override {
        if (platform::HookedWheelWindow()) platform::UnhookMouseWheel();
    }

    // The term 1 made current, with two classes of its own and one of term 2.
    void AddClasses() {
        store.CurrentTermID = 1;
        store.CurrentTermName = "Spring";
        AddClass(store, {"1", "1", "Biology", "0", "13434828"});
        AddClass(store, {"2", "2", "Biology", "0", "16777215"});
        AddClass(store, {"3", "1", "Work", "0", "16764057"});
    }

    // Opens the window; `user` plays the user's part after its opening activation.
    void Open(const std::function<void(frmColors&)>& user) {
        modal.Then([user](QDialog& d) {
            auto& c = static_cast<frmColors&>(d);
            ActivateFromAnotherWindow(&c);
            user(c);
            return int(QDialog::Rejected);
        });
        w.CallLog.clear();
        w.EditColorsAndNames();
    }

    // Selects visible row r by a press and a release on it.
    static void ClickRow(frmColors& c, int r) {
        const double y = 315 + (r - 1) * 330 + 100;
        c.picGrid_MouseDown(1, 0, 1000, y);
        c.picGrid_MouseUp(1, 0, 1000, y);
    }

    testsupport::TempDrive drive;
    testsupport::ModalScript modal;
    testsupport::MessageRecorder messages;
    Store store;
    frmMain w{store};
};

}  // namespace

TEST_F(ColorsWindow, TheFirstOpeningListsTypesThenClassesByTypeAndOkAppliesSavesAndRefreshes) {
    ASSERT_NE(w.ColorsWindow(), nullptr);  // made by the load, hidden
    AddClasses();
    QStringList shown;
    Open([&](frmColors& c) {
        EXPECT_EQ(c.pos(), w.pos() + QPoint(150, 115));
        EXPECT_EQ(c.windowTitle(), "Tarrowquill - Colors and Names");
        for (int p = 1; p <= c.ColorListCount(); ++p)
            shown << Row(c, p);
        EXPECT_EQ(c.ListRowCount, 29);
        EXPECT_EQ(c.SelectedRow, 1);
        EXPECT_EQ(c.TopRow, 1);
        EXPECT_GT(c.VisibleRows, 5);
        EXPECT_TRUE(c.gridScroll()->isEnabled());
        EXPECT_FALSE(c.Changed);
        const std::pair<const char*, int> ids[] = {
            {"ButtonBGColor", 950}, {"ButtonCancel", 951},  {"ButtonName", 952},
            {"ButtonOK", 953},      {"ButtonRestore", 954}, {"ButtonTextColor", 955},
            {"VSGridScroll", 956},  {"picGrid", 958},       {"picHelp", 959}};
        for (const auto& [name, id] : ids)
            EXPECT_EQ(platform::HelpId(c.Control(name)), id) << name;
        EXPECT_EQ(platform::HelpId(c.columnHeader(3)), 957);
        c.ButtonOK_Click();
    });
    // Type ascending: the classes, then the Event rows, then the Task rows, in table order.
    ASSERT_EQ(shown.size(), 29);
    EXPECT_EQ(shown.mid(0, 3), QStringList({"Class/Biology", "Class/Work", "Event/Study Time"}));
    EXPECT_EQ(shown.at(16), "Task/School");
    // OK without a change still reorders the type table, saves and refreshes.
    EXPECT_EQ(w.Types.count(), 27);
    EXPECT_EQ(w.Types.TypeCategory, QStringList(14, "Event") + QStringList(13, "Task"));
    EXPECT_TRUE(store.ClassesSaved);
    EXPECT_TRUE(store.TermsSaved);
    EXPECT_EQ(Refreshes(w.CallLog), QStringList({"RefreshMainView(ColorChange)"}));
    EXPECT_FALSE(w.FirstShowColors);
    EXPECT_EQ(messages.count(), 0);

    // Without a term only the type rows; a later opening stays where the window was.
    store.CurrentTermID = 0;
    w.ColorsWindow()->move(300, 200);
    Open([](frmColors& c) {
        EXPECT_EQ(c.ColorListCount(), 27);
        EXPECT_EQ(c.pos(), QPoint(300, 200));
        c.ButtonCancel_Click();
    });
    EXPECT_EQ(modal.shown(), 2);
}

TEST_F(ColorsWindow, AChosenClassColourReachesItsRecordOnOkAndVanishesWithCancel) {
    AddClasses();
    for (const bool ok : {false, true}) {
        SCOPED_TRACE(ok ? "OK" : "Cancel");
        store.ClassesSaved = false;
        if (!ok) messages.Answer(platform::Answer::Yes);  // "Cancel all changes?"
        Open([&](frmColors& c) {
            ClickRow(c, 2);  // the class "Work"
            EXPECT_EQ(c.SelectedRow, 2);
            modal.Then([ok](QDialog& d) {
                auto& dialog = static_cast<QColorDialog&>(d);
                EXPECT_EQ(dialog.currentColor(), QColor(0x99, 0xCC, 0xFF));
                // The window's custom colours: black from its load, then the chosen ones.
                EXPECT_EQ(QColorDialog::customColor(0), ok ? QColor(1, 2, 3) : QColor(Qt::black));
                QColorDialog::setCustomColor(0, QColor(1, 2, 3));
                dialog.setCurrentColor(QColor(255, 0, 0));
                return int(QDialog::Accepted);
            });
            c.ButtonBGColor_Click();
            EXPECT_EQ(c.ColorListBackColor.at(1), 255);
            EXPECT_EQ(c.CustomColors[0], qRgb(1, 2, 3));
            EXPECT_TRUE(c.Changed);
            // The activation after the colour dialog keeps the edits and the selection.
            ActivateFromAnotherWindow(&c);
            EXPECT_FALSE(c.SkipActivate);
            EXPECT_TRUE(c.Changed);
            EXPECT_EQ(c.SelectedRow, 2);
            if (ok)
                c.ButtonOK_Click();
            else
                c.ButtonCancel_Click();
        });
        EXPECT_EQ(store.ClassBackColor.value(3), ok ? "255" : "16764057");
        EXPECT_EQ(store.ClassesSaved, ok);
        EXPECT_EQ(Refreshes(w.CallLog).size(), ok ? 1 : 0);
    }
    EXPECT_TRUE(testsupport::ReadBytes(drive.dataPath() + "/classes.xml").contains("255"));
    EXPECT_EQ(messages.count(), 1);
    EXPECT_EQ(messages.last().text, "Cancel all changes?");
    // The custom colours stay for the run; a cancelled colour dialog changes nothing.
    Open([&](frmColors& c) {
        EXPECT_EQ(c.CustomColors[0], qRgb(1, 2, 3));
        modal.Then([](QDialog& d) {
            static_cast<QColorDialog&>(d).setCurrentColor(Qt::green);
            return int(QDialog::Rejected);
        });
        c.ButtonTextColor_Click();
        EXPECT_FALSE(c.Changed);
        c.ButtonCancel_Click();
    });
    EXPECT_EQ(messages.count(), 1);
}

TEST_F(ColorsWindow, CancelAndTheCloseBoxAskOnlyAfterAChange) {
    const TypeTable before = w.Types;
    Open([&](frmColors& c) {
        // No change: the close box leaves at once.
        QCloseEvent close;
        QCoreApplication::sendEvent(&c, &close);
        EXPECT_FALSE(close.isAccepted());
        EXPECT_TRUE(c.Cancelled);
        EXPECT_EQ(messages.count(), 0);
    });
    EXPECT_TRUE(w.CallLog.contains("EditColorsAndNames"));
    EXPECT_TRUE(Refreshes(w.CallLog).isEmpty());

    messages.Answer(platform::Answer::Yes);  // restore the defaults
    messages.Answer(platform::Answer::No);   // "Cancel all changes?" from Cancel
    messages.Answer(platform::Answer::Yes);  // and from the close box
    Open([&](frmColors& c) {
        EXPECT_FALSE(c.Cancelled);
        c.ButtonRestore_Click();
        c.ButtonCancel_Click();
        EXPECT_FALSE(c.Cancelled);  // No: the window stays open with its edits
        EXPECT_TRUE(c.Changed);
        QCloseEvent close;
        QCoreApplication::sendEvent(&c, &close);
        EXPECT_FALSE(close.isAccepted());
        EXPECT_TRUE(c.Cancelled);
    });
    ASSERT_EQ(messages.count(), 3);
    EXPECT_EQ(messages.messages()[0].text,
              "Are you sure you want to restore the default colors for Tasks and Events?");
    EXPECT_EQ(messages.messages()[1].text, "Cancel all changes?");
    EXPECT_EQ(messages.messages()[1].buttons, platform::Buttons::YesNo);
    EXPECT_EQ(messages.messages()[1].icon, platform::Icon::Information);
    EXPECT_EQ(messages.messages()[1].title, "Tarrowquill");
    EXPECT_EQ(w.Types.TypeCategory, before.TypeCategory);
    EXPECT_FALSE(store.ClassesSaved);
}

TEST_F(ColorsWindow, RestoreDefaultsRecoloursTheTypesWhenConfirmed) {
    w.Types.TypeBackColor[0] = 1;
    w.Types.TypeForeColor[0] = 2;
    w.Types.TypeCustomName[0] = "Lessons";
    messages.Answer(platform::Answer::No);
    messages.Answer(platform::Answer::Yes);
    Open([&](frmColors& c) {
        const int school = Position(c, "Task/School");
        c.ButtonRestore_Click();
        EXPECT_EQ(c.ColorListBackColor.at(school - 1), 1);
        EXPECT_FALSE(c.Changed);
        c.ButtonRestore_Click();
        EXPECT_EQ(c.ColorListBackColor.at(school - 1), 0xA3C4DE);
        EXPECT_EQ(c.ColorListForeColor.at(school - 1), 0);
        EXPECT_EQ(c.ColorListCustomName.at(school - 1), "Lessons");
        EXPECT_TRUE(c.Changed);
        c.ButtonOK_Click();
    });
    const int school = FindTypeRow(w.Types, "Task", "School");
    EXPECT_EQ(w.Types.TypeBackColor.at(school), 0xA3C4DE);
    EXPECT_EQ(w.Types.TypeCustomName.at(school), "Lessons");
}

TEST_F(ColorsWindow, CustomNamesChangeOnlyForTypesOtherThanStudyTime) {
    AddClasses();
    Open([&](frmColors& c) {
        // A class row and "Study Time" explain why they cannot be renamed.
        ClickRow(c, 1);
        c.ButtonName_Click();
        ClickRow(c, 3);
        EXPECT_EQ(Row(c, c.SelectedRow), "Event/Study Time");
        c.ButtonName_Click();
        EXPECT_EQ(c.NameWindow(), nullptr);

        // "Birthday": a name of 56 characters pasted keeps its first 50, trimmed on OK.
        ClickRow(c, 5);
        EXPECT_EQ(Row(c, 5), "Event/Birthday");
        const QString typed = "  " + QString(50, 'b') + "tail";
        modal.Then([&](QDialog& d) {
            auto& n = static_cast<frmColorsName&>(d);
            EXPECT_EQ(n.pos(), c.pos() + QPoint(100, 50));
            EXPECT_EQ(n.windowTitle(), "Change Default Name");
            ActivateFromAnotherWindow(&n);
            EXPECT_FALSE(n.Changed);  // filling the boxes is no edit
            EXPECT_EQ(n.TextBoxDefaultName()->text(), "Birthday");
            EXPECT_EQ(n.TextBoxCustomName()->text(), "");
            n.TextBoxCustomName()->insert(typed);  // as a paste inserts it
            QCoreApplication::processEvents();     // the part that fits goes in after it
            EXPECT_EQ(n.TextBoxCustomName()->text(), typed.left(50));
            n.ButtonOK_Click();
            return 0;
        });
        c.ButtonName_Click();
        EXPECT_EQ(c.ColorListCustomName.at(4), QString(48, 'b'));
        EXPECT_TRUE(c.Changed);

        // An edit and Cancel: No keeps the dialog, Yes leaves the name alone.
        modal.Then([&](QDialog& d) {
            auto& n = static_cast<frmColorsName&>(d);
            ActivateFromAnotherWindow(&n);
            n.TextBoxCustomName()->setText("   ");
            messages.Answer(platform::Answer::No);
            n.ButtonCancel_Click();
            EXPECT_FALSE(n.Cancelled);
            messages.Answer(platform::Answer::Yes);
            n.ButtonCancel_Click();
            EXPECT_TRUE(n.Cancelled);
            return 0;
        });
        c.ButtonName_Click();
        EXPECT_EQ(c.ColorListCustomName.at(4), QString(48, 'b'));
        // Blanks only make no name; the dialog keeps its first place.
        c.NameWindow()->move(10, 10);
        modal.Then([&](QDialog& d) {
            auto& n = static_cast<frmColorsName&>(d);
            EXPECT_EQ(n.pos(), QPoint(10, 10));
            ActivateFromAnotherWindow(&n);
            n.TextBoxCustomName()->setText("   ");
            n.ButtonOK_Click();
            return 0;
        });
        c.ButtonName_Click();
        EXPECT_EQ(c.ColorListCustomName.at(4), "");
        c.ButtonOK_Click();
    });
    ASSERT_EQ(messages.count(), 4);
    EXPECT_EQ(messages.messages()[0].text,
              "To change a class name, use the 'Class Schedule' feature.");
    EXPECT_EQ(messages.messages()[0].buttons, platform::Buttons::OK);
    EXPECT_EQ(messages.messages()[1].text,
              "'Study Time' is a special event name that can't be changed.");
    EXPECT_EQ(messages.messages()[2].text, "Cancel this change?");
    EXPECT_EQ(w.Types.TypeCustomName.at(FindTypeRow(w.Types, "Event", "Birthday")), "");
    EXPECT_FALSE(w.FirstShowColorsName);
}

TEST_F(ColorsWindow, OnlyWhatTheUserChangedIsWrittenBackAndNothingLandsInQtsSettings) {
    AddClasses();
    store.ClassBackColor.replace(1, "light blue");  // Biology: a colour text no number
    store.ClassForeColor.replace(3, "&HFF");        // Work
    const QString longName = QString(60, 'L');
    w.Types.TypeCustomName[FindTypeRow(w.Types, "Event", "Birthday")] = longName;
    const QString qtSettings = qEnvironmentVariable("XDG_CONFIG_HOME") + "/QtProject.conf";
    QFile::remove(qtSettings);
    Open([&](frmColors& c) {
        // A stored name longer than can be typed opens whole and stays after OK untouched.
        ClickRow(c, Position(c, "Event/Birthday"));
        modal.Then([&](QDialog& d) {
            auto& n = static_cast<frmColorsName&>(d);
            ActivateFromAnotherWindow(&n);
            EXPECT_EQ(n.TextBoxCustomName()->text(), longName);
            n.ButtonOK_Click();
            return 0;
        });
        c.ButtonName_Click();
        EXPECT_EQ(c.ColorListCustomName.at(Position(c, "Event/Birthday") - 1), longName);
        EXPECT_FALSE(c.Changed);

        // A character the preferences file cannot hold is refused as in the editors.
        ClickRow(c, Position(c, "Event/Holiday"));
        modal.Then([&](QDialog& d) {
            auto& n = static_cast<frmColorsName&>(d);
            ActivateFromAnotherWindow(&n);
            n.TextBoxCustomName()->insert("Lecture ");
            n.TextBoxCustomName()->insert(QString::fromUtf8("\u03a9mega"));
            EXPECT_EQ(n.TextBoxCustomName()->text(), "Lecture ");
            n.ButtonOK_Click();
            return 0;
        });
        c.ButtonName_Click();
        QCoreApplication::processEvents();
        EXPECT_EQ(c.ColorListCustomName.at(Position(c, "Event/Holiday") - 1), "Lecture");

        // Work's background changes; its text colour and Biology's colours stay as stored.
        ClickRow(c, Position(c, "Class/Work"));
        modal.Then([](QDialog& d) {
            QColorDialog::setCustomColor(3, QColor(9, 8, 7));
            static_cast<QColorDialog&>(d).setCurrentColor(QColor(0, 0, 255));
            return int(QDialog::Accepted);
        });
        c.ButtonBGColor_Click();
        EXPECT_EQ(c.CustomColors[3], qRgb(9, 8, 7));
        c.ButtonOK_Click();
    });
    ASSERT_EQ(messages.count(), 1);
    EXPECT_EQ(messages.last().text, CodepageRefusalText());
    EXPECT_EQ(store.ClassBackColor.values(), QStringList({"light blue", "16777215", "16711680"}));
    EXPECT_EQ(store.ClassForeColor.values(), QStringList({"0", "0", "&HFF"}));
    EXPECT_TRUE(testsupport::ReadBytes(drive.dataPath() + "/classes.xml").contains("light blue"));
    EXPECT_EQ(w.Types.TypeCustomName.at(FindTypeRow(w.Types, "Event", "Birthday")), longName);
    // The colour dialog is gone and left nothing in the user's Qt settings.
    EXPECT_FALSE(QFile::exists(qtSettings));
}

TEST_F(ColorsWindow, HeaderClicksSortAndSelectTheFirstRowAndTheWheelScrollsAfterTheNameDialog) {
    Open([&](frmColors& c) {
        ClickRow(c, 4);
        EXPECT_EQ(c.SelectedRow, 4);
        // A release on another row selects nothing.
        c.picGrid_MouseDown(1, 0, 1000, 315 + 100);
        c.picGrid_MouseUp(1, 0, 1000, 315 + 330 + 100);
        EXPECT_EQ(c.SelectedRow, 4);

        Click(c.columnHeader(1));  // the sort column: the direction turns
        EXPECT_EQ(c.SortDirection, 2);
        EXPECT_EQ(c.SelectedRow, 1);
        EXPECT_EQ(Row(c, 1), "Task/School");
        ClickRow(c, 3);
        Click(c.columnHeader(0));  // "#": nothing
        EXPECT_EQ(c.SelectedRow, 3);
        Click(c.columnHeader(3));  // custom names, still descending
        EXPECT_EQ(c.SortColumn, 3);
        EXPECT_EQ(c.SortDirection, 2);
        EXPECT_EQ(c.SelectedRow, 1);
        EXPECT_EQ(c.ColorListCustomName.at(0), "Study Time");

        // After the custom-name dialog the wheel is the colours window's again.
        ClickRow(c, 2);
        modal.Then([](QDialog& d) {
            ActivateFromAnotherWindow(&d);
            static_cast<frmColorsName&>(d).ButtonCancel_Click();
            return 0;
        });
        c.ButtonName_Click();
        ActivateFromAnotherWindow(&c);
        ASSERT_EQ(platform::HookedWheelWindow(), &c);
        QWheelEvent turn(QPointF(4, 4), QPointF(4, 4), QPoint(), QPoint(0, -120), Qt::NoButton,
                         Qt::NoModifier, Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(c.gridSurface(), &turn);
        EXPECT_EQ(c.gridScroll()->value(), 4);
        EXPECT_EQ(c.TopRow, 4);
        c.ButtonCancel_Click();
    });
    // A new opening keeps the sort, back at the top.
    Open([](frmColors& c) {
        EXPECT_EQ(c.SortColumn, 3);
        EXPECT_EQ(c.TopRow, 1);
        EXPECT_EQ(c.gridScroll()->value(), 1);
        c.ButtonCancel_Click();
    });
}

// Whatever the grid's height, the list scrolled to its end paints its last row as the last
// of VisibleRows, and a click there selects it.
TEST_F(ColorsWindow, AtEveryGridHeightTheLastRowIsPaintedAndSelectableAtTheEnd) {
    Open([&](frmColors& c) {
        QWidget* grid = c.gridSurface();
        const int width = grid->width();
        const int rows = c.ColorListCount();
        c.ColorListBackColor.last() = 0x0000FF;  // red: the last row (sorted, it stays last)
        for (int height = 60; height <= 360; ++height) {
            SCOPED_TRACE(testing::Message() << "grid height " << height);
            grid->resize(width, height);
            c.gridScroll()->setValue(1);
            c.ScrollGridList();
            ASSERT_GE(c.VisibleRows, 1);
            if (c.VisibleRows >= rows) continue;
            c.gridScroll()->setValue(c.gridScroll()->maximum());  // redraws at the end
            ASSERT_EQ(c.TopRow + c.VisibleRows - 1, rows);
            const int last = c.VisibleRows;
            const int top = 21 + (last - 1) * 22;  // pixels
            const QWidget* names = c.columnHeader(2);
            EXPECT_EQ(c.gridCanvas().pixelColor(names->x() + names->width() / 2, top + 3),
                      QColor(Qt::red));
            ClickRow(c, 1);  // a selection of its own first
            ClickRow(c, last);
            EXPECT_EQ(c.SelectedRow, rows);
        }
        c.ButtonCancel_Click();
    });
}

TEST_F(ColorsWindow, TheUnloadTakesTheWindowAway) {
    QPointer<frmColors> colors = w.ColorsWindow();
    ASSERT_TRUE(colors);
    w.UnloadMainWindow(frmMain::kUnloadProgram);
    EXPECT_TRUE(w.CallLog.contains("Unload frmColors"));
    EXPECT_TRUE(colors.isNull());
}
