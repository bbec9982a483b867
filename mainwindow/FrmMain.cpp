#include "mainwindow/FrmMain.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QScreen>
#include <QScrollBar>
#include <QSystemTrayIcon>
#include <QTimer>
#include <exception>

#include "mainwindow/Announcement.h"
#include "mainwindow/ControlTable.h"
#include "mainwindow/Controls.h"
#include "mainwindow/ExportCommands.h"
#include "mainwindow/ModeTable.h"
#include "mainwindow/Pictures.h"
#include "mainwindow/Tray.h"
#include "mainwindow/WindowGeometry.h"
#include "planner/PlannerWindows.h"
#include "platform/Activation.h"
#include "platform/Clock.h"
#include "platform/Colors.h"
#include "platform/Files.h"
#include "platform/Gui.h"
#include "platform/Messages.h"
#include "platform/U3Env.h"
#include "platform/Units.h"
#include "reminders/FrmAlert.h"
#include "reminders/FrmReminders.h"
#include "school/SchoolCommands.h"
#include "store/Startup.h"
#include "store/Store.h"
#include "store/TermSelection.h"

namespace {

QRect Pixels(int left, int top, int width, int height) {
    using platform::TwipsToPixels;
    return QRect(TwipsToPixels(left), TwipsToPixels(top), TwipsToPixels(width),
                 TwipsToPixels(height));
}

QFont MakeFont(const FontSpec& f) {
    QFont font(platform::SubstituteFontFamily(f.family));
    font.setPointSizeF(f.points);
    font.setBold(f.bold);
    return font;
}

Qt::Alignment Alignment(TextAlign a) {
    switch (a) {
        case TextAlign::Centre:
            return Qt::AlignHCenter | Qt::AlignTop;
        case TextAlign::Right:
            return Qt::AlignRight | Qt::AlignTop;
        case TextAlign::Left:
            break;
    }
    return Qt::AlignLeft | Qt::AlignTop;
}

QColor ColourOf(long long value) {
    return value == kDefaultColor ? QColor() : platform::ColorFromValue(value);
}

// The controls whose Click handler another part of the program specifies.
bool HasClickHandler(const QString& name) {
    static const QStringList names = {"LabelBarWeb",  "PictureBarWeb", "picHelp",
                                      "LabelCalDate", "LabelCalDay",   "LabelToday",
                                      "LabelTomorrow"};
    return names.contains(name);
}

}  // namespace

frmMain::frmMain(Store& s, QWidget* parent)
    : QMainWindow(parent),
      store(s),
      planner_(std::make_unique<PlannerWindows>(EditorHost, EditorHost)) {
    setObjectName(QStringLiteral("frmMain"));
    setWindowTitle(QStringLiteral("Tarrowquill Homework System"));
    setWindowIcon(QIcon(MainWindowPicture(QStringLiteral("AppIcon"), stash_)));
    mouse_ = new MouseNotifier(this);
    BuildControls();
    BuildMenus();
    BuildTimers();
    platform::FollowActivation(
        this, [this] { Form_Activate(); }, [this] { Form_Deactivate(); });
    ConnectListFilters();
    ConnectCalendarPanel();
    ConnectGrid();
}

frmMain::~frmMain() {
    platform::StopFollowingActivation(this);
}

// ---- Building the window from its tables ----

