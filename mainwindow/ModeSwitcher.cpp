/*
 * Sets the main window up for one of six modes and keeps track of which mode is current. Each mode
 * has one constant ModeSwitch row, built on first use. SwitchOf picks the row for a Mode, and
 * Switch applies it step by step to the menus, the mode bar, the New buttons, the panels, the
 * totals, the status bar and the grid sort, then asks the glue for a "Mode Change" refresh.
 * Connect reads the design's checked entry into current_ and wires each entry and bar control to a
 * handler that switches only when the chosen mode is not already current. current_ drives every
 * entry's check mark through SyncChecks, and Switch sets switching_ for the span of its steps.
 */
#include "mainwindow/ModeSwitcher.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <optional>
#include <vector>

#include "calendar/StashPictures.h"
#include "grid/PictureBoxes.h"
#include "mainwindow/Controls.h"
#include "mainwindow/ListFilterBar.h"
#include "mainwindow/MainGrid.h"
#include "mainwindow/ChildWindows.h"
#include "mainwindow/StatusBar.h"
#include "mainwindow/WindowGlue.h"
#include "platform/Gui.h"
#include "platform/Units.h"

namespace {

using CommandEntry = QAction* EditMenuUi::*;
using ExportEntry = QAction* FileMenuUi::*;
using NewButton = GraphicButton* NewButtonsUi::*;
using CountBox = QLineEdit* TotalsUi::*;

// The side panels a switch shows or hides.
enum class Panel { Term, ViewMenus, StudyTime, StudySessions, Reminders };

// A linear search by equality over short lists of member pointers or panels, so the order of the
// list does not matter.
template <class T>
bool Contains(const std::vector<T>& list, T item) {
    return std::find(list.begin(), list.end(), item) != list.end();
}

// Keeps the order of all, and duplicates in all stay duplicates. Example: Except(kPanels,
// {Panel::Term}) gives ViewMenus, StudyTime, StudySessions and Reminders.
template <class T>
std::vector<T> Except(const std::vector<T>& all, const std::vector<T>& left) {
    std::vector<T> out;
    for (T item : all)
        if (!Contains(left, item)) out.push_back(item);
    return out;
}

// Every command entry a switch touches. An entry missing from a row's commands is disabled, so the
// hidden modes, which list none, disable all four.
const std::vector<CommandEntry> kCommandEntries = {&EditMenuUi::classSchedule,
                                                   &EditMenuUi::newAssignment,
                                                   &EditMenuUi::newTask, &EditMenuUi::newEvent};
// Only rows with exports touch these: each entry is shown and enabled if the row lists it, and
// hidden and disabled if not.
const std::vector<ExportEntry> kExportEntries = {
    &FileMenuUi::exportCalendarAS, &FileMenuUi::exportCalendarEV, &FileMenuUi::exportCalendarTA,
    &FileMenuUi::exportListAS, &FileMenuUi::exportListTA};
// Every switch decides each of these from largeNewShown, in hidden and visible modes alike; only
// Study Sessions shows one, the assignment button.
const std::vector<NewButton> kLargeNewButtons = {&NewButtonsUi::assignment, &NewButtonsUi::task,
                                                 &NewButtonsUi::event};
// Only rows with smallNew set, that is the visible modes, touch these.
const std::vector<NewButton> kSmallNewButtons = {
    &NewButtonsUi::assignmentSmall, &NewButtonsUi::eventSmall, &NewButtonsUi::taskSmall};
// The complete panel set; visible rows derive panelsHidden from it with Except.
const std::vector<Panel> kPanels = {Panel::Term, Panel::ViewMenus, Panel::StudyTime,
                                    Panel::StudySessions, Panel::Reminders};
// All fourteen total boxes. A box is hidden when it is neither in the row's boxesShown nor, for a
// hidden mode, in kBoxesKeptByHiddenModes.
const std::vector<CountBox> kTotalBoxes = {
    &TotalsUi::totalAssignments, &TotalsUi::finishedAssignments, &TotalsUi::timeRemaining,
    &TotalsUi::totalTasks,       &TotalsUi::finishedTasks,       &TotalsUi::undatedTasks,
    &TotalsUi::classes,          &TotalsUi::otherEvents,         &TotalsUi::schedStudy,
    &TotalsUi::reminderAssignments, &TotalsUi::reminderTasks,    &TotalsUi::reminderEvents,
    &TotalsUi::studySessions,    &TotalsUi::studyTime};
// The two total boxes the hidden modes leave as they are.
const std::vector<CountBox> kBoxesKeptByHiddenModes = {&TotalsUi::undatedTasks,
                                                       &TotalsUi::schedStudy};

// The mode bar's pictures with the names of their raised and pressed pictures.
struct BarPicture {
    PictureBox* ModeBarUi::*picture;
    Mode mode;
    const char* stash;  // "picStash" + stash + "Up" or "Down"
};
// Example: in Study Sessions mode the studySessions picture gets "picStashSessionsDown" and the
// others get their "Up" pictures, except Calendar, which hidden modes skip.
const BarPicture kBarPictures[] = {
    {&ModeBarUi::calendar, Mode::Calendar, "Calendar"},
    {&ModeBarUi::homework, Mode::Homework, "Homework"},
    {&ModeBarUi::events, Mode::Events, "Events"},
    {&ModeBarUi::tasks, Mode::Tasks, "Tasks"},
    {&ModeBarUi::reminders, Mode::Reminders, "Reminders"},
    {&ModeBarUi::studySessions, Mode::StudySessions, "Sessions"}};
// The captions of the visible modes; the Reminders caption keeps its colour.
const struct {
    // Only these four captions are recoloured, and only by visible modes; the Study Sessions and
    // Reminders captions are not listed.
    QLabel* ModeBarUi::*caption;
    Mode mode;
} kBarCaptions[] = {{&ModeBarUi::calendarCaption, Mode::Calendar},
                    {&ModeBarUi::homeworkCaption, Mode::Homework},
                    {&ModeBarUi::tasksCaption, Mode::Tasks},
                    {&ModeBarUi::eventsCaption, Mode::Events}};

// The mode entries, in the order the current mode was once found as the first checked one.
const struct {
    // Connect takes the first checked entry in this order as current. SyncChecks, EntryOf and
    // ModeOfEntry walk the same six rows.
    Mode mode;
    QAction* FileMenuUi::*entry;
} kModeEntries[] = {{Mode::Homework, &FileMenuUi::homework},
                    {Mode::Calendar, &FileMenuUi::calendar},
                    {Mode::StudySessions, &FileMenuUi::studySessions},
                    {Mode::Tasks, &FileMenuUi::tasks},
                    {Mode::Events, &FileMenuUi::events},
                    {Mode::Reminders, &FileMenuUi::reminders}};

// Pairs an item with a target position. InPlace gives -1 positions to boxes that keep their place.
template <class T>
struct Placed {
    T item;
    int left, top;  // twips; -1: it stays where it is
};

// Each coordinate goes separately through platform::TwipsToPixels; every move a switch makes uses
// this.
QPoint TwipsPoint(int left, int top) {
    return QPoint(platform::TwipsToPixels(left), platform::TwipsToPixels(top));
}

}  // namespace

