// The main window as created, walked through the same tables it is built from.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QSet>
#include <QTimer>

#include "calendar/StashPictures.h"
#include "mainwindow/ControlTable.h"
#include "mainwindow/Controls.h"
#include "mainwindow/FrmMain.h"
#include "mainwindow/Pictures.h"
#include "platform/Colors.h"
#include "platform/Gui.h"
#include "platform/Units.h"
#include "platform/testsupport/TestSupport.h"
#include "store/Store.h"

namespace {

// Builds the expected pixel rectangle by converting x, y, width and height from twips one at a
// time, so a control's geometry must equal exactly what TwipsToPixels gives for each of the four
// design values.
QRect Pixels(const QRect& t) {
    using platform::TwipsToPixels;
    return QRect(TwipsToPixels(t.x()), TwipsToPixels(t.y()), TwipsToPixels(t.width()),
                 TwipsToPixels(t.height()));
}

// Turns a control's name and index into one std::string for gtest's failure output, so a failing
// check in a loop over the table names the control it came from.
std::string Key(const ControlSpec& s) {
    return ControlKey(s.name, s.index).toStdString();
}

// Reads the caption from whichever of the three text-bearing widget kinds the control is; any
// other widget gives an empty string, so comparing a non-text control's caption checks it against
// empty.
QString TextOf(QWidget* w) {
    if (auto* label = qobject_cast<QLabel*>(w)) return label->text();
    if (auto* button = qobject_cast<QAbstractButton*>(w)) return button->text();
    if (auto* edit = qobject_cast<QLineEdit*>(w)) return edit->text();
    return QString();
}

// Runs only the load steps whose name matches, so a test can look at one step such as "HelpIds"
// without the rest of the load; a name no step has runs nothing and fails nothing.
void RunStep(frmMain& w, const char* name) {
    for (const frmMain::LoadStep& step : w.LoadSteps())
        if (step.name == QLatin1String(name)) step.run();
}

// Gives each test a fresh store and a window built on it but not loaded; store is declared first
// because members are constructed in declaration order and the window takes it at construction.
class MainWindowDesign : public ::testing::Test {
protected:
    Store store;
    frmMain window{store};
};

}  // namespace