void frmMain::BuildControls() {
    client_ = new QWidget(this);
    client_->setObjectName(QStringLiteral("frmMainClient"));
    QPalette palette = client_->palette();
    palette.setColor(QPalette::Window, platform::ColorFromValue(kMainBackColor));
    client_->setPalette(palette);
    client_->setAutoFillBackground(true);
    QFont font(platform::SubstituteFontFamily(QStringLiteral("MS Sans Serif")));
    font.setPointSizeF(8.25);
    client_->setFont(font);
    setCentralWidget(client_);

    for (const ControlSpec& spec : MainWindowControls()) {
        QWidget* parent = spec.container.isEmpty() ? client_ : controls_.value(spec.container);
        Q_ASSERT(parent);
        QWidget* w = nullptr;
        switch (spec.kind) {
            case ControlKind::Label: {
                auto* label = new QLabel(spec.caption, parent);
                // The labels show what the user typed (the term's name): never as markup.
                label->setTextFormat(Qt::PlainText);
                SetLabelColours(label, ColourOf(spec.foreColor), ColourOf(spec.backColor));
                label->setAlignment(Alignment(spec.align));
                mouse_->watch(label);
                w = label;
                break;
            }
            case ControlKind::Picture:
            case ControlKind::Surface: {
                PictureBox* box = spec.kind == ControlKind::Surface ? new DrawSurface(parent)
                                                                    : new PictureBox(parent);
                box->setBackColor(ColourOf(spec.backColor));
                if (!spec.picture.isEmpty())
                    box->setPicture(MainWindowPicture(spec.picture, stash_));
                mouse_->watch(box);
                w = box;
                break;
            }
            case ControlKind::TextBox: {
                auto* edit = new QLineEdit(spec.caption, parent);
                edit->setAlignment(Alignment(spec.align) & Qt::AlignHorizontal_Mask);
                edit->setReadOnly(spec.readOnly);
                w = edit;
                break;
            }
            case ControlKind::Button: {
                auto* button = new QPushButton(spec.caption, parent);
                connect(button, &QPushButton::clicked, this,
                        [this, button] { OnControlClicked(button); });
                w = button;
                break;
            }
            case ControlKind::GraphicButton: {
                auto* button = new GraphicButton(parent);
                const QPixmap up = MainWindowPicture(spec.picture, stash_);
                button->setPictures(up, spec.downPicture.isEmpty()
                                            ? up
                                            : MainWindowPicture(spec.downPicture, stash_));
                if (!spec.caption.isEmpty()) {
                    button->setText(spec.caption);
                    button->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
                }
                connect(button, &QToolButton::clicked, this,
                        [this, button] { OnControlClicked(button); });
                w = button;
                break;
            }
            case ControlKind::DropDownList:
                w = new QComboBox(parent);
                break;
            case ControlKind::VScrollBar:
                w = new QScrollBar(Qt::Vertical, parent);
                break;
            case ControlKind::Line: {
                auto* line = new LineControl(parent);
                line->setColor(ColourOf(spec.foreColor));
                w = line;
                break;
            }
        }
        w->setObjectName(spec.name);
        if (spec.index >= 0) w->setProperty("index", spec.index);
        if (spec.font.isSet()) w->setFont(MakeFont(spec.font));
        w->setGeometry(
            Pixels(spec.twips.x(), spec.twips.y(), spec.twips.width(), spec.twips.height()));
        if (!spec.visible) w->hide();
        w->setEnabled(spec.enabled);
        if (!spec.toolTip.isEmpty()) w->setToolTip(spec.toolTip);
        if (spec.handCursor) w->setCursor(Qt::PointingHandCursor);
        controls_.insert(ControlKey(spec.name, spec.index), w);
    }
    connect(mouse_, &MouseNotifier::clicked, this, &frmMain::OnControlClicked);
    connect(mouse_, &MouseNotifier::pressed, this,
            [this](QWidget* c, Qt::MouseButton) { OnArrowMouse(c, true); });
    connect(mouse_, &MouseNotifier::released, this,
            [this](QWidget* c, Qt::MouseButton) { OnArrowMouse(c, false); });
}

void frmMain::BuildMenus() {
    for (const MenuSpec& spec : MainWindowMenus()) {
        QAction* action = nullptr;
        if (spec.submenu) {
            QMenu* menu = nullptr;
            if (!spec.parent.isEmpty())
                menu = submenus_.value(spec.parent)->addMenu(spec.caption);
            else if (spec.name == QLatin1String("mnuPopup"))
                menu = new QMenu(spec.caption, this);  // never on the menu bar
            else
                menu = menuBar()->addMenu(spec.caption);
            menu->setObjectName(spec.name);
            submenus_.insert(spec.name, menu);
            action = menu->menuAction();
        } else {
            QMenu* parent = submenus_.value(spec.parent);
            action = spec.separator ? parent->addSeparator() : parent->addAction(spec.caption);
            if (!spec.separator) {
                action->setCheckable(spec.checkable);
                connect(action, &QAction::triggered, this,
                        [this, action] { OnMenuTriggered(action); });
            }
        }
        action->setObjectName(spec.name);
        if (spec.index >= 0) action->setProperty("index", spec.index);
        menus_.insert(ControlKey(spec.name, spec.index), action);
        if (spec.checkable) SetChecked(spec.name, spec.checked);
        action->setVisible(spec.visible);
        action->setEnabled(spec.enabled);
    }
}

