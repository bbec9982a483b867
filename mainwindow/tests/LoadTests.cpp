// The main window's load on a temporary drive, the term lines, and the menu check model.
#include <gtest/gtest.h>

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QSystemTrayIcon>
#include <QTimer>
#include <stdexcept>

#include "mainwindow/Controls.h"
#include "mainwindow/FrmMain.h"
#include "mainwindow/tests/WindowTestHelpers.h"
#include "platform/Activation.h"
#include "platform/testsupport/TestSupport.h"
#include "store/Store.h"

namespace {

// Casts the named control to QLabel without any check, so the name must belong to a label; the C
// string is converted as Latin-1.
QString Text(frmMain& w, const char* name) {
    return static_cast<QLabel*>(w.Control(QString::fromLatin1(name)))->text();
}

// Flattens a menu into the texts of its visible entries, with each separator written as "-", so a
// whole menu layout can be compared as one list; entries hidden by the current mode are left out.
QStringList VisibleEntries(QMenu* menu) {
    QStringList out;
    for (QAction* a : menu->actions())
        if (a->isVisible()) out << (a->isSeparator() ? QStringLiteral("-") : a->text());
    return out;
}

// Each test gets its own temporary drive and store; the drive is declared first, so it is built
// before the store and torn down after it, and a window made in the test body is destroyed before
// both.
class Load : public ::testing::Test {
protected:
    testsupport::TempDrive drive;
    Store store;
};

}  // namespace