// Checks each built widget against its own table entry, field by field; since the window is built
// from this same table, a slip in the table itself passes here and is caught only by the
// written-out sample test.
TEST_F(MainWindowDesign, EveryControlOfTheTableWithItsDesignValues) {
    for (const ControlSpec& s : MainWindowControls()) {
        QWidget* w = window.Control(s.name, s.index);
        ASSERT_NE(w, nullptr) << Key(s);
        EXPECT_EQ(w->objectName(), s.name) << Key(s);
        // An index of -1 marks a control outside any array, so only array members are expected to
        // carry an "index" property.
        if (s.index >= 0) {
            EXPECT_EQ(w->property("index").toInt(), s.index) << Key(s);
        }
        // An empty container in the table means the client area, not the window itself, is the
        // expected parent.
        QWidget* container =
            s.container.isEmpty() ? window.ClientArea() : window.Control(s.container);
        EXPECT_EQ(w->parentWidget(), container) << Key(s);
        EXPECT_EQ(w->geometry(), Pixels(s.twips)) << Key(s);
        EXPECT_EQ(!w->isHidden(), s.visible) << Key(s);
        EXPECT_EQ(w->isEnabled(), s.enabled) << Key(s);
        EXPECT_EQ(w->toolTip(), s.toolTip) << Key(s);
        // Only labels, buttons and text boxes have their caption compared; for every other kind
        // the table's caption is not checked.
        if (s.kind == ControlKind::Label || s.kind == ControlKind::Button ||
            s.kind == ControlKind::TextBox) {
            EXPECT_EQ(TextOf(w), s.caption) << Key(s);
        }
        // The font is checked only when the table sets one, and the expected family is the one the
        // platform substitutes for the design family, not the design name itself.
        if (s.font.isSet()) {
            EXPECT_EQ(w->font().family(), platform::SubstituteFontFamily(s.font.family)) << Key(s);
            EXPECT_DOUBLE_EQ(w->font().pointSizeF(), s.font.points) << Key(s);
            EXPECT_EQ(w->font().bold(), s.font.bold) << Key(s);
        }
        // For a label, a fore colour is checked only when the table gives one; the default colour
        // value means the palette is left as it is.
        if (auto* label = qobject_cast<QLabel*>(w)) {
            if (s.foreColor != kDefaultColor) {
                EXPECT_EQ(label->palette().color(QPalette::WindowText),
                          platform::ColorFromValue(s.foreColor))
                    << Key(s);
            }
            // A label without a back colour is transparent over its container.
            EXPECT_EQ(label->autoFillBackground(), s.backColor != kDefaultColor) << Key(s);
            if (s.backColor != kDefaultColor) {
                EXPECT_EQ(label->palette().color(QPalette::Window),
                          platform::ColorFromValue(s.backColor))
                    << Key(s);
            }
            // Masking keeps only the horizontal alignment bits, so vertical alignment never
            // affects the comparison; any table alignment other than Centre or Right expects left.
            const Qt::Alignment h = label->alignment() & Qt::AlignHorizontal_Mask;
            EXPECT_EQ(h, s.align == TextAlign::Centre  ? Qt::AlignHCenter
                         : s.align == TextAlign::Right ? Qt::AlignRight
                                                       : Qt::AlignLeft)
                << Key(s);
        }
        // A picture box with the default back colour must report an invalid QColor(); it holds a
        // picture exactly when the table names one.
        if (auto* box = qobject_cast<PictureBox*>(w)) {
            EXPECT_EQ(box->backColor(), s.backColor == kDefaultColor
                                            ? QColor()
                                            : platform::ColorFromValue(s.backColor))
                << Key(s);
            EXPECT_EQ(box->picture().isNull(), s.picture.isEmpty()) << Key(s);
        }
        if (auto* edit = qobject_cast<QLineEdit*>(w)) {
            EXPECT_EQ(edit->isReadOnly(), s.readOnly);
        }
        if (s.kind == ControlKind::Surface) {
            EXPECT_NE(qobject_cast<DrawSurface*>(w), nullptr);
        }
        // ASSERT rather than EXPECT, because the up and down picture checks below go through this
        // pointer and a control of the wrong type would leave it null.
        if (s.kind == ControlKind::GraphicButton) {
            auto* button = qobject_cast<GraphicButton*>(w);
            ASSERT_NE(button, nullptr) << Key(s);
            EXPECT_FALSE(button->upPicture().isNull()) << Key(s);
            EXPECT_FALSE(button->downPicture().isNull()) << Key(s);
        }
        // No help id before the load gives them.
        EXPECT_EQ(platform::HelpId(w), 0) << Key(s);
    }
    EXPECT_EQ(window.windowTitle(), "Tarrowquill Homework System");
    EXPECT_EQ(window.ClientArea()->palette().color(QPalette::Window), QColor(0x5A, 0x6C, 0x8B));
}

// After the HelpIds step alone, each control must carry its table id, and the ids in use are then
// checked as one set.
TEST_F(MainWindowDesign, TheLoadGivesEveryHelpIdOfTheTable) {
    RunStep(window, "HelpIds");
    QSet<int> ids;
    for (const ControlSpec& s : MainWindowControls()) {
        EXPECT_EQ(platform::HelpId(window.Control(s.name, s.index)), s.helpId) << Key(s);
        if (s.helpId) ids.insert(s.helpId);
    }
    // 101 to 159, less those the mode switches give.
    QSet<int> expected;
    // Worked out, the expected set is 101 to 111, 116 to 152 and 157 to 159, 51 ids; QSet drops
    // repeats, so the ten column headers sharing 152 count once.
    for (int id = 101; id <= 159; ++id)
        if ((id < 112 || id > 115) && (id < 153 || id > 156)) expected.insert(id);
    EXPECT_EQ(ids, expected);
    // Headers 0 to 9 all carry 152, and the What's-This text shows that id, as header 3's "Help
    // topic 152" confirms.
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(platform::HelpId(window.Control("picColHeader", i)), 152);
    EXPECT_EQ(window.Control("picColHeader", 3)->whatsThis(), "Help topic 152");
}