// One mode's values. A visible mode (Calendar, Homework, Tasks, Events) disables the
// command entries, hides the export entries, small New buttons, panels and total boxes
// it does not list; a hidden mode (Study Sessions, Today's Reminders) leaves what its row
// does not name as the previous mode left it.
struct ModeSwitch {
    // Becomes current_, picks the pressed mode-bar picture and the white caption, is passed to
    // Filters().Fill, and decides whether the calendar lock shows.
    Mode mode;
    // False for Study Sessions and Reminders. Those skip the Calendar picture and the caption
    // colours, raise their first panel, and keep the undated-task and scheduled-study boxes.
    bool visibleMode;
    int gridHelpId;                          // 0: unchanged
    int rangeHelpId;                         // ComboDateRange; 0: unchanged
    int listHelpId;                          // ComboList; 0: unchanged
    std::vector<CommandEntry> commands;      // the enabled command entries
    std::optional<std::vector<ExportEntry>> exports;  // the shown export entries; none: unchanged
    const char* exportCalendarCaption;  // of the hidden MenuExportCalendar; null: unchanged
    const char* exportListCaption;      // of the hidden MenuExportList; null: unchanged
    std::vector<NewButton> largeNewShown;
    std::optional<std::vector<Placed<NewButton>>> smallNew;  // shown ones; none: unchanged
    std::vector<Panel> panelsShown;   // a hidden mode's own panel first: it is brought to the front
    std::vector<Panel> panelsHidden;  // in a visible mode: every panel not shown
    // Only Calendar leaves the list and range choosers unfilled.
    bool fillCombos;
    std::array<const char*, 3> totalCaptions;  // null: hidden, caption unchanged
    std::vector<Placed<CountBox>> boxesShown;  // left -1: the box stays where it is
    const char* status;
    int sortColumn;  // 0: unchanged
};

