// The File menu's export and print entries on a loaded main window: which export each runs
// in each mode, the refresh that ends every export command, and a calendar written for the
// shown month.
#include <gtest/gtest.h>

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileDialog>

#include "mainwindow/FrmMain.h"
#include "mainwindow/tests/WindowTestHelpers.h"
#include "platform/testsupport/TestSupport.h"
#include "schedule/tests/QtTestHelpers.h"
#include "store/Store.h"

namespace {

class ExportMenu : public ::testing::Test {
protected:
    testsupport::TempDrive drive;
    testsupport::ModalScript modal;
    Store store;
    frmMain w{store};

    void SetUp() override { ASSERT_EQ(w.Form_Load(), frmMain::LoadResult::Loaded); }

    // Runs an entry's command as a click does; a hidden entry takes no click, so its
    // signal is sent directly.
    void Click(const char* entry) { emit w.Menu(QString::fromLatin1(entry))->triggered(); }

    // Clicks the entry with the save dialog cancelled; the dialog's title, or the empty
    // text when none was shown.
    QString TitleShownBy(const char* entry) {
        QString title;
        testsupport::ModalScript script;
        script.Then([&title](QDialog& d) {
            title = d.windowTitle();
            return int(QDialog::Rejected);
        });
        w.CallLog.clear();
        Click(entry);
        return title;
    }
};

TEST_F(ExportMenu, EachEntryRunsItsExportAndRefreshes) {
    const struct {
        void (frmMain::*mode)();
        const char* entry;
        const char* title;  // empty: nothing is exported
    } cases[] = {
        {&frmMain::SetCalendarMode, "MenuExportList", ""},
        {&frmMain::SetCalendarMode, "MenuExportCalendar", ""},
        {&frmMain::SetCalendarMode, "MenuExportListAS", "Export Assignment List to HTML File"},
        {&frmMain::SetCalendarMode, "MenuExportListTA", "Export Tasks to HTML File"},
        {&frmMain::SetCalendarMode, "MenuExportCalendarEV", "Export Events to HTML Calendar File"},
        {&frmMain::SetHomeworkMode, "MenuExportList", "Export Assignment List to HTML File"},
        {&frmMain::SetHomeworkMode, "MenuExportCalendarTA", "Export Tasks to HTML Calendar File"},
        {&frmMain::SetTaskMode, "MenuExportList", "Export Tasks to HTML File"},
        {&frmMain::SetTaskMode, "MenuExportCalendar", "Export Tasks to HTML Calendar File"},
        {&frmMain::SetEventMode, "MenuExportList", "Export Event List to HTML File"},
        {&frmMain::SetEventMode, "MenuExportCalendar", "Export Events to HTML Calendar File"},
        {&frmMain::SetStudySessionMode, "MenuExportList", "Export Study Sessions to HTML File"},
        {&frmMain::SetStudySessionMode, "MenuExportCalendar",
         "Export Assignments to HTML Calendar File"},
        {&frmMain::SetRemindersMode, "MenuExportList", "Export Reminder List to HTML File"},
        {&frmMain::SetRemindersMode, "MenuExportCalendar",
         "Export Assignments to HTML Calendar File"},
        {&frmMain::SetEventMode, "MenuExportCalendarAS",
         "Export Assignments to HTML Calendar File"},
    };
    for (const auto& c : cases) {
        (w.*c.mode)();
        const QString title = TitleShownBy(c.entry);
        EXPECT_EQ(title, c.title) << c.entry << " in " << w.CurrentModeEntry();
        EXPECT_EQ(Refreshes(w.CallLog).value(0), "RefreshMainView(NewRecord)") << c.entry;
        EXPECT_EQ(w.RefreshReason, "None");
    }
}

TEST_F(ExportMenu, TheEventCalendarOfTheShownMonth) {
    testsupport::ShellRecorder shell;
    const QDir data(QStringLiteral(TQ_DATA_DIR));
    const QString name = QStringLiteral("Tasks-Events Calendar Template3.html");
    ASSERT_TRUE(QFile::copy(data.filePath(name), QDir(drive.exec()).filePath(name)));
    QString selected;
    modal.Then([&selected](QDialog& d) {
        selected = static_cast<QFileDialog&>(d).selectedFiles().value(0);
        return int(QDialog::Accepted);
    });
    w.SetEventMode();
    Click("MenuExportCalendar");
    EXPECT_EQ(selected,
              QDir(store.DocumentPath).filePath(QStringLiteral("March Event Calendar.html")));
    const QString page = QString::fromLatin1(testsupport::ReadBytes(selected));
    EXPECT_TRUE(page.contains("<h1>March 2026 Event Calendar</h1>"));
    // The weekday headers as the calendar shows them, from the start day set at load.
    EXPECT_TRUE(page.contains(
        QStringLiteral("<th>%1</th>")
            .arg(w.Control(QStringLiteral("LabelCalDay"), 0)->property("Tag").toString())));
    EXPECT_EQ(shell.requests().size(), 1);
    // The export leaves the list sort by start time; the refresh after it keeps it.
    EXPECT_EQ(w.SortColumn, 4);
    EXPECT_EQ(w.SortDirection, 1);
}

TEST_F(ExportMenu, PrintScreenAsksForAPrinterWithoutARefresh) {
    QString title;
    modal.Then([&title](QDialog& d) {
        title = d.metaObject()->className();
        return int(QDialog::Rejected);
    });
    w.CallLog.clear();
    Click("MenuPrintScreen");
    EXPECT_EQ(title, "QPrintDialog");
    EXPECT_TRUE(Refreshes(w.CallLog).isEmpty());
}

}  // namespace
