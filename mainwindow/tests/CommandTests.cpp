// The main window's command entries, the start options with their autostart entry, the
// data-folder command, the help file with its viewer's announcement file, the web pages,
// What's-This help and the About box.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QStandardPaths>
#include <QWhatsThis>

#include "mainwindow/FrmAbout.h"
#include "mainwindow/FrmMain.h"
#include "mainwindow/StartupEntry.h"
#include "mainwindow/Tips.h"
#include "mainwindow/tests/WindowTestHelpers.h"
#include "platform/testsupport/TestSupport.h"
#include "schedule/tests/QtTestHelpers.h"
#include "store/Store.h"

namespace {

class Commands : public ::testing::Test {
protected:
    void SetUp() override {
        w.EndProgram = [] {};
        ASSERT_EQ(w.Form_Load(), frmMain::LoadResult::Loaded);
        w.CallLog.clear();
    }
    void TearDown() override {
        QDir(Config()).removeRecursively();
        QDir(Data()).removeRecursively();
    }
    static QString Config() {
        return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    }
    static QString Data() {
        return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    }
    static QString EntryPath() { return Config() + "/autostart/" + kStartupEntryName; }

    testsupport::TempDrive drive;
    testsupport::ShellRecorder shell;
    Store store;
    frmMain w{store};
};

}  // namespace

TEST_F(Commands, EachEntryStartsItsCommand) {
    const struct {
        const char* entry;
        const char* call;
        void (frmMain::*mode)();  // a mode that offers the entry
    } cases[] = {
        {"MenuNewAssignment", "NewAssignment", &frmMain::SetHomeworkMode},
        {"ButtonNewAssignment", "NewAssignment", &frmMain::SetStudySessionMode},
        {"ButtonNewAssignmentSmall", "NewAssignment", &frmMain::SetCalendarMode},
        {"MenuNewTask", "NewTask", &frmMain::SetTaskMode},
        {"ButtonNewTask", "NewTask", &frmMain::SetCalendarMode},
        {"ButtonNewTaskSmall", "NewTask", &frmMain::SetCalendarMode},
        {"MenuNewEvent", "NewEvent", &frmMain::SetEventMode},
        {"ButtonNewEvent", "NewEvent", &frmMain::SetCalendarMode},
        {"ButtonNewEventSmall", "NewEvent", &frmMain::SetCalendarMode},
        {"MenuGPA", "ShowGPAWindow", &frmMain::SetCalendarMode},
    };
    // The commands run for real where they are built: the assignment commands ask for a term
    // (answered No) and the windows they open are closed at once.
    testsupport::MessageRecorder messages;
    const platform::ModalHandler previous =
        platform::SetModalHandler([](QDialog&) { return int(QDialog::Rejected); });
    for (const auto& c : cases) {
        SCOPED_TRACE(c.entry);
        (w.*c.mode)();
        for (int i = 0; i < 4; ++i) messages.Answer(platform::Answer::No);
        // The day schedule proposed another time; every New Event entry proposes nine.
        w.NewEventTime = "3:30 PM";
        w.CallLog.clear();
        if (QAction* menu = w.Menu(c.entry)) {
            menu->trigger();
        } else {
            // Most large buttons are offered by no visible mode: their click is tested.
            w.Control(c.entry)->setEnabled(true);
            static_cast<QAbstractButton*>(w.Control(c.entry))->click();
        }
        EXPECT_EQ(w.CallLog.value(0), c.call);
        EXPECT_EQ(w.NewEventTime, QString(c.call) == "NewEvent" ? "9:00 AM" : "3:30 PM");
    }
    platform::SetModalHandler(previous);
}