TEST_F(MainWindowDesign, EveryMenuEntryInMenuOrder) {
    // Maps each parent menu to the index its next table entry must stand at; value() starts an
    // unseen parent at 0.
    QHash<QString, int> position;
    for (const MenuSpec& m : MainWindowMenus()) {
        const std::string key = ControlKey(m.name, m.index).toStdString();
        QAction* a = window.Menu(m.name, m.index);
        ASSERT_NE(a, nullptr) << key;
        EXPECT_EQ(a->objectName(), m.name) << key;
        EXPECT_EQ(a->isSeparator(), m.separator) << key;
        if (!m.separator) {
            EXPECT_EQ(a->text(), m.caption) << key;
        }
        // An entry is a submenu exactly when its action owns a QMenu.
        EXPECT_EQ(a->menu() != nullptr, m.submenu) << key;
        EXPECT_EQ(a->isCheckable(), m.checkable) << key;
        EXPECT_EQ(a->isChecked(), m.checked) << key;
        EXPECT_EQ(window.IsChecked(m.name), m.checked) << key;
        EXPECT_EQ(a->isVisible(), m.visible) << key;
        EXPECT_EQ(a->isEnabled(), m.enabled) << key;
        // Entries with no parent sit on the menu bar and are checked by caption below, not by
        // position.
        if (m.parent.isEmpty()) continue;
        // Entries stand in their parent menu in the table's order.
        const QList<QAction*> siblings = window.SubMenu(m.parent)->actions();
        const int at = int(siblings.indexOf(a));
        // For example, after a menu's first two entries are found at 0 and 1, position holds 2, so
        // its third entry must stand at index 2.
        EXPECT_EQ(at, position.value(m.parent, 0)) << key;
        position[m.parent] = at + 1;
    }
    QStringList bar;
    for (QAction* a : window.menuBar()->actions())
        bar << a->text();
    // The bar shows the four top menus in this order; the popup menu holds a single entry.
    EXPECT_EQ(bar, QStringList({"File", "Edit", "Options", "Help"}));
    EXPECT_EQ(window.SubMenu("mnuPopup")->actions().size(), 1);
}

