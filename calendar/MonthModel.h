#pragma once
// The month model behind the main window's calendar panel and every date picker: one date
// and a first day of the week turned into the 42 days of a six-week grid, each with its
// date, day-number text, colours and flags, the month title, the dates the navigation
// controls jump to, and the row of weekday headers. Widget-free: the renderers copy the
// arrays into the labels afterwards.
#include <QDate>
#include <QString>
#include <array>
#include <functional>

#include "schedule/DayMarks.h"

constexpr int kCalendarDates = 48;

// The navigation slots of CalDates behind the 42 cells.
enum CalDateSlot {
    kSlotToday = 42,
    kSlotMonthBack = 43,
    kSlotMonthOn = 44,
    kSlotTomorrow = 45,
    kSlotDayOn = 46,
    kSlotDayBack = 47,
};

// The earliest and latest dates the calendar shows; a build clamps its date to them.
QDate EarliestCalendarDate();
QDate LatestCalendarDate();

// The fourteen colour texts ("&H" and six hexadecimal digits, blue-green-red) of the
// calendar, with their values at load. The four tints and their selected twins are also
// read by other parts of the main window; nothing changes them after load, and the day
// marks only copy a tint into CalMarkedBackColor.
struct CalendarPalette {
    QString CalTextColor = QStringLiteral("&H000000");
    QString CalOtherMonthTextColor = QStringLiteral("&HA9A9A9");
    QString CalSelectedTextColor = QStringLiteral("&HFFFFFF");
    QString CalMarkedBackColor = QStringLiteral("&HF0E8E2");
    QString CalBackColor = QStringLiteral("&HFFFFFF");
    QString CalSelectedBackColor = QStringLiteral("&H000000");
    QString TintNeutral = QStringLiteral("&HF0E8E2");
    QString TintGreen = QStringLiteral("&HE2F7E1");
    QString TintRed = QStringLiteral("&HE5E5FF");
    QString TintNeutralSelected = QStringLiteral("&HA88A76");
    QString TintGreenSelected = QStringLiteral("&H00A600");
    QString TintRedSelected = QStringLiteral("&H374EC1");
    QString TintTan = QStringLiteral("&HD7EBFA");
    QString TintTanSelected = QStringLiteral("&H20A5DA");
};

// What one build lays out: cell k is row k / 7, column k % 7, column 0 being the first
// day of the week.
struct MonthCells {
    std::array<QDate, kCalendarDates> CalDates{};
    std::array<QString, kCalendarCells> CellText{};
    std::array<QString, kCalendarCells> CellForeColor{};
    std::array<QString, kCalendarCells> CellBackColor{};
    std::array<bool, kCalendarCells> CellSelected{};
    std::array<bool, kCalendarCells> CellIsToday{};
    std::array<int, kCalendarCells> CellInMonth{};  // 1 in the shown month, else 0
    QString Title;                                  // the caption of LabelMonth
};

// The main window's copy of the model.
struct MonthModel {
    QDate SelectedDate;  // the day the user works on; clamped by every build
    QDate ShownDate;     // SelectedDate as the last build laid it out
    int ShownMonth = 0;  // month laid out by the last build; 0 before it, 13 forces a recount
    QString StartDayofWeek;
    CalendarPalette palette;
    MonthCells cells;
    DayMarks marks;
};

// Recomputes the day marks for the grid whose cell 0 holds the given date.
using MarkCalendarDaysFn = std::function<void(const QDate& cell0)>;

QDate ClampCalendarDate(const QDate& date);

// Days of the previous month in the first row (1 to 7, never 0) for a month whose 1st has
// the given date. "Monday" and "Saturday" start the week on that day; any other text
// counts as "Sunday".
int LeadingDays(const QDate& firstOfMonth, const QString& startDay);
QDate FirstCellDate(const QDate& date, const QString& startDay);

// The locale's full month name, one blank and the year.
QString MonthTitle(const QDate& date);

// The main window's build (without rendering): clamps SelectedDate, lays out the title,
// the 42 cells and the navigation dates, and calls markDays with the date of cell 0 when
// the month or the year to show differs from the last build. calendarMode paints the days
// with open homework or tasks in the red tint. Returns whether the marks were recounted.
bool LayOutCalendarMonth(MonthModel& model, const QDate& today, bool calendarMode,
                         const MarkCalendarDaysFn& markDays);

// A date picker's build: the same layout for pickerDate (clamped in place), with every
// cell unmarked and no tint.
void LayOutPickerMonth(QDate& pickerDate, const QString& startDay, const CalendarPalette& palette,
                       MonthCells& cells, const QDate& today);

// The weekday headers for a first day of the week: the initials, the full day names as
// tags, which two headers are underlined (the other two selectable first days) and the
// start-day menu entry to check.
struct WeekdayHeaders {
    std::array<QString, 7> captions;
    std::array<QString, 7> tags;
    std::array<bool, 7> underlined{};
    QString checkedMenu;  // MenuStartSun, MenuStartMon or MenuStartSat
};
WeekdayHeaders WeekdayHeaderLayout(const QString& startDay);