namespace {

using Switch = ModeSwitch;

// Example: InPlace({&TotalsUi::totalTasks}) gives {totalTasks, -1, -1}, so Switch shows that box
// without moving it, because its left is below zero.
std::vector<Placed<CountBox>> InPlace(const std::vector<CountBox>& boxes) {
    std::vector<Placed<CountBox>> out;
    for (CountBox b : boxes)
        out.push_back({b, -1, -1});
    return out;
}

// Drops the positions; Switch uses the result to know which boxes not to hide.
template <class T>
std::vector<T> ItemsOf(const std::vector<Placed<T>>& placed) {
    std::vector<T> out;
    for (const Placed<T>& p : placed)
        out.push_back(p.item);
    return out;
}

// A function-local static, built on the first call, so later calls return the same row. Calendar
// enables all four command entries, shows the three calendar exports, and places the three small
// New buttons at top 945 twips, 750 twips apart. It shows only the term panel. With all captions
// null and no boxes, every total label and box is hidden.
const Switch& CalendarSwitch() {
    static const Switch s{
        .mode = Mode::Calendar,
        .visibleMode = true,
        .gridHelpId = 154,
        .rangeHelpId = 0,
        .listHelpId = 0,
        .commands = kCommandEntries,
        .exports = std::vector<ExportEntry>{&FileMenuUi::exportCalendarAS,
                                            &FileMenuUi::exportCalendarTA,
                                            &FileMenuUi::exportCalendarEV},
        .exportCalendarCaption = nullptr,
        .exportListCaption = nullptr,
        .largeNewShown = {},
        .smallNew = std::vector<Placed<NewButton>>{{&NewButtonsUi::assignmentSmall, 3000, 945},
                                                   {&NewButtonsUi::eventSmall, 3750, 945},
                                                   {&NewButtonsUi::taskSmall, 4500, 945}},
        .panelsShown = {Panel::Term},
        .panelsHidden = Except(kPanels, {Panel::Term}),
        .fillCombos = false,
        .totalCaptions = {nullptr, nullptr, nullptr},
        .boxesShown = {},
        .status = "Calendar Mode",
        .sortColumn = 0,
    };
    return s;
}

// The shared row for Homework, Tasks and Events. It places one small New button at 3000,945 twips,
// shows the given panels and hides every other panel, leaves the boxes where they are and fills
// the choosers. Callers adjust help IDs and captions on the returned copy.
Switch ListModeSwitch(Mode mode, int gridHelpId, std::vector<CommandEntry> commands,
                      std::vector<ExportEntry> exports, NewButton smallNew,
                      std::vector<Panel> panels, std::array<const char*, 3> captions,
                      const std::vector<CountBox>& boxes, const char* status, int sortColumn) {
    return Switch{
        .mode = mode,
        .visibleMode = true,
        .gridHelpId = gridHelpId,
        .rangeHelpId = 0,
        .listHelpId = 0,
        .commands = std::move(commands),
        .exports = std::move(exports),
        .exportCalendarCaption = nullptr,
        .exportListCaption = nullptr,
        .largeNewShown = {},
        .smallNew = std::vector<Placed<NewButton>>{{smallNew, 3000, 945}},
        .panelsShown = panels,
        .panelsHidden = Except(kPanels, panels),
        .fillCombos = true,
        .totalCaptions = captions,
        .boxesShown = InPlace(boxes),
        .status = status,
        .sortColumn = sortColumn,
    };
}

// The lambda finishes the row with the range and list help IDs after ListModeSwitch, before it is
// stored as const. Among the list modes, only Homework and Tasks set those two IDs.
const Switch& HomeworkSwitch() {
    static const Switch s = [] {
        Switch m = ListModeSwitch(
            Mode::Homework, 153, {&EditMenuUi::classSchedule, &EditMenuUi::newAssignment},
            {&FileMenuUi::exportCalendarAS, &FileMenuUi::exportListAS},
            &NewButtonsUi::assignmentSmall, {Panel::ViewMenus},
            {"Total Assignments:", "Assignments Left:", "Study Time Left:"},
            {&TotalsUi::totalAssignments, &TotalsUi::finishedAssignments,
             &TotalsUi::timeRemaining},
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
            Mode::Tasks, 156, {&EditMenuUi::newTask},
            {&FileMenuUi::exportCalendarTA, &FileMenuUi::exportListTA}, &NewButtonsUi::taskSmall,
            {Panel::ViewMenus}, {"Total Tasks:", "Tasks Left:", "Undated Tasks Left:"},
            {&TotalsUi::totalTasks, &TotalsUi::finishedTasks, &TotalsUi::undatedTasks},
            "Task Mode", 5);
        m.rangeHelpId = 113;
        m.listHelpId = 115;
        return m;
    }();
    return s;
}

// Events passes no panels, so Except hides all five, ViewMenus included. It also sets the captions
// of the hidden general export entries.
const Switch& EventSwitch() {
    static const Switch s = [] {
        Switch m = ListModeSwitch(
            Mode::Events, 155, {&EditMenuUi::newEvent}, {&FileMenuUi::exportCalendarEV},
            &NewButtonsUi::eventSmall, {}, {"Classes:", "Other Events:", "Study Time:"},
            {&TotalsUi::classes, &TotalsUi::otherEvents, &TotalsUi::schedStudy}, "Event Mode", 3);
        m.exportCalendarCaption = "Event Calendar...";
        m.exportListCaption = "This Event List...";
        return m;
    }();
    return s;
}

// The shared row for the two hidden modes. It sets no help IDs and disables every command entry.
// Export entries and small New buttons stay as they were, and the calendar export caption is
// always "Homework Calendar...". Panels named in neither list, such as ViewMenus, keep their
// state.
Switch HiddenModeSwitch(Mode mode, const char* exportListCaption,
                        std::vector<NewButton> largeNew, std::vector<Panel> panelsShown,
                        std::vector<Panel> panelsHidden, std::array<const char*, 3> captions,
                        std::vector<Placed<CountBox>> boxes, const char* status,
                        int sortColumn) {
    return Switch{
        .mode = mode,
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
        Mode::StudySessions, "This Study List...", {&NewButtonsUi::assignment},
        {Panel::StudySessions, Panel::Term}, {Panel::Reminders, Panel::StudyTime},
        {"Study Sessions:", nullptr, "Study Time:"},
        {{&TotalsUi::studySessions, 3240, 1170}, {&TotalsUi::studyTime, 3240, 1590}},
        "Study Session Mode", 6);
    return s;
}

// Lists no large New button, so all three are hidden. It shows all three captions and stacks three
// boxes at left 3240 twips.
const Switch& RemindersSwitch() {
    static const Switch s = HiddenModeSwitch(
        Mode::Reminders, "This Reminder List...", {}, {Panel::Reminders, Panel::StudyTime},
        {Panel::StudySessions, Panel::Term}, {"Assignments:", "Tasks:", "Events:"},
        {{&TotalsUi::reminderAssignments, 3240, 930},
         {&TotalsUi::reminderTasks, 3240, 1320},
         {&TotalsUi::reminderEvents, 3240, 1710}},
        "Today's Reminders", 5);
    return s;
}

// Mode::None, or any value outside the six modes, gives nullptr.
const Switch* SwitchOf(Mode mode) {
    switch (mode) {
        case Mode::Homework:
            return &HomeworkSwitch();
        case Mode::Calendar:
            return &CalendarSwitch();
        case Mode::StudySessions:
            return &StudySessionSwitch();
        case Mode::Tasks:
            return &TaskSwitch();
        case Mode::Events:
            return &EventSwitch();
        case Mode::Reminders:
            return &RemindersSwitch();
        case Mode::None:
            break;
    }
    return nullptr;
}

}  // namespace

