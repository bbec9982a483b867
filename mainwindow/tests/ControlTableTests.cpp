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

QRect Pixels(const QRect& t) {
    using platform::TwipsToPixels;
    return QRect(TwipsToPixels(t.x()), TwipsToPixels(t.y()), TwipsToPixels(t.width()),
                 TwipsToPixels(t.height()));
}

std::string Key(const ControlSpec& s) {
    return ControlKey(s.name, s.index).toStdString();
}

QString TextOf(QWidget* w) {
    if (auto* label = qobject_cast<QLabel*>(w)) return label->text();
    if (auto* button = qobject_cast<QAbstractButton*>(w)) return button->text();
    if (auto* edit = qobject_cast<QLineEdit*>(w)) return edit->text();
    return QString();
}

void RunStep(frmMain& w, const char* name) {
    for (const frmMain::LoadStep& step : w.LoadSteps())
        if (step.name == QLatin1String(name)) step.run();
}

class MainWindowDesign : public ::testing::Test {
protected:
    Store store;
    frmMain window{store};
};

}  // namespace

TEST_F(MainWindowDesign, EveryControlOfTheTableWithItsDesignValues) {
    for (const ControlSpec& s : MainWindowControls()) {
        QWidget* w = window.Control(s.name, s.index);
        ASSERT_NE(w, nullptr) << Key(s);
        EXPECT_EQ(w->objectName(), s.name) << Key(s);
        if (s.index >= 0) {
            EXPECT_EQ(w->property("index").toInt(), s.index) << Key(s);
        }
        QWidget* container =
            s.container.isEmpty() ? window.ClientArea() : window.Control(s.container);
        EXPECT_EQ(w->parentWidget(), container) << Key(s);
        EXPECT_EQ(w->geometry(), Pixels(s.twips)) << Key(s);
        EXPECT_EQ(!w->isHidden(), s.visible) << Key(s);
        EXPECT_EQ(w->isEnabled(), s.enabled) << Key(s);
        EXPECT_EQ(w->toolTip(), s.toolTip) << Key(s);
        if (s.kind == ControlKind::Label || s.kind == ControlKind::Button ||
            s.kind == ControlKind::TextBox) {
            EXPECT_EQ(TextOf(w), s.caption) << Key(s);
        }
        if (s.font.isSet()) {
            EXPECT_EQ(w->font().family(), s.font.family) << Key(s);
            EXPECT_DOUBLE_EQ(w->font().pointSizeF(), s.font.points) << Key(s);
            EXPECT_EQ(w->font().bold(), s.font.bold) << Key(s);
        }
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
            const Qt::Alignment h = label->alignment() & Qt::AlignHorizontal_Mask;
            EXPECT_EQ(h, s.align == TextAlign::Centre  ? Qt::AlignHCenter
                         : s.align == TextAlign::Right ? Qt::AlignRight
                                                       : Qt::AlignLeft)
                << Key(s);
        }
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

TEST_F(MainWindowDesign, TheLoadGivesEveryHelpIdOfTheTable) {
    RunStep(window, "HelpIds");
    QSet<int> ids;
    for (const ControlSpec& s : MainWindowControls()) {
        EXPECT_EQ(platform::HelpId(window.Control(s.name, s.index)), s.helpId) << Key(s);
        if (s.helpId) ids.insert(s.helpId);
    }
    // 101 to 159, less those the mode switches give.
    QSet<int> expected;
    for (int id = 101; id <= 159; ++id)
        if ((id < 112 || id > 115) && (id < 153 || id > 156)) expected.insert(id);
    EXPECT_EQ(ids, expected);
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(platform::HelpId(window.Control("picColHeader", i)), 152);
    EXPECT_EQ(window.Control("picColHeader", 3)->whatsThis(), "Help topic 152");
}

TEST_F(MainWindowDesign, EveryMenuEntryInMenuOrder) {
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
        EXPECT_EQ(a->menu() != nullptr, m.submenu) << key;
        EXPECT_EQ(a->isCheckable(), m.checkable) << key;
        EXPECT_EQ(a->isChecked(), m.checked) << key;
        EXPECT_EQ(window.IsChecked(m.name), m.checked) << key;
        EXPECT_EQ(a->isVisible(), m.visible) << key;
        EXPECT_EQ(a->isEnabled(), m.enabled) << key;
        if (m.parent.isEmpty()) continue;
        // Entries stand in their parent menu in the table's order.
        const QList<QAction*> siblings = window.SubMenu(m.parent)->actions();
        const int at = int(siblings.indexOf(a));
        EXPECT_EQ(at, position.value(m.parent, 0)) << key;
        position[m.parent] = at + 1;
    }
    QStringList bar;
    for (QAction* a : window.menuBar()->actions())
        bar << a->text();
    EXPECT_EQ(bar, QStringList({"File", "Edit", "Options", "Help"}));
    EXPECT_EQ(window.SubMenu("mnuPopup")->actions().size(), 1);
}

TEST_F(MainWindowDesign, TimersWithTheirIntervals) {
    for (const TimerSpec& t : MainWindowTimers()) {
        QTimer* timer = window.Timer(t.name);
        ASSERT_NE(timer, nullptr) << t.name.toStdString();
        EXPECT_EQ(timer->interval(), t.intervalMs) << t.name.toStdString();
        EXPECT_EQ(timer->isActive(), t.enabled) << t.name.toStdString();
    }
    EXPECT_EQ(MainWindowTimers().size(), 4u);
}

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
    const StashPictures stash;
    int count = 0;
    for (const auto& g : groups) {
        for (const QString& n : g.names) {
            const QString name = QLatin1String(g.prefix) + n;
            EXPECT_EQ(stash.Picture(name).size(), g.size) << name.toStdString();
            ++count;
        }
    }
    EXPECT_EQ(stash.Names().size(), count);
    // Up and Down forms differ, so a pressed or selected state shows.
    EXPECT_NE(stash.Picture("picStashTodayUp").toImage(),
              stash.Picture("picStashTodayDown").toImage());

    Store store;
    frmMain window(store);
    EXPECT_TRUE(window.Control("picstash")->isHidden());
    for (const PictureDrawing& p : MainWindowPictureTable())
        EXPECT_EQ(DrawnPicture(p.name).size(), p.size) << p.name.toStdString();
}
