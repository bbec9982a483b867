// The six mode switches: each sets the window up for its mode (mode checks, menu entries,
// mode bar, New buttons, panels, combos, totals, status text, sort state) and then asks
// for a "Mode Change" refresh. The values of each mode are one row of a table; one
// procedure runs the steps for any row.
#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <optional>
#include <vector>

#include "mainwindow/Controls.h"
#include "mainwindow/FrmMain.h"
#include "mainwindow/ListFilterBar.h"
#include "mainwindow/ModeTable.h"
#include "platform/Gui.h"
#include "platform/Units.h"

// A function-local static built on the first call, so the returned reference and pointers into it
// stay valid; ModeCommand relies on this when it captures a row by reference. Each row ties a mode
// to its menu entry name, its mode-bar name and the frmMain method that switches to it.
const std::array<ModeEntry, 6>& ModeEntries() {
    static const std::array<ModeEntry, 6> modes = {{
        {Mode::Homework, "MenuHomework", "Homework", &frmMain::SetHomeworkMode},
        {Mode::Calendar, "MenuCalendar", "Calendar", &frmMain::SetCalendarMode},
        {Mode::StudySessions, "MenuStudySessions", "StudySessions", &frmMain::SetStudySessionMode},
        {Mode::Tasks, "MenuTasks", "Tasks", &frmMain::SetTaskMode},
        {Mode::Events, "MenuEvents", "Events", &frmMain::SetEventMode},
        // The Reminders picture of the mode bar opens the reminders window instead.
        {Mode::Reminders, "MenuReminders", nullptr, &frmMain::SetRemindersMode},
    }};
    return modes;
}

// Compares the full name with each row's entry in table order; a name that matches no entry gives
// nullptr.
const ModeEntry* ModeOfEntry(const QString& entry) {
    for (const ModeEntry& m : ModeEntries())
        if (entry == QLatin1String(m.entry)) return &m;
    return nullptr;
}

