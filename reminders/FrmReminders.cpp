/*
 * Runs the popup reminders window: it rebuilds and paints the list of due reminders on each timer
 * tick and activation, and carries out the snooze, remove and view commands. Each refresh goes
 * through RefreshPopupReminders: collect rows, lay out and paint the grid, set the buttons, and
 * show the window if the check left a popup pending. InTimer and InUserAction keep ticks and user
 * actions apart, each side returning early while the other runs. The close box only hides the
 * window; Unload ends its work. The first placement uses a guessed frame, fitted again once the
 * real frame is reported.
 */
#include "reminders/FrmReminders.h"

#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollBar>
#include <QTimer>
#include <QWhatsThis>
#include <QWindow>

#include "calendar/StashPictures.h"
#include "grid/Frames.h"
#include "grid/GridMouse.h"
#include "grid/Highlight.h"
#include "grid/PictureBoxes.h"
#include "grid/Scrolling.h"
#include "platform/Activation.h"
#include "platform/Clock.h"
#include "platform/Colors.h"
#include "platform/Gui.h"
#include "platform/Messages.h"
#include "platform/MouseWheel.h"
#include "platform/Sound.h"
#include "platform/Units.h"
#include "reminders/Placement.h"
#include "reminders/ReminderCommands.h"
#include "views/ListPainting.h"
#include "views/Sorts.h"