// Runs the full load on an empty drive and checks the files it makes, the exact order of its
// steps, and the state the window is left in.
TEST_F(Load, AFirstStartOnAnEmptyDriveRunsTheLoadInOrder) {
    frmMain w(store);
    ASSERT_EQ(w.Form_Load(), frmMain::LoadResult::Loaded);

    EXPECT_TRUE(QFileInfo(drive.dataPath()).isDir());
    EXPECT_TRUE(QFileInfo(drive.backupPath()).isDir());
    // The missing data files are created as the empty three-line files.
    const std::pair<const char*, const char*> files[] = {{"terms.xml", "term_data"},
                                                         {"classes.xml", "class_data"},
                                                         {"tasks.xml", "task_data"},
                                                         {"events.xml", "event_data"}};
    // Each missing data file must match byte for byte: an XML header that declares ISO-8859-1,
    // then the root element's opening and closing lines, all ending in CRLF; the file name is
    // streamed into the failure message so the failing file can be seen.
    for (const auto& [file, root] : files)
        EXPECT_EQ(testsupport::ReadBytes(drive.dataPath() + "/" + file),
                  QByteArray("<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>\r\n<") + root +
                      ">\r\n</" + root + ">\r\n")
            << file;

    // The announcement file: empty, named by the decimal process id.
    const QString pid = QString::number(QCoreApplication::applicationPid());
    // The file sits directly in the host folder, named by the decimal process id plus ".PID"; with
    // process id 4321 it would be host/4321.PID.
    EXPECT_EQ(w.AnnouncementFilePath(), drive.host() + "/" + pid + ".PID");
    ASSERT_TRUE(QFile::exists(w.AnnouncementFilePath()));
    EXPECT_EQ(QFileInfo(w.AnnouncementFilePath()).size(), 0);

    // An exact list, so adding, dropping or reordering any load step fails this test.
    const QStringList expected = {
        "Load frmAssignment", "Load frmSelectCourseSchedule", "Load frmCourseSchedule",
        "Load FrmTask", "Load frmRecurrence", "Load frmEvent", "Load frmColors",
        "Load frmReminders", "InitListSelections", "InitTypeTable", "LoadPreferences",
        // Homework is the mode at creation: the start-day refresh rebuilds the calendar.
        "RefreshMainView(StartDayofWeek)", "BuildCalendarMonth", "MarkCalendarDays(2026/02/22)",
        // The term selection's full Homework-mode refresh.
        "RefreshMainView(NewTerm)", "BuildCalendarMonth", "MarkCalendarDays(2026/02/22)",
        "LayoutHomeworkGrid", "ShowHomeworkList", "UpdateAlertButtons",
        // The switch to Calendar mode; its first list save is skipped.
        "SaveListSelections skipped", "DrawStatusBar", "RefreshMainView(Mode Change)",
        "BuildCalendarMonth", "MarkCalendarDays(2026/02/22)", "DrawCalendarMonth",
        "ShowCalendarHeading", "UpdateAlertButtons", "frmReminders.TimerReminders on"};
    EXPECT_EQ(w.CallLog, expected);
    // Refreshes keeps only the refresh entries of the log: the start-day, new-term and mode-change
    // refreshes, in that order.
    EXPECT_EQ(Refreshes(w.CallLog),
              QStringList({"RefreshMainView(StartDayofWeek)", "RefreshMainView(NewTerm)",
                           "RefreshMainView(Mode Change)"}));

    // Calendar mode on today's month, no term.
    EXPECT_EQ(w.CurrentModeEntry(), "MenuCalendar");
    // Of the mode entries, only Calendar may be checked.
    for (const char* entry :
         {"MenuHomework", "MenuTasks", "MenuEvents", "MenuReminders", "MenuStudySessions"})
        EXPECT_FALSE(w.IsChecked(entry)) << entry;
    // The reason is set back to "None" once the refreshes have run.
    EXPECT_EQ(w.RefreshReason, "None");
    EXPECT_EQ(w.StatusText, "Calendar Mode");
    EXPECT_EQ(w.Month.SelectedDate, QDate(2026, 3, 10));
    EXPECT_EQ(Text(w, "LabelMonth"), "March 2026");
    EXPECT_EQ(Text(w, "LabelTerm"), "No Term Selected");
    EXPECT_EQ(Text(w, "LabelDaysLeft"), "");
    // Tile 0 shows day 22, the date MarkCalendarDays received, so the grid opens in the previous,
    // 28-day month; counting 16 days on from it reaches the selected date, and that tile is
    // expected to be bold.
    EXPECT_EQ(static_cast<QLabel*>(w.Control("LabelCalDate", 0))->text(), "22");
    EXPECT_TRUE(static_cast<QLabel*>(w.Control("LabelCalDate", 16))->font().bold());
    EXPECT_FALSE(w.Control("LabelCalTileBorder")->isHidden());
    EXPECT_FALSE(w.Control("PictureBoxTerm")->isHidden());
    EXPECT_TRUE(w.Control("PictureBoxViewMenus")->isHidden());
    EXPECT_TRUE(w.IsChecked("MenuStartSun"));
    EXPECT_FALSE(w.IsChecked("MenuStartSat"));
    EXPECT_TRUE(w.IsChecked("MenuStartTray"));

    // Size, minimum size and timers.
    EXPECT_EQ(w.size(), QSize(780, 575));
    // The window opens at its minimum size, and the two fields hold the same width and height.
    EXPECT_EQ(w.minimumSize(), QSize(780, 575));
    EXPECT_EQ(w.MinFormWidth, 780);
    EXPECT_EQ(w.MinFormHeight, 575);
    // Only the status bar and tip timers run after the load; Timer1 and TimerButton stay stopped.
    EXPECT_TRUE(w.Timer("TimerStatusBar")->isActive());
    EXPECT_TRUE(w.Timer("TimerTip")->isActive());
    EXPECT_FALSE(w.Timer("Timer1")->isActive());
    EXPECT_FALSE(w.Timer("TimerButton")->isActive());
    EXPECT_EQ(w.RepeatInterval, 300);
    EXPECT_EQ(w.SortColumn, 8);
    EXPECT_TRUE(w.FirstShowGPA);
    EXPECT_FALSE(w.PendingGoto);
    EXPECT_TRUE(w.ShowSeconds);
    // The stopwatch shows its grey zero.
    const QImage& display = static_cast<DrawSurface*>(w.Control("picTime"))->canvas();
    // Stops at the first pixel that is not white; a blank white canvas leaves grey false and
    // fails.
    bool grey = false;
    for (int y = 0; y < display.height() && !grey; ++y)
        for (int x = 0; x < display.width() && !grey; ++x)
            grey = display.pixelColor(x, y) != QColor(Qt::white);
    EXPECT_TRUE(grey);

    // The menus a running program shows.
    EXPECT_EQ(VisibleEntries(w.SubMenu("mnuFile")),
              QStringList({"Calendar", "Homework", "Events", "Tasks", "Reminders", "GPA", "-",
                           "Export for Printing", "-", "Exit"}));
    // Options has other entries, but only these two are visible after the load.
    EXPECT_EQ(VisibleEntries(w.SubMenu("MenuOptions")),
              QStringList({"Colors and Names...", "Start Day of Week"}));
    EXPECT_EQ(VisibleEntries(w.SubMenu("MenuHelp")).last(), "About Tarrowquill...");
    EXPECT_FALSE(w.Menu("MenuStartup")->isEnabled());
    EXPECT_FALSE(w.Menu("MenuData")->isEnabled());
    EXPECT_EQ(w.TrayIcon()->toolTip(), "Tarrowquill Homework System");
}

