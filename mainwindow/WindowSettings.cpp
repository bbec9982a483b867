// The main window's settings between runs: the type table's built-in rows, Prefs.ini read
// into the window while it loads and written from it while it unloads, and the window's
// outer frame, kept in twips as the file gives it and applied again once the window
// system has told the frame's margins, so the window does not move or grow by its frame on
// every run. The window manager may tell the margins at any time after the window is
// shown, also after the window's last move, resize or state change, so every report it
// may bring is looked at. The minimum size a user can drag the window to is the start
// size; a smaller size the program sets (from the file) stands until the user resizes the
// window.
#include <QGuiApplication>
#include <QResizeEvent>
#include <QScreen>
#include <QTimer>
#include <QWindow>

#include "mainwindow/FrmMain.h"
#include "mainwindow/Preferences.h"
#include "schedule/TypeTableInit.h"
#include "platform/Files.h"
#include "platform/Gui.h"
#include "platform/U3Env.h"
#include "store/DataFolders.h"
#include "store/Store.h"

namespace {

constexpr Qt::WindowStates kNotNormal =
    Qt::WindowMinimized | Qt::WindowMaximized | Qt::WindowFullScreen;

QSize ScreenPixels() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->geometry().size() : QSize();
}

}  // namespace

void frmMain::InitTypeTable() {
    CallLog << QStringLiteral("InitTypeTable");
    ::InitTypeTable(Types);
}

void frmMain::LoadPreferences() {
    CallLog << QStringLiteral("LoadPreferences");
    const QSize screen = ScreenPixels();
    Preferences prefs;
    // The file's place and size replace the centred start frame of the load.
    prefs.FrameTwips = desiredFrameTwips_.isValid() ? desiredFrameTwips_ : StartFrameTwips(screen);
    bool unreadable = false;
    ReadPreferences(PreferencesPath(store.DataPath), prefs, Types, screen, &unreadable);
    if (unreadable) {
        // The settings stay at their defaults; the file keeps the user's own until it can
        // be read again, so the exit must not write the defaults over it.
        preferencesUnreadable_ = true;
        ShowFileError(store, kPreferencesFileName, QStringLiteral("reading"));
    }
    Month.StartDayofWeek = prefs.StartDayofWeek;
    ShowTipsAtStartup = prefs.ShowTipsAtStartup;
    AutoStart = prefs.AutoStart;
    CurrentTip = prefs.CurrentTip;
    ActiveTerm = prefs.ActiveTerm;
    const struct {
        const char* entry;
        const char* mode;
    } startModes[] = {{"MenuStartFull", "Full"},
                      {"MenuStartMin", "Min"},
                      {"MenuStartTray", "Tray"},
                      {"MenuStartNo", "No"}};
    for (const auto& m : startModes)
        SetChecked(QString::fromLatin1(m.entry), AutoStart == QLatin1String(m.mode));

    // A place partly off the screen (a smaller screen than at the last exit) comes back
    // onto it at its size.
    desiredFrameTwips_ = FrameTwipsOnScreen(prefs.FrameTwips, screen);
    fittedMargins_ = QMargins();
    SetFrameGeometry();
    // Maximized over the normal frame just set, which a restore goes back to.
    if (prefs.FormMainState == kFormStateMaximized)
        setWindowState((windowState() & ~Qt::WindowMinimized) | Qt::WindowMaximized);
}

Preferences frmMain::CurrentPreferences() const {
    Preferences prefs;
    prefs.FormMainState = FormStateOf(windowState());
    // A window that never showed in its normal state has no frame of its own yet: the
    // one the file gave stands.
    const bool ownFrame = everShown_ && !(windowState() & kNotNormal);
    prefs.FrameTwips = ownFrame || !desiredFrameTwips_.isValid()
                           ? FrameTwipsForFramePixels(frameGeometry())
                           : desiredFrameTwips_;
    prefs.ActiveTerm = store.CurrentTermName;
    prefs.StartDayofWeek = Month.StartDayofWeek;
    prefs.ShowTipsAtStartup = ShowTipsAtStartup;
    prefs.AutoStart = AutoStart;
    prefs.CurrentTip = CurrentTip;
    return prefs;
}

bool frmMain::WritePreferencesFile() {
    // The drive and the data folder must still be there; nothing is reported.
    if (!platform::CanEnterFolder(platform::U3().devicePath) ||
        !platform::CanEnterFolder(store.DataPath))
        return false;
    // A file that was there but could not be read at the load is left alone: this run
    // holds only the defaults, and writing them would lose the user's names, colours and
    // window place. The step is done all the same, so the backups are rotated.
    if (preferencesUnreadable_) return true;
    return WritePreferences(PreferencesPath(store.DataPath), CurrentPreferences(), Types);
}

QMargins frmMain::FrameMargins() const {
    const QWindow* handle = windowHandle();
    return handle ? handle->frameMargins() : QMargins();
}

QSize frmMain::MinimumClientSize() const {
    const QMargins m = FrameMargins();
    return {MinFormWidth - m.left() - m.right(), MinFormHeight - m.top() - m.bottom()};
}

void frmMain::SetFrameGeometry() {
    const QRect client = ClientPixelsForFrameTwips(desiredFrameTwips_, FrameMargins());
    // A size below the minimum given by the program stands; the user's next resize
    // brings the minimum back.
    if (MinFormWidth > 0) setMinimumSize(MinimumClientSize().boundedTo(client.size()));
    programGeometry_ = client;
    setGeometry(client);
}

bool frmMain::FitFrameOnceKnown() {
    if (!desiredFrameTwips_.isValid() || !isVisible() || (windowState() & kNotNormal))
        return false;
    const QMargins margins = FrameMargins();
    if (margins.isNull() || margins == fittedMargins_) return false;
    // Margins that change after the fit (the window manager told them in two steps) fit
    // the frame again, until the user has moved or resized the window: its place is then
    // the user's.
    if (!fittedMargins_.isNull() && geometry() != programGeometry_) return false;
    fittedMargins_ = margins;
    SetFrameGeometry();
    return true;
}

bool frmMain::nativeEvent(const QByteArray& eventType, void* message, qintptr* result) {
    // The toolkit takes a report in only after this call: the fit looks at it afterwards.
    if (platform::MayReportWindowFrame(eventType, message))
        QTimer::singleShot(0, this, [this] { FitFrameOnceKnown(); });
    return QMainWindow::nativeEvent(eventType, message, result);
}

void frmMain::resizeEvent(QResizeEvent* event) {
    QMainWindow::resizeEvent(event);
    if (FitFrameOnceKnown()) return;  // the new geometry's own resize did the rest
    if (MinFormWidth > 0 && isVisible() && !(windowState() & kNotNormal) &&
        size() != programGeometry_.size() && minimumSize() != MinimumClientSize())
        setMinimumSize(MinimumClientSize());
    Form_Resize();
}

void frmMain::moveEvent(QMoveEvent* event) {
    QMainWindow::moveEvent(event);
    FitFrameOnceKnown();
}

void frmMain::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    everShown_ = true;
    FitFrameOnceKnown();
}