namespace reminders {

namespace {

constexpr int kCheckIntervalMs = 40000;
constexpr int kCloseBox = 0;  // the unload mode of the close box and the window menu

// Sets a guard flag for the length of a scope and then gives it back the value it had, so
// that a tick arriving inside a message box of the check (a failed save) does not clear
// the guard of the check that is still running.
class FlagScope {
public:
    // previous_ is read before the flag is set: an outer scope records false and an inner one
    // records true, so the inner end leaves the flag true and only the outer end clears it.
    explicit FlagScope(bool& flag) : flag_(flag), previous_(flag) { flag_ = true; }
    ~FlagScope() { flag_ = previous_; }
    // Copies are barred, since a copy would give the flag back a second time at its own end.
    FlagScope(const FlagScope&) = delete;
    FlagScope& operator=(const FlagScope&) = delete;

private:
    bool& flag_;
    const bool previous_;
};

QPushButton* MakeButton(const QString& caption, QWidget* parent, const QRect& geometry, int help) {
    auto* button = new QPushButton(caption, parent);
    button->setGeometry(geometry);
    platform::SetHelpId(button, help);
    return button;
}

// The kind picture of a row's "Mode" cell.
QString KindPictureName(const QString& mode) {
    // Any other mode, an empty one included, gets the homework picture.
    if (mode == QLatin1String("Event")) return QStringLiteral("picStashCalEvent");
    if (mode == QLatin1String("Task")) return QStringLiteral("picStashCalTask");
    return QStringLiteral("picStashCalHomework");
}

}  // namespace

// With no parent the window is top-level on its own, apart from the main window.
frmReminders::frmReminders(const MainWindowLink& link) : QWidget(nullptr), link_(link) {
    setObjectName(QStringLiteral("frmReminders"));
    setWindowTitle(QStringLiteral("Tarrowquill - Reminder List"));
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    if (link.mainWindow) setWindowIcon(link.mainWindow->windowIcon());
    MainWindowEnabled = [] { return QApplication::activeModalWidget() == nullptr; };
    BuildControls();

    // The load: help ids, the snooze box, the grid fields and the flags.
    for (QPushButton* b : {ButtonRemove, ButtonRemoveAll, ButtonReset, ButtonView})
        b->setEnabled(false);
    ComboReminderTime->addItems(SnoozeChoices());
    ComboReminderTime->setCurrentIndex(0);
    RowHeight = 22;
    TopRow = 1;
    // Column 4 is the Time column, by the captions that ShowPopupReminderGrid gives.
    SortColumn = 4;
    SortDirection = 2;
    ClickedRow = 0;
    // A SelectedRow of 0 means no row is selected; SetButtons then keeps Remove, View and Reset
    // off.
    SelectedRow = 0;

    platform::FollowActivation(
        this, [this] { Form_Activate(); }, [this] { Form_Deactivate(); });
}

frmReminders::~frmReminders() {
    platform::StopFollowingActivation(this);
    if (platform::HookedWheelWindow() == this) platform::UnhookMouseWheel();
}

void frmReminders::BuildControls() {
    setFixedSize(466, 276);
    QFont font(platform::SubstituteFontFamily(QStringLiteral("MS Sans Serif")));
    font.setPointSizeF(8.25);
    setFont(font);

    LabelHint = new QLabel(
        QStringLiteral(
            "Select an item to reset the time for later or remove it from the Reminder List."),
        this);
    LabelHint->setGeometry(10, 8, 420, 16);
    picHelp = new PictureBox(this);
    picHelp->setGeometry(436, 6, 21, 16);
    picHelp->setPicture(HelpQuestionDrawing().Draw());
    platform::SetHelpId(picHelp, 808);
    picHelp->installEventFilter(this);

    picGrid = new DrawSurface(this);
    picGrid->setBackColor(Qt::white);
    picGrid->setGeometry(10, 30, 446, 155);
    picGrid->setFocusPolicy(Qt::ClickFocus);
    platform::SetHelpId(picGrid, 807);
    grid::ForwardGridMouse(picGrid, *this);
    for (int i = 0; i < 5; ++i) {
        picColHeader[i] = new PictureBox(picGrid);
        picColHeader[i]->setGeometry(48 * i, 0, 41, 21);
        picColHeader[i]->setBackColor(platform::ColorFromValue(0xC0E0FF));
        platform::SetHelpId(picColHeader[i], 806);
        picColHeader[i]->installEventFilter(this);
    }
    VSGridScroll = new QScrollBar(Qt::Vertical, picGrid);
    VSGridScroll->setGeometry(429, 0, 17, 155);
    // The bar's value is the grid's top row (ScrollGridList copies it to TopRow), so it starts at
    // 1 with a range of one row.
    VSGridScroll->setRange(1, 1);
    VSGridScroll->setValue(1);
    VSGridScroll->setFocusPolicy(Qt::NoFocus);
    platform::SetHelpId(VSGridScroll, 805);
    connect(VSGridScroll, &QScrollBar::valueChanged, this, [this] { ScrollGridList(); });

    LabelSnooze = new QLabel(QStringLiteral("Remind me about this again in:"), this);
    LabelSnooze->setGeometry(10, 199, 180, 20);
    ComboReminderTime = new QComboBox(this);
    ComboReminderTime->setObjectName(QStringLiteral("ComboReminderTime"));
    ComboReminderTime->setEditable(true);
    ComboReminderTime->setInsertPolicy(QComboBox::NoInsert);
    ComboReminderTime->setGeometry(190, 197, 110, 24);
    ComboReminderTime->setMaxVisibleItems(20);
    platform::SetHelpId(ComboReminderTime, 804);
    ComboReminderTime->installEventFilter(this);
    // Both the box and its edit line are watched, so a focus loss on either tidies the text.
    ComboReminderTime->lineEdit()->installEventFilter(this);
    // Enter in the edit line takes the key-press path with code 13 and tidies the typed time.
    connect(ComboReminderTime->lineEdit(), &QLineEdit::returnPressed, this,
            [this] { ComboReminderTime_KeyPress(13); });

    ButtonReset = MakeButton(QStringLiteral("Reset the Time"), this, {316, 195, 140, 27}, 802);
    ButtonRemove = MakeButton(QStringLiteral("Remove from List"), this, {10, 237, 140, 27}, 800);
    ButtonRemoveAll = MakeButton(QStringLiteral("Remove All"), this, {163, 237, 140, 27}, 801);
    ButtonView = MakeButton(QStringLiteral("View this Item"), this, {316, 237, 140, 27}, 803);
    connect(ButtonReset, &QPushButton::clicked, this, [this] { ButtonReset_Click(); });
    connect(ButtonRemove, &QPushButton::clicked, this, [this] { ButtonRemove_Click(); });
    connect(ButtonRemoveAll, &QPushButton::clicked, this, [this] { ButtonRemoveAll_Click(); });
    connect(ButtonView, &QPushButton::clicked, this, [this] { ButtonView_Click(); });

    TimerReminders = new QTimer(this);
    TimerReminders->setInterval(kCheckIntervalMs);
    connect(TimerReminders, &QTimer::timeout, this, [this] { TimerReminders_Timer(); });
}

// ---- Life cycle ----

void frmReminders::Form_Activate() {
    if (unloaded_) return;
    platform::HookMouseWheel(
        this, [this](int keys, int rotation, int x, int y) { MouseWheel(keys, rotation, x, y); });
    // The wheel is hooked even while a tick runs; only the refresh is skipped, as the tick's own
    // refresh is already rebuilding the list.
    if (InTimer) return;
    // While this scope lives, a tick that arrives returns at once.
    FlagScope busy(InUserAction);
    // Until a check lists something, every activation starts at the top of the list.
    if (Flags.FirstCheck) VSGridScroll->setValue(1);
    RefreshPopupReminders();
}

void frmReminders::Form_Deactivate() {
    if (platform::HookedWheelWindow() == this) platform::UnhookMouseWheel();
}

bool frmReminders::Form_QueryUnload(int unloadMode) {
    // Any mode other than the close box returns false, so the unload goes on.
    if (unloadMode != kCloseBox) return false;
    hide();
    return true;
}

void frmReminders::closeEvent(QCloseEvent* event) {
    // Before Unload the close is turned into a hide and the event ignored, so the window lives on;
    // after Unload every close is accepted.
    if (!unloaded_ && Form_QueryUnload(kCloseBox))
        event->ignore();
    else
        event->accept();
}

void frmReminders::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}

