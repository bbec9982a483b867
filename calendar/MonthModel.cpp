/*
 * Turns one date and a first day of the week into the laid-out grid, title and navigation dates
 * for both the main window and the pickers. LayOutCalendarMonth and LayOutPickerMonth each clamp
 * their date to the calendar's range and then share LayOutCells. Only the main window's build
 * passes day marks. It may first call markDays to recount them, before the cells are laid out, so
 * the cells read fresh marks. FirstCellDate and LeadingDays fix cell 0, and WeekdayHeaderLayout
 * gives the header row for the same first day.
 */
#include "calendar/MonthModel.h"

#include "platform/LocaleFormats.h"

namespace {

// Sunday 1 to Saturday 7.
int StartWeekday(const QString& startDay) {
    if (startDay == QLatin1String("Monday")) return 2;
    if (startDay == QLatin1String("Saturday")) return 7;
    return 1;
}

// Steps 2 to 8 of a build, shared by the main window and the pickers. marks is null for a
// picker, whose cells all count as unmarked.
void LayOutCells(const QDate& date, const QString& startDay, const CalendarPalette& p,
                 const DayMarks* marks, bool calendarMode, const QDate& today, MonthCells& c) {
    c.Title = MonthTitle(date);
    // Example: 20 March 2026 with a Sunday start. 1 March is a Sunday, so LeadingDays gives 7 and
    // cell 0 is 22 February.
    const QDate cell0 = FirstCellDate(date, startDay);
    for (int k = 0; k < kCalendarCells; ++k) {
        const QDate d = cell0.addDays(k);
        c.CellText[k] = QString::number(d.day());
        // The month number alone is enough: the 42 days reach less than two months either side, so
        // a cell with the shown month's number is in the shown year.
        const bool inMonth = d.month() == date.month();
        c.CellForeColor[k] = inMonth ? p.CalTextColor : p.CalOtherMonthTextColor;
        c.CellInMonth[k] = inMonth ? 1 : 0;
        c.CellSelected[k] = false;
        const bool marked = marks && marks->CellMarked[k];
        c.CellBackColor[k] = marked ? p.CalMarkedBackColor : p.CalBackColor;
        // The red tint overrides the mark colour, and it comes before the selection step so that a
        // selected cell with open work turns TintRedSelected.
        if (marks && calendarMode &&
            (marks->CellTasksLeft[k] > 0 || marks->CellHomeworkLeft[k] > 0))
            c.CellBackColor[k] = p.TintRed;
        // Day and month together match only the selected date itself, never the same day number
        // among the grey days of another month.
        if (d.day() == date.day() && d.month() == date.month()) {
            const QString& back = c.CellBackColor[k];
            // The back colour is matched as text. A marked cell turns TintNeutralSelected when
            // CalMarkedBackColor equals TintNeutral, as both are &HF0E8E2 at load. A colour that
            // matches no tint falls to CalSelectedBackColor.
            if (back == p.TintNeutral)
                c.CellBackColor[k] = p.TintNeutralSelected;
            else if (back == p.TintGreen)
                c.CellBackColor[k] = p.TintGreenSelected;
            else if (back == p.TintRed)
                c.CellBackColor[k] = p.TintRedSelected;
            else if (back == p.TintTan)
                c.CellBackColor[k] = p.TintTanSelected;
            else
                c.CellBackColor[k] = p.CalSelectedBackColor;
            c.CellSelected[k] = true;
            c.CellForeColor[k] = p.CalSelectedTextColor;
        }
        // Today among the grey days of another month gets no flag: with 30 March as today, the
        // April grid shows it but leaves CellIsToday false.
        c.CellIsToday[k] = d == today && today.month() == date.month();
        c.CalDates[k] = d;
    }
    c.CalDates[kSlotToday] = today;
    c.CalDates[kSlotTomorrow] = today.addDays(1);
    // QDate::addMonths takes the last day of a shorter target month.
    c.CalDates[kSlotMonthBack] = date.addMonths(-1);
    c.CalDates[kSlotMonthOn] = date.addMonths(1);
    c.CalDates[kSlotDayOn] = date.addDays(1);
    c.CalDates[kSlotDayBack] = date.addDays(-1);
}

}  // namespace

