// The mode switches and the list and range filters, on a loaded main window.
#include <gtest/gtest.h>

#include <QAction>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <optional>

#include "mainwindow/Controls.h"
#include "mainwindow/FrmMain.h"
#include "mainwindow/tests/WindowTestHelpers.h"
#include "platform/Colors.h"
#include "platform/Gui.h"
#include "platform/testsupport/TestSupport.h"
#include "schedule/tests/QtTestHelpers.h"
#include "store/Store.h"

namespace {

// The new-item commands, each enabled only in the modes that list it.
const char* const kCommands[] = {"MenuClassSchedule", "MenuNewAssignment", "MenuNewTask",
                                 "MenuNewEvent"};
// Each export entry must be both visible and enabled exactly when the mode lists it.
const char* const kExports[] = {"MenuExportCalendarAS", "MenuExportCalendarEV",
                                "MenuExportCalendarTA", "MenuExportListAS", "MenuExportListTA"};
// The side panels; a mode must show exactly the ones in its panels list.
const char* const kPanels[] = {"PictureBoxTerm", "PictureBoxViewMenus", "PictureBoxStudyTime",
                               "PictureBoxStudySessions", "PictureBoxReminders"};
// The caption labels, in the same order as VisibleMode::captions.
const char* const kTotalLabels[] = {"LabelTotalAssignments", "LabelFinishedAssignments",
                                    "LabelTimeRemaining"};
// Every count box the modes use; each mode must show exactly the ones in its boxes list and hide
// all the others.
const char* const kBoxes[] = {"TextBoxTotalAssignments",
                              "TextBoxFinishedAssignments",
                              "TextBoxTimeRemaining",
                              "TextBoxTotalTasks",
                              "TextBoxFinishedTasks",
                              "TextBoxUndatedTasks",
                              "TextBoxClasses",
                              "TextBoxOtherEvents",
                              "TextBoxSchedStudy",
                              "TextboxAssignments",
                              "TextBoxTasks",
                              "TextBoxEvents",
                              "TextBoxStudySessions",
                              "TextboxStudyTime"};
// The mode bar's pictures and their stash names.
const std::pair<const char*, const char*> kBars[] = {
    {"Calendar", "Calendar"}, {"Homework", "Homework"},   {"Events", "Events"},
    {"Tasks", "Tasks"},       {"Reminders", "Reminders"}, {"StudySessions", "Sessions"}};

// Lists the combo's item texts in order, so the items can be compared as one list.
QStringList Entries(QComboBox* combo) {
    QStringList out;
    for (int i = 0; i < combo->count(); ++i)
        out << combo->itemText(i);
    return out;
}

// Reads the WindowText colour from the label's palette, the colour used here to tell a caption's
// highlighted state from its grey state.
QColor TextColour(QWidget* label) {
    return label->palette().color(QPalette::WindowText);
}

// The window member is declared after the drive and store, so it is built with a store that
// already exists and is destroyed first; an ASSERT that fails in SetUp stops the test before its
// body runs.
class Modes : public ::testing::Test {
protected:
    testsupport::TempDrive drive;
    Store store;
    frmMain w{store};

    void SetUp() override { ASSERT_EQ(w.Form_Load(), frmMain::LoadResult::Loaded); }

    QComboBox* List() { return static_cast<QComboBox*>(w.Control("ComboList")); }
    QComboBox* Range() { return static_cast<QComboBox*>(w.Control("ComboDateRange")); }
    // Reads the widget's own hidden flag, which holds whether or not the window itself is on
    // screen, unlike isVisible.
    bool Shown(const char* name) { return !w.Control(name)->isHidden(); }
    // A bar is pressed when its picture's pixels equal the stash's "Down" picture; the stash name
    // can differ from the bar name, for example StudySessions compares with picStashSessionsDown.
    bool Pressed(const char* bar, const char* stash) {
        const QImage shown = static_cast<PictureBox*>(w.Control(QStringLiteral("PictureBar") + bar))
                                 ->picture()
                                 .toImage();
        return shown == w.Stash().Picture(QStringLiteral("picStash%1Down").arg(stash)).toImage();
    }
    // The background colour of the view-menus panel, which follows the list choice.
    QColor ViewMenusColour() {
        return static_cast<PictureBox*>(w.Control("PictureBoxViewMenus"))->backColor();
    }
};

// The state each visible mode must leave: a field set to 0, empty or null means the switch leaves
// that thing unchanged from before, as the field notes say.
struct VisibleMode {
    const char* entry;
    const char* bar;
    // The help id expected on picGrid after the switch.
    int gridHelp;
    int rangeHelp, listHelp;  // 0: not set by the switch
    QStringList commands;
    QStringList exports;
    std::vector<std::pair<const char*, int>> smallNew;  // name and Left in twips
    // Exactly the panels from kPanels that must be shown; every other one must be hidden.
    QStringList panels;
    QStringList listEntries, rangeEntries;  // empty: the previous mode's entries stay
    std::array<const char*, 3> captions;    // null: hidden
    QStringList boxes;
    const char* status;
    int sortColumn;  // 0: unchanged
};

}  // namespace

