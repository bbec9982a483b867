/*
 * Builds the main window from its design tables and then hands out typed pointers to what it
 * built. setupUi creates the client area and every listed control, then the menus, then the
 * timers, storing each object in a name-keyed registry under ControlKey(name, index). Only after
 * all three registries are filled do bindControls and bindMenus look the objects up again,
 * checking each one's class, and fill the grouped pointer structs. The binding has to come last
 * because the panel structs take timers as well as controls. The public lookups read the same
 * registries and return null for unknown names.
 */
#include "mainwindow/MainWindowUi.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScrollBar>
#include <QTimer>

#include "mainwindow/ControlTable.h"
#include "mainwindow/Controls.h"
#include "mainwindow/Pictures.h"
#include "platform/Colors.h"
#include "platform/FontNames.h"
#include "platform/Units.h"

namespace {

// Converts a design-table rectangle from twips to pixels, converting each of the four measures
// separately.
QRect Pixels(int left, int top, int width, int height) {
    using platform::TwipsToPixels;
    return QRect(TwipsToPixels(left), TwipsToPixels(top), TwipsToPixels(width),
                 TwipsToPixels(height));
}

// The family goes through SubstituteFontFamily before use, and the size is set in fractional
// points, so a table size such as 8.25 is kept exactly.
QFont MakeFont(const FontSpec& f) {
    QFont font(platform::SubstituteFontFamily(f.family));
    font.setPointSizeF(f.points);
    font.setBold(f.bold);
    return font;
}

// Every result also carries AlignTop. Left leaves the switch and reaches the final return, which
// is also where any value not listed in the switch ends up.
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

// kDefaultColor becomes an invalid QColor(), which the colour setters below receive in place of a
// table colour. Any other value is converted by ColorFromValue.
QColor ColourOf(long long value) {
    return value == kDefaultColor ? QColor() : platform::ColorFromValue(value);
}

// The entry of the registry of that name as the class the pointer takes; a name the
// design table lacks, or a control of another class, ends the program at once.
template <class T, class Registry>
T* Bound(const Registry& registry, const char* name, int index = -1) {
    // qobject_cast yields null both when the registry has no such key (value() returns a null
    // pointer) and when the object is of another class, so this single check catches both cases.
    // The default index of -1 is used for controls that are not part of a control array.
    auto* found = qobject_cast<T*>(registry.value(ControlKey(QLatin1String(name), index)));
    if (!found)
        qFatal("The main window's design has no %s %s(%d)", T::staticMetaObject.className(), name,
               index);
    return found;
}

// Binds indexes 0 to N-1 of one control array in order. For example, calendar.days with N = 42
// needs LabelCalDate(0) through LabelCalDate(41), and a missing index stops the program in Bound.
template <class T, std::size_t N>
void BindArray(const QHash<QString, QWidget*>& controls, std::array<T*, N>& to, const char* name) {
    for (std::size_t i = 0; i < N; ++i)
        to[i] = Bound<T>(controls, name, int(i));
}

}  // namespace

// The order matters. Controls must exist before they are bound, submenus before the entries that
// name them as parent, and timers before bindControls, which takes the repeat, tick, status-bar
// and tip timers from timers_. mouse is created first because buildControls registers labels and
// pictures with it.
void MainWindowUi::setupUi(QMainWindow& window, const StashPictures& stash) {
    mouse = new MouseNotifier(&window);
    buildControls(window, stash);
    buildMenus(window);
    buildTimers(window);
    bindControls();
    bindMenus();
}