TEST_F(Commands, StartModesWriteAndRemoveTheAutostartEntry) {
    // No autostart folder yet: the first copy makes it.
    ASSERT_FALSE(QFileInfo::exists(Config() + "/autostart"));
    w.Menu("MenuStartFull")->trigger();
    EXPECT_EQ(w.AutoStart, "Full");
    ASSERT_TRUE(QFile::exists(EntryPath()));
    const QString entry = QString::fromUtf8(testsupport::ReadBytes(EntryPath()));
    EXPECT_EQ(entry, StartupDesktopEntry(QCoreApplication::applicationFilePath(), drive.env()));

    // The checked entry again copies nothing; another one copies afresh.
    QFile::remove(EntryPath());
    w.Menu("MenuStartFull")->trigger();
    EXPECT_FALSE(QFile::exists(EntryPath()));
    w.Menu("MenuStartMin")->trigger();
    EXPECT_TRUE(QFile::exists(EntryPath()));
    w.Menu("MenuStartNo")->trigger();
    EXPECT_EQ(w.AutoStart, "No");
    EXPECT_FALSE(QFile::exists(EntryPath()));
    // "No" with nothing to delete changes the setting and reports nothing.
    w.Menu("MenuStartTray")->trigger();
    QFile::remove(EntryPath());
    w.Menu("MenuStartNo")->trigger();
    EXPECT_EQ(w.AutoStart, "No");
    EXPECT_EQ(Vec(w.CallLog),
              Vec(QStringList{"CopyStartupShortcut", "CopyStartupShortcut", "DeleteStartupShortcut",
                              "CopyStartupShortcut", "DeleteStartupShortcut"}));
}

TEST_F(Commands, TheDataCommandOpensTheApplicationDataFolderWhenThereIsOne) {
    w.MenuData_Click();
    EXPECT_TRUE(shell.requests().isEmpty());
    ASSERT_TRUE(QDir().mkpath(Data()));
    w.MenuData_Click();
    ASSERT_EQ(shell.requests().size(), 1);
    EXPECT_EQ(shell.requests()[0].kind, platform::ShellRequest::Kind::Folder);
    EXPECT_EQ(shell.requests()[0].target, Data());
}

TEST_F(Commands, EachHelpFileOpeningAnnouncesItsViewer) {
    const QString help = drive.exec() + "/TarrowquillHelp.chm";
    ASSERT_TRUE(QFile(help).open(QIODevice::WriteOnly));
    shell.result = {true, 4242};
    w.Menu("MenuHelpDB")->trigger();
    shell.result = {true, 4243};
    w.Menu("MenuHelpDB")->trigger();
    EXPECT_EQ(Vec(shell.targets()), Vec(QStringList{help, help}));
    EXPECT_EQ(shell.requests()[0].kind, platform::ShellRequest::Kind::Document);
    for (const char* pid : {"/4242.PID", "/4243.PID"}) {
        EXPECT_TRUE(QFile::exists(drive.host() + pid)) << pid;
        EXPECT_EQ(QFileInfo(drive.host() + pid).size(), 0);
    }
    // A viewer whose process is not known is announced by no file.
    const int files = int(QDir(drive.host()).entryList(QDir::Files).size());
    shell.result = {true, 0};
    w.OpenHelpFile();
    EXPECT_EQ(QDir(drive.host()).entryList(QDir::Files).size(), files);

    // No viewer: a clear message, no file; also when the desktop finds none only after
    // the opener started.
    testsupport::MessageRecorder messages;
    shell.result = {false, 0};
    w.OpenHelpFile();
    ASSERT_EQ(messages.count(), 1);
    EXPECT_TRUE(messages.last().text.startsWith("The help file could not be opened:\r\n" + help));
    EXPECT_EQ(messages.last().title, "Tarrowquill - Help");
    EXPECT_EQ(messages.last().icon, platform::Icon::Exclamation);
    EXPECT_EQ(QDir(drive.host()).entryList(QDir::Files).size(), files);
    ASSERT_TRUE(shell.requests()[0].onFailure);
    shell.requests()[0].onFailure();
    EXPECT_EQ(messages.count(), 2);
    EXPECT_EQ(messages.last().text, messages.messages()[0].text);
}

// With no help file, Help > Help and a What's-This click on a control both name the
// missing file; no viewer is started for it. With the file there, the click opens it.
TEST_F(Commands, AMissingHelpFileIsNamedByHelpAndByWhatsThis) {
    const QString help = drive.exec() + "/TarrowquillHelp.chm";
    const QStringList announced = QDir(drive.host()).entryList(QDir::Files);
    testsupport::MessageRecorder messages;
    w.Menu("MenuHelpDB")->trigger();
    ASSERT_EQ(messages.count(), 1);
    EXPECT_EQ(messages.last().text,
              "The help file could not be found:\r\n" + help +
                  "\r\n\r\nTarrowquill's help is not installed. Help is available once "
                  "TarrowquillHelp.chm is placed in the program's folder.");
    EXPECT_EQ(messages.last().title, "Tarrowquill - Help");
    EXPECT_EQ(messages.last().icon, platform::Icon::Exclamation);
    EXPECT_TRUE(shell.requests().isEmpty());
    EXPECT_EQ(QDir(drive.host()).entryList(QDir::Files), announced);

    QWidget* header = w.Control("picColHeader", 3);
    ASSERT_GT(platform::HelpId(header), 0);
    Click(w.Control("picHelp"));
    ASSERT_TRUE(QWhatsThis::inWhatsThisMode());
    Click(header);
    EXPECT_FALSE(QWhatsThis::inWhatsThisMode());
    QCoreApplication::processEvents();
    ASSERT_EQ(messages.count(), 2);
    EXPECT_EQ(messages.last().text, messages.messages()[0].text);
    EXPECT_TRUE(shell.requests().isEmpty());

    ASSERT_TRUE(QFile(help).open(QIODevice::WriteOnly));
    shell.result = {true, 4242};
    Click(w.Control("picHelp"));
    Click(header);
    QCoreApplication::processEvents();
    EXPECT_EQ(messages.count(), 2);
    EXPECT_EQ(Vec(shell.targets()), Vec(QStringList{help}));
    EXPECT_TRUE(QFile::exists(drive.host() + "/4242.PID"));
}