// The rows run in order, starting from the Calendar mode the load leaves, and Calendar comes last
// so its empty entry lists are checked against the Events entries the previous row left.
TEST_F(Modes, EachVisibleModeSetsUpTheWindowAndReselectingItChangesNothing) {
    const VisibleMode modes[] = {
        {"MenuHomework",
         "Homework",
         153,
         112,
         114,
         {"MenuClassSchedule", "MenuNewAssignment"},
         {"MenuExportCalendarAS", "MenuExportListAS"},
         {{"ButtonNewAssignmentSmall", 3000}},
         {"PictureBoxViewMenus"},
         {"All", "Done", "Not Done"},
         {"Day", "Term"},
         {"Total Assignments:", "Assignments Left:", "Study Time Left:"},
         {"TextBoxTotalAssignments", "TextBoxFinishedAssignments", "TextBoxTimeRemaining"},
         "Homework Mode",
         8},
        {"MenuTasks",
         "Tasks",
         156,
         113,
         115,
         {"MenuNewTask"},
         {"MenuExportCalendarTA", "MenuExportListTA"},
         {{"ButtonNewTaskSmall", 3000}},
         {"PictureBoxViewMenus"},
         {"All", "Done", "Not Done"},
         {"Day", "All", "With Date", "Without Date"},
         {"Total Tasks:", "Tasks Left:", "Undated Tasks Left:"},
         {"TextBoxTotalTasks", "TextBoxFinishedTasks", "TextBoxUndatedTasks"},
         "Task Mode",
         5},
        {"MenuEvents",
         "Events",
         155,
         0,
         0,
         {"MenuNewEvent"},
         {"MenuExportCalendarEV"},
         {{"ButtonNewEventSmall", 3000}},
         {},
         {"All", "Classes", "Other Events"},
         {"Day", "Week", "Month", "Year"},
         {"Classes:", "Other Events:", "Study Time:"},
         {"TextBoxClasses", "TextBoxOtherEvents", "TextBoxSchedStudy"},
         "Event Mode",
         3},
        {"MenuCalendar",
         "Calendar",
         154,
         0,
         0,
         {"MenuClassSchedule", "MenuNewAssignment", "MenuNewTask", "MenuNewEvent"},
         {"MenuExportCalendarAS", "MenuExportCalendarTA", "MenuExportCalendarEV"},
         {{"ButtonNewAssignmentSmall", 3000},
          {"ButtonNewEventSmall", 3750},
          {"ButtonNewTaskSmall", 4500}},
         {"PictureBoxTerm"},
         {},
         {},
         {nullptr, nullptr, nullptr},
         {},
         "Calendar Mode",
         0},
    };
    for (const VisibleMode& m : modes) {
        SCOPED_TRACE(m.entry);
        // Help ids of the combos that this mode does not set, and a sort state the user
        // chose in the mode before.
        platform::SetHelpId(List(), 1);
        platform::SetHelpId(Range(), 2);
        w.SortColumn = 2;
        w.SortDirection = 2;
        const QStringList listBefore = Entries(List());
        const QStringList rangeBefore = Entries(Range());
        w.CallLog.clear();
        w.Menu(m.entry)->trigger();

        // Exactly one mode-change refresh, and a real list save comes first, unlike the skipped
        // save during the load.
        EXPECT_EQ(Vec(Refreshes(w.CallLog)), Vec(QStringList{"RefreshMainView(Mode Change)"}));
        EXPECT_EQ(w.CallLog.first(), "SaveListSelections");
        EXPECT_EQ(w.CurrentModeEntry(), m.entry);
        for (const char* entry : {"MenuHomework", "MenuCalendar", "MenuStudySessions", "MenuTasks",
                                  "MenuEvents", "MenuReminders"}) {
            // The window's own check model and the QAction's checked state must agree for every
            // mode entry.
            EXPECT_EQ(w.IsChecked(entry), QLatin1String(entry) == m.entry) << entry;
            EXPECT_EQ(w.Menu(entry)->isChecked(), QLatin1String(entry) == m.entry) << entry;
        }
        // Both the switching flag and the refresh reason must be back to their idle values once
        // the switch ends.
        EXPECT_FALSE(w.ModeSwitching);
        EXPECT_EQ(w.RefreshReason, "None");
        EXPECT_EQ(platform::HelpId(w.Control("picGrid")), m.gridHelp);
        EXPECT_EQ(platform::HelpId(Range()), m.rangeHelp ? m.rangeHelp : 2);
        EXPECT_EQ(platform::HelpId(List()), m.listHelp ? m.listHelp : 1);

        for (const char* entry : kCommands)
            EXPECT_EQ(w.Menu(entry)->isEnabled(), m.commands.contains(entry)) << entry;
        for (const char* entry : kExports) {
            EXPECT_EQ(w.Menu(entry)->isVisible(), m.exports.contains(entry)) << entry;
            EXPECT_EQ(w.Menu(entry)->isEnabled(), m.exports.contains(entry)) << entry;
        }

        // Only the current mode's bar looks pressed; Reminders and StudySessions are included, so
        // they must not look pressed either.
        for (const auto& [bar, stash] : kBars)
            EXPECT_EQ(Pressed(bar, stash), QLatin1String(bar) == m.bar) << bar;
        // The current mode's caption is white and the others are grey; the Reminders caption stays
        // grey in every visible mode.
        for (const char* bar : {"Calendar", "Homework", "Tasks", "Events"})
            EXPECT_EQ(TextColour(w.Control(QStringLiteral("LabelBar") + bar)),
                      QLatin1String(bar) == m.bar ? QColor(255, 255, 255) : QColor(192, 192, 192))
                << bar;
        EXPECT_EQ(TextColour(w.Control("LabelBarReminders")), QColor(192, 192, 192));

        // The large new-item buttons are hidden in every visible mode.
        for (const char* button : {"ButtonNewAssignment", "ButtonNewTask", "ButtonNewEvent"})
            EXPECT_FALSE(Shown(button)) << button;
        for (const char* button :
             {"ButtonNewAssignmentSmall", "ButtonNewEventSmall", "ButtonNewTaskSmall"}) {
            std::optional<int> left;
            // A button that is not in smallNew must be hidden and disabled; one that is listed
            // must be shown, enabled and placed at its Left.
            for (const auto& [name, l] : m.smallNew)
                if (QLatin1String(name) == button) left = l;
            EXPECT_EQ(Shown(button), left.has_value()) << button;
            EXPECT_EQ(w.Control(button)->isEnabled(), left.has_value()) << button;
            if (left) {
                // Twips are divided by 15 to get pixels: ButtonNewEventSmall at Left 3750 in
                // Calendar mode must sit at (250, 63).
                EXPECT_EQ(w.Control(button)->pos(), QPoint(*left / 15, 945 / 15)) << button;
            }
        }
        for (const char* panel : kPanels)
            EXPECT_EQ(Shown(panel), m.panels.contains(panel)) << panel;

        // An empty expected list means the items before the switch stay; the Calendar row
        // therefore expects the Events items.
        EXPECT_EQ(Vec(Entries(List())), Vec(m.listEntries.isEmpty() ? listBefore : m.listEntries));
        EXPECT_EQ(Vec(Entries(Range())),
                  Vec(m.rangeEntries.isEmpty() ? rangeBefore : m.rangeEntries));

        for (int i = 0; i < 3; ++i) {
            auto* label = static_cast<QLabel*>(w.Control(kTotalLabels[i]));
            EXPECT_EQ(!label->isHidden(), m.captions[i] != nullptr) << kTotalLabels[i];
            if (m.captions[i]) {
                EXPECT_EQ(label->text(), m.captions[i]);
            }
        }
        for (const char* box : kBoxes)
            EXPECT_EQ(Shown(box), m.boxes.contains(box)) << box;

        EXPECT_EQ(w.StatusText, m.status);
        // A mode with a sort column sets that column and direction 1; a row with 0 leaves both at
        // the 2 set above.
        EXPECT_EQ(w.SortColumn, m.sortColumn ? m.sortColumn : 2);
        EXPECT_EQ(w.SortDirection, m.sortColumn ? 1 : 2);
        // The lock picture stays hidden in every visible mode.
        EXPECT_FALSE(Shown("picLock"));

        // The menu entry, the picture and the caption of the current mode do nothing.
        w.CallLog.clear();
        // Choosing the current mode again through its menu entry, picture or caption logs nothing,
        // and the entry stays checked.
        w.Menu(m.entry)->trigger();
        Click(w.Control(QStringLiteral("PictureBar") + m.bar));
        Click(w.Control(QStringLiteral("LabelBar") + m.bar));
        EXPECT_TRUE(w.CallLog.isEmpty());
        EXPECT_TRUE(w.Menu(m.entry)->isChecked());
    }
}