void frmReminders::Unload() {
    // The flag is set first, so ticks, activations and closes that follow see the window as gone.
    unloaded_ = true;
    TimerReminders->stop();
    if (platform::HookedWheelWindow() == this) platform::UnhookMouseWheel();
    hide();
}

// ---- The check and the popup ----

void frmReminders::TimerReminders_Timer() {
    // Returns before taking the InTimer guard, so a skipped tick leaves it as it was.
    if (InUserAction || unloaded_) return;
    FlagScope busy(InTimer);
    // A modal dialog of the program is open: the tick is skipped, not made up.
    if (MainWindowEnabled()) RefreshPopupReminders();
}

void frmReminders::RefreshPopupReminders() {
    // Collecting comes first because layout, painting and the buttons all read the rebuilt rows
    // and selection; the popup is shown last, with the list already painted.
    CollectPopupReminders();
    LayoutPopupReminderGrid();
    ShowPopupReminderGrid();
    SetButtons();
    if (Flags.PopupPending) ShowPopupReminderWindow();
}

void frmReminders::CollectPopupReminders() {
    // A true result from the check clears the selection.
    if (reminders::CollectPopupReminders(link_.store, link_.types, Rows, Flags, Savers,
                                         platform::Now()))
        SelectedRow = 0;
    // An editor may have deleted a listed record since the last check: the selection never
    // points past the rebuilt list.
    ClampSelection(SelectedRow, Rows.count());
    setWindowTitle(ReminderCountCaption(Rows.count()));
}

namespace {

QRect WorkArea() {
    int left = 0, top = 0, width = 0, height = 0;
    platform::GetWorkArea(left, top, width, height);
    return {left, top, width, height};
}

}  // namespace

