#pragma once
// The popup date picker: a small month calendar that opens inside an editor window, under
// the date box the user pressed, pages through months with press-and-hold arrows and hands
// the day the user clicks (a day cell, Today or Tomorrow) to the editor.
//
// The picker is the editor's child panel picCalendar, lying above the editor's other
// controls while it is shown. Every editor carries its own instance; DatePickerHost
// (calendar/DatePickerHost.h) ties it to the editor's date boxes and does the writes of a
// pick. Its month model is LayOutPickerMonth (calendar/MonthModel.h): white unmarked cells,
// the picked day black with white bold text, the today frame only in today's month.
//
// States: Closed (hidden, disabled, PickerOpen false), Open (visible, enabled, focused,
// PickerOpen true) and Closing (hidden, PickerOpen still true until TimerCalendar ticks
// 100 ms after HideDatePicker). The Closing state is the reopen guard: the press that took
// the focus from an open picker, and so closed it, finds PickerOpen still set and does not
// open it again.
#include <QDate>
#include <QFrame>
#include <QHash>
#include <QPixmap>
#include <QString>
#include <functional>

#include "calendar/MonthModel.h"

class QLabel;
class QTimer;
class StashPictures;

class DatePicker : public QFrame {
    Q_OBJECT
public:
    // Creates the panel and its controls inside the editor window, closed.
    explicit DatePicker(QWidget* editor);

    // ---- Procedures ----
    // One-time set-up from the editor's Form_Load: cell size, palette, the geometry of
    // every control, the repeat interval, and the stash pictures the arrows and the Today
    // and Tomorrow buttons switch between (copied, so the stash need not outlive this).
    // PickerDate starts at the given day (the main window's SelectedDate).
    void InitDatePicker(const StashPictures& stash, const QDate& startDate);
    // The weekday headers for a first day of the week ("Monday", "Saturday", any other
    // text as "Sunday"), never underlined; later month builds lay the grid out for the
    // same first day. Called at each activation of the editor.
    void SetupPickerWeekdays(const QString& startDayofWeek);
    // Opens the picker with its top left corner at `place` (pixels within the editor) on
    // the given day: builds the month, shows the panel above the editor's controls, sets
    // PickerOpen and gives the panel the focus. An invalid day opens on today.
    void ShowDatePicker(const QPoint& place, const QDate& date);
    // Hides and disables the panel and starts TimerCalendar; PickerOpen stays set until
    // its tick. A held month arrow is released.
    void HideDatePicker();
    // Lays the month out for PickerDate (clamped in place), then draws the Today and
    // Tomorrow buttons and the cells, and lets pending events run.
    void BuildPickerMonth();
    void RenderPickerTodayTomorrow();
    void RenderPickerCells();

    // ---- Handlers ----
    void picCalendar_LostFocus() { HideDatePicker(); }
    void TimerCalendar_Timer();
    // Any mouse button on a month arrow: one step at once, then one per RepeatInterval
    // while held. The release ends the repeat.
    void LabelCalMonthDown_MouseDown() { MonthArrowDown(false); }
    void LabelCalMonthUp_MouseDown() { MonthArrowDown(true); }
    void LabelCalMonthDown_MouseUp() { MonthArrowUp(false); }
    void LabelCalMonthUp_MouseUp() { MonthArrowUp(true); }
    void TimerButton_Timer();
    // The pick controls: a click (any button) on a day cell, Today or Tomorrow reports the date of
    // its CalDates slot (the cell's own, 42 or 45 as of the last build) through `picked`.
    void LabelCalDate_Click(int index);
    void LabelToday_Click() { Pick(kSlotToday); }
    void LabelTomorrow_Click() { Pick(kSlotTomorrow); }

    // ---- State ----
    bool PickerOpen = false;
    QDate PickerDate;
    MonthCells cells;            // CalDates and the cell arrays of the last build
    CalendarPalette Palette;     // the fourteen calendar colour texts, copied at load
    QString StartDayofWeek;      // as the last SetupPickerWeekdays gave it
    bool ButtonReleased = true;  // false from a month arrow's press to its release
    bool StepForward = false;    // the held arrow steps to the next month
    int RepeatInterval = 0;
    int PickerCellWidth = 0;  // twips
    int PickerCellHeight = 0;
    // Whether a mouse button is held now; a repeat tick that finds none ends the repeat
    // (its release went astray). Tests replace it.
    std::function<bool()> MouseButtonHeld;

    // ---- Controls ----
    // A control by name (and index in its array): picCalMonthDown, LabelCalMonthDown,
    // picCalMonthUp, LabelCalMonthUp, picCalMonthName, LabelMonth, LabelCalDayBG,
    // LabelCalDay(0..6), LabelCalDate(0..41), LabelCalTileBorder, picToday, LabelToday,
    // picTomorrow, LabelTomorrow. Null when there is none.
    QWidget* Control(const QString& name, int index = -1) const;
    QLabel* Label(const QString& name, int index = -1) const;
    QTimer* TimerCalendar() const { return timerCalendar_; }
    QTimer* TimerButton() const { return timerButton_; }
    // The picture a picture box shows now.
    QPixmap Picture(const QString& box) const;

signals:
    // The picked day, a copy: the pick's own rebuild overwrites CalDates.
    void picked(QDate date);

protected:
    void focusOutEvent(QFocusEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void BuildControls();
    void MonthArrowDown(bool forward);
    void MonthArrowUp(bool forward);
    void Pick(int slot);
    void SetPicture(const QString& box, const QString& stashName);

    QHash<QString, QWidget*> controls_;
    QHash<QString, QPixmap> pictures_;  // the stash pictures the picker uses
    QTimer* timerCalendar_ = nullptr;
    QTimer* timerButton_ = nullptr;
    bool hiding_ = false;
};
