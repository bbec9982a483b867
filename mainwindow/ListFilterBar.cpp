/*
 * Keeps the list and range combos of each mode that has choosers. It fills them with that mode's
 * entries and remembers the user's picks per mode across mode switches, using member pointers held
 * in one static table. It also tints the panel after the list pick and turns the user's picks into
 * a view refresh. SaveListSelections must run while Modes().Current() is still the mode being
 * left; Fill then loads the new mode's entries and restores its picks. Picks are ignored in
 * Calendar and Events modes and while a switch runs.
 */
#include "mainwindow/ListFilterBar.h"

#include <QComboBox>

#include "calendar/MonthModel.h"
#include "grid/PictureBoxes.h"
#include "mainwindow/ModeSwitcher.h"
#include "mainwindow/WindowGlue.h"
#include "platform/Colors.h"

// A mode's list and range entries, the fields that keep its picks between visits, and the
// picks it starts with.
struct ListFilterBar::Vocabulary {
    Mode mode;
    QStringList listEntries;
    QStringList rangeEntries;
    // Member pointers let one loop read and write each mode's own pick fields through the shared
    // table.
    QString ListFilterBar::*listSelection;
    QString ListFilterBar::*rangeSelection;
    // The starting picks set by InitListSelections; each one is an entry of its mode's list.
    const char* listDefault;
    const char* rangeDefault;
};

namespace {

// Selects the entry of that text; a text that is no entry leaves the combo empty.
void SetComboText(QComboBox* combo, const QString& text) {
    // The match is exact and case-sensitive, so "done" would not select "Done".
    combo->setCurrentIndex(combo->findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive));
}

}  // namespace

// The five modes with choosers, in the order their saved picks are looked up: Homework,
// Study Sessions, Tasks, Events, Today's Reminders.
const std::array<ListFilterBar::Vocabulary, 5>& ListFilterBar::Vocabularies() {
    using B = ListFilterBar;
    // A function-local static, built once on first call; the pointers that VocabularyOf returns
    // into it stay valid for the rest of the program.
    static const std::array<B::Vocabulary, 5> vocabularies = {{
        {Mode::Homework,
         {"All", "Done", "Not Done"},
         {"Day", "Term"},
         &B::HomeworkListSelection,
         &B::HomeworkRangeSelection,
         "All",
         "Term"},
        {Mode::StudySessions,
         {"All"},
         {"Day", "Term"},
         &B::StudyListSelection,
         &B::StudyRangeSelection,
         "All",
         "Term"},
        {Mode::Tasks,
         {"All", "Done", "Not Done"},
         {"Day", "All", "With Date", "Without Date"},
         &B::TaskListSelection,
         &B::TaskRangeSelection,
         "All",
         "All"},
        {Mode::Events,
         {"All", "Classes", "Other Events"},
         {"Day", "Week", "Month", "Year"},
         &B::EventListSelection,
         &B::EventRangeSelection,
         "All",
         "Month"},
        {Mode::Reminders,
         {"All", "Homework", "Tasks", "Events"},
         {"Today"},
         &B::ReminderListSelection,
         &B::ReminderRangeSelection,
         "All",
         "Today"},
    }};
    return vocabularies;
}

// Only references are kept, so the UI, the glue and the month model must outlive the bar. Connect
// must be called before any pick reaches the handlers.
ListFilterBar::ListFilterBar(const FilterUi& ui, WindowGlue& glue, const MonthModel& month)
    : ui_(ui), glue_(glue), month_(month) {}

void ListFilterBar::Connect() {
    // Only a user's pick counts: filling or setting a combo from code emits no activated.
    connect(ui_.list, &QComboBox::activated, this, [this] {
        glue_.RunHandler(QStringLiteral("ComboList_Click"), [this] { ComboList_Click(); });
    });
    connect(ui_.range, &QComboBox::activated, this, [this] {
        glue_.RunHandler(QStringLiteral("ComboDateRange_Click"),
                         [this] { ComboDateRange_Click(); });
    });
}