void frmReminders::PlaceOnFirstShow() {
    // The flag is the main window's, shared by both openers, so only the first show of either
    // places the window.
    if (!link_.FirstShowReminders) return;
    // Before its first show the window system has not framed this window yet: its frame
    // is taken to be as wide as the main window's until the window manager tells its own
    // (FitFirstPlace).
    QSize frame = frameGeometry().size();
    // Until the native window exists, frameGeometry is just the window's own size, so the main
    // window's border is added: a main window of 808 by 627 around 800 by 600 adds 8 by 27, giving
    // 474 by 303 for a 466 by 276 window.
    if (!testAttribute(Qt::WA_WState_Created) && link_.mainWindow) {
        const QRect outer = link_.mainWindow->frameGeometry();
        const QRect inner = link_.mainWindow->geometry();
        frame += QSize(outer.width() - inner.width(), outer.height() - inner.height());
    }
    move(RemindersFirstShowPlace(WorkArea(), frame));
    link_.FirstShowReminders = false;
    // The pending flag lets showEvent and later frame reports fit the place once the real frame is
    // known.
    firstPlacePending_ = true;
}

void frmReminders::FitFirstPlace() {
    if (!firstPlacePending_ || !isVisible() || !windowHandle()) return;
    const QMargins margins = windowHandle()->frameMargins();
    if (margins.isNull()) return;  // no frame (yet): without a window manager, none comes
    // Cleared before the move, so the fit happens at most once.
    firstPlacePending_ = false;
    // The first-show place is worked out again with the real frame size: margins of 4, 23, 4 and 4
    // grow a 466 by 276 window to 474 by 303, and the client area is set 4 right of and 23 below
    // that frame corner.
    const QPoint frameTopLeft = RemindersFirstShowPlace(WorkArea(), size().grownBy(margins));
    const QRect client(frameTopLeft + QPoint(margins.left(), margins.top()), size());
    if (geometry() != client) setGeometry(client);
}

void frmReminders::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    FitFirstPlace();
}

void frmReminders::hideEvent(QHideEvent* event) {
    QWidget::hideEvent(event);
    // Hidden before its frame was known: a later show leaves it where it was.
    firstPlacePending_ = false;
}

bool frmReminders::nativeEvent(const QByteArray& eventType, void* message, qintptr* result) {
    // The toolkit takes a report in only after this call: the fit looks at it afterwards.
    if (firstPlacePending_ && platform::MayReportWindowFrame(eventType, message))
        QTimer::singleShot(0, this, [this] { FitFirstPlace(); });
    return QWidget::nativeEvent(eventType, message, result);
}

void frmReminders::ShowPopupReminderWindow() {
    // Cleared first: where the window system activates the window within the show, the
    // refresh of that activation finds no popup pending, so the sound plays once.
    Flags.PopupPending = false;
    PlaceOnFirstShow();
    if (windowState() & Qt::WindowMinimized) setWindowState(windowState() & ~Qt::WindowMinimized);
    show();
    raise();
    activateWindow();
    platform::PlaySound(kNotificationSound);
}

void frmReminders::ShowRemindersWindow() {
    PlaceOnFirstShow();
    if (windowState() & Qt::WindowMinimized) setWindowState(windowState() & ~Qt::WindowMinimized);
    show();
    raise();
    activateWindow();
}

// ---- The grid ----

QWidget* frmReminders::gridSurface() {
    return picGrid;
}

QWidget* frmReminders::columnHeader(int index) {
    return index >= 0 && index < 5 ? picColHeader[index] : nullptr;
}

void frmReminders::LayoutPopupReminderGrid() {
    grid::LayoutPopupReminderGrid(*this);
}

