// The main window's compatibility face: the names the tests and tools use, forwarded to
// the window's parts.
#include <QAction>
#include <QLineEdit>

#include "mainwindow/CalendarPanel.h"
#include "mainwindow/ChildWindows.h"
#include "mainwindow/FrmMain.h"
#include "mainwindow/ListFilterBar.h"
#include "mainwindow/MainGrid.h"
#include "mainwindow/ModeSwitcher.h"
#include "mainwindow/StatusBar.h"
#include "mainwindow/StudyStopwatch.h"
#include "platform/Colors.h"

// Control, Menu, SubMenu and Timer pass the name and index to the UI table unchanged and add no
// checks of their own.
QWidget* frmMain::Control(const QString& name, int index) const {
    return ui_.control(name, index);
}

QAction* frmMain::Menu(const QString& name, int index) const {
    return ui_.menu(name, index);
}

QMenu* frmMain::SubMenu(const QString& name) const {
    return ui_.subMenu(name);
}

QTimer* frmMain::Timer(const QString& name) const {
    return ui_.timer(name);
}

// Does nothing when the named control is missing or is not a single-line text box, so a wrong name
// fails silently. Only the palette's Base role, the box's background, is changed; every other
// colour of the box stays.
void frmMain::setTextBox(const QString& name, const QString& text, long long backColor) {
    auto* box = qobject_cast<QLineEdit*>(Control(name));
    if (!box) return;
    box->setText(text);
    QPalette p = box->palette();
    p.setColor(QPalette::Base, platform::ColorFromValue(backColor));
    box->setPalette(p);
}


// The stopwatch's setup, drawing, buttons and tick each pass straight to the stopwatch part.
void frmMain::InitStudyTimer() {
    stopwatch_->Init();
}

void frmMain::DrawStudyTimer() {
    stopwatch_->Draw();
}

void frmMain::ButtonStart_Click() {
    stopwatch_->ButtonStart_Click();
}

void frmMain::ButtonReset_Click() {
    stopwatch_->ButtonReset_Click();
}

void frmMain::ButtonSeconds_Click() {
    stopwatch_->ButtonSeconds_Click();
}

void frmMain::Timer1_Timer() {
    stopwatch_->Timer1_Timer();
}

// The list and date-range filters and the view menus' colour belong to the filter bar.
void frmMain::InitListSelections() {
    filters_->InitListSelections();
}

void frmMain::SaveListSelections() {
    filters_->SaveListSelections();
}

void frmMain::RestoreListSelections() {
    filters_->RestoreListSelections();
}

void frmMain::PaintViewMenusBackColor() {
    filters_->PaintViewMenusBackColor();
}

void frmMain::ComboList_Click() {
    filters_->ComboList_Click();
}

void frmMain::ComboDateRange_Click() {
    filters_->ComboDateRange_Click();
}

void frmMain::TimerButton_Timer() {
    calendar_->TimerButton_Timer();
}

std::array<QString, 7> frmMain::WeekdayTags() const {
    return calendar_->WeekdayTags();
}

// The grid's surface, canvas, headers, scroll bar, clicks and popups pass to the grid part.
// gridCanvas hands back a reference, so drawing on it changes the grid's own image.
QWidget* frmMain::gridSurface() {
    return grid_->gridSurface();
}

QImage& frmMain::gridCanvas() {
    return grid_->gridCanvas();
}

int frmMain::headerCount() const {
    return grid_->headerCount();
}

QWidget* frmMain::columnHeader(int index) {
    return grid_->columnHeader(index);
}

QScrollBar* frmMain::gridScroll() {
    return grid_->gridScroll();
}

void frmMain::picColHeader_Click(int index) {
    grid_->picColHeader_Click(index);
}

void frmMain::picGrid_MouseDown(int Button, int Shift, double X, double Y) {
    grid_->picGrid_MouseDown(Button, Shift, X, Y);
}

void frmMain::picGrid_MouseUp(int Button, int Shift, double X, double Y) {
    grid_->picGrid_MouseUp(Button, Shift, X, Y);
}

void frmMain::BuildCalendarHomeworkPopup() {
    grid_->BuildCalendarHomeworkPopup();
}

void frmMain::BuildHomeworkViewPopup() {
    grid_->BuildHomeworkViewPopup();
}