void frmMain::BuildTimers() {
    for (const TimerSpec& spec : MainWindowTimers()) {
        auto* timer = new QTimer(this);
        timer->setObjectName(spec.name);
        timer->setInterval(spec.intervalMs);
        timers_.insert(spec.name, timer);
        const QString name = spec.name;
        connect(timer, &QTimer::timeout, this, [this, name] {
            // The repeat of a held calendar arrow guards itself: a failure ends the repeat.
            if (name == QLatin1String("TimerButton")) return TimerButton_Timer();
            RunHandler(name + QStringLiteral("_Timer"), [this, &name] {
                if (name == QLatin1String("TimerTip"))
                    TimerTip_Timer();
                else if (name == QLatin1String("TimerStatusBar"))
                    TimerStatusBar_Timer();
                else if (name == QLatin1String("Timer1"))
                    Timer1_Timer();
                else
                    Pending.Handler(name + QStringLiteral("_Timer"));
            });
        });
        if (spec.enabled) timer->start();
    }
}

// ---- Lookups and the check model ----

QWidget* frmMain::Control(const QString& name, int index) const {
    return controls_.value(ControlKey(name, index));
}

QAction* frmMain::Menu(const QString& name, int index) const {
    return menus_.value(ControlKey(name, index));
}

QMenu* frmMain::SubMenu(const QString& name) const {
    return submenus_.value(name);
}

QTimer* frmMain::Timer(const QString& name) const {
    return timers_.value(name);
}

void frmMain::SetChecked(const QString& menuName, bool checked) {
    checks_.insert(menuName, checked);
    if (QAction* action = Menu(menuName)) action->setChecked(checked);
}

QString frmMain::CurrentModeEntry() const {
    for (const ModeEntry& m : ModeEntries())
        if (IsChecked(QString::fromLatin1(m.entry))) return QString::fromLatin1(m.entry);
    return QString();
}

// ---- Handlers ----

void frmMain::OnMenuTriggered(QAction* action) {
    const QString name = action->objectName();
    if (action->isCheckable()) action->setChecked(IsChecked(name));
    if (ModeCommand(name)) return;
    const int index = action->property("index").isValid() ? action->property("index").toInt() : -1;
    RunHandler(name + QStringLiteral("_Click"), [this, &name, index] {
        if (name == QLatin1String("MenuStartSat"))
            return StartDayCommand(QStringLiteral("Saturday"));
        if (name == QLatin1String("MenuStartSun")) return StartDayCommand(QStringLiteral("Sunday"));
        if (name == QLatin1String("MenuStartMon")) return StartDayCommand(QStringLiteral("Monday"));
        if (name == QLatin1String("MenuStartFull"))
            return StartModeCommand(name, QStringLiteral("Full"));
        if (name == QLatin1String("MenuStartMin"))
            return StartModeCommand(name, QStringLiteral("Min"));
        if (name == QLatin1String("MenuStartTray"))
            return StartModeCommand(name, QStringLiteral("Tray"));
        if (name == QLatin1String("MenuStartNo"))
            return StartModeCommand(name, QStringLiteral("No"));
        if (name == QLatin1String("MenuExit")) return MenuExit_Click();
        if (name == QLatin1String("MenuPopupReminders")) return Pending.ShowRemindersWindow();
        if (RunWindowCommand(name)) return;
        if (ExportMenuCommand(*this, name)) return;
        Pending.Handler(name + QStringLiteral("_Click"), index);
    });
}