// Linear search over the five entries. Calendar has no entry and gets nullptr.
const ListFilterBar::Vocabulary* ListFilterBar::VocabularyOf(Mode mode) {
    for (const Vocabulary& v : Vocabularies())
        if (v.mode == mode) return &v;
    return nullptr;
}

const ListFilterBar::Vocabulary* ListFilterBar::Current() const {
    return VocabularyOf(glue_.Modes().Current());
}

QString ListFilterBar::ListText() const {
    return ui_.list->currentText();
}

QString ListFilterBar::RangeText() const {
    return ui_.range->currentText();
}

// Every mode's picks go back to their defaults, and any picks saved earlier are overwritten.
void ListFilterBar::InitListSelections() {
    glue_.Record(QStringLiteral("InitListSelections"));
    for (const Vocabulary& v : Vocabularies()) {
        this->*v.listSelection = QString::fromLatin1(v.listDefault);
        this->*v.rangeSelection = QString::fromLatin1(v.rangeDefault);
    }
}

void ListFilterBar::SaveListSelections() {
    // The first switch after the load saves nothing: the combos are still empty then.
    if (SkipSelectionSave) {
        SkipSelectionSave = false;
        glue_.Record(QStringLiteral("SaveListSelections skipped"));
        return;
    }
    glue_.Record(QStringLiteral("SaveListSelections"));
    // Calendar mode has no vocabulary, so leaving it saves nothing.
    if (const Vocabulary* v = Current()) {
        this->*v->listSelection = ListText();
        this->*v->rangeSelection = RangeText();
    }
}

void ListFilterBar::RestoreListSelections() {
    if (const Vocabulary* v = Current()) {
        // Must follow the filling of the entries; a saved pick that is no longer an entry leaves
        // the combo empty.
        SetComboText(ui_.list, this->*v->listSelection);
        SetComboText(ui_.range, this->*v->rangeSelection);
    }
    PaintViewMenusBackColor();
}

void ListFilterBar::Fill(Mode mode) {
    // v is used without a null check, so Fill must only be given a mode that is in the table.
    const Vocabulary* v = VocabularyOf(mode);
    ui_.list->clear();
    ui_.list->addItems(v->listEntries);
    ui_.range->clear();
    ui_.range->addItems(v->rangeEntries);
    RestoreListSelections();
}

// Looks up the list pick's text in a fixed tint table, and the first match colours the panel. Text
// with no entry, such as an empty combo, leaves the colour as it was. "Done", "Other Events" and
// "Events" all tint green.
void ListFilterBar::PaintViewMenusBackColor() {
    const CalendarPalette& p = month_.palette;
    const struct {
        const char* list;
        const QString& tint;
    } tints[] = {{"All", p.TintNeutral}, {"Done", p.TintGreen},         {"Not Done", p.TintRed},
                 {"Classes", p.TintTan}, {"Other Events", p.TintGreen}, {"Homework", p.TintRed},
                 {"Tasks", p.TintTan},   {"Events", p.TintGreen}};
    const QString text = ListText();
    for (const auto& t : tints) {
        if (text != QLatin1String(t.list)) continue;
        ui_.panel->setBackColor(platform::ColorFromText(t.tint));
        return;
    }
}

// Returns true in Calendar and Events modes and during a mode switch; both click handlers then do
// nothing.
bool ListFilterBar::PicksIgnored() const {
    const ModeSwitcher& modes = glue_.Modes();
    return modes.Current() == Mode::Calendar || modes.Current() == Mode::Events ||
           modes.Switching();
}

void ListFilterBar::ComboList_Click() {
    if (PicksIgnored()) return;
    // The tint is painted first, so the panel matches the new pick even when no refresh follows.
    PaintViewMenusBackColor();
    // A pick while a refresh runs starts none of its own.
    if (!glue_.IsRefreshing()) glue_.RefreshFor(QStringLiteral("ViewChange"));
}

void ListFilterBar::ComboDateRange_Click() {
    if (PicksIgnored()) return;
    // A range pick changes no tint; it only refreshes the view.
    if (!glue_.IsRefreshing()) glue_.RefreshFor(QStringLiteral("ViewChange"));
}
