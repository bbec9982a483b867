// The main window's life after its load: closing and the unload, the settings it keeps in
// Prefs.ini, its size and minimum size, the go-to requests of the reminders window, the
// mouse wheel, the status bar and the notification-area icon.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QScrollBar>
#include <QSystemTrayIcon>
#include <QTimer>
#include <QWheelEvent>
#include <functional>

#include "mainwindow/Controls.h"
#include "mainwindow/FrmColors.h"
#include "mainwindow/FrmMain.h"
#include "mainwindow/Preferences.h"
#include "mainwindow/StatusBar.h"
#include "mainwindow/Tray.h"
#include "schedule/TypeTableInit.h"
#include "platform/Activation.h"
#include "platform/MouseWheel.h"
#include "platform/testsupport/TestSupport.h"
#include "store/DataFiles.h"
#include "store/Store.h"

namespace {

// The desktop's notification area, as the test wants it, while it lives.
class NotificationArea {
public:
    explicit NotificationArea(bool available) { SetNotificationAreaAvailable(available); }
    ~NotificationArea() { SetNotificationAreaAvailable(std::nullopt); }
};

QStringList Refreshes(const QStringList& log) {
    QStringList out;
    for (const QString& call : log)
        if (call.startsWith(QLatin1String("RefreshMainView"))) out << call;
    return out;
}

QStringList Captions(const QList<QAction*>& items) {
    QStringList out;
    for (QAction* a : items)
        out << (a->isSeparator() ? QStringLiteral("-") : a->text());
    return out;
}

QAction* ItemCaptioned(frmMain& w, const QString& caption) {
    for (QAction* a : w.PopupItems())
        if (a->text() == caption) return a;
    return nullptr;
}

// Activation moving to the window, shown, from another of the program's windows.
void Activate(QWidget* window) {
    QWidget other;
    other.show();
    if (!window->isVisible()) window->show();
    platform::ActivationTracker::Instance().NoteActivated(&other);
    platform::ActivationTracker::Instance().NoteActivated(window);
}

void Wheel(QWidget* target, int dy) {
    QWheelEvent e(QPointF(4, 4), target->mapToGlobal(QPointF(4, 4)), QPoint(), QPoint(0, dy),
                  Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(target, &e);
}

class Lifecycle : public ::testing::Test {
protected:
    void TearDown() override {
        // No hook may outlive its window.
        if (platform::HookedWheelWindow()) platform::UnhookMouseWheel();
    }

    // A loaded window whose unload, instead of ending the event loop, counts.
    std::unique_ptr<frmMain> Load(Store& s) {
        auto w = std::make_unique<frmMain>(s);
        w->EndProgram = [this] { ++ended; };
        EXPECT_EQ(w->Form_Load(), frmMain::LoadResult::Loaded);
        // The tip of the day would open its dialog in any test whose events run past its
        // half second on a busy machine.
        w->Timer(QStringLiteral("TimerTip"))->stop();
        return w;
    }
    QString prefsPath() const { return drive.dataPath() + "/Prefs.ini"; }
    QString backup(const char* name) const { return drive.backupPath() + "/" + name; }

    testsupport::TempDrive drive;
    Store store;
    int ended = 0;
};

}  // namespace

TEST_F(Lifecycle, CloseBoxAndExitHideTheWindowOnlyWhileTheNotificationAreaCanBringItBack) {
    struct Case {
        bool trayAvailable;
        bool exitCommand;
    } cases[] = {{true, false}, {true, true}, {false, false}, {false, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "tray " << c.trayAvailable << " exit " << c.exitCommand);
        QFile::remove(prefsPath());
        NotificationArea area(c.trayAvailable);
        Store s;
        ended = 0;
        auto w = Load(s);
        w->show();
        w->CallLog.clear();
        if (c.exitCommand)
            w->Menu("MenuExit")->trigger();
        else
            w->close();
        EXPECT_FALSE(w->isVisible());
        EXPECT_EQ(w->IsUnloaded(), !c.trayAvailable);
        EXPECT_EQ(ended, c.trayAvailable ? 0 : 1);
        EXPECT_EQ(QFile::exists(prefsPath()), !c.trayAvailable);
        EXPECT_EQ(QFile::exists(w->AnnouncementFilePath()), c.trayAvailable);
        // Exit also hides the reminders window; the close box leaves it.
        EXPECT_EQ(w->CallLog.contains("Hide frmReminders"), c.trayAvailable && c.exitCommand);
        if (c.trayAvailable) {
            EXPECT_TRUE(w->Timer("TimerStatusBar")->isActive());
            EXPECT_TRUE(w->UnloadMainWindow(frmMain::kUnloadProgram));
        }
    }
}

TEST_F(Lifecycle, TrayShutdownWritesThePreferencesRotatesTheBackupsAndASecondRunRestores) {
    NotificationArea area(true);
    QRect frame;
    {
        auto w = Load(store);
        w->show();
        w->setGeometry(10, 20, 780, 580);  // the frame within the 800 x 800 offscreen screen
        frame = w->frameGeometry();
        ASSERT_NE(frame, w->geometry());  // the offscreen platform draws a frame
        w->Types.TypeBackColor[FindTypeRow(w->Types, "Task", "School")] = 255;
        w->Types.TypeCustomName[FindTypeRow(w->Types, "Event", "Holiday")] = "Day off";
        w->Month.StartDayofWeek = "Monday";
        SaveTasks(store);  // the only data file saved in this run
        w->close();        // to the notification area
        ASSERT_FALSE(w->IsUnloaded());
        w->CallLog.clear();

        w->TrayIconActivated(QSystemTrayIcon::Context);
        QAction* shutdown = ItemCaptioned(*w, "Shutdown Tarrowquill");
        ASSERT_TRUE(shutdown);
        w->SubMenu("mnuPopup")->hide();
        shutdown->trigger();

        EXPECT_TRUE(w->IsUnloaded());
        EXPECT_EQ(ended, 1);
        EXPECT_FALSE(w->isVisible());
        for (const char* timer : {"Timer1", "TimerButton", "TimerStatusBar", "TimerTip"})
            EXPECT_FALSE(w->Timer(timer)->isActive()) << timer;
        EXPECT_FALSE(QFile::exists(w->AnnouncementFilePath()));
        EXPECT_FALSE(w->TrayIcon()->isVisible());
        QStringList unloads;
        for (const QString& call : w->CallLog)
            if (call.startsWith("Unload ")) unloads << call.mid(7);
        QStringList reversed = frmMain::LongLivedWindowNames();
        std::reverse(reversed.begin(), reversed.end());
        EXPECT_EQ(unloads, reversed);

        EXPECT_TRUE(QFile::exists(backup("tasks_backup1.xml")));
        EXPECT_FALSE(QFile::exists(backup("terms_backup1.xml")));
        const QByteArray prefs = testsupport::ReadBytes(prefsPath());
        for (const char* line : {"\r\nTaskBC_School=255\r\n", "\r\nEventCN_Holiday=Day off\r\n",
                                 "\r\nStartDayofWeek=Monday\r\n", "\r\nFormMainState=0\r\n"})
            EXPECT_TRUE(prefs.contains(line)) << line;
        // A second unload (the end of the event loop) does nothing more.
        EXPECT_TRUE(w->UnloadMainWindow(frmMain::kUnloadSessionEnd));
        EXPECT_EQ(ended, 1);
    }

    Store second;
    auto w = Load(second);
    EXPECT_EQ(w->Month.StartDayofWeek, "Monday");
    EXPECT_EQ(w->Types.TypeBackColor[FindTypeRow(w->Types, "Task", "School")], 255);
    EXPECT_EQ(TypeDisplayName(w->Types, FindTypeRow(w->Types, "Event", "Holiday")), "Day off");
    w->show();
    EXPECT_EQ(w->frameGeometry(), frame);
    EXPECT_EQ(w->geometry(), QRect(10, 20, 780, 580));
    w->UnloadMainWindow(frmMain::kUnloadProgram);
}

// The session's end (or a termination signal) while the colours window's custom-name
// dialog runs over it: both close as cancelled, and only then, from the event loop outside
// them, the unload runs. Nothing of what they held reaches the type table or Prefs.ini.
TEST_F(Lifecycle, TheSessionsEndWithDialogsOpenUnloadsOnlyOnceTheyClosedAsCancelled) {
    auto w = Load(store);
    w->show();
    testsupport::RealModalLoops real;
    bool waited = false;
    QTimer::singleShot(0, [&] {  // in the colours window's loop
        frmColors& colors = *w->ColorsWindow();
        colors.HighlightColorRow(4);  // the first event type (no classes in this term)
        QTimer::singleShot(0, [&] {  // in the custom-name dialog's loop
            ASSERT_TRUE(w->ColorsWindow()->NameWindow()->isVisible());
            w->ColorsWindow()->NameWindow()->TextBoxCustomName()->setText("Half typed");
            EXPECT_TRUE(w->UnloadMainWindow(frmMain::kUnloadSessionEnd));
            waited = !w->IsUnloaded() && ended == 0;
        });
        colors.ButtonName_Click();
    });
    w->EditColorsAndNames();

    EXPECT_TRUE(waited);
    EXPECT_FALSE(w->IsUnloaded());  // its opener's code has run first
    EXPECT_TRUE(w->ColorsWindow()->Cancelled);
    EXPECT_TRUE(w->ColorsWindow()->NameWindow()->Cancelled);
    EXPECT_FALSE(w->Types.TypeCustomName.contains("Half typed"));
    QCoreApplication::processEvents();
    EXPECT_TRUE(w->IsUnloaded());
    EXPECT_EQ(ended, 1);
    const QByteArray prefs = testsupport::ReadBytes(prefsPath());
    EXPECT_TRUE(prefs.startsWith("[Window Position]"));
    EXPECT_FALSE(prefs.contains("Half typed"));
}

TEST_F(Lifecycle, UnloadStepsGoOnAfterTheFailuresTheyCanSurvive) {
    struct Case {
        const char* name;
        std::function<void(frmMain&, const QString& data)> damage;
        bool prefsWritten;
        bool rotated;
    } cases[] = {
        // The announcement file cannot be deleted: the preferences and backups still go.
        {"announcement",
         [](frmMain& w, const QString&) {
             QFile::remove(w.AnnouncementFilePath());
             QDir().mkpath(w.AnnouncementFilePath() + "/inside");
         },
         true, true},
        // The data folder is gone: nothing written, nothing rotated.
        {"data folder", [](frmMain&, const QString& data) { QDir().rename(data, data + "Moved"); },
         false, false},
        // The file cannot be written: the backups are not rotated.
        {"preferences",
         [](frmMain&, const QString& data) { QDir().mkpath(data + "/Prefs.ini/inside"); }, false,
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        testsupport::TempDrive fresh;
        Store s;
        auto w = Load(s);
        SaveTasks(s);
        c.damage(*w, fresh.dataPath());
        EXPECT_TRUE(w->UnloadMainWindow(frmMain::kUnloadTaskManager));
        const QString data = fresh.dataPath();
        EXPECT_EQ(QFileInfo(data + "/Prefs.ini").isFile(), c.prefsWritten);
        EXPECT_EQ(QFile::exists(data + "/Backup/tasks_backup1.xml"), c.rotated);
        // The steps after them run in every case.
        EXPECT_FALSE(w->TrayIcon()->isVisible());
        EXPECT_TRUE(w->CallLog.contains("Unload frmAssignment"));
        EXPECT_FALSE(w->Timer("TimerStatusBar")->isActive());
    }
}

TEST_F(Lifecycle, MaximizedStateComesBackOverTheSavedNormalFrame) {
    ASSERT_TRUE(QDir().mkpath(drive.dataPath()));
    ASSERT_TRUE(testsupport::WriteBytes(prefsPath(),
                                        "FormMainState=2\r\nFormMainLocationX=40\r\n"
                                        "FormMainLocationY=30\r\nFormMainSizeX=700\r\n"
                                        "FormMainSizeY=500\r\n"));
    auto w = Load(store);
    w->show();
    EXPECT_TRUE(w->isMaximized());
    EXPECT_EQ(w->CurrentPreferences().FormMainState, 2);
    w->setWindowState(Qt::WindowNoState);
    EXPECT_EQ(w->frameGeometry(), QRect(40, 30, 700, 500));
    w->UnloadMainWindow(frmMain::kUnloadProgram);
}

// A place saved on a larger screen, partly beyond this one: the window comes back onto
// it at its size, and the next exit saves that place.
TEST_F(Lifecycle, ASavedPlacePartlyOffTheScreenComesBackOntoItAtItsSize) {
    ASSERT_TRUE(QDir().mkpath(drive.dataPath()));
    ASSERT_TRUE(testsupport::WriteBytes(prefsPath(),
                                        "FormMainState=0\r\nFormMainLocationX=300\r\n"
                                        "FormMainLocationY=500\r\nFormMainSizeX=700\r\n"
                                        "FormMainSizeY=500\r\n"));
    auto w = Load(store);
    w->show();
    EXPECT_EQ(w->frameGeometry(), QRect(100, 300, 700, 500));  // the 800 x 800 offscreen screen
    w->UnloadMainWindow(frmMain::kUnloadProgram);
    const QByteArray prefs = testsupport::ReadBytes(prefsPath());
    for (const char* line : {"FormMainLocationX=100\r\n", "FormMainLocationY=300\r\n",
                             "FormMainSizeX=700\r\n", "FormMainSizeY=500\r\n"})
        EXPECT_TRUE(prefs.contains(line)) << line;
}

TEST_F(Lifecycle, MinimumSizeHoldsForTheUserButNotForASmallerSavedSize) {
    auto w = Load(store);
    w->show();
    // The start size is the minimum of the outer frame.
    EXPECT_EQ(w->frameGeometry().size(), MinimumFramePixels());
    w->resize(300, 200);
    EXPECT_EQ(w->frameGeometry().size(), MinimumFramePixels());
    w->UnloadMainWindow(frmMain::kUnloadProgram);

    // A smaller saved size is restored, and stands until the user resizes the window.
    ASSERT_TRUE(testsupport::WriteBytes(prefsPath(), "FormMainSizeX=600\r\nFormMainSizeY=400\r\n"));
    Store second;
    auto small = Load(second);
    small->show();
    EXPECT_EQ(small->frameGeometry().size(), QSize(600, 400));
    small->resize(small->width() + 20, small->height());
    EXPECT_EQ(small->frameGeometry().size(), MinimumFramePixels());
}

TEST_F(Lifecycle, MinimizingRefreshesNothingRestoringResizingAndMaximizingDo) {
    auto w = Load(store);
    // The tip of the day would open once its half second passed on a slow machine.
    w->Timer("TimerTip")->stop();
    w->show();
    // Each change as the window system reports it, then the refreshes it caused.
    auto refreshesAfter = [&w](const std::function<void()>& change) {
        QCoreApplication::processEvents();
        w->CallLog.clear();
        change();
        QCoreApplication::processEvents();
        return Refreshes(w->CallLog);
    };
    const QStringList one = {"RefreshMainView(Resize)"};
    EXPECT_TRUE(refreshesAfter([&] { w->setWindowState(Qt::WindowMinimized); }).isEmpty());
    EXPECT_EQ(refreshesAfter([&] { w->setWindowState(Qt::WindowNoState); }), one);
    EXPECT_EQ(refreshesAfter([&] { w->resize(900, 700); }), one);
    EXPECT_EQ(refreshesAfter([&] { w->setWindowState(Qt::WindowMaximized); }), one);
    w->UnloadMainWindow(frmMain::kUnloadProgram);
}

TEST_F(Lifecycle, GoToRequestsOpenTheItemInItsMode) {
    auto w = Load(store);
    // Event 1 happens once; event 2 is a series whose current occurrence is in May.
    for (const char* v : {"None", "Day"})
        store.EventRecurrence.append(v);
    for (const char* v : {"2026/04/02", "2026/01/01"})
        store.EventDate.append(v);
    for (const char* v : {"", "2026/05/05"})
        store.EventReminderCurrentDay.append(v);
    struct Case {
        const char* kind;
        int index;
        const char* mode;
        const char* modeAfter;  // the mode the item opens in
        bool switched;          // whether a mode switch (and its refresh) ran
        const char* edit;       // the editor call, empty for none
        QDate selected;
    } cases[] = {
        {"Task", 3, "MenuCalendar", "MenuTasks", true, "EditTask(3)", QDate(2026, 3, 10)},
        {"Task", 3, "MenuTasks", "MenuTasks", false, "EditTask(3)", QDate(2026, 3, 10)},
        {"Homework", 2, "MenuCalendar", "MenuHomework", true, "EditAssignment(2)",
         QDate(2026, 3, 10)},
        {"Homework", 2, "MenuHomework", "MenuHomework", false, "EditAssignment(2)",
         QDate(2026, 3, 10)},
        // An event switches even from Events mode, so the refresh shows its day.
        {"Event", 1, "MenuEvents", "MenuEvents", true, "EditEvent(1)", QDate(2026, 4, 2)},
        {"Event", 2, "MenuCalendar", "MenuEvents", true, "EditEvent(2)", QDate(2026, 5, 5)},
        {"Study", 1, "MenuCalendar", "MenuCalendar", false, "", QDate(2026, 3, 10)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.kind << " in " << c.mode);
        for (const char* entry : {"MenuCalendar", "MenuTasks", "MenuHomework", "MenuEvents"})
            w->SetChecked(entry, QLatin1String(entry) == c.mode);
        w->Month.SelectedDate = w->Month.ShownDate = QDate(2026, 3, 10);
        w->PendingGotoKind = c.kind;
        w->PendingGotoIndex = c.index;
        w->PendingGoto = true;
        Activate(w.get());
        const QStringList calls = w->CallLog.mid(w->CallLog.lastIndexOf("Form_Activate") + 1);
        EXPECT_EQ(calls.contains("RefreshMainView(Mode Change)"), c.switched);
        EXPECT_EQ(w->CurrentModeEntry(), c.modeAfter);
        if (*c.edit)
            EXPECT_EQ(calls.value(calls.size() - 1), c.edit);
        else
            EXPECT_TRUE(calls.isEmpty());
        EXPECT_FALSE(w->PendingGoto);
        EXPECT_EQ(w->Month.SelectedDate, c.selected);
        EXPECT_EQ(w->Month.ShownDate, c.selected);
        // The activation after the editor closes finds no request.
        Activate(w.get());
        EXPECT_EQ(w->CallLog.last(), "Form_Activate");
    }
    w->UnloadMainWindow(frmMain::kUnloadProgram);
}

TEST_F(Lifecycle, WheelScrollsTheGridThreeStepsPerNotchWhileTheWindowIsActive) {
    auto w = Load(store);
    w->show();
    auto* scroll = static_cast<QScrollBar*>(w->Control("VSGridScroll"));
    // As a long list leaves the bar (the month view the load ends in disables it).
    scroll->setRange(1, 20);
    scroll->setValue(10);
    scroll->setEnabled(true);
    QWidget* grid = w->Control("picGrid");

    Activate(w.get());
    EXPECT_EQ(platform::HookedWheelWindow(), w.get());
    Wheel(grid, 120);
    EXPECT_EQ(scroll->value(), 7);
    // One message moves three rows, whatever its delta.
    Wheel(grid, -240);
    EXPECT_EQ(scroll->value(), 10);
    Wheel(grid, -360);
    EXPECT_EQ(scroll->value(), 13);
    for (int i = 0; i < 3; ++i)
        Wheel(grid, -120);
    EXPECT_EQ(scroll->value(), 20);  // not beyond the end
    scroll->setEnabled(false);
    Wheel(grid, 120);
    EXPECT_EQ(scroll->value(), 20);  // only while the scroll bar is enabled
    scroll->setEnabled(true);

    // Another of the program's windows takes the activation: the hook goes.
    QWidget editor;
    editor.show();
    platform::ActivationTracker::Instance().NoteActivated(&editor);
    EXPECT_EQ(platform::HookedWheelWindow(), nullptr);
    Wheel(grid, 120);
    EXPECT_EQ(scroll->value(), 20);

    Activate(w.get());
    w->UnloadMainWindow(frmMain::kUnloadProgram);
    EXPECT_EQ(platform::HookedWheelWindow(), nullptr);
}

TEST_F(Lifecycle, StatusBarShowsTheModeAndTheClockAlongTheBottom) {
    EXPECT_EQ(StatusClockText(QDateTime(QDate(2026, 3, 10), QTime(21, 5))),
              "Tuesday, March 10, 2026      09:05 PM");

    testsupport::FixedClock clock(testsupport::DefaultNow());
    auto w = Load(store);
    w->show();
    auto* bar = static_cast<DrawSurface*>(w->Control("picStatusBar"));
    const QWidget* client = w->ClientArea();
    EXPECT_EQ(bar->geometry(), QRect(0, client->height() - 20, client->width(), 20));

    // Dark text at the left (the mode's caption) and at the right (the clock).
    auto darkIn = [bar](int from, int to) {
        const QImage& img = bar->canvas();
        for (int x = from; x < to; ++x)
            for (int y = 4; y < img.height() - 1; ++y)
                if (img.pixelColor(x, y).lightness() < 60) return true;
        return false;
    };
    EXPECT_TRUE(darkIn(10, 60));
    EXPECT_TRUE(darkIn(bar->width() - 60, bar->width() - 10));
    EXPECT_FALSE(darkIn(bar->width() / 2 - 20, bar->width() / 2 + 20));

    // A tick repaints the clock.
    const QImage before = bar->canvas().copy();
    clock.Advance(60);
    w->TimerStatusBar_Timer();
    EXPECT_NE(bar->canvas(), before);
    EXPECT_EQ(w->Timer("TimerStatusBar")->interval(), 10000);

    // The timer reaches the bar.
    w->CallLog.clear();
    w->Timer("TimerStatusBar")->start(1);
    QElapsedTimer t;
    t.start();
    while (!w->CallLog.contains("DrawStatusBar") && t.elapsed() < 2000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    EXPECT_TRUE(w->CallLog.contains("DrawStatusBar"));

    // A resize lays the bar out again at the new bottom.
    w->resize(1000, 700);
    EXPECT_EQ(bar->geometry(), QRect(0, client->height() - 20, client->width(), 20));
    w->UnloadMainWindow(frmMain::kUnloadProgram);
}

TEST_F(Lifecycle, TrayIconGesturesAndMenu) {
    NotificationArea area(true);
    auto w = Load(store);
    QMenu* menu = w->SubMenu("mnuPopup");
    w->show();

    // With the window on screen: three entries, item 0 hidden.
    w->TrayIconActivated(QSystemTrayIcon::Context);
    EXPECT_TRUE(menu->isVisible());
    menu->hide();
    EXPECT_EQ(Captions(w->PopupItems()),
              QStringList({"Show Popup Reminders...", "-", "Shutdown Tarrowquill"}));
    EXPECT_FALSE(w->Menu("mnuPopupItems", 0)->isVisible());
    EXPECT_EQ(w->PopupItems().first()->property("Tag").toString(), "tray reminders");
    w->CallLog.clear();
    ItemCaptioned(*w, "Show Popup Reminders...")->trigger();
    EXPECT_EQ(w->CallLog, QStringList({"ShowRemindersWindow"}));

    // Minimized: a double click changes nothing; "Open Tarrowquill..." restores it.
    w->setWindowState(Qt::WindowMinimized);
    w->TrayIconActivated(QSystemTrayIcon::DoubleClick);
    EXPECT_TRUE(w->isMinimized());
    w->TrayIconActivated(QSystemTrayIcon::Context);
    menu->hide();
    EXPECT_EQ(w->PopupItems().size(), 4);
    ItemCaptioned(*w, "Open Tarrowquill...")->trigger();
    EXPECT_FALSE(w->isMinimized());

    // Hidden: the menu's item and a double click show the window.
    w->hide();
    w->TrayIconActivated(QSystemTrayIcon::Context);
    menu->hide();
    ItemCaptioned(*w, "Open Tarrowquill...")->trigger();
    EXPECT_TRUE(w->isVisible());
    w->hide();
    w->TrayIconActivated(QSystemTrayIcon::Trigger);  // a single click does nothing
    EXPECT_FALSE(w->isVisible());
    w->TrayIconActivated(QSystemTrayIcon::DoubleClick);
    EXPECT_TRUE(w->isVisible());

    // No menu while a modal dialog is open.
    QDialog editor(w.get());
    editor.setModal(true);
    editor.show();
    const QList<QAction*> items = w->PopupItems();
    w->TrayIconActivated(QSystemTrayIcon::Context);
    EXPECT_FALSE(menu->isVisible());
    EXPECT_EQ(w->PopupItems(), items);
    editor.hide();
    w->UnloadMainWindow(frmMain::kUnloadProgram);
}