void frmMain::OnControlClicked(QWidget* control) {
    const QString name = control->objectName();
    const int index =
        control->property("index").isValid() ? control->property("index").toInt() : -1;
    if (ModeCommand(name) || CalendarPanelClick(name, index)) return;
    if (name == QLatin1String("picColHeader")) {
        RunHandler(QStringLiteral("picColHeader_Click"),
                   [this, index] { picColHeader_Click(index); });
        return;
    }
    if (qobject_cast<QAbstractButton*>(control) || HasClickHandler(name))
        RunHandler(name + QStringLiteral("_Click"), [this, &name, index] {
            if (RunWindowCommand(name)) return;
            Pending.Handler(name + QStringLiteral("_Click"), index);
        });
}

void frmMain::OnArrowMouse(QWidget* control, bool down) {
    CalendarArrowMouse(control->objectName(), down);
}

bool frmMain::Form_LinkExecute(const QString& /*command*/) {
    // Qt leaves the window enabled under a modal dialog; an open modal dialog of the
    // program is what "the main window is disabled" means.
    if (QApplication::activeModalWidget() || IsUnloading()) return false;
    if (windowState() & Qt::WindowMinimized) setWindowState(windowState() & ~Qt::WindowMinimized);
    if (!isVisible()) show();
    raise();
    activateWindow();
    return true;
}

// ---- Load ----

std::vector<frmMain::LoadStep> frmMain::LoadSteps() {
    auto step = [](const char* name, std::function<void()> f) {
        return LoadStep{QString::fromLatin1(name), [f] {
                            f();
                            return true;
                        }};
    };
    std::vector<LoadStep> s;
    s.push_back(step("TrayIcon", [this] { AddTrayIcon(); }));
    s.push_back(step("HelpIds", [this] {
        AssignHelpIds();
        InstallHelpTopics();
    }));
    s.push_back(step("Counters", [this] {
        Timer(QStringLiteral("TimerButton"))->stop();
        Timer(QStringLiteral("Timer1"))->stop();
        StudySeconds = StudyMinutes = StudyHours = 0;
        store.TermsSaved = store.ClassesSaved = store.AssignmentsSaved = store.TasksSaved =
            store.EventsSaved = false;
        RowHeight = 22;
        EventRowHeight = 24;
    }));
    s.push_back(step("SizeAndPlace", [this] { SizeAndCentre(); }));
    s.push_back(step("MinimumSize", [this] {
        // The outer size the load has just given, 15 twips taken as one pixel.
        MinFormWidth = desiredFrameTwips_.width() / platform::kTwipsPerPixel;
        MinFormHeight = desiredFrameTwips_.height() / platform::kTwipsPerPixel;
        setMinimumSize(MinimumClientSize());
    }));
    s.push_back(step("CalendarPanel", [this] {
        CellWidth = 300;
        CellHeight = 225;
        Month.palette = CalendarPalette{};
        LayOutCalendarPanel();
    }));
    s.push_back(step("RepeatInterval", [this] { RepeatInterval = 300; }));
    s.push_back(
        step("Dates", [this] { Month.SelectedDate = Month.ShownDate = platform::Today(); }));
    s.push_back(step("GridState", [this] {
        GridMargin = 100;
        TopRow = 1;
        Control(QStringLiteral("picStatusBar"))->raise();
    }));
    s.push_back(step("Announcement", [this] { WriteAnnouncementFile(); }));
    s.push_back({QStringLiteral("Data"), [this] {
                     if (RunStartupDataSteps(store, platform::U3())) return true;
                     // The program ends here, without its unload: take back what the load
                     // has put outside the program so far.
                     RemoveAnnouncementFile();
                     if (tray_) tray_->hide();
                     return false;
                 }});
    s.push_back(step("Menus", [this] {
        Menu(QStringLiteral("MenuStartup"))->setVisible(false);
        Menu(QStringLiteral("MenuStartup"))->setEnabled(false);
        Menu(QStringLiteral("mnuHelpBar1"))->setVisible(false);
        Menu(QStringLiteral("MenuData"))->setVisible(false);
        Menu(QStringLiteral("MenuData"))->setEnabled(false);
    }));
    s.push_back(step("GridSortAndFirstShow", [this] {
        SortDirection = 1;
        SortColumn = 8;
        ClickedRow = 0;
        for (bool* flag : {&FirstShowAssignment, &FirstShowSelectCourseSchedule,
                           &FirstShowCourseSchedule, &FirstShowTask, &FirstShowRecurrence,
                           &FirstShowEvent, &FirstShowColors, &FirstShowColorsName, &FirstShowAbout,
                           &FirstShowAlert, &FirstShowReminders, &FirstShowGPA})
            *flag = true;
    }));
    s.push_back(step("LongLivedWindows", [this] {
        for (const QString& name : LongLivedWindowNames())
            Pending.LoadWindow(name);
    }));
    s.push_back(step("ListSelections", [this] {
        SkipSelectionSave = true;
        InitListSelections();
    }));
    s.push_back(step("TypeTable", [this] { InitTypeTable(); }));
    s.push_back(step("Preferences", [this] { LoadPreferences(); }));
    s.push_back(step("WeekdayHeaders", [this] { SetupWeekdayHeaders(); }));
    s.push_back(step("CurrentTerm", [this] {
        // The load ends in Calendar mode, whose view hides the list headers and draws the
        // whole grid anew: the list this refresh would draw is never seen.
        const QScopedValueRollback<bool> undrawn(SkipListDrawing, true);
        SelectCurrentTerm(store, ActiveTerm, [this] {
            ShowTermLabels();
            RefreshReason = QStringLiteral("NewTerm");
            RefreshMainView();
        });
    }));
    s.push_back(step("CalendarMode", [this] { SetCalendarMode(); }));
    s.push_back(step("StudyTimer", [this] { InitStudyTimer(); }));
    s.push_back(step("TipTimer", [this] { Timer(QStringLiteral("TimerTip"))->start(); }));
    s.push_back(step("PendingGoto", [this] { PendingGoto = false; }));
    s.push_back(step("ReminderTimer", [this] { Pending.StartReminderTimer(); }));
    return s;
}