// Every value in this sample is written out here, independent of the window's table.
TEST_F(MainWindowDesign, SampledDesignValuesWrittenOutApartFromTheTable) {
    // A sample of the design, spelled out here so that a slip in the window's table shows:
    // container, twips, caption, help id given by the load, and for some the font or colour.
    const struct {
        const char* name;
        int index;
        const char* container;  // empty: the window
        QRect twips;
        // A null caption skips the text check; an empty string still requires an empty caption.
        const char* caption;  // null: not a text control
        int helpId;
    } controls[] = {
        {"LabelBarWeb", -1, "picButtonBar", {7050, 120, 1815, 255}, " Online Homework Help", 121},
        {"LabelBarEvents", -1, "picButtonBar", {3360, 120, 735, 255}, " Events", 117},
        {"PictureBarTasks", -1, "", {4080, 15, 465, 345}, nullptr, 134},
        {"picHelp", -1, "", {10080, 30, 315, 240}, nullptr, 157},
        {"picCalMonthUp", -1, "picCalendar", {2280, 0, 315, 270}, nullptr, 150},
        {"LabelCalDay", 6, "picCalendar", {2400, 360, 255, 255}, "S", 0},
        {"LabelTotalAssignments", -1, "", {90, 3510, 1635, 255}, "Assignments Done:", 0},
        {"LabelTimeRemaining", -1, "", {90, 4230, 1635, 255}, "Study Time Left:", 0},
        {"TextBoxUndatedTasks", -1, "", {1800, 4170, 765, 285}, "", 145},
        {"TextboxStudyTime", -1, "", {5160, 3510, 765, 285}, "", 0},
        {"ButtonAlert", 2, "", {360, 5520, 2235, 315}, "Homework Due Today", 103},
        {"ButtonSelectTerm", -1, "Picture3", {165, 660, 1695, 255}, "Edit Class Schedule", 110},
        {"LabelDaysLeft", -1, "Picture3", {90, 330, 1815, 255}, nullptr, 123},
        {"LabelRecommended", -1, "Picture4", {-120, 960, 975, 255}, "Suggested:", 0},
        {"TextBoxMinimum", -1, "Picture4", {900, 450, 765, 285}, "00:00", 0},
        {"Label3", -1, "Picture5", {0, 15, 2640, 270}, "Study Timer", 0},
        {"ButtonSeconds", -1, "PictureBoxTimer", {1440, 60, 255, 255}, "", 109},
        {"picTime", -1, "PictureBoxTimer", {60, 75, 1275, 255}, nullptr, 159},
        {"LabelDateRange", -1, "PictureBoxViewMenus", {2040, 75, 555, 255}, "Range:", 0},
        {"ComboList", -1, "PictureBoxViewMenus", {570, 15, 1335, 330}, nullptr, 0},
        {"LabelTop", -1, "picTop", {720, 0, 6825, 330}, nullptr, 129},
        {"picColHeader", 9, "picGrid", {6480, 0, 615, 315}, nullptr, 152},
        {"picStatusBar", -1, "", {7680, 6360, 2775, 225}, nullptr, 158},
        {"picstash", -1, "", {7920, 3000, 2415, 2175}, nullptr, 0},
    };
    // The help ids in the sample are only given by the load, so this step must run before they are
    // checked.
    RunStep(window, "HelpIds");
    for (const auto& c : controls) {
        SCOPED_TRACE(ControlKey(c.name, c.index).toStdString());
        QWidget* w = window.Control(c.name, c.index);
        ASSERT_NE(w, nullptr);
        // Testing the first character treats an empty container string as the client area.
        EXPECT_EQ(w->parentWidget(),
                  *c.container ? window.Control(c.container) : window.ClientArea());
        EXPECT_EQ(w->geometry(), Pixels(c.twips));
        if (c.caption) {
            EXPECT_EQ(TextOf(w), c.caption);
        }
        EXPECT_EQ(platform::HelpId(w), c.helpId);
    }
    const QFont top = window.Control("LabelTop")->font();
    EXPECT_EQ(top.family(), platform::SubstituteFontFamily("Microsoft Sans Serif"));
    EXPECT_DOUBLE_EQ(top.pointSizeF(), 12);
    EXPECT_TRUE(top.bold());
    const QFont count = window.Control("TextBoxClasses")->font();
    EXPECT_EQ(count.family(), platform::SubstituteFontFamily("Courier"));
    EXPECT_DOUBLE_EQ(count.pointSizeF(), 9.75);
    EXPECT_EQ(window.Control("LabelBarHomework")->palette().color(QPalette::WindowText),
              QColor(192, 192, 192));
    EXPECT_EQ(window.Control("LabelToday")->palette().color(QPalette::WindowText),
              QColor(192, 0, 0));
    EXPECT_EQ(static_cast<PictureBox*>(window.Control("PictureBoxTerm"))->backColor(),
              QColor(226, 232, 240));
    EXPECT_TRUE(window.Control("ButtonNewTask")->isHidden());
    EXPECT_TRUE(window.Control("picLock")->isHidden());
    EXPECT_EQ(window.Control("PictureBarStudySessions")->toolTip(), " Study Sessions ");

    // Every menu entry in its menu's order: caption, and "x" for checked in the design,
    // "h" for hidden and disabled.
    const char* const menus[][3] = {
        {"mnuFile", "MenuCalendar", "Calendar"},
        {"mnuFile", "MenuHomework", "Homework x"},
        {"mnuFile", "MenuEvents", "Events"},
        {"mnuFile", "MenuTasks", "Tasks"},
        {"mnuFile", "MenuPopupReminders", "Reminders"},
        {"mnuFile", "MenuGPA", "GPA"},
        {"mnuFile", "MenuReminders", "Today's Reminders h"},
        {"mnuFile", "MenuStudySessions", "Study Sessions h"},
        {"mnuFile", "mnuFileBar1", ""},
        {"mnuFile", "MenuPrintScreen", "Print Screen... h"},
        {"mnuFile", "MenuExport", "Export for Printing"},
        {"mnuFile", "mnuFileBar0", ""},
        {"mnuFile", "MenuExit", "Exit"},
        {"MenuExport", "MenuExportCalendarAS", "Homework Calendar..."},
        {"MenuExport", "MenuExportCalendarEV", "Event Calendar..."},
        {"MenuExport", "MenuExportCalendarTA", "Task Calendar..."},
        {"MenuExport", "MenuExportListAS", "This Homework List..."},
        {"MenuExport", "MenuExportListTA", "This Task List..."},
        {"MenuExport", "MenuExportCalendar", "Calendar... h"},
        {"MenuExport", "MenuExportList", "Current List... h"},
        {"MenuEdit", "MenuNewAssignment", "New Assignment..."},
        {"MenuEdit", "MenuNewEvent", "New Event..."},
        {"MenuEdit", "MenuNewTask", "New Task..."},
        {"MenuEdit", "mnuEditBar0", ""},
        {"MenuEdit", "MenuClassSchedule", "Class Schedule..."},
        {"MenuOptions", "MenuColors", "Colors and Names..."},
        {"MenuOptions", "MenuStartDay", "Start Day of Week"},
        {"MenuOptions", "MenuStartup", "Launch on System Startup"},
        {"MenuStartDay", "MenuStartSat", "Saturday x"},
        {"MenuStartDay", "MenuStartSun", "Sunday"},
        {"MenuStartDay", "MenuStartMon", "Monday"},
        {"MenuStartup", "MenuStartFull", "Yes - Open Full"},
        {"MenuStartup", "MenuStartMin", "Yes - Open Minimized"},
        {"MenuStartup", "MenuStartTray", "Yes - Stay in System Tray"},
        {"MenuStartup", "MenuStartNo", "No"},
        {"MenuHelp", "MenuHelpDB", "Help"},
        {"MenuHelp", "MenuHomeworkHelp", "Online Homework Help"},
        {"MenuHelp", "mnuHelpBar0", ""},
        {"MenuHelp", "MenuShowTips", "Show Tips at Startup..."},
        {"MenuHelp", "MenuAbout", "About Tarrowquill..."},
        {"MenuHelp", "mnuHelpBar1", ""},
        {"MenuHelp", "MenuData", "Open Tarrowquill Data Folder"},
    };
    // Collects each menu's object names in the order listed below, for comparison with its whole
    // action list afterwards.
    QHash<QString, QStringList> order;
    for (const auto& m : menus) {
        SCOPED_TRACE(m[1]);
        QAction* a = window.Menu(m[1]);
        ASSERT_NE(a, nullptr);
        order[m[0]] << m[1];
        QString caption = QString::fromLatin1(m[2]);
        // The two-character suffixes are markers: "Homework x" is checked for the caption
        // "Homework", and "Print Screen... h" is hidden and disabled for "Print Screen...". Any
        // other entry is unchecked, visible and enabled.
        const bool checked = caption.endsWith(" x");
        const bool hidden = caption.endsWith(" h");
        if (checked || hidden) caption.chop(2);
        // A row whose caption is empty after the marker is removed must be a separator.
        EXPECT_EQ(a->isSeparator(), caption.isEmpty());
        if (!caption.isEmpty()) {
            EXPECT_EQ(a->text(), caption);
        }
        EXPECT_EQ(a->isChecked(), checked);
        EXPECT_EQ(a->isVisible(), !hidden);
        EXPECT_EQ(a->isEnabled(), !hidden);
    }
    // The whole action list of each menu named here must match, so an extra or missing entry
    // fails; mnuFile, for one, must hold exactly these 13 actions in order.
    for (auto it = order.cbegin(); it != order.cend(); ++it) {
        QStringList names;
        for (QAction* a : window.SubMenu(it.key())->actions())
            names << a->objectName();
        EXPECT_EQ(names, it.value()) << it.key().toStdString();
    }
}