TEST_F(Commands, TheWebEntriesOpenTheHomeworkHelpPageAndWhatsThisWaitsForAClick) {
    shell.result = {false, 0};  // no browser: nothing is reported
    w.Menu("MenuHomeworkHelp")->trigger();
    Click(w.Control("PictureBarWeb"));
    Click(w.Control("LabelBarWeb"));
    EXPECT_EQ(Vec(shell.targets()), Vec(QStringList(3, kHomeworkHelpAddress)));
    EXPECT_EQ(shell.requests()[0].kind, platform::ShellRequest::Kind::WebPage);
    EXPECT_TRUE(kHomeworkHelpAddress.contains(".example.com/"));

    Click(w.Control("picHelp"));
    EXPECT_TRUE(QWhatsThis::inWhatsThisMode());
    QWhatsThis::leaveWhatsThisMode();
}

TEST_F(Commands, TheAboutBoxIsPlacedOnceAndMadeAfreshAfterItsCloseBox) {
    testsupport::ModalScript modal;
    w.move(200, 100);
    modal.Then([&](QDialog& d) {
        auto& a = static_cast<frmAbout&>(d);
        EXPECT_EQ(a.pos(), w.pos() + QPoint(250, 50));
        EXPECT_EQ(a.windowTitle(), "About Tarrowquill");
        auto text = [&a](const char* label) {
            return static_cast<QLabel*>(a.Control(label))->text();
        };
        EXPECT_EQ(text("lblTitle"), "Tarrowquill for u3");
        EXPECT_EQ(text("lblVersion"), "Version 3.0.0");
        EXPECT_EQ(text("lblDescription"),
                  "Tarrowquill is the essential homework management tool. It combines the best "
                  "features of a student planner and homework organizer  into one, easy to use "
                  "program.\r\n\r\nFor questions, orders and upgrades, visit the website at " +
                      kMakerHomeAddress);
        EXPECT_FALSE(a.Control("Image1")->isHidden());
        // A click anywhere on the description opens the maker's site.
        Click(a.Control("lblDescription"));
        static_cast<QAbstractButton*>(a.Control("cmdOK"))->click();
        EXPECT_TRUE(a.isHidden());
        return 0;
    });
    w.Menu("MenuAbout")->trigger();
    EXPECT_EQ(Vec(shell.targets()), Vec(QStringList{kMakerHomeAddress}));
    EXPECT_FALSE(w.FirstShowAbout);

    // Hidden only: the same window where it was, even after the main window moved.
    QPointer<frmAbout> first = w.AboutWindow();
    first->move(40, 30);
    w.move(500, 400);
    modal.Then([&](QDialog& d) {
        EXPECT_EQ(&d, first.data());
        EXPECT_EQ(d.pos(), QPoint(40, 30));
        QCloseEvent close;
        QCoreApplication::sendEvent(&d, &close);
        return 0;
    });
    w.MenuAbout_Click();
    EXPECT_TRUE(first.isNull());

    // Closed for good: made afresh, and not placed by the main window again.
    modal.Then([&](QDialog& d) {
        EXPECT_NE(d.pos(), w.pos() + QPoint(250, 50));
        EXPECT_EQ(static_cast<QLabel*>(static_cast<frmAbout&>(d).Control("lblVersion"))->text(),
                  "Version 3.0.0");
        return 0;
    });
    w.MenuAbout_Click();
    EXPECT_EQ(modal.shown(), 3);
}