frmMain::LoadResult frmMain::RunLoadSteps(const std::vector<LoadStep>& steps) {
    bool reported = false;
    for (const LoadStep& step : steps) {
        QString failure;
        try {
            if (!step.run()) return LoadResult::DataFolderUnusable;
        } catch (const std::exception& e) {
            failure = QString::fromLocal8Bit(e.what());
        } catch (...) {
            failure = QStringLiteral("unknown error");
        }
        if (failure.isEmpty() || reported) continue;
        // Reported once; the load goes on with its next step.
        reported = true;
        platform::MsgBox(QStringLiteral("An unexpected error occurred while Tarrowquill was "
                                        "starting (%1: %2).\r\n\r\nTarrowquill goes on, but "
                                        "some of its parts may not work. Please restart "
                                        "Tarrowquill.")
                             .arg(step.name, failure),
                         platform::Buttons::OK, platform::Icon::Exclamation,
                         QStringLiteral("Tarrowquill"));
    }
    return LoadResult::Loaded;
}

void frmMain::AddTrayIcon() {
    if (!tray_) tray_ = new QSystemTrayIcon(windowIcon(), this);
    tray_->setToolTip(QStringLiteral("Tarrowquill Homework System"));
    SetUpTrayIcon();
    if (NotificationAreaAvailable()) tray_->show();
}

void frmMain::AssignHelpIds() {
    for (const ControlSpec& spec : MainWindowControls())
        if (spec.helpId) platform::SetHelpId(Control(spec.name, spec.index), spec.helpId);
}

void frmMain::SizeAndCentre() {
    // The start size centred on the screen; the preferences may move it later.
    const QScreen* screen = QGuiApplication::primaryScreen();
    desiredFrameTwips_ = screen ? StartFrameTwips(screen->geometry().size())
                                : QRect(0, 0, kStartWidthTwips, kStartHeightTwips);
    fittedMargins_ = QMargins();
    SetFrameGeometry();
    setWindowTitle(QStringLiteral("Tarrowquill Homework System"));
}