ModeSwitcher::ModeSwitcher(const MainWindowUi& ui, WindowGlue& glue) : ui_(ui), glue_(glue) {}

// Each call connects every handler anew, so it runs once, before the entries and the bar can
// switch modes.
void ModeSwitcher::Connect(MouseNotifier& mouse) {
    // The mode the design checks.
    current_ = Mode::None;
    // The first checked entry in kModeEntries order wins; with none checked, current_ stays None
    // rather than the Homework default.
    for (const auto& e : kModeEntries)
        if (current_ == Mode::None && (ui_.fileMenu.*e.entry)->isChecked()) current_ = e.mode;

    for (const auto& e : kModeEntries) {
        QAction* entry = ui_.fileMenu.*e.entry;
        const Mode mode = e.mode;
        // Captures entry and mode by value, so each lambda keeps its own row after the loop moves
        // on.
        connect(entry, &QAction::triggered, this, [this, entry, mode] { EntryChosen(entry, mode); });
    }
    const struct {
        QWidget* control;
        Mode mode;
    } bar[] = {{ui_.modeBar.calendar, Mode::Calendar},
               {ui_.modeBar.calendarCaption, Mode::Calendar},
               {ui_.modeBar.homework, Mode::Homework},
               {ui_.modeBar.homeworkCaption, Mode::Homework},
               {ui_.modeBar.studySessions, Mode::StudySessions},
               {ui_.modeBar.tasks, Mode::Tasks},
               {ui_.modeBar.tasksCaption, Mode::Tasks},
               {ui_.modeBar.events, Mode::Events},
               {ui_.modeBar.eventsCaption, Mode::Events}};
    // A mode's picture switches to it, and so does its caption where one is listed; Study Sessions
    // has only its picture here.
    for (const auto& b : bar) {
        QWidget* control = b.control;
        const Mode mode = b.mode;
        connect(mouse.of(control), &ControlMouse::clicked, this,
                [this, control, mode] { BarClicked(control, mode); });
    }
    // The Reminders picture and caption open the reminders window, whatever the mode.
    for (QWidget* control : {static_cast<QWidget*>(ui_.modeBar.reminders),
                             static_cast<QWidget*>(ui_.modeBar.remindersCaption)})
        connect(mouse.of(control), &ControlMouse::clicked, this,
                [this] { glue_.Windows().ShowRemindersWindow(); });
}