void frmReminders::ShowPopupReminderGrid() {
    // The rows are sorted again before each paint, so rows added by a check land in the current
    // order.
    views::SortPopupReminders(Rows, SortColumn, SortDirection);
    views::ListColumns columns;
    columns.captions = {QStringLiteral("#"), QStringLiteral("Mode"), QStringLiteral("Type"),
                        QStringLiteral("Name"), QStringLiteral("Time")};
    columns.numberBoxes = true;
    columns.selectedRow = SelectedRow;
    // n counts from 1 in the painted list; QList::value gives a default value for an index past
    // the end, so a column shorter than the row count yields a default instead of failing.
    columns.foreColor = [this](int n) {
        return platform::ColorFromNumber(Rows.ReminderListForeColor.value(n - 1));
    };
    columns.backColor = [this](int n) {
        return platform::ColorFromNumber(Rows.ReminderListBackColor.value(n - 1));
    };
    columns.cell = [this](int n, int k) -> views::Cell {
        const int r = n - 1;
        using K = views::CellKind;
        // Column 1 shows the kind picture, 2 the type, 3 the trimmed description, and the
        // remaining case the time text; each text gets one trailing space.
        switch (k) {
            case 1:
                return {.kind = K::Picture,
                        .text = KindPictureName(Rows.ReminderListMode.value(r))};
            case 2:
                return {.kind = K::CutText,
                        .text = Rows.ReminderListType.value(r) + QLatin1Char(' ')};
            case 3:
                return {.kind = K::CutText,
                        .text = Rows.ReminderListDesc.value(r).trimmed() + QLatin1Char(' ')};
            default:
                return {.kind = K::CutText,
                        .text = Rows.ReminderListTime.value(r) + QLatin1Char(' ')};
        }
    };
    views::PaintList(*this, Rows.count(), columns);
}

void frmReminders::ScrollGridList() {
    // The scroll bar's value becomes the top row; the grid is then laid out, the bar set up again
    // and the list painted from that row.
    TopRow = VSGridScroll->value();
    LayoutPopupReminderGrid();
    grid::SetupGridScrollBar(*this, VSGridScroll);
    ShowPopupReminderGrid();
}

void frmReminders::ResortGridList() {
    grid::ResortAtTop(VSGridScroll, [this] { ShowPopupReminderGrid(); });
}

void frmReminders::picColHeader_Click(int index) {
    if (index == 0) return;
    grid::HeaderClick(*this, index);
    // The selection is dropped since the new order moves rows under it.
    SelectedRow = 0;
    ResortGridList();
    SetButtons();
}

void frmReminders::picGrid_MouseDown(int /*Button*/, int /*Shift*/, double X, double Y) {
    // The row under the press is kept so the release can tell a click from a drag across rows.
    ClickedRow = grid::ListPressRowOn(*this, X, Y);
}

void frmReminders::picGrid_MouseUp(int /*Button*/, int /*Shift*/, double /*X*/, double Y) {
    const int row = grid::ListReleaseRowOn(*this, Y);
    // Only a line that shows a row selects it.
    if (row != ClickedRow || row < 1 || TopRow + row - 1 > Rows.count()) return;
    grid::HighlightGridRow(*this, row);
    SetButtons();
}

void frmReminders::MouseWheel(int /*MouseKeys*/, int Rotation, int /*Xpos*/, int /*Ypos*/) {
    grid::WheelScroll(VSGridScroll, Rotation, false);
}

// ---- Commands ----

void frmReminders::SetButtons() {
    const bool selected = SelectedRow > 0;
    ButtonRemove->setEnabled(selected);
    ButtonView->setEnabled(selected);
    ButtonReset->setEnabled(selected);
    const bool any = Rows.count() >= 1;
    ButtonRemoveAll->setEnabled(any);
    if (any) return;
    for (QPushButton* b : {ButtonRemove, ButtonRemoveAll, ButtonReset, ButtonView})
        b->setEnabled(false);
}

void frmReminders::ButtonReset_Click() {
    if (InTimer || SelectedRow == 0) return;
    {
        FlagScope busy(InUserAction);
        if (Rows.count() >= 1) {
            // The box is tidied when it loses the focus to the button; a text that never
            // left the box is tidied here the same way.
            NormalizeSnoozeTime();
            // The snooze is applied to the selected row with the time now; the grid is then laid
            // out and painted again.
            ResetTheTime(link_.store, Rows, SelectedRow, ComboReminderTime->currentText(),
                         platform::Now(), Savers);
            LayoutPopupReminderGrid();
            ShowPopupReminderGrid();
        }
    }
    // The buttons are set after the scope, once InUserAction is back to its earlier value.
    SetButtons();
}