void MainWindowUi::buildControls(QMainWindow& window, const StashPictures& stash) {
    // The client area gets the main background colour and an 8.25-point default font. Controls
    // whose spec sets no font inherit these from it.
    client = new QWidget(&window);
    client->setObjectName(QStringLiteral("frmMainClient"));
    QPalette palette = client->palette();
    palette.setColor(QPalette::Window, platform::ColorFromValue(kMainBackColor));
    client->setPalette(palette);
    client->setAutoFillBackground(true);
    QFont font(platform::SubstituteFontFamily(QStringLiteral("MS Sans Serif")));
    font.setPointSizeF(8.25);
    client->setFont(font);
    window.setCentralWidget(client);

    // Specs are processed in table order. A container is looked up in controls_ while that
    // registry is still being filled, so a container must come earlier in the table than anything
    // placed inside it. The Q_ASSERT only guards this in debug builds.
    for (const ControlSpec& spec : MainWindowControls()) {
        QWidget* parent = spec.container.isEmpty() ? client : controls_.value(spec.container);
        Q_ASSERT(parent);
        QWidget* w = nullptr;
        switch (spec.kind) {
            case ControlKind::Label: {
                auto* label = new QLabel(spec.caption, parent);
                // The labels show what the user typed (the term's name): never as markup.
                label->setTextFormat(Qt::PlainText);
                SetLabelColours(label, ColourOf(spec.foreColor), ColourOf(spec.backColor));
                label->setAlignment(Alignment(spec.align));
                // Labels are registered with mouse so their presses and releases are reported;
                // plain labels give no click signal of their own.
                mouse->watch(label);
                w = label;
                break;
            }
            case ControlKind::Picture:
            case ControlKind::Surface: {
                // Picture and Surface share this branch because a DrawSurface is created where a
                // PictureBox is expected. A picture is loaded only when the spec names one.
                PictureBox* box = spec.kind == ControlKind::Surface ? new DrawSurface(parent)
                                                                    : new PictureBox(parent);
                box->setBackColor(ColourOf(spec.backColor));
                if (!spec.picture.isEmpty())
                    box->setPicture(MainWindowPicture(spec.picture, stash));
                mouse->watch(box);
                w = box;
                break;
            }
            case ControlKind::TextBox: {
                auto* edit = new QLineEdit(spec.caption, parent);
                // The mask drops the AlignTop that Alignment adds, leaving only the horizontal
                // part for the line edit.
                edit->setAlignment(Alignment(spec.align) & Qt::AlignHorizontal_Mask);
                edit->setReadOnly(spec.readOnly);
                w = edit;
                break;
            }
            case ControlKind::Button:
                w = new QPushButton(spec.caption, parent);
                break;
            case ControlKind::GraphicButton: {
                auto* button = new GraphicButton(parent);
                const QPixmap up = MainWindowPicture(spec.picture, stash);
                // When the spec has no down picture, the up picture is used for both states.
                button->setPictures(up, spec.downPicture.isEmpty()
                                            ? up
                                            : MainWindowPicture(spec.downPicture, stash));
                if (!spec.caption.isEmpty()) {
                    button->setText(spec.caption);
                    // A caption is shown under the icon, not in place of it.
                    button->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
                }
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
        // These settings are shared by every kind and are applied after the switch, on whichever
        // widget the matching case created.
        w->setObjectName(spec.name);
        // The index property is set only on members of a control array, whose index is 0 or more.
        if (spec.index >= 0) w->setProperty("index", spec.index);
        if (spec.font.isSet()) w->setFont(MakeFont(spec.font));
        w->setGeometry(
            Pixels(spec.twips.x(), spec.twips.y(), spec.twips.width(), spec.twips.height()));
        if (!spec.visible) w->hide();
        w->setEnabled(spec.enabled);
        if (!spec.toolTip.isEmpty()) w->setToolTip(spec.toolTip);
        if (spec.handCursor) w->setCursor(Qt::PointingHandCursor);
        // The key includes the index, so the members of one control array stay distinct in the
        // registry.
        controls_.insert(ControlKey(spec.name, spec.index), w);
    }
}

void MainWindowUi::buildMenus(QMainWindow& window) {
    // Entries are processed in table order. A parent is looked up in submenus_, so a submenu must
    // appear in the table before any entry that names it.
    for (const MenuSpec& spec : MainWindowMenus()) {
        QAction* action = nullptr;
        if (spec.submenu) {
            QMenu* menu = nullptr;
            if (!spec.parent.isEmpty())
                menu = submenus_.value(spec.parent)->addMenu(spec.caption);
            else if (spec.name == QLatin1String("mnuPopup"))
                menu = new QMenu(spec.caption, &window);  // never on the menu bar
            else
                menu = window.menuBar()->addMenu(spec.caption);
            menu->setObjectName(spec.name);
            submenus_.insert(spec.name, menu);
            // The submenu is stored in submenus_, and its menuAction is also stored in menus_
            // below. That is why bindMenus can bind MenuStartup both as a QMenu and as a QAction.
            action = menu->menuAction();
        } else {
            QMenu* parent = submenus_.value(spec.parent);
            action = spec.separator ? parent->addSeparator() : parent->addAction(spec.caption);
            // Only real entries receive the table's checkable flag.
            if (!spec.separator) action->setCheckable(spec.checkable);
        }
        action->setObjectName(spec.name);
        if (spec.index >= 0) action->setProperty("index", spec.index);
        menus_.insert(ControlKey(spec.name, spec.index), action);
        // The checked state is set after setCheckable so that it takes effect on a checkable
        // action.
        if (spec.checkable) action->setChecked(spec.checked);
        action->setVisible(spec.visible);
        action->setEnabled(spec.enabled);
    }
}

void MainWindowUi::buildTimers(QMainWindow& window) {
    for (const TimerSpec& spec : MainWindowTimers()) {
        // Each timer is parented to the window, and its interval is in milliseconds. Only timers
        // the table marks as enabled start here; the rest wait for the code that starts them.
        auto* timer = new QTimer(&window);
        timer->setObjectName(spec.name);
        timer->setInterval(spec.intervalMs);
        timers_.insert(spec.name, timer);
        if (spec.enabled) timer->start();
    }
}

// Runs after buildControls and buildTimers have filled controls_ and timers_. Each Bound both
// finds and class-checks its control, so a table that renames or retypes one of these controls
// stops here instead of causing a later null pointer use.
void MainWindowUi::bindControls() {
    const auto& c = controls_;
    modeBar = {Bound<PictureBox>(c, "picButtonBar"),     Bound<QLabel>(c, "LabelBarCalendar"),
               Bound<QLabel>(c, "LabelBarHomework"),     Bound<QLabel>(c, "LabelBarEvents"),
               Bound<QLabel>(c, "LabelBarTasks"),        Bound<QLabel>(c, "LabelBarReminders"),
               Bound<QLabel>(c, "LabelBarWeb"),          Bound<PictureBox>(c, "PictureBarCalendar"),
               Bound<PictureBox>(c, "PictureBarHomework"), Bound<PictureBox>(c, "PictureBarEvents"),
               Bound<PictureBox>(c, "PictureBarTasks"),  Bound<PictureBox>(c, "PictureBarReminders"),
               Bound<PictureBox>(c, "PictureBarWeb"),
               Bound<PictureBox>(c, "PictureBarStudySessions"), Bound<PictureBox>(c, "picHelp")};
    heading = {Bound<PictureBox>(c, "picTop"), Bound<QLabel>(c, "LabelTop"),
               Bound<PictureBox>(c, "picCalDayDown"), Bound<PictureBox>(c, "picCalDayUp")};

    calendar.panel = Bound<PictureBox>(c, "picCalendar");
    calendar.headerBand = Bound<QLabel>(c, "LabelCalDayBG");
    calendar.todayFrame = Bound<QLabel>(c, "LabelCalTileBorder");
    BindArray(c, calendar.weekdays, "LabelCalDay");
    BindArray(c, calendar.days, "LabelCalDate");
    calendar.monthBand = Bound<PictureBox>(c, "picCalMonthName");
    calendar.month = Bound<QLabel>(c, "LabelMonth");
    calendar.monthBack = Bound<PictureBox>(c, "picCalMonthDown");
    calendar.monthOn = Bound<PictureBox>(c, "picCalMonthUp");
    calendar.today = Bound<PictureBox>(c, "picToday");
    calendar.todayCaption = Bound<QLabel>(c, "LabelToday");
    calendar.tomorrow = Bound<PictureBox>(c, "picTomorrow");
    calendar.tomorrowCaption = Bound<QLabel>(c, "LabelTomorrow");
    calendar.lock = Bound<PictureBox>(c, "picLock");
    // The arrow-repeat timer comes from the timers_ registry and not from controls_, like the
    // other timers bound below.
    calendar.repeat = Bound<QTimer>(timers_, "TimerButton");

    totals.titleBand = Bound<PictureBox>(c, "picInfoTitle");
    totals.title = Bound<QLabel>(c, "LabelInfoTitle");
    totals.captions = {Bound<QLabel>(c, "LabelTotalAssignments"),
                       Bound<QLabel>(c, "LabelFinishedAssignments"),
                       Bound<QLabel>(c, "LabelTimeRemaining")};
    totals.totalAssignments = Bound<QLineEdit>(c, "TextBoxTotalAssignments");
    totals.classes = Bound<QLineEdit>(c, "TextBoxClasses");
    totals.totalTasks = Bound<QLineEdit>(c, "TextBoxTotalTasks");
    totals.finishedAssignments = Bound<QLineEdit>(c, "TextBoxFinishedAssignments");
    totals.otherEvents = Bound<QLineEdit>(c, "TextBoxOtherEvents");
    totals.finishedTasks = Bound<QLineEdit>(c, "TextBoxFinishedTasks");
    totals.timeRemaining = Bound<QLineEdit>(c, "TextBoxTimeRemaining");
    totals.schedStudy = Bound<QLineEdit>(c, "TextBoxSchedStudy");
    totals.undatedTasks = Bound<QLineEdit>(c, "TextBoxUndatedTasks");
    totals.reminderAssignments = Bound<QLineEdit>(c, "TextboxAssignments");
    totals.reminderTasks = Bound<QLineEdit>(c, "TextBoxTasks");
    totals.reminderEvents = Bound<QLineEdit>(c, "TextBoxEvents");
    totals.studySessions = Bound<QLineEdit>(c, "TextBoxStudySessions");
    totals.studyTime = Bound<QLineEdit>(c, "TextboxStudyTime");

    termBox = {Bound<PictureBox>(c, "PictureBoxTerm"), Bound<PictureBox>(c, "Picture3"),
               Bound<QLabel>(c, "LabelTerm"), Bound<QLabel>(c, "LabelDaysLeft"),
               Bound<QPushButton>(c, "ButtonSelectTerm")};
    studyTime = {Bound<PictureBox>(c, "PictureBoxStudyTime"), Bound<PictureBox>(c, "Picture4"),
                 Bound<QLabel>(c, "LabelStudy"),              Bound<QLabel>(c, "LabelMinimum"),
                 Bound<QLabel>(c, "LabelRecommended"),        Bound<QLineEdit>(c, "TextBoxMinimum"),
                 Bound<QLineEdit>(c, "TextBoxSuggested")};
    // Binds ButtonAlert(0) to ButtonAlert(3). setAlertButtonVisible on the main window
    // range-checks against the size of this array.
    BindArray(c, alertButtons, "ButtonAlert");

    stopwatch = {Bound<PictureBox>(c, "Picture5"),         Bound<QLabel>(c, "Label3"),
                 Bound<PictureBox>(c, "PictureBoxTimer"),  Bound<DrawSurface>(c, "picTime"),
                 Bound<QPushButton>(c, "ButtonStart"),     Bound<QPushButton>(c, "ButtonReset"),
                 Bound<QPushButton>(c, "ButtonSeconds"),   Bound<QTimer>(timers_, "Timer1")};
    filters = {Bound<PictureBox>(c, "PictureBoxViewMenus"), Bound<QLabel>(c, "LabelList"),
               Bound<QLabel>(c, "LabelDateRange"), Bound<QComboBox>(c, "ComboList"),
               Bound<QComboBox>(c, "ComboDateRange")};
    grid.surface = Bound<DrawSurface>(c, "picGrid");
    BindArray(c, grid.headers, "picColHeader");
    grid.scroll = Bound<QScrollBar>(c, "VSGridScroll");
    grid.border = Bound<LineControl>(c, "LineBorder");
    statusBar = {Bound<DrawSurface>(c, "picStatusBar"), Bound<QTimer>(timers_, "TimerStatusBar")};
    newButtons = {Bound<GraphicButton>(c, "ButtonNewAssignmentSmall"),
                  Bound<GraphicButton>(c, "ButtonNewEventSmall"),
                  Bound<GraphicButton>(c, "ButtonNewTaskSmall"),
                  Bound<GraphicButton>(c, "ButtonNewAssignment"),
                  Bound<GraphicButton>(c, "ButtonNewEvent"),
                  Bound<GraphicButton>(c, "ButtonNewTask")};
    hiddenModeBoxes = {Bound<PictureBox>(c, "PictureBoxReminders"), Bound<QLabel>(c, "Label1"),
                       Bound<PictureBox>(c, "PictureBoxStudySessions"),
                       Bound<QLabel>(c, "Label2")};
    stashHolder = Bound<PictureBox>(c, "picstash");
    tipTimer = Bound<QTimer>(timers_, "TimerTip");
}

// Submenus are looked up in submenus_ and entries in menus_. Each binding is class-checked just as
// the controls are.
void MainWindowUi::bindMenus() {
    const auto& m = menus_;
    const auto& s = submenus_;
    fileMenu = {Bound<QMenu>(s, "mnuFile"),
                Bound<QAction>(m, "MenuCalendar"),
                Bound<QAction>(m, "MenuHomework"),
                Bound<QAction>(m, "MenuEvents"),
                Bound<QAction>(m, "MenuTasks"),
                Bound<QAction>(m, "MenuPopupReminders"),
                Bound<QAction>(m, "MenuGPA"),
                Bound<QAction>(m, "MenuReminders"),
                Bound<QAction>(m, "MenuStudySessions"),
                Bound<QAction>(m, "MenuPrintScreen"),
                Bound<QMenu>(s, "MenuExport"),
                Bound<QAction>(m, "MenuExportCalendarAS"),
                Bound<QAction>(m, "MenuExportCalendarEV"),
                Bound<QAction>(m, "MenuExportCalendarTA"),
                Bound<QAction>(m, "MenuExportListAS"),
                Bound<QAction>(m, "MenuExportListTA"),
                Bound<QAction>(m, "MenuExportCalendar"),
                Bound<QAction>(m, "MenuExportList"),
                Bound<QAction>(m, "MenuExit")};
    editMenu = {Bound<QMenu>(s, "MenuEdit"), Bound<QAction>(m, "MenuNewAssignment"),
                Bound<QAction>(m, "MenuNewEvent"), Bound<QAction>(m, "MenuNewTask"),
                Bound<QAction>(m, "MenuClassSchedule")};
    optionsMenu = {Bound<QMenu>(s, "MenuOptions"),    Bound<QAction>(m, "MenuColors"),
                   Bound<QMenu>(s, "MenuStartDay"),   Bound<QAction>(m, "MenuStartSat"),
                   Bound<QAction>(m, "MenuStartSun"), Bound<QAction>(m, "MenuStartMon"),
                   Bound<QMenu>(s, "MenuStartup"),    Bound<QAction>(m, "MenuStartup"),
                   Bound<QAction>(m, "MenuStartFull"), Bound<QAction>(m, "MenuStartMin"),
                   Bound<QAction>(m, "MenuStartTray"), Bound<QAction>(m, "MenuStartNo")};
    helpMenu = {Bound<QMenu>(s, "MenuHelp"),         Bound<QAction>(m, "MenuHelpDB"),
                Bound<QAction>(m, "MenuHomeworkHelp"), Bound<QAction>(m, "MenuShowTips"),
                Bound<QAction>(m, "MenuAbout"),      Bound<QAction>(m, "mnuHelpBar1"),
                Bound<QAction>(m, "MenuData")};
    // Only the first item, mnuPopupItems(0), is bound here. Any later items are reached by index
    // through menu().
    popupMenu = {Bound<QMenu>(s, "mnuPopup"), Bound<QAction>(m, "mnuPopupItems", 0)};
}

// Returns null when no control has that name and index, because QHash::value returns a null
// pointer for a missing key.
QWidget* MainWindowUi::control(const QString& name, int index) const {
    return controls_.value(ControlKey(name, index));
}

QAction* MainWindowUi::menu(const QString& name, int index) const {
    return menus_.value(ControlKey(name, index));
}

QMenu* MainWindowUi::subMenu(const QString& name) const {
    return submenus_.value(name);
}

// Timers are keyed by their plain name, with no index.
QTimer* MainWindowUi::timer(const QString& name) const {
    return timers_.value(name);
}