// Mode::None gives nullptr.
QAction* ModeSwitcher::EntryOf(Mode mode) const {
    for (const auto& e : kModeEntries)
        if (e.mode == mode) return ui_.fileMenu.*e.entry;
    return nullptr;
}

// A null entry, or an action that is not one of the six mode entries, gives Mode::None.
Mode ModeSwitcher::ModeOfEntry(const QAction* entry) const {
    for (const auto& e : kModeEntries)
        if (entry && ui_.fileMenu.*e.entry == entry) return e.mode;
    return Mode::None;
}

// Exactly one entry ends checked when current_ is a mode, and none when it is None.
void ModeSwitcher::SyncChecks() {
    for (const auto& e : kModeEntries)
        (ui_.fileMenu.*e.entry)->setChecked(e.mode == current_);
}

// Runs no switch. Example: with current_ None, checking Tasks makes Tasks current, and unchecking
// Tasks then returns to None and clears every check. Unchecking an entry that is not current only
// re-syncs the checks.
void ModeSwitcher::SetEntryChecked(Mode mode, bool checked) {
    // The modes' order is the order the first checked entry was looked for.
    if (checked && (current_ == Mode::None || mode < current_))
        current_ = mode;
    else if (!checked && current_ == mode)
        current_ = Mode::None;
    SyncChecks();
}