void frmMain::LayOutCalendarPanel() {
    auto place = [this](const char* name, int left, int top, int width, int height,
                        int index = -1) -> QWidget* {
        QWidget* w = Control(QString::fromLatin1(name), index);
        w->setGeometry(Pixels(left, top, width, height));
        return w;
    };
    place("picCalendar", 120, 480, 2640, 2520);
    place("picCalMonthDown", 0, 0, 315, 270);
    place("picCalMonthName", 180, 0, 2265, 270);
    place("LabelMonth", 0, 0, 2265, 270);
    place("picCalMonthUp", 2310, 0, 315, 270);
    auto* band = static_cast<QLabel*>(place("LabelCalDayBG", 0, 270, 2640, 255));
    SetLabelColours(band, QColor(), QColor(245, 245, 220));

    const int headerLefts[] = {150, 480, 810, 1140, 1470, 1800, 2160};
    const char* initials[] = {"M", "T", "W", "T", "F", "S", "S"};
    const char* days[] = {"Monday", "Tuesday",  "Wednesday", "Thursday",
                          "Friday", "Saturday", "Sunday"};
    for (int i = 0; i < 7; ++i) {
        auto* header = static_cast<QLabel*>(place("LabelCalDay", headerLefts[i], 300, 255, 255, i));
        header->setText(QString::fromLatin1(initials[i]));
        header->setProperty("Tag", QString::fromLatin1(days[i]));
    }
    QFont cellFont(platform::SubstituteFontFamily(QStringLiteral("Verdana")));
    cellFont.setPointSizeF(8.25);
    for (int k = 0; k < kCalendarCells; ++k) {
        auto* cell = static_cast<QLabel*>(
            place("LabelCalDate", 150 + 330 * (k % 7), 615 + 240 * (k / 7), 300, 225, k));
        SetLabelColours(cell, Qt::black, Qt::white);
        cell->setFont(cellFont);
        cell->setProperty("Tag", QString::number(k));
        cell->setText(QString::number(k + 1));
        cell->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        cell->raise();
    }
    auto* border = static_cast<QLabel*>(Control(QStringLiteral("LabelCalTileBorder")));
    border->resize(Pixels(0, 0, 330, 255).size());
    border->setText(QString());
    border->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    border->lower();
    place("picToday", 330, 2145, 750, 240);
    place("LabelToday", 0, 15, 750, 240);
    place("picTomorrow", 1170, 2145, 1125, 240);
    place("LabelTomorrow", 0, 15, 1125, 240);
    Control(QStringLiteral("picLock"))->hide();
    Timer(QStringLiteral("TimerButton"))->stop();
}

QString frmMain::AnnouncementFilePath() const {
    return AnnouncementFilePathFor(ProcessId);
}

void frmMain::WriteAnnouncementFile() {
    ProcessId = QCoreApplication::applicationPid();
    // An existing file of the name is emptied. A file that cannot be made is skipped: the
    // program works without it.
    announced_ = CreateAnnouncementFile(ProcessId);
}

void frmMain::RemoveAnnouncementFile() {
    if (announced_ && platform::RemoveFile(AnnouncementFilePath())) announced_ = false;
}

TermLabels TermLabelTexts(const Store& store, const QDate& today) {
    const QString& name = store.CurrentTermName;
    if (name.isEmpty() || name == QLatin1String("DELETED RECORD"))
        return {QStringLiteral("No Term Selected"), QString()};
    const qint64 n = today.daysTo(store.CurrentTermEnd);
    if (n == 1) return {name, QStringLiteral("1 day left in the term")};
    if (n > 1) return {name, QStringLiteral("%1 days left in the term").arg(n)};
    return {name, QStringLiteral("0 Days Left in Term")};
}

void frmMain::ShowTermLabels() {
    const TermLabels labels = TermLabelTexts(store, platform::Today());
    static_cast<QLabel*>(Control(QStringLiteral("LabelTerm")))->setText(labels.term);
    static_cast<QLabel*>(Control(QStringLiteral("LabelDaysLeft")))->setText(labels.daysLeft);
}

// ---- The calendar ----

void frmMain::BuildCalendarMonth() {
    Record(QStringLiteral("BuildCalendarMonth"));
    LayOutCalendarMonth(Month, platform::Today(), IsChecked(QStringLiteral("MenuCalendar")),
                        [this](const QDate& cell0) { MarkCalendarDays(cell0); });
    static_cast<QLabel*>(Control(QStringLiteral("LabelMonth")))->setText(Month.cells.Title);
    RenderTodayTomorrow();
    RenderCalendarCells();
    platform::LetPendingEventsRun(this);
}