QDate EarliestCalendarDate() {
    return QDate(1600, 1, 1);
}
QDate LatestCalendarDate() {
    return QDate(3100, 12, 31);
}

QDate ClampCalendarDate(const QDate& date) {
    // An invalid date, such as a null QDate, becomes the earliest date.
    if (!date.isValid() || date < EarliestCalendarDate()) return EarliestCalendarDate();
    if (date > LatestCalendarDate()) return LatestCalendarDate();
    return date;
}

int LeadingDays(const QDate& firstOfMonth, const QString& startDay) {
    const int lead = (platform::Weekday(firstOfMonth) - StartWeekday(startDay) + 7) % 7;
    // A zero lead becomes 7, so a month that starts on the first weekday still shows a full week
    // of the previous month in row 0. A Saturday start gives March 2026 a lead of 1, putting 1
    // March in the second cell.
    return lead == 0 ? 7 : lead;
}

QDate FirstCellDate(const QDate& date, const QString& startDay) {
    const QDate first(date.year(), date.month(), 1);
    return first.addDays(-LeadingDays(first, startDay));
}

QString MonthTitle(const QDate& date) {
    return platform::MonthName(date.month()) + QLatin1Char(' ') + QString::number(date.year());
}

bool LayOutCalendarMonth(MonthModel& m, const QDate& today, bool calendarMode,
                         const MarkCalendarDaysFn& markDays) {
    m.SelectedDate = ClampCalendarDate(m.SelectedDate);
    const QDate date = m.SelectedDate;
    bool recounted = false;
    // Comparing the year of ShownDate as well catches a jump to the same month of another year.
    // ShownMonth 0 before the first build, or 13, always takes this branch.
    if (date.month() != m.ShownMonth || date.year() != m.ShownDate.year()) {
        m.ShownMonth = date.month();
        // An empty markDays is skipped, yet the build still reports a recount.
        if (markDays) markDays(FirstCellDate(date, m.StartDayofWeek));
        recounted = true;
    }
    LayOutCells(date, m.StartDayofWeek, m.palette, &m.marks, calendarMode, today, m.cells);
    // ShownDate is recorded only after the layout, and it holds the clamped date.
    m.ShownDate = m.SelectedDate;
    return recounted;
}

void LayOutPickerMonth(QDate& pickerDate, const QString& startDay, const CalendarPalette& palette,
                       MonthCells& cells, const QDate& today) {
    pickerDate = ClampCalendarDate(pickerDate);
    LayOutCells(pickerDate, startDay, palette, nullptr, false, today, cells);
}

WeekdayHeaders WeekdayHeaderLayout(const QString& startDay) {
    WeekdayHeaders h;
    const int start = StartWeekday(startDay);
    // The two other selectable first days are underlined.
    const int selectable[] = {1, 2, 7};
    // The headers always carry the English names: the tags are compared with the start-day
    // names, whatever the locale.
    static const char* const names[] = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                                        "Thursday", "Friday", "Saturday"};
    for (int i = 0; i < 7; ++i) {
        // Rotates from the start day. With Saturday (7), i = 0 gives 7 and i = 1 gives (6 + 1) % 7
        // + 1 = 1, Sunday, so the row reads Saturday to Friday.
        const int weekday = (start - 1 + i) % 7 + 1;
        h.tags[i] = QString::fromLatin1(names[weekday - 1]);
        h.captions[i] = h.tags[i].left(1);
        for (int s : selectable)
            if (s == weekday && s != start) h.underlined[i] = true;
    }
    h.checkedMenu = start == 2   ? QStringLiteral("MenuStartMon")
                    : start == 7 ? QStringLiteral("MenuStartSat")
                                 : QStringLiteral("MenuStartSun");
    return h;
}