// Deleting the host folder means the announcement file cannot be created; the load must still
// return Loaded and reach Calendar mode.
TEST_F(Load, AnAnnouncementFileThatCannotBeMadeIsSkipped) {
    ASSERT_TRUE(QDir(drive.host()).removeRecursively());
    frmMain w(store);
    EXPECT_EQ(w.Form_Load(), frmMain::LoadResult::Loaded);
    EXPECT_FALSE(QFile::exists(w.AnnouncementFilePath()));
    EXPECT_EQ(w.CurrentModeEntry(), "MenuCalendar");
}

// Putting a plain file where the program's folder would go stops the data folder from being
// created.
TEST_F(Load, AnUnusableDataFolderEndsTheLoadAndTakesBackTheAnnouncement) {
    // A file where the program's document folder belongs: the data folder cannot be made.
    ASSERT_TRUE(testsupport::WriteBytes(drive.documents() + "/Tarrowquill", "x"));
    testsupport::MessageRecorder messages;
    frmMain w(store);
    EXPECT_EQ(w.Form_Load(), frmMain::LoadResult::DataFolderUnusable);
    // Exactly one message, carrying the directory error title.
    ASSERT_EQ(messages.count(), 1);
    EXPECT_EQ(messages.last().title, "Tarrowquill - Directory Error");
    // The announcement file is deleted again, but the host folder it was in is kept, and the tray
    // icon is never shown.
    EXPECT_FALSE(QFile::exists(w.AnnouncementFilePath()));
    EXPECT_TRUE(QFile::exists(drive.host()));
    EXPECT_FALSE(w.TrayIcon()->isVisible());
    EXPECT_TRUE(w.CallLog.isEmpty());  // nothing after the data steps ran
}

// Adds two throwing steps to the real step list to check that an exception in a step does not stop
// the load.
TEST_F(Load, AnUnexpectedFailureIsReportedOnceAndTheLoadGoesOn) {
    frmMain w(store);
    std::vector<frmMain::LoadStep> steps = w.LoadSteps();
    auto failing = [](const char* name) {
        return frmMain::LoadStep{name, []() -> bool { throw std::runtime_error("broken"); }};
    };
    // Index 16 counts from the start of the real list, and end() - 3 is worked out after the first
    // insert; a change to the number of load steps moves both failing steps.
    steps.insert(steps.begin() + 16, failing("Broken"));
    steps.insert(steps.end() - 3, failing("Broken too"));
    testsupport::MessageRecorder messages;
    // Runs the edited list directly, since Form_Load would only use the built-in steps.
    EXPECT_EQ(w.RunLoadSteps(steps), frmMain::LoadResult::Loaded);
    // Two steps throw, but only one message appears; it names the first failing step, then a
    // colon, then the exception's text.
    ASSERT_EQ(messages.count(), 1);
    EXPECT_EQ(messages.last().title, "Tarrowquill");
    EXPECT_TRUE(messages.last().text.contains("Broken: broken"));
    // The steps after both failures still run: the last entry is logged and all three refreshes
    // happen.
    EXPECT_EQ(w.CallLog.last(), "frmReminders.TimerReminders on");
    EXPECT_EQ(Refreshes(w.CallLog).size(), 3);
}

// An empty name and "DELETED RECORD" both count as no term; the days-left text uses the singular
// for 1, the plural for 5, and a differently worded zero text when the end is today or already
// past.
TEST(TermLabels, TermLineAndDaysLeft) {
    struct Case {
        const char* name;
        QDate end;
        const char* term;
        const char* daysLeft;
    } cases[] = {
        {"", QDate(2026, 6, 1), "No Term Selected", ""},
        {"DELETED RECORD", QDate(2026, 6, 1), "No Term Selected", ""},
        {"Spring", QDate(2026, 3, 11), "Spring", "1 day left in the term"},
        {"Spring", QDate(2026, 3, 15), "Spring", "5 days left in the term"},
        {"Spring", QDate(2026, 3, 10), "Spring", "0 Days Left in Term"},
        {"Spring", QDate(2025, 12, 20), "Spring", "0 Days Left in Term"},
    };
    for (const Case& c : cases) {
        // A fresh Store for each case, so no case's term can carry over into the next.
        Store store;
        store.CurrentTermName = c.name;
        store.CurrentTermEnd = c.end;
        // Today is passed in, so the result does not depend on the clock.
        const TermLabels labels = TermLabelTexts(store, QDate(2026, 3, 10));
        EXPECT_EQ(labels.term, c.term) << c.name;
        EXPECT_EQ(labels.daysLeft, c.daysLeft) << c.name;
    }
}