namespace {

using Names = std::vector<const char*>;

// An exact, case-sensitive match of a QString against Latin-1 names. It checks entry and control
// names, and Except uses it to filter names.
bool Contains(const Names& names, const QString& name) {
    for (const char* n : names)
        if (name == QLatin1String(n)) return true;
    return false;
}

// A command entry missing from a row's commands is disabled by that row's switch; hidden modes
// list none, so they disable all four.
const Names kCommandEntries = {"MenuClassSchedule", "MenuNewAssignment", "MenuNewTask",
                               "MenuNewEvent"};
// Only rows with exports touch these: each entry is shown and enabled if listed, and hidden and
// disabled if not.
const Names kExportEntries = {"MenuExportCalendarAS", "MenuExportCalendarEV",
                              "MenuExportCalendarTA", "MenuExportListAS", "MenuExportListTA"};
const Names kLargeNewButtons = {"ButtonNewAssignment", "ButtonNewTask", "ButtonNewEvent"};
const Names kSmallNewButtons = {"ButtonNewAssignmentSmall", "ButtonNewEventSmall",
                                "ButtonNewTaskSmall"};
// All five panels. Visible rows hide, through Except, every panel they do not show.
const Names kPanels = {"PictureBoxTerm", "PictureBoxViewMenus", "PictureBoxStudyTime",
                       "PictureBoxStudySessions", "PictureBoxReminders"};
// The three shared caption labels, in the same order as a row's totalCaptions.
const Names kTotalLabels = {"LabelTotalAssignments", "LabelFinishedAssignments",
                            "LabelTimeRemaining"};
// All fourteen total boxes. Each switch hides every box its row does not keep.
const Names kTotalBoxes = {"TextBoxTotalAssignments",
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
// The two total boxes the hidden modes leave as they are.
const Names kBoxesKeptByHiddenModes = {"TextBoxUndatedTasks", "TextBoxSchedStudy"};

// The mode bar's pictures with the names of their raised and pressed pictures.
struct BarPicture {
    const char* mode;   // "PictureBar" + mode
    const char* stash;  // "picStash" + stash + "Up" or "Down"
};
// Example: in Study Sessions mode PictureBarStudySessions gets "picStashSessionsDown", and every
// other picture except Calendar gets its "Up" picture.
const BarPicture kBarPictures[] = {{"Calendar", "Calendar"},   {"Homework", "Homework"},
                                   {"Events", "Events"},       {"Tasks", "Tasks"},
                                   {"Reminders", "Reminders"}, {"StudySessions", "Sessions"}};
// The captions of the visible modes; LabelBarReminders keeps its colour.
const Names kBarCaptions = {"Calendar", "Homework", "Tasks", "Events"};

// A control name with a position. InPlace uses -1 for boxes that stay put, and SwitchMode moves a
// box only when left is not negative.
struct Placed {
    const char* name;
    int left, top;  // twips
};

QPoint TwipsPoint(int left, int top) {
    return QPoint(platform::TwipsToPixels(left), platform::TwipsToPixels(top));
}

}  // namespace

// One mode's values. A visible mode (Calendar, Homework, Tasks, Events) disables the
// command entries, hides the export entries, small New buttons, panels and total boxes
// it does not list; a hidden mode (Study Sessions, Today's Reminders) leaves what its row
// does not name as the previous mode left it.
struct ModeSwitch {
    // Names the mode's menu entry. SwitchMode uses it to pick the checked entry, to find the mode
    // passed to Fill through ModeOfEntry, and to show the calendar lock only for "MenuReminders".
    const char* entry;
    const char* bar;  // the pressed picture of the mode bar ("PictureBar" + bar)
    bool visibleMode;
    int gridHelpId;                     // 0: unchanged
    int rangeHelpId;                    // ComboDateRange; 0: unchanged
    int listHelpId;                     // ComboList; 0: unchanged
    Names commands;                     // the enabled command entries
    std::optional<Names> exports;       // the shown export entries; none: unchanged
    const char* exportCalendarCaption;  // of the hidden MenuExportCalendar; null: unchanged
    const char* exportListCaption;      // of the hidden MenuExportList; null: unchanged
    Names largeNewShown;
    std::optional<std::vector<Placed>> smallNew;  // shown small New buttons; none: unchanged
    Names panelsShown;   // a hidden mode's own panel first: it is brought to the front
    Names panelsHidden;  // in a visible mode: every panel not shown
    bool fillCombos;
    std::array<const char*, 3> totalCaptions;  // null: hidden, caption unchanged
    std::vector<Placed> boxesShown;            // left -1: the box stays where it is
    const char* status;
    int sortColumn;  // 0: unchanged
};

namespace {

// Keeps the order of all, converting each name to QString so that Contains can compare it.
// Example: Except(kPanels, {"PictureBoxTerm"}) gives the other four panel names.
Names Except(const Names& all, const Names& left) {
    Names out;
    for (const char* n : all)
        if (!Contains(left, QString::fromLatin1(n))) out.push_back(n);
    return out;
}

// Example: InPlace({"TextBoxTotalTasks"}) gives {"TextBoxTotalTasks", -1, -1}, so SwitchMode shows
// that box without moving it.
std::vector<Placed> InPlace(const Names& names) {
    std::vector<Placed> out;
    for (const char* n : names)
        out.push_back({n, -1, -1});
    return out;
}

// Drops the positions; SwitchMode uses the result to know which boxes not to hide.
Names NamesOf(const std::vector<Placed>& placed) {
    Names out;
    for (const Placed& p : placed)
        out.push_back(p.name);
    return out;
}

using Switch = ModeSwitch;

// Built once as a function-local static. Calendar enables every command entry and shows the three
// calendar exports. It lines the three small New buttons up at top 945 twips, 750 twips apart, and
// shows only the term panel. It leaves the combos unfilled and hides all total labels and boxes.
const Switch& CalendarSwitch() {
    static const Switch s{
        .entry = "MenuCalendar",
        .bar = "Calendar",
        .visibleMode = true,
        .gridHelpId = 154,
        .rangeHelpId = 0,
        .listHelpId = 0,
        .commands = kCommandEntries,
        .exports = Names{"MenuExportCalendarAS", "MenuExportCalendarTA", "MenuExportCalendarEV"},
        .exportCalendarCaption = nullptr,
        .exportListCaption = nullptr,
        .largeNewShown = {},
        .smallNew = std::vector<Placed>{{"ButtonNewAssignmentSmall", 3000, 945},
                                        {"ButtonNewEventSmall", 3750, 945},
                                        {"ButtonNewTaskSmall", 4500, 945}},
        .panelsShown = {"PictureBoxTerm"},
        .panelsHidden = Except(kPanels, {"PictureBoxTerm"}),
        .fillCombos = false,
        .totalCaptions = {nullptr, nullptr, nullptr},
        .boxesShown = {},
        .status = "Calendar Mode",
        .sortColumn = 0,
    };
    return s;
}

// The shared row for Homework, Tasks and Events. It places one small New button at 3000,945 twips,
// shows the given panels and hides the rest, leaves the boxes where they are and fills the combos.
Switch ListModeSwitch(const char* entry, const char* bar, int gridHelpId, Names commands,
                      Names exports, const char* smallNew, Names panels,
                      std::array<const char*, 3> captions, const Names& boxes, const char* status,
                      int sortColumn) {
    return Switch{
        .entry = entry,
        .bar = bar,
        .visibleMode = true,
        .gridHelpId = gridHelpId,
        .rangeHelpId = 0,
        .listHelpId = 0,
        .commands = std::move(commands),
        .exports = std::move(exports),
        .exportCalendarCaption = nullptr,
        .exportListCaption = nullptr,
        .largeNewShown = {},
        .smallNew = std::vector<Placed>{{smallNew, 3000, 945}},
        .panelsShown = panels,
        .panelsHidden = Except(kPanels, panels),
        .fillCombos = true,
        .totalCaptions = captions,
        .boxesShown = InPlace(boxes),
        .status = status,
        .sortColumn = sortColumn,
    };
}

// The lambda finishes the copy with the range and list help IDs before it is stored as const.
const Switch& HomeworkSwitch() {
    static const Switch s = [] {
        Switch m = ListModeSwitch(
            "MenuHomework", "Homework", 153, {"MenuClassSchedule", "MenuNewAssignment"},
            {"MenuExportCalendarAS", "MenuExportListAS"}, "ButtonNewAssignmentSmall",
            {"PictureBoxViewMenus"},
            {"Total Assignments:", "Assignments Left:", "Study Time Left:"},
            {"TextBoxTotalAssignments", "TextBoxFinishedAssignments", "TextBoxTimeRemaining"},
            "Homework Mode", 8);
        m.rangeHelpId = 112;
        m.listHelpId = 114;
        return m;
    }();
    return s;
}

const Switch& TaskSwitch() {
    static const Switch s = [] {
        Switch m = ListModeSwitch(
            "MenuTasks", "Tasks", 156, {"MenuNewTask"},
            {"MenuExportCalendarTA", "MenuExportListTA"}, "ButtonNewTaskSmall",
            {"PictureBoxViewMenus"}, {"Total Tasks:", "Tasks Left:", "Undated Tasks Left:"},
            {"TextBoxTotalTasks", "TextBoxFinishedTasks", "TextBoxUndatedTasks"}, "Task Mode", 5);
        m.rangeHelpId = 113;
        m.listHelpId = 115;
        return m;
    }();
    return s;
}

// Events passes no panels, so all five are hidden. It also sets the captions of the hidden general
// export entries, which other visible modes leave unchanged.
const Switch& EventSwitch() {
    static const Switch s = [] {
        Switch m = ListModeSwitch(
            "MenuEvents", "Events", 155, {"MenuNewEvent"}, {"MenuExportCalendarEV"},
            "ButtonNewEventSmall", {}, {"Classes:", "Other Events:", "Study Time:"},
            {"TextBoxClasses", "TextBoxOtherEvents", "TextBoxSchedStudy"}, "Event Mode", 3);
        m.exportCalendarCaption = "Event Calendar...";
        m.exportListCaption = "This Event List...";
        return m;
    }();
    return s;
}

// The shared row for the two hidden modes. It sets no help IDs and disables every command entry.
// Export entries and small New buttons keep their previous state, and the calendar export is
// always renamed "Homework Calendar...". Panels named in neither list keep their state.
Switch HiddenModeSwitch(const char* entry, const char* bar, const char* exportListCaption,
                        Names largeNew, Names panelsShown, Names panelsHidden,
                        std::array<const char*, 3> captions, std::vector<Placed> boxes,
                        const char* status, int sortColumn) {
    return Switch{
        .entry = entry,
        .bar = bar,
        .visibleMode = false,
        .gridHelpId = 0,
        .rangeHelpId = 0,
        .listHelpId = 0,
        .commands = {},
        .exports = std::nullopt,
        .exportCalendarCaption = "Homework Calendar...",
        .exportListCaption = exportListCaption,
        .largeNewShown = std::move(largeNew),
        .smallNew = std::nullopt,
        .panelsShown = std::move(panelsShown),
        .panelsHidden = std::move(panelsHidden),
        .fillCombos = true,
        .totalCaptions = captions,
        .boxesShown = std::move(boxes),
        .status = status,
        .sortColumn = sortColumn,
    };
}

// Shows the large New Assignment button, and the null middle caption hides the second total label.
// Its two boxes move to left 3240 twips, one above the other.
const Switch& StudySessionSwitch() {
    static const Switch s = HiddenModeSwitch(
        "MenuStudySessions", "StudySessions", "This Study List...", {"ButtonNewAssignment"},
        {"PictureBoxStudySessions", "PictureBoxTerm"},
        {"PictureBoxReminders", "PictureBoxStudyTime"}, {"Study Sessions:", nullptr, "Study Time:"},
        {{"TextBoxStudySessions", 3240, 1170}, {"TextboxStudyTime", 3240, 1590}},
        "Study Session Mode", 6);
    return s;
}

// Shows no large New button and all three captions, and stacks three boxes at left 3240 twips, 390
// twips apart.
const Switch& RemindersSwitch() {
    static const Switch s = HiddenModeSwitch("MenuReminders", "Reminders", "This Reminder List...",
                                             {}, {"PictureBoxReminders", "PictureBoxStudyTime"},
                                             {"PictureBoxStudySessions", "PictureBoxTerm"},
                                             {"Assignments:", "Tasks:", "Events:"},
                                             {{"TextboxAssignments", 3240, 930},
                                              {"TextBoxTasks", 3240, 1320},
                                              {"TextBoxEvents", 3240, 1710}},
                                             "Today's Reminders", 5);
    return s;
}

}  // namespace

// Each Set...Mode method runs the whole switch for its row, also when that mode is already
// current; ModeCommand is what skips an already-current mode.
void frmMain::SetCalendarMode() {
    SwitchMode(CalendarSwitch());
}
void frmMain::SetHomeworkMode() {
    SwitchMode(HomeworkSwitch());
}
void frmMain::SetTaskMode() {
    SwitchMode(TaskSwitch());
}
void frmMain::SetEventMode() {
    SwitchMode(EventSwitch());
}
void frmMain::SetStudySessionMode() {
    SwitchMode(StudySessionSwitch());
}
void frmMain::SetRemindersMode() {
    SwitchMode(RemindersSwitch());
}

// The order of the steps matters. List selections are saved before anything changes and before
// Fill refills the combos, and ModeSwitching is cleared before the refresh, so the refresh runs as
// outside a switch.
void frmMain::SwitchMode(const ModeSwitch& m) {
    // ModeSwitching is false again on every way out, so a failed switch never leaves the
    // list and range combos deaf.
    ModeSwitching = true;
    struct ClearFlag {
        bool& flag;
        ~ClearFlag() { flag = false; }
    } clear{ModeSwitching};
    auto show = [](QWidget* w, bool shown) {
        w->setVisible(shown);
        w->setEnabled(shown);
    };

    filters_->SaveListSelections();

    if (m.gridHelpId) platform::SetHelpId(ui_.grid.surface, m.gridHelpId);
    if (m.rangeHelpId) platform::SetHelpId(ui_.filters.range, m.rangeHelpId);
    if (m.listHelpId) platform::SetHelpId(ui_.filters.list, m.listHelpId);

    // Checks the row's entry and unchecks the other five, comparing by name.
    for (const ModeEntry& e : ModeEntries())
        SetChecked(QString::fromLatin1(e.entry), QLatin1String(e.entry) == m.entry);

    for (const char* entry : kCommandEntries)
        Menu(QString::fromLatin1(entry))
            ->setEnabled(Contains(m.commands, QString::fromLatin1(entry)));

    if (m.exports) {
        for (const char* entry : kExportEntries) {
            QAction* action = Menu(QString::fromLatin1(entry));
            const bool shown = Contains(*m.exports, QString::fromLatin1(entry));
            action->setEnabled(shown);
            action->setVisible(shown);
        }
    }
    if (m.exportCalendarCaption)
        ui_.fileMenu.exportCalendar->setText(QString::fromLatin1(m.exportCalendarCaption));
    if (m.exportListCaption)
        ui_.fileMenu.exportList->setText(QString::fromLatin1(m.exportListCaption));

    // The hidden modes leave the Calendar picture as it is.
    for (const BarPicture& b : kBarPictures) {
        const QLatin1String mode(b.mode);
        if (!m.visibleMode && mode == QLatin1String("Calendar")) continue;
        // Example: in Tasks mode PictureBarTasks gets "picStashTasksDown"; hidden modes press
        // their own picture and leave Calendar as it was.
        const bool pressed = mode == QLatin1String(m.bar);
        SetPicture(QStringLiteral("PictureBar") + mode, QStringLiteral("picStash") +
                                                            QLatin1String(b.stash) +
                                                            QLatin1String(pressed ? "Down" : "Up"));
    }
    if (m.visibleMode) {
        for (const char* bar : kBarCaptions) {
            auto* label =
                static_cast<QLabel*>(Control(QStringLiteral("LabelBar") + QLatin1String(bar)));
            SetLabelColours(label,
                            QLatin1String(bar) == QLatin1String(m.bar) ? QColor(255, 255, 255)
                                                                       : QColor(192, 192, 192),
                            QColor());
        }
    }

    for (const char* button : kLargeNewButtons)
        show(Control(QString::fromLatin1(button)),
             Contains(m.largeNewShown, QString::fromLatin1(button)));
    if (m.smallNew) {
        for (const char* button : kSmallNewButtons) {
            QWidget* w = Control(QString::fromLatin1(button));
            bool shown = false;
            for (const Placed& p : *m.smallNew) {
                if (QLatin1String(p.name) != QLatin1String(button)) continue;
                w->move(TwipsPoint(p.left, p.top));
                shown = true;
            }
            show(w, shown);
        }
    }

    for (const char* panel : m.panelsHidden)
        Control(QString::fromLatin1(panel))->hide();
    for (std::size_t i = 0; i < m.panelsShown.size(); ++i) {
        QWidget* w = Control(QString::fromLatin1(m.panelsShown[i]));
        if (!m.visibleMode && i == 0) w->raise();
        w->show();
    }

    if (m.fillCombos) {
        // Every switch row names one of the six entries in ModeEntries, so this lookup finds a
        // row.
        filters_->Fill(ModeOfEntry(QString::fromLatin1(m.entry))->mode);
    }

    for (int i = 0; i < 3; ++i) {
        // Label i shows caption i. Example: Study Sessions sets the first label to "Study
        // Sessions:", hides the second and sets the third to "Study Time:".
        auto* label = static_cast<QLabel*>(Control(QString::fromLatin1(kTotalLabels[i])));
        if (m.totalCaptions[i]) label->setText(QString::fromLatin1(m.totalCaptions[i]));
        label->setVisible(m.totalCaptions[i] != nullptr);
    }
    // Example: Reminders keeps its three boxes plus TextBoxUndatedTasks and TextBoxSchedStudy, so
    // the other nine boxes are hidden.
    Names keptBoxes = NamesOf(m.boxesShown);
    if (!m.visibleMode)
        keptBoxes.insert(keptBoxes.end(), kBoxesKeptByHiddenModes.begin(),
                         kBoxesKeptByHiddenModes.end());
    for (const char* box : Except(kTotalBoxes, keptBoxes))
        Control(QString::fromLatin1(box))->hide();
    for (const Placed& p : m.boxesShown) {
        QWidget* w = Control(QString::fromLatin1(p.name));
        if (p.left >= 0) w->move(TwipsPoint(p.left, p.top));
        w->show();
        if (m.visibleMode) w->raise();
    }

    StatusText = QString::fromLatin1(m.status);
    DrawStatusBar();

    if (m.sortColumn) {
        SortColumn = m.sortColumn;
        SortDirection = 1;
    }

    ModeSwitching = false;
    RefreshFor(QStringLiteral("Mode Change"));

    // Set after the refresh, so the lock shows only in Reminders mode.
    ui_.calendar.lock->setVisible(QLatin1String(m.entry) == QLatin1String("MenuReminders"));
}

// Returns whether name belongs to a mode: the Reminders picture or caption, a mode entry, or a
// "PictureBar" or "LabelBar" control of a mode with a bar name. A mode's switch runs only when its
// entry is not checked, through RunHandler under name plus "_Click". Any other name returns false.
bool frmMain::ModeCommand(const QString& name) {
    // The Reminders picture and caption open the reminders window, whatever the mode.
    if (name == QLatin1String("PictureBarReminders") ||
        name == QLatin1String("LabelBarReminders")) {
        Pending.ShowRemindersWindow();
        return true;
    }
    // Example: "LabelBarTasks" matches the Tasks row. Reminders has no bar name, so only
    // "MenuReminders" reaches it here. The lambda may capture m by reference because it points
    // into the static table.
    for (const ModeEntry& m : ModeEntries()) {
        const QString bar = m.bar ? QString::fromLatin1(m.bar) : QString();
        if (name != QLatin1String(m.entry) &&
            (bar.isEmpty() || (name != QStringLiteral("PictureBar") + bar &&
                               name != QStringLiteral("LabelBar") + bar)))
            continue;
        // The mode of the entry clicked is current already: nothing changes.
        if (!IsChecked(QString::fromLatin1(m.entry)))
            RunHandler(name + QStringLiteral("_Click"), [this, &m] { (this->*m.switchMode)(); });
        // True even when the mode was already current, so the caller counts the name as handled.
        return true;
    }
    return false;
}

// Runs the switch of the first row for mode; a mode with no row, such as Mode::None, does nothing.
void frmMain::SwitchToMode(Mode mode) {
    for (const ModeEntry& m : ModeEntries())
        if (m.mode == mode) return (this->*m.switchMode)();
}
