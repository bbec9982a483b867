// The list and range filters: the entries of ComboList and ComboDateRange per mode, each
// mode's saved pair of choices, the panel's tint by the list choice, and the user's picks,
// which redraw the view with the reason "ViewChange".
#include <QComboBox>

#include "mainwindow/Controls.h"
#include "mainwindow/FrmMain.h"
#include "mainwindow/ModeTable.h"
#include "platform/Colors.h"

const std::array<ListFilterSpec, 5>& ListFilterSpecs() {
    static const std::array<ListFilterSpec, 5> specs = {{
        {"MenuHomework",
         {"All", "Done", "Not Done"},
         {"Day", "Term"},
         &frmMain::HomeworkListSelection,
         &frmMain::HomeworkRangeSelection,
         "All",
         "Term"},
        {"MenuStudySessions",
         {"All"},
         {"Day", "Term"},
         &frmMain::StudyListSelection,
         &frmMain::StudyRangeSelection,
         "All",
         "Term"},
        {"MenuTasks",
         {"All", "Done", "Not Done"},
         {"Day", "All", "With Date", "Without Date"},
         &frmMain::TaskListSelection,
         &frmMain::TaskRangeSelection,
         "All",
         "All"},
        {"MenuEvents",
         {"All", "Classes", "Other Events"},
         {"Day", "Week", "Month", "Year"},
         &frmMain::EventListSelection,
         &frmMain::EventRangeSelection,
         "All",
         "Month"},
        {"MenuReminders",
         {"All", "Homework", "Tasks", "Events"},
         {"Today"},
         &frmMain::ReminderListSelection,
         &frmMain::ReminderRangeSelection,
         "All",
         "Today"},
    }};
    return specs;
}

const ListFilterSpec* CurrentListFilter(const frmMain& window) {
    for (const ListFilterSpec& f : ListFilterSpecs())
        if (window.IsChecked(QString::fromLatin1(f.entry))) return &f;
    return nullptr;
}

namespace {

// Selects the entry of that text; a text that is no entry leaves the combo empty.
void SetComboText(QComboBox* combo, const QString& text) {
    combo->setCurrentIndex(combo->findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive));
}

}  // namespace

void frmMain::InitListSelections() {
    Record(QStringLiteral("InitListSelections"));
    for (const ListFilterSpec& f : ListFilterSpecs()) {
        this->*f.listSelection = QString::fromLatin1(f.listDefault);
        this->*f.rangeSelection = QString::fromLatin1(f.rangeDefault);
    }
}

void frmMain::SaveListSelections() {
    // The first switch after the load saves nothing: the combos are still empty then.
    if (SkipSelectionSave) {
        SkipSelectionSave = false;
        Record(QStringLiteral("SaveListSelections skipped"));
        return;
    }
    Record(QStringLiteral("SaveListSelections"));
    if (const ListFilterSpec* f = CurrentListFilter(*this)) {
        this->*f->listSelection = comboListText();
        this->*f->rangeSelection = comboDateRangeText();
    }
}

void frmMain::RestoreListSelections() {
    if (const ListFilterSpec* f = CurrentListFilter(*this)) {
        SetComboText(ui_.filters.list, this->*f->listSelection);
        SetComboText(ui_.filters.range, this->*f->rangeSelection);
    }
    PaintViewMenusBackColor();
}

void frmMain::PaintViewMenusBackColor() {
    const CalendarPalette& p = Month.palette;
    const struct {
        const char* list;
        const QString& tint;
    } tints[] = {{"All", p.TintNeutral}, {"Done", p.TintGreen},         {"Not Done", p.TintRed},
                 {"Classes", p.TintTan}, {"Other Events", p.TintGreen}, {"Homework", p.TintRed},
                 {"Tasks", p.TintTan},   {"Events", p.TintGreen}};
    const QString text = comboListText();
    for (const auto& t : tints) {
        if (text != QLatin1String(t.list)) continue;
        ui_.filters.panel->setBackColor(platform::ColorFromText(t.tint));
        return;
    }
}

void frmMain::ComboList_Click() {
    if (IsChecked(QStringLiteral("MenuCalendar")) || IsChecked(QStringLiteral("MenuEvents")) ||
        ModeSwitching)
        return;
    PaintViewMenusBackColor();
    // A pick while a refresh runs starts none of its own.
    if (RefreshReason == QLatin1String("None")) RefreshFor(QStringLiteral("ViewChange"));
}

void frmMain::ComboDateRange_Click() {
    if (IsChecked(QStringLiteral("MenuCalendar")) || IsChecked(QStringLiteral("MenuEvents")) ||
        ModeSwitching)
        return;
    if (RefreshReason == QLatin1String("None")) RefreshFor(QStringLiteral("ViewChange"));
}

void frmMain::ConnectListFilters() {
    // Only a user's pick counts: filling or setting a combo from code emits no activated.
    connect(ui_.filters.list, &QComboBox::activated, this, [this] {
        RunHandler(QStringLiteral("ComboList_Click"), [this] { ComboList_Click(); });
    });
    connect(ui_.filters.range, &QComboBox::activated, this, [this] {
        RunHandler(QStringLiteral("ComboDateRange_Click"), [this] { ComboDateRange_Click(); });
    });
}