TEST_F(Modes, TheModeBarAndTheMenuReachTheSameSwitch) {
    Click(w.Control("PictureBarTasks"));
    EXPECT_EQ(w.CurrentModeEntry(), "MenuTasks");
    Click(w.Control("LabelBarEvents"));
    EXPECT_EQ(w.CurrentModeEntry(), "MenuEvents");
    EXPECT_TRUE(w.Menu("MenuEvents")->isChecked());

    // The keyboard: down to "Homework" in the open File menu, then Return.
    QMenu* file = w.SubMenu("mnuFile");
    // Key events are sent straight to the open menu; Return runs the selected entry and closes the
    // menu, as the check below expects.
    file->popup(QPoint(0, 0));
    for (Qt::Key key : {Qt::Key_Down, Qt::Key_Down, Qt::Key_Return}) {
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
        QCoreApplication::sendEvent(file, &press);
    }
    EXPECT_FALSE(file->isVisible());
    EXPECT_EQ(w.CurrentModeEntry(), "MenuHomework");
    EXPECT_TRUE(w.Menu("MenuHomework")->isChecked());
    EXPECT_FALSE(w.Menu("MenuEvents")->isChecked());

    // The Reminders picture, its caption and the File menu's "Reminders" open the reminders
    // window and keep the mode.
    w.CallLog.clear();
    // Each of the three ways to reach Reminders logs one ShowRemindersWindow and keeps the mode.
    Click(w.Control("PictureBarReminders"));
    Click(w.Control("LabelBarReminders"));
    w.Menu("MenuPopupReminders")->trigger();
    EXPECT_EQ(Vec(w.CallLog), Vec(QStringList{"ShowRemindersWindow", "ShowRemindersWindow",
                                              "ShowRemindersWindow"}));
    EXPECT_EQ(w.CurrentModeEntry(), "MenuHomework");
}