TEST_F(MainWindowDesign, TimersWithTheirIntervals) {
    // Each timer in the table must exist with its interval and running state; the literal values
    // below check the table itself.
    for (const TimerSpec& t : MainWindowTimers()) {
        QTimer* timer = window.Timer(t.name);
        ASSERT_NE(timer, nullptr) << t.name.toStdString();
        EXPECT_EQ(timer->interval(), t.intervalMs) << t.name.toStdString();
        EXPECT_EQ(timer->isActive(), t.enabled) << t.name.toStdString();
    }
    // Exactly four timers; of these only TimerStatusBar is checked to be running at creation, and
    // TimerButton to be stopped.
    EXPECT_EQ(MainWindowTimers().size(), 4u);
    // As designed: only the status bar's clock runs from the window's creation.
    EXPECT_EQ(window.Timer("TimerStatusBar")->interval(), 10000);
    EXPECT_TRUE(window.Timer("TimerStatusBar")->isActive());
    EXPECT_EQ(window.Timer("TimerTip")->interval(), 500);
    EXPECT_EQ(window.Timer("Timer1")->interval(), 1000);
    EXPECT_EQ(window.Timer("TimerButton")->interval(), 150);
    EXPECT_FALSE(window.Timer("TimerButton")->isActive());
}

// Checks the stash pictures on their own and then, on a separate window, the stash control and the
// drawn pictures.
TEST(StashPictures, EveryPictureAtItsSizeAndNoneOnScreen) {
    // The stash as the window lists it: names and image sizes.
    const struct {
        const char* prefix;
        QStringList names;
        QSize size;
    } groups[] = {
        {"picStash",
         {"CalendarUp", "CalendarDown", "HomeworkUp", "HomeworkDown", "TasksUp", "TasksDown",
          "EventsUp", "EventsDown", "RemindersUp", "RemindersDown", "SessionsUp", "SessionsDown"},
         {31, 23}},
        {"picStash",
         {"CalMonthLeftUp", "CalMonthLeftDown", "CalMonthRightUp", "CalMonthRightDown"},
         {21, 18}},
        {"picStash",
         {"CalDayLeftUp", "CalDayLeftDown", "CalDayRightUp", "CalDayRightDown"},
         {21, 22}},
        {"picStash", {"TodayUp", "TodayDown"}, {50, 16}},
        {"picStash", {"TomorrowUp", "TomorrowDown"}, {75, 16}},
        {"picStash", {"GridTitle", "GridTitleUp", "GridTitleDown"}, {1500, 19}},
        {"picStash",
         {"CalHomework", "CalTask", "CalEvent", "CalHomeworkDim", "CalTaskDim", "CalEventDim"},
         {18, 18}},
        {"picStash", {"Checked", "Unchecked"}, {12, 12}},
        {"picStash", {"BoxDone", "BoxNotDone"}, {16, 6}},
    };
    // The stash is built here without any window.
    const StashPictures stash;
    int count = 0;
    for (const auto& g : groups) {
        for (const QString& n : g.names) {
            // Each name is the prefix joined to the short name: "picStash" and "TodayUp" give
            // "picStashTodayUp", which must be 50 by 16.
            const QString name = QLatin1String(g.prefix) + n;
            EXPECT_EQ(stash.Picture(name).size(), g.size) << name.toStdString();
            ++count;
        }
    }
    // The groups list 12+4+4+2+2+3+6+2+2 = 37 names, and the stash must report exactly that many.
    EXPECT_EQ(stash.Names().size(), count);
    // Up and Down forms differ, so a pressed or selected state shows.
    EXPECT_NE(stash.Picture("picStashTodayUp").toImage(),
              stash.Picture("picStashTodayDown").toImage());

    Store store;
    // A window built only for this, so that the stash control's hidden state and each picture
    // table entry can be checked at its listed size.
    frmMain window(store);
    EXPECT_TRUE(window.Control("picstash")->isHidden());
    for (const PictureDrawing& p : MainWindowPictureTable())
        EXPECT_EQ(DrawnPicture(p.name).size(), p.size) << p.name.toStdString();
}
