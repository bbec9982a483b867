#pragma once
// The popup reminders window: a modeless window, loaded hidden with the main window and
// kept until the program ends, that lists the reminders that have fallen due. Every 40
// seconds its timer runs the reminder check and, when something new fell due (or the first
// check after start listed anything), shows the window at the bottom right of the desktop
// with a notification sound. Its commands snooze a listed item, take it off the list, empty
// the list, or ask the main window to open the item in its editor.
#include <QPixmap>
#include <QString>
#include <QWidget>
#include <functional>

#include "grid/GridState.h"
#include "grid/PictureBoxes.h"
#include "reminders/ReminderCheck.h"
#include "schedule/PopupReminderRows.h"

class QComboBox;
class QLabel;
class QPushButton;
class QScrollBar;
class QTimer;
struct Store;
struct TypeTable;

namespace reminders {

// The notification sound the popup plays, shipped with the program.
inline const QString kNotificationSound = QStringLiteral("qrc:/sounds/notify.wav");

// What the reminders window reaches of the main window.
struct MainWindowLink {
    Store& store;
    const TypeTable& types;
    bool& FirstShowReminders;  // whoever shows the window first places it, and clears it
    // The go-to request that the main window's activation carries out: the flag, the kind
    // ("Task", "Homework" or "Event") and the record's position (from 1) among its kind.
    bool& PendingGoto;
    QString& PendingGotoKind;
    int& PendingGotoIndex;
    // The main window, which View this Item restores, shows and activates; its frame also
    // estimates the frame of this window before this window was first shown.
    QWidget* mainWindow = nullptr;
    // The main window's stash pictures: the header backgrounds and the kind pictures.
    std::function<QPixmap(const QString& name)> stashPicture;
};

class frmReminders : public QWidget, public PictureBoxGridHost<GridHost>, public GridState {
    Q_OBJECT
public:
    // Creates and loads the window, hidden: help ids, the snooze box, the grid fields.
    explicit frmReminders(const MainWindowLink& link);
    ~frmReminders() override;

    // ---- Controls ----
    DrawSurface* picGrid = nullptr;
    PictureBox* picColHeader[5] = {};
    QScrollBar* VSGridScroll = nullptr;
    QComboBox* ComboReminderTime = nullptr;
    QPushButton* ButtonReset = nullptr;
    QPushButton* ButtonRemove = nullptr;
    QPushButton* ButtonRemoveAll = nullptr;
    QPushButton* ButtonView = nullptr;
    QLabel* LabelSnooze = nullptr;  // "Remind me about this again in:"
    QLabel* LabelHint = nullptr;
    PictureBox* picHelp = nullptr;
    QTimer* TimerReminders = nullptr;  // 40 s, off until the main window's load ends

    // ---- Fields ----
    PopupReminderRows Rows;
    ReminderCheckFlags Flags;
    bool InTimer = false;       // a timer tick's refresh is running
    bool InUserAction = false;  // an activation's refresh or a command is running
    ReminderSavers Savers = ReminderSavers::StoreSavers();
    // Whether the main window takes input: no modal dialog of the program is open. Tests
    // replace it.
    std::function<bool()> MainWindowEnabled;

    // ---- Life cycle ----
    void Form_Activate();
    void Form_Deactivate();
    // The close box only hides the window (true: the close is cancelled); an unload by the
    // program goes on.
    bool Form_QueryUnload(int unloadMode);
    // The program's unload at its end: the timer stops and the window goes for good.
    void Unload();
    bool IsUnloaded() const { return unloaded_; }

    // ---- The check and the popup ----
    void TimerReminders_Timer();
    void RefreshPopupReminders();
    void CollectPopupReminders();
    void ShowPopupReminderWindow();
    // The main window's opener: placed on the first show, restored from minimized, shown.
    void ShowRemindersWindow();

    // ---- The grid ----
    void LayoutPopupReminderGrid();
    void ShowPopupReminderGrid();
    void ScrollGridList();
    void ResortGridList();
    void picColHeader_Click(int index);
    void picGrid_MouseDown(int Button, int Shift, double X, double Y);
    void picGrid_MouseUp(int Button, int Shift, double X, double Y);
    void MouseWheel(int MouseKeys, int Rotation, int Xpos, int Ypos);

    // ---- Commands ----
    void SetButtons();
    void ButtonReset_Click();
    void ButtonRemove_Click();
    void ButtonRemoveAll_Click();
    void ButtonView_Click();
    void ComboReminderTime_KeyPress(int KeyAscii);
    void ComboReminderTime_Validate();
    void picHelp_Click();

    // ---- The grid as the grid code reaches it ----
    GridState& gridState() override { return *this; }
    QWidget* gridSurface() override;
    int headerCount() const override { return 5; }
    QWidget* columnHeader(int index) override;
    QScrollBar* gridScroll() override { return VSGridScroll; }
    QPixmap stashPicture(const QString& name) const override { return link_.stashPicture(name); }

protected:
    void closeEvent(QCloseEvent* event) override;
    // Escape closes the window as its close box does (only hiding it). Without a window
    // manager the window has no close box, and no button of its own closes it.
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    bool nativeEvent(const QByteArray& eventType, void* message, qintptr* result) override;

private:
    void BuildControls();
    void PlaceOnFirstShow();
    // The first show placed the window with its frame guessed; once the window manager
    // has told this window's own frame, the frame is put where the first show meant it.
    void FitFirstPlace();
    void NormalizeSnoozeTime();

    MainWindowLink link_;
    bool unloaded_ = false;
    bool firstPlacePending_ = false;  // shown at its first place, its frame not known yet
};

}  // namespace reminders