TEST_F(Modes, TheHiddenModesSetOnlyTheirOwnPart) {
    // Events mode is set first, so the check can see which Events settings Study Session mode
    // leaves in place.
    w.SetEventMode();
    w.SetStudySessionMode();
    EXPECT_EQ(w.CurrentModeEntry(), "MenuStudySessions");
    for (const char* entry : kCommands)
        EXPECT_FALSE(w.Menu(entry)->isEnabled()) << entry;
    // The export entries of Events mode stay; the hidden entries are captioned.
    EXPECT_TRUE(w.Menu("MenuExportCalendarEV")->isVisible());
    EXPECT_FALSE(w.Menu("MenuExportCalendarAS")->isVisible());
    EXPECT_EQ(w.Menu("MenuExportCalendar")->text(), "Homework Calendar...");
    EXPECT_EQ(w.Menu("MenuExportList")->text(), "This Study List...");
    EXPECT_FALSE(w.Menu("MenuExportList")->isVisible());
    EXPECT_TRUE(Pressed("StudySessions", "Sessions"));
    EXPECT_FALSE(Pressed("Events", "Events"));
    // The captions keep the colours of Events mode.
    EXPECT_EQ(TextColour(w.Control("LabelBarEvents")), QColor(255, 255, 255));
    EXPECT_TRUE(Shown("ButtonNewAssignment"));
    EXPECT_FALSE(Shown("ButtonNewTask"));
    EXPECT_TRUE(Shown("ButtonNewEventSmall"));  // small buttons as Events mode left them
    EXPECT_TRUE(Shown("PictureBoxStudySessions"));
    EXPECT_TRUE(Shown("PictureBoxTerm"));
    EXPECT_FALSE(Shown("PictureBoxReminders"));
    // The list has only "All", and the range is set to "Term".
    EXPECT_EQ(Vec(Entries(List())), Vec(QStringList{"All"}));
    EXPECT_EQ(Vec(Entries(Range())), Vec(QStringList{"Day", "Term"}));
    EXPECT_EQ(List()->currentText(), "All");
    EXPECT_EQ(Range()->currentText(), "Term");
    EXPECT_EQ(static_cast<QLabel*>(w.Control("LabelTotalAssignments"))->text(), "Study Sessions:");
    EXPECT_EQ(static_cast<QLabel*>(w.Control("LabelTimeRemaining"))->text(), "Study Time:");
    EXPECT_FALSE(Shown("LabelFinishedAssignments"));
    EXPECT_TRUE(Shown("TextBoxStudySessions"));
    // 3240 and 1590 twips divided by 15 give the pixel position (216, 106).
    EXPECT_EQ(w.Control("TextboxStudyTime")->pos(), QPoint(3240 / 15, 1590 / 15));
    EXPECT_FALSE(Shown("TextBoxClasses"));
    EXPECT_TRUE(Shown("TextBoxSchedStudy"));  // the two boxes the hidden modes leave
    EXPECT_EQ(w.StatusText, "Study Session Mode");
    EXPECT_EQ(w.SortColumn, 6);
    EXPECT_FALSE(Shown("picLock"));

    // Moves both dates away from today so the check can see Reminders mode move the selection back
    // to today and log today's study time last.
    w.Month.SelectedDate = w.Month.ShownDate = QDate(2026, 5, 5);
    w.CallLog.clear();
    w.SetRemindersMode();
    EXPECT_EQ(w.CurrentModeEntry(), "MenuReminders");
    EXPECT_EQ(w.Month.SelectedDate, QDate(2026, 3, 10));  // today
    EXPECT_EQ(w.CallLog.last(), "CalcStudyTimeToday(2026/03/10)");
    EXPECT_EQ(w.Menu("MenuExportList")->text(), "This Reminder List...");
    EXPECT_TRUE(Pressed("Reminders", "Reminders"));
    EXPECT_FALSE(Pressed("StudySessions", "Sessions"));
    for (const char* button : {"ButtonNewAssignment", "ButtonNewTask", "ButtonNewEvent"})
        EXPECT_FALSE(Shown(button)) << button;
    EXPECT_TRUE(Shown("PictureBoxReminders"));
    EXPECT_TRUE(Shown("PictureBoxStudyTime"));
    EXPECT_FALSE(Shown("PictureBoxTerm"));
    EXPECT_EQ(Vec(Entries(List())), Vec(QStringList{"All", "Homework", "Tasks", "Events"}));
    EXPECT_EQ(Range()->currentText(), "Today");
    EXPECT_EQ(static_cast<QLabel*>(w.Control("LabelFinishedAssignments"))->text(), "Tasks:");
    EXPECT_TRUE(Shown("LabelFinishedAssignments"));
    for (const char* box : {"TextboxAssignments", "TextBoxTasks", "TextBoxEvents"})
        EXPECT_TRUE(Shown(box)) << box;
    EXPECT_EQ(w.Control("TextBoxEvents")->pos(), QPoint(3240 / 15, 1710 / 15));
    EXPECT_FALSE(Shown("TextBoxStudySessions"));
    EXPECT_EQ(w.StatusText, "Today's Reminders");
    EXPECT_EQ(w.SortColumn, 5);
    // Of the modes checked here, only Reminders shows the lock.
    EXPECT_TRUE(Shown("picLock"));

    // Leaving it hides the lock again.
    w.SetHomeworkMode();
    EXPECT_FALSE(Shown("picLock"));

    // The hidden modes leave the Calendar picture as they find it.
    w.SetCalendarMode();
    w.SetRemindersMode();
    EXPECT_TRUE(Pressed("Calendar", "Calendar"));
    EXPECT_TRUE(Pressed("Reminders", "Reminders"));
}