void frmMain::BuildTasksViewPopup() {
    grid_->BuildTasksViewPopup();
}

void frmMain::BuildTrayPopup() {
    grid_->BuildTrayPopup();
}

void frmMain::mnuPopupItems_Click(int index) {
    grid_->mnuPopupItems_Click(index);
}

const QList<QAction*>& frmMain::PopupItems() const {
    return grid_->PopupItems();
}

// Tries three kinds of checkable entry in a fixed order. A start-day entry answers from the
// calendar part. A mode entry counts as checked only while its mode is the current one. A
// start-mode entry answers from its stored flag, not from the action's check mark. Any other entry
// reads as unchecked.
bool frmMain::IsChecked(const QString& menuName) const {
    const QAction* entry = Menu(menuName);
    if (calendar_->OwnsStartDayEntry(entry)) return calendar_->StartDayChecked(entry);
    const Mode mode = modes_->ModeOfEntry(entry);
    if (mode != Mode::None) return modes_->Current() == mode;
    // StartModeOf is not const, hence the const_cast; here it is only used to read the flag.
    if (const StartModeEntry* start = const_cast<frmMain*>(this)->StartModeOf(entry))
        return start->checked;
    return false;
}

// Uses the same order as IsChecked. For a start-mode entry it sets both the stored flag and the
// action's check mark, so IsChecked and the menu agree. Any other entry is left alone.
void frmMain::SetChecked(const QString& menuName, bool checked) {
    QAction* entry = Menu(menuName);
    if (calendar_->OwnsStartDayEntry(entry)) return calendar_->SetStartDayChecked(entry, checked);
    const Mode mode = modes_->ModeOfEntry(entry);
    if (mode != Mode::None) return modes_->SetEntryChecked(mode, checked);
    if (StartModeEntry* start = StartModeOf(entry)) {
        start->checked = checked;
        entry->setChecked(checked);
    }
}

// Gives an empty name when the current mode has no entry.
QString frmMain::CurrentModeEntry() const {
    const QAction* entry = modes_->EntryOf(modes_->Current());
    return entry ? entry->objectName() : QString();
}

void frmMain::DrawStatusBar() {
    status_->Draw();
}

void frmMain::PlaceStatusBar() {
    status_->Place();
}

void frmMain::TimerStatusBar_Timer() {
    status_->TimerStatusBar_Timer();
}

// Each of the six mode commands asks the mode switcher for one Mode value.
void frmMain::SetCalendarMode() {
    modes_->SwitchTo(Mode::Calendar);
}

void frmMain::SetHomeworkMode() {
    modes_->SwitchTo(Mode::Homework);
}

void frmMain::SetTaskMode() {
    modes_->SwitchTo(Mode::Tasks);
}

void frmMain::SetEventMode() {
    modes_->SwitchTo(Mode::Events);
}

void frmMain::SetStudySessionMode() {
    modes_->SwitchTo(Mode::StudySessions);
}

void frmMain::SetRemindersMode() {
    modes_->SwitchTo(Mode::Reminders);
}

// The child-window commands and window getters pass to the ChildWindows part. LongLivedWindowNames
// is static, so it needs no window.
PlannerWindows& frmMain::Planner() {
    return windows_->Planner();
}

const QStringList& frmMain::LongLivedWindowNames() {
    return ChildWindows::LongLivedWindowNames();
}

void frmMain::EditColorsAndNames() {
    windows_->EditColorsAndNames();
}

frmColors* frmMain::ColorsWindow() const {
    return windows_->ColorsWindow();
}

void frmMain::TimerTip_Timer() {
    windows_->TimerTip_Timer();
}

void frmMain::ShowTipOfTheDay() {
    windows_->ShowTipOfTheDay();
}

void frmMain::MenuShowTips_Click() {
    windows_->MenuShowTips_Click();
}

frmTip* frmMain::TipWindow() const {
    return windows_->TipWindow();
}

void frmMain::MenuData_Click() {
    windows_->MenuData_Click();
}

void frmMain::OpenHelpFile() {
    windows_->OpenHelpFile();
}

void frmMain::MenuAbout_Click() {
    windows_->MenuAbout_Click();
}

frmAbout* frmMain::AboutWindow() const {
    return windows_->AboutWindow();
}