// When the mode changes, the switch runs through glue_.RunHandler under the entry's object name
// plus "_Click", and Switch then sets the checks through SyncChecks.
void ModeSwitcher::EntryChosen(QAction* entry, Mode mode) {
    // A checkable entry toggles itself before its handler runs: its check goes back first.
    entry->setChecked(current_ == mode);
    // The mode of the entry chosen is current already: nothing changes.
    if (current_ != mode)
        glue_.RunHandler(entry->objectName() + QStringLiteral("_Click"),
                         [this, mode] { SwitchTo(mode); });
}

// Uses the same rule as a menu entry but touches no checks. The handler name comes from the
// clicked control, so the picture and the caption of a mode give different names.
void ModeSwitcher::BarClicked(QWidget* control, Mode mode) {
    if (current_ != mode)
        glue_.RunHandler(control->objectName() + QStringLiteral("_Click"),
                         [this, mode] { SwitchTo(mode); });
}

// Runs the whole switch even when mode is already current; Mode::None does nothing.
void ModeSwitcher::SwitchTo(Mode mode) {
    if (const ModeSwitch* row = SwitchOf(mode)) Switch(*row);
}

// The order of the steps matters. List selections are saved before anything changes and before
// Fill refills the choosers. current_ is set before the mode bar and Fill use the row, and
// switching_ is cleared before the refresh.
void ModeSwitcher::Switch(const ModeSwitch& m) {
    // Switching is false again on every way out, so a failed switch never leaves the list
    // and range choosers deaf.
    switching_ = true;
    struct ClearFlag {
        bool& flag;
        ~ClearFlag() { flag = false; }
    } clear{switching_};
    // A hidden control is also disabled, and a shown one enabled.
    auto show = [](QWidget* w, bool shown) {
        w->setVisible(shown);
        w->setEnabled(shown);
    };
    // Maps each Panel to its widget; Reminders, like any value not listed, gives the reminders
    // box.
    auto panel = [this](Panel p) -> QWidget* {
        switch (p) {
            case Panel::Term:
                return ui_.termBox.frame;
            case Panel::ViewMenus:
                return ui_.filters.panel;
            case Panel::StudyTime:
                return ui_.studyTime.frame;
            case Panel::StudySessions:
                return ui_.hiddenModeBoxes.studySessions;
            case Panel::Reminders:
                break;
        }
        return ui_.hiddenModeBoxes.reminders;
    };

    glue_.Filters().SaveListSelections();

    if (m.gridHelpId) platform::SetHelpId(ui_.grid.surface, m.gridHelpId);
    if (m.rangeHelpId) platform::SetHelpId(ui_.filters.range, m.rangeHelpId);
    if (m.listHelpId) platform::SetHelpId(ui_.filters.list, m.listHelpId);

    current_ = m.mode;
    SyncChecks();

    // Example: Tasks enables only newTask and disables the other three.
    for (CommandEntry entry : kCommandEntries)
        (ui_.editMenu.*entry)->setEnabled(Contains(m.commands, entry));

    // Example: Homework shows and enables exportCalendarAS and exportListAS and hides the other
    // three. Hidden modes skip this and keep the previous mode's exports.
    if (m.exports) {
        for (ExportEntry entry : kExportEntries) {
            QAction* action = ui_.fileMenu.*entry;
            const bool shown = Contains(*m.exports, entry);
            action->setEnabled(shown);
            action->setVisible(shown);
        }
    }
    if (m.exportCalendarCaption)
        ui_.fileMenu.exportCalendar->setText(QString::fromLatin1(m.exportCalendarCaption));
    if (m.exportListCaption)
        ui_.fileMenu.exportList->setText(QString::fromLatin1(m.exportListCaption));

    // The hidden modes leave the Calendar picture as it is.
    const StashPictures& stash = glue_.Stash();
    for (const BarPicture& b : kBarPictures) {
        if (!m.visibleMode && b.mode == Mode::Calendar) continue;
        // Example: Tasks mode gives the tasks picture "picStashTasksDown" and the others their
        // "Up" pictures.
        const bool pressed = b.mode == m.mode;
        (ui_.modeBar.*b.picture)
            ->setPicture(stash.Picture(QStringLiteral("picStash") + QLatin1String(b.stash) +
                                       QLatin1String(pressed ? "Down" : "Up")));
    }
    // The current mode's caption turns white and the other three light grey; an invalid default
    // QColor is passed as the third colour.
    if (m.visibleMode) {
        for (const auto& b : kBarCaptions)
            SetLabelColours(ui_.modeBar.*b.caption,
                            b.mode == m.mode ? QColor(255, 255, 255) : QColor(192, 192, 192),
                            QColor());
    }

    for (NewButton button : kLargeNewButtons)
        show(ui_.newButtons.*button, Contains(m.largeNewShown, button));
    // A button is moved for each matching placement and shown only if one matched; the rest are
    // hidden and disabled.
    if (m.smallNew) {
        for (NewButton button : kSmallNewButtons) {
            QWidget* w = ui_.newButtons.*button;
            bool shown = false;
            for (const Placed<NewButton>& p : *m.smallNew) {
                if (p.item != button) continue;
                w->move(TwipsPoint(p.left, p.top));
                shown = true;
            }
            show(w, shown);
        }
    }

    // Hidden panels are handled first, so a panel named in both lists would end up shown.
    for (Panel p : m.panelsHidden)
        panel(p)->hide();
    // Example: Reminders raises the reminders box above its siblings, then shows it and the
    // study-time frame.
    for (std::size_t i = 0; i < m.panelsShown.size(); ++i) {
        QWidget* w = panel(m.panelsShown[i]);
        if (!m.visibleMode && i == 0) w->raise();
        w->show();
    }

    // Runs after the panels change and while switching_ is still true.
    if (m.fillCombos) glue_.Filters().Fill(m.mode);

    // All modes share these three labels. A null caption hides its label and keeps its old text.
    for (std::size_t i = 0; i < 3; ++i) {
        QLabel* label = ui_.totals.captions[i];
        if (m.totalCaptions[i]) label->setText(QString::fromLatin1(m.totalCaptions[i]));
        label->setVisible(m.totalCaptions[i] != nullptr);
    }
    // Example: Study Sessions keeps studySessions, studyTime, undatedTasks and schedStudy, so the
    // other ten boxes are hidden. The two extra kept boxes are neither shown nor hidden.
    std::vector<CountBox> keptBoxes = ItemsOf(m.boxesShown);
    if (!m.visibleMode)
        keptBoxes.insert(keptBoxes.end(), kBoxesKeptByHiddenModes.begin(),
                         kBoxesKeptByHiddenModes.end());
    for (CountBox box : Except(kTotalBoxes, keptBoxes))
        (ui_.totals.*box)->hide();
    // Visible modes raise each shown box above its overlapping siblings; hidden modes move their
    // boxes to the row's positions.
    for (const Placed<CountBox>& p : m.boxesShown) {
        QWidget* w = ui_.totals.*p.item;
        if (p.left >= 0) w->move(TwipsPoint(p.left, p.top));
        w->show();
        if (m.visibleMode) w->raise();
    }

    StatusBar& status = glue_.Status();
    status.Text = QString::fromLatin1(m.status);
    status.Draw();

    // The direction resets to 1 whenever a column is set; Calendar keeps the previous sort.
    if (m.sortColumn) {
        GridState& grid = glue_.Grid();
        grid.SortColumn = m.sortColumn;
        grid.SortDirection = 1;
    }

    // Cleared here, rather than by the guard, so the refresh runs as outside a switch.
    switching_ = false;
    glue_.RefreshFor(QStringLiteral("Mode Change"));

    // Set after the refresh, so the lock shows in Reminders mode and is hidden in every other
    // mode.
    ui_.calendar.lock->setVisible(m.mode == Mode::Reminders);
}