TEST_F(Modes, EachModeKeepsItsOwnListAndRangeChoices) {
    // First visits show the defaults.
    w.SetHomeworkMode();
    EXPECT_EQ(List()->currentText(), "All");
    EXPECT_EQ(Range()->currentText(), "Term");
    // Each list choice has its own panel tint; the expected colours are parsed from the same
    // colour text form that the rest of the program uses.
    EXPECT_EQ(ViewMenusColour(), platform::ColorFromText("&HF0E8E2"));
    w.SetTaskMode();
    EXPECT_EQ(Range()->currentText(), "All");
    w.SetEventMode();
    EXPECT_EQ(Range()->currentText(), "Month");

    w.SetHomeworkMode();
    w.CallLog.clear();
    Pick(List(), "Not Done");
    EXPECT_EQ(ViewMenusColour(), platform::ColorFromText("&HE5E5FF"));
    // Each of the two picks causes its own ViewChange refresh.
    Pick(Range(), "Day");
    EXPECT_EQ(Vec(Refreshes(w.CallLog)),
              Vec(QStringList{"RefreshMainView(ViewChange)", "RefreshMainView(ViewChange)"}));
    // A sort chosen here is not kept: returning to Homework sets column 8 and direction 1 again.
    w.SortColumn = 3;
    w.SortDirection = 2;

    // Tasks, then Calendar (which keeps the Tasks entries), then Homework again.
    w.SetTaskMode();
    Pick(List(), "Done");
    EXPECT_EQ(ViewMenusColour(), platform::ColorFromText("&HE2F7E1"));
    // Calendar mode leaves the Tasks items and the Tasks choice in the combos.
    w.SetCalendarMode();
    EXPECT_EQ(Vec(Entries(Range())), Vec(QStringList{"Day", "All", "With Date", "Without Date"}));
    EXPECT_EQ(List()->currentText(), "Done");
    w.SetHomeworkMode();
    EXPECT_EQ(List()->currentText(), "Not Done");
    EXPECT_EQ(Range()->currentText(), "Day");
    EXPECT_EQ(ViewMenusColour(), platform::ColorFromText("&HE5E5FF"));
    EXPECT_EQ(w.SortColumn, 8);
    EXPECT_EQ(w.SortDirection, 1);
    // The choices are stored separately for each mode, which is what brings them back on each
    // later visit.
    EXPECT_EQ(w.HomeworkListSelection, "Not Done");
    EXPECT_EQ(w.TaskListSelection, "Done");
    w.SetTaskMode();
    EXPECT_EQ(List()->currentText(), "Done");
    EXPECT_EQ(w.SortColumn, 5);
}