void frmReminders::ButtonRemove_Click() {
    if (InTimer || SelectedRow == 0) return;
    {
        FlagScope busy(InUserAction);
        if (Rows.count() >= 1) {
            RemoveFromList(link_.store, Rows, SelectedRow, Savers);
            LayoutPopupReminderGrid();
            ShowPopupReminderGrid();
            // Removing a row changes the count, so the title is updated here.
            setWindowTitle(ReminderCountCaption(Rows.count()));
        }
    }
    SetButtons();
}

void frmReminders::ButtonRemoveAll_Click() {
    if (InTimer) return;
    {
        FlagScope busy(InUserAction);
        // Only a list of two or more asks first; a single row goes without a question. A No
        // returns with the buttons as they were.
        if (Rows.count() > 1 &&
            platform::MsgBox(QStringLiteral("Remove all reminders from the list?"),
                             platform::Buttons::YesNo, platform::Icon::Information,
                             QStringLiteral("Tarrowquill")) == platform::Answer::No)
            return;
        if (Rows.count() >= 1) {
            RemoveAll(link_.store, Rows, Flags, SelectedRow, Savers);
            LayoutPopupReminderGrid();
            ShowPopupReminderGrid();
        }
    }
    SetButtons();
}

void frmReminders::ButtonView_Click() {
    if (InTimer || SelectedRow == 0 || Rows.count() == 0) return;
    const QString mode = Rows.ReminderListMode.value(SelectedRow - 1);
    // The position counts from 1 among the records of that kind; 0 means the record was not found.
    const int position =
        FindReminderRecord(link_.store, mode, Rows.ReminderListID.value(SelectedRow - 1));
    // A row whose record has gone opens nothing.
    if (position == 0) return;
    link_.PendingGotoKind = mode;
    link_.PendingGotoIndex = position;
    // The request is fully set before the main window is activated, since its activation carries
    // the request out.
    link_.PendingGoto = true;
    QWidget* main = link_.mainWindow;
    if (!main) return;
    if (main->windowState() & Qt::WindowMinimized)
        main->setWindowState(main->windowState() & ~Qt::WindowMinimized);
    if (!main->isVisible()) main->show();
    main->raise();
    main->activateWindow();
    main->setFocus();
}

void frmReminders::NormalizeSnoozeTime() {
    ComboReminderTime->setEditText(
        reminders::NormalizeSnoozeTime(ComboReminderTime->currentText()));
}

void frmReminders::ComboReminderTime_KeyPress(int KeyAscii) {
    // Only code 13, the carriage return, tidies the text; other keys leave it.
    if (KeyAscii == 13) NormalizeSnoozeTime();
}

void frmReminders::ComboReminderTime_Validate() {
    NormalizeSnoozeTime();
}

void frmReminders::picHelp_Click() {
    QWhatsThis::enterWhatsThisMode();
}

bool frmReminders::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    // Returning false lets the focus loss still reach the box.
    if (type == QEvent::FocusOut &&
        (watched == ComboReminderTime || watched == ComboReminderTime->lineEdit())) {
        ComboReminderTime_Validate();
        return false;
    }
    // A click on a header or the help picture: the left button released over it.
    if (type != QEvent::MouseButtonRelease) return false;
    const auto* e = static_cast<QMouseEvent*>(event);
    const auto* w = static_cast<QWidget*>(watched);
    // A release outside the widget's own rect is not a click.
    if (e->button() != Qt::LeftButton || !w->rect().contains(e->position().toPoint())) return false;
    if (watched == picHelp) {
        picHelp_Click();
        return false;
    }
    for (int i = 0; i < 5; ++i)
        if (watched == picColHeader[i]) picColHeader_Click(i);
    return false;
}

}  // namespace reminders
