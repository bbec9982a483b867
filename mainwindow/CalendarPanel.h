#pragma once
// The month calendar panel: its layout by the load, the month's build and render (day cells,
// today's frame, Today and Tomorrow), the weekday headers by the first day of the week with
// the start-day menu entries, and the handlers: a click on a day cell, Today or Tomorrow
// selects that day; the month and day arrows step once when pressed and again every
// RepeatInterval while held (the repeat timer TimerButton); a click on an underlined
// weekday header, or a start-day entry, makes that day the first of the week. In Today's
// Reminders mode the calendar cannot be navigated.
#include <QObject>
#include <QString>
#include <array>
#include <functional>

#include "mainwindow/MainWindowUi.h"

class MouseNotifier;
class QAction;
class QDate;
struct MonthModel;
class WindowGlue;

class CalendarPanel : public QObject {
public:
    CalendarPanel(const CalendarUi& calendar, const HeadingUi& heading,
                  const OptionsMenuUi& options, WindowGlue& glue, MonthModel& month);

    // Connects the cells, Today, Tomorrow, the weekday headers, the arrows, the repeat timer
    // and the start-day entries to their handlers, and ends a held arrow's repeat when the
    // window loses the activation.
    void Connect(MouseNotifier& mouse);

    // The load: the panel's controls placed and captioned, the repeat stopped.
    void LayOut();
    // The month of the selected day laid out, marked and shown (a "rebuild" of the refresh).
    void BuildCalendarMonth();
    // The headers for the first day of the week; the start-day entry checked; the selected
    // day back to the shown one and a "StartDayofWeek" refresh.
    void SetupWeekdayHeaders();
    // The weekday headers' tags, Monday to Sunday as the calendar shows them.
    std::array<QString, 7> WeekdayTags() const;

    // The start-day entries' check marks: an entry toggles itself before its handler runs,
    // so the handler puts the check back to this model's value.
    bool OwnsStartDayEntry(const QAction* entry) const;
    bool StartDayChecked(const QAction* entry) const;
    void SetStartDayChecked(const QAction* entry, bool checked);

    // The handlers.
    void LabelCalDate_Click(int index);
    void LabelToday_Click();
    void LabelTomorrow_Click();
    void LabelCalDay_Click(int index);
    void TimerButton_Timer();  // guards itself: a failure ends the repeat

    int CellWidth = 0;  // the day cells, in twips
    int CellHeight = 0;
    int RepeatInterval = 0;
    bool ButtonReleased = true;  // false from an arrow's press to its release
    bool StepForward = false;
    bool StepByMonth = false;
    // Whether any mouse button is held now; a repeat tick that finds none ends the repeat,
    // as a loss of the window's activation does.
    std::function<bool()> MouseButtonHeld;

private:
    // A month or day arrow: its pictures while held and at rest, the CalDates slot it steps
    // to, and its direction.
    struct Arrow {
        PictureBox* box = nullptr;
        const char* pressed = nullptr;
        const char* rest = nullptr;
        int slot = 0;
        bool forward = false;
        bool byMonth = false;
    };
    // A start-day entry, its day and its check mark.
    struct StartDay {
        QAction* entry = nullptr;
        const char* day = nullptr;
        const char* entryName = nullptr;  // as the weekday header layout names it
        bool checked = false;
    };
    void RenderTodayTomorrow();
    void RenderCalendarCells();
    void StartDayCommand(const QString& day);
    void ArrowDown(const Arrow& arrow);
    void ArrowUp(const Arrow& arrow);
    void ReleaseHeldArrow();
    void SetPicture(PictureBox* box, const QString& stashName);

    const CalendarUi& ui_;
    const HeadingUi& heading_;
    const OptionsMenuUi& options_;
    WindowGlue& glue_;
    MonthModel& month_;
    std::array<Arrow, 4> arrows_;
    std::array<StartDay, 3> startDays_;
    const Arrow* held_ = nullptr;  // the arrow between its press and its release
};