void frmMain::RenderCalendarCells() {
    QWidget* border = Control(QStringLiteral("LabelCalTileBorder"));
    border->hide();
    for (int k = 0; k < kCalendarCells; ++k) {
        auto* cell = static_cast<QLabel*>(Control(QStringLiteral("LabelCalDate"), k));
        SetLabelColours(cell, platform::ColorFromText(Month.cells.CellForeColor[k]),
                        platform::ColorFromText(Month.cells.CellBackColor[k]));
        QFont f = cell->font();
        f.setBold(Month.cells.CellSelected[k]);
        cell->setFont(f);
        cell->setText(Month.cells.CellText[k]);
        if (Month.cells.CellIsToday[k]) {
            // One pixel (15 twips) larger than the cell on every side, behind the cells.
            border->move(cell->x() - 1, cell->y() - 1);
            border->show();
            border->lower();
        }
    }
}

void frmMain::RenderTodayTomorrow() {
    const QDate today = platform::Today();
    const QColor red = platform::ColorFromText(QStringLiteral("&H0000C0"));
    const bool todaySelected = Month.SelectedDate == today;
    const bool tomorrowSelected = Month.SelectedDate == today.addDays(1);
    QColor tomorrowColour = tomorrowSelected ? red : QColor(Qt::black);
    if (todaySelected && IsChecked(QStringLiteral("MenuReminders")))
        tomorrowColour = QColor(169, 169, 169);
    auto caption = [](QWidget* w, const QColor& colour, bool bold) {
        auto* label = static_cast<QLabel*>(w);
        SetLabelColours(label, colour, QColor());
        QFont f = label->font();
        f.setBold(bold);
        label->setFont(f);
    };
    caption(Control(QStringLiteral("LabelToday")), todaySelected ? red : QColor(Qt::black),
            todaySelected);
    caption(Control(QStringLiteral("LabelTomorrow")), tomorrowColour, tomorrowSelected);
    SetPicture(QStringLiteral("picToday"), todaySelected ? QStringLiteral("picStashTodayDown")
                                                         : QStringLiteral("picStashTodayUp"));
    SetPicture(QStringLiteral("picTomorrow"), tomorrowSelected
                                                  ? QStringLiteral("picStashTomorrowDown")
                                                  : QStringLiteral("picStashTomorrowUp"));
}

void frmMain::SetPicture(const QString& control, const QString& stashName) {
    static_cast<PictureBox*>(Control(control))->setPicture(stash_.Picture(stashName));
}

void frmMain::SetupWeekdayHeaders() {
    const WeekdayHeaders h = WeekdayHeaderLayout(Month.StartDayofWeek);
    for (int i = 0; i < 7; ++i) {
        auto* header = static_cast<QLabel*>(Control(QStringLiteral("LabelCalDay"), i));
        header->setText(h.captions[i]);
        header->setProperty("Tag", h.tags[i]);
        QFont f = header->font();
        f.setUnderline(h.underlined[i]);
        header->setFont(f);
    }
    for (const char* entry : {"MenuStartSun", "MenuStartMon", "MenuStartSat"})
        SetChecked(QString::fromLatin1(entry), h.checkedMenu == QLatin1String(entry));
    Month.SelectedDate = Month.ShownDate;
    RefreshReason = QStringLiteral("StartDayofWeek");
    RefreshMainView();
}

void frmMain::StartDayCommand(const QString& day) {
    if (Month.StartDayofWeek == day) return;
    Month.StartDayofWeek = day;
    SetupWeekdayHeaders();
}

void frmMain::StartModeCommand(const QString& entry, const QString& mode) {
    if (IsChecked(entry)) return;
    for (const char* e : {"MenuStartFull", "MenuStartMin", "MenuStartTray", "MenuStartNo"})
        SetChecked(QString::fromLatin1(e), entry == QLatin1String(e));
    AutoStart = mode;
    if (mode == QLatin1String("No"))
        DeleteStartupShortcut();
    else
        CopyStartupShortcut();
}