TEST_F(Load, CheckEntriesKeepTheirModelStateWhenChosen) {
    frmMain w(store);
    ASSERT_EQ(w.Form_Load(), frmMain::LoadResult::Loaded);
    // Clears the load's own entries, so only the triggers below show up in the log.
    w.CallLog.clear();

    // Choosing the checked mode changes nothing; Qt's own toggle is put back.
    w.Menu("MenuCalendar")->trigger();
    EXPECT_TRUE(w.Menu("MenuCalendar")->isChecked());
    EXPECT_TRUE(w.CallLog.isEmpty());
    w.Menu("MenuStartSun")->trigger();
    EXPECT_TRUE(w.Menu("MenuStartSun")->isChecked());
    EXPECT_TRUE(w.CallLog.isEmpty());

    // Another start day: one refresh, and the mark moves.
    w.Menu("MenuStartMon")->trigger();
    // Choosing Monday gives exactly one start-day refresh and rebuilds the day headings, with "M"
    // first.
    EXPECT_EQ(w.Month.StartDayofWeek, "Monday");
    EXPECT_EQ(Refreshes(w.CallLog), QStringList({"RefreshMainView(StartDayofWeek)"}));
    EXPECT_TRUE(w.Menu("MenuStartMon")->isChecked());
    EXPECT_FALSE(w.Menu("MenuStartSun")->isChecked());
    EXPECT_EQ(static_cast<QLabel*>(w.Control("LabelCalDay", 0))->text(), "M");
    EXPECT_TRUE(static_cast<QLabel*>(w.Control("LabelCalDay", 5))->font().underline());

    // A start mode: the checked one does nothing, another moves the mark once.
    w.CallLog.clear();
    w.Menu("MenuStartTray")->trigger();
    EXPECT_TRUE(w.Menu("MenuStartTray")->isChecked());
    // Triggered twice: the first trigger moves the mark and logs one CopyStartupShortcut, the
    // second finds it already checked and does nothing, so the log holds exactly one entry.
    w.Menu("MenuStartMin")->trigger();
    w.Menu("MenuStartMin")->trigger();
    EXPECT_EQ(w.AutoStart, "Min");
    EXPECT_TRUE(w.Menu("MenuStartMin")->isChecked());
    EXPECT_FALSE(w.Menu("MenuStartTray")->isChecked());
    EXPECT_EQ(w.CallLog, QStringList({"CopyStartupShortcut"}));

    // The mode bar of the current mode does nothing; Reminders opens the window only.
    w.CallLog.clear();
    // Clicking the current mode's picture or caption does nothing.
    Click(w.Control("PictureBarCalendar"));
    Click(w.Control("LabelBarCalendar"));
    EXPECT_TRUE(w.CallLog.isEmpty());
    // The Reminders caption only opens that window: the mode stays Calendar and the log has that
    // single call.
    Click(w.Control("LabelBarReminders"));
    EXPECT_EQ(w.CurrentModeEntry(), "MenuCalendar");
    EXPECT_EQ(w.CallLog, QStringList({"ShowRemindersWindow"}));
    // In Homework mode, clicking date tile 5 causes a Calendar refresh after the mode change.
    w.Menu("MenuHomework")->trigger();
    Click(w.Control("LabelCalDate", 5));
    EXPECT_EQ(Refreshes(w.CallLog),
              QStringList({"RefreshMainView(Mode Change)", "RefreshMainView(Calendar)"}));
    EXPECT_TRUE(w.Menu("MenuHomework")->isChecked());
    EXPECT_FALSE(w.Menu("MenuCalendar")->isChecked());
}

// Goes through the shared activation tracker: marking the other widget as active first means each
// later call to NoteActivated moves activation between the two windows.
TEST_F(Load, ActivationReachesTheWindowsHandlers) {
    frmMain w(store);
    QWidget other;
    w.show();
    other.show();
    auto& tracker = platform::ActivationTracker::Instance();
    tracker.NoteActivated(&other);
    w.CallLog.clear();  // the show's own refresh
    tracker.NoteActivated(&w);
    tracker.NoteActivated(&other);
    tracker.NoteActivated(&w);
    EXPECT_EQ(w.CallLog, QStringList({"Form_Activate", "Form_Deactivate", "Form_Activate"}));
    tracker.NoteActivated(&other);
}