TEST_F(Modes, PicksStartNoRefreshWhereTheyMustNot) {
    w.SetHomeworkMode();
    Pick(List(), "Done");

    // A range pick redraws without touching the tint.
    w.CallLog.clear();
    // A range pick refreshes once and keeps the tint from the earlier Done pick.
    Pick(Range(), "Day");
    EXPECT_EQ(Refreshes(w.CallLog).size(), 1);
    EXPECT_EQ(ViewMenusColour(), platform::ColorFromText("&HE2F7E1"));

    // While a mode switch runs.
    w.CallLog.clear();
    // With the switching flag set, neither pick logs anything or changes the tint; the flag is
    // cleared before the checks so the window does not stay in the switching state.
    w.ModeSwitching = true;
    Pick(List(), "All");
    Pick(Range(), "Term");
    w.ModeSwitching = false;
    EXPECT_TRUE(w.CallLog.isEmpty());
    EXPECT_EQ(ViewMenusColour(), platform::ColorFromText("&HE2F7E1"));

    // While a refresh runs: the list pick only repaints the panel.
    bool picked = false;
    // The hook runs for each logged call; the picks are made once, during the first
    // BuildCalendarMonth of the refresh, and the picked flag keeps them to one time.
    w.OnCall = [this, &picked](const QString& call) {
        if (call == "BuildCalendarMonth" && !picked) {
            picked = true;
            Pick(List(), "Not Done");
            Pick(Range(), "Day");
        }
    };
    w.CallLog.clear();
    w.RefreshFor("NewRecord");
    w.OnCall = nullptr;
    // The picks made during the refresh add no refresh of their own, but the list pick still
    // changes the tint to the Not Done colour.
    EXPECT_EQ(Vec(Refreshes(w.CallLog)), Vec(QStringList{"RefreshMainView(NewRecord)"}));
    EXPECT_EQ(ViewMenusColour(), platform::ColorFromText("&HE5E5FF"));

    // Setting the combos from code starts nothing.
    w.CallLog.clear();
    // Setting the index from code logs nothing; only a pick made the way Pick makes it gets a
    // response.
    List()->setCurrentIndex(0);
    Range()->setCurrentIndex(1);
    EXPECT_TRUE(w.CallLog.isEmpty());

    // In Events and Calendar modes the picks are ignored.
    for (auto set : {&frmMain::SetEventMode, &frmMain::SetCalendarMode}) {
        (w.*set)();
        // In Events and in Calendar mode, picks from both combos log nothing.
        w.CallLog.clear();
        Pick(List(), List()->itemText(1));
        Pick(Range(), Range()->itemText(0));
        EXPECT_TRUE(w.CallLog.isEmpty());
    }
}
