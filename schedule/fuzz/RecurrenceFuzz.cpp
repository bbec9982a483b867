// Fuzzes the recurrence and exception texts of stored events (see EventInput.h) through
// every search over a series' days in the schedule computations: the occurrence rule day
// by day, the reminders view's search, the events list's range walk and the calendar's
// event marks. Each must end on any stored text within a bound: one input, its searches
// and the checks around them, uses at most kSearchBound seconds of processor time (and
// libFuzzer's -timeout catches a search that never returns). Further:
// - the rule read once for many days agrees with the rule read for each day;
// - an event never occurs on one of its exception days, before its start, or after its
//   end date (its start day aside), and always on its start day unless an exception or
//   the deleted marker removes it;
// - the reminders view's search and the range walk give only days inside their window.
#include <QDate>
#include <algorithm>
#include <cstddef>
#include <cstdint>

#include "platform/fuzz/FuzzSupport.h"
#include "schedule/DayMarks.h"
#include "schedule/EventListRows.h"
#include "schedule/MainViewPort.h"
#include "schedule/Recurrence.h"
#include "schedule/ReminderRows.h"
#include "schedule/RowCommon.h"
#include "schedule/StoredAmounts.h"
#include "schedule/fuzz/EventInput.h"
#include "store/Store.h"
#include "store/StoredDates.h"

using fuzzsupport::Fail;

namespace {

// Each search is bounded by the days of its window (a year at most here); an input's four
// series take a small part of this even with the sanitizers.
constexpr double kSearchBound = 3.0;

// The main window as the calendar marks see it: Calendar mode, every event shown.
class CalendarView : public MainViewPort {
public:
    bool modeChecked(Mode m) const override { return m == Mode::Calendar; }
    QString comboListText() const override { return QStringLiteral("All"); }
    QString comboDateRangeText() const override { return QStringLiteral("Year"); }
    QDate selectedDate() const override { return day; }
    const TypeTable& typeTable() const override { return types; }
    void setTextBox(const QString&, const QString&, long long) override {}
    int gridScaleWidth() const override { return 9000; }
    int gridScrollBarWidth() const override { return 255; }
    int timeColumnWidth() const override { return 705; }
    void setAlertButtonVisible(int, bool) override {}
    void setAlertTexts(const QString&, const QString&, const QString&) override {}

    QDate day;
    TypeTable types;
};

QString Where(const Store& s, int k, const QDate& d) {
    return QStringLiteral("event %1 (date [%2], recurrence [%3], exceptions [%4]) on %5")
        .arg(k)
        .arg(s.EventDate.value(k), s.EventRecurrence.value(k), s.EventExceptions.value(k),
             d.toString(Qt::ISODate));
}

void CheckDays(const Store& s, int k, const QDate& from, const QDate& to) {
    const EventSeries series = ReadEventSeries(s, k);
    const bool deleted = s.EventDesc.value(k) == DeletedRecordMarker;
    for (QDate d = from; d <= to; d = d.addDays(1)) {
        const bool occurs = EventOccursOnDate(s, d, k);
        if (occurs != (!deleted && SeriesOccursOn(series, d)))
            Fail("the rule read once agrees with the rule read each day", Where(s, k, d));
        if (!occurs) {
            const bool exception = std::binary_search(series.exceptionDays.begin(),
                                                      series.exceptionDays.end(), d.toJulianDay());
            if (!deleted && d == series.start && !exception)
                Fail("an event occurs on its start day", Where(s, k, d));
            continue;
        }
        if (std::binary_search(series.exceptionDays.begin(), series.exceptionDays.end(),
                               d.toJulianDay()))
            Fail("an event never occurs on an exception day", Where(s, k, d));
        if (d == series.start) continue;
        if (!series.start.isValid() || d < series.start)
            Fail("an event never occurs before its start", Where(s, k, d));
        if (series.end.isValid() && d > series.end)
            Fail("a series never occurs after its end date", Where(s, k, d));
    }
}

void CheckInside(const QList<QDate>& days, const QDate& from, const QDate& to, const char* what,
                 const QString& where) {
    for (const QDate& d : days)
        if (!d.isValid() || d < from || d > to)
            Fail(what, where + QStringLiteral(": gave ") + d.toString(Qt::ISODate));
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzzsupport::Init();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const double started = fuzzsupport::CpuSeconds();
    Store s;
    fuzzinput::AppendEvents(s, QByteArray(reinterpret_cast<const char*>(data), qsizetype(size)));
    const QDate today = fuzzsupport::FixedNow().date();
    const int events = s.EventID.count();
    for (int k = 1; k <= events; ++k) {
        const QDate start = ParseStoredDate(s.EventDate.value(k));
        const QDate origin = start.isValid() ? start : today;
        // A year and a month from just before the start, and the days around today.
        CheckDays(s, k, origin.addDays(-3), origin.addDays(400));
        CheckDays(s, k, today.addDays(-7), today.addDays(7));

        for (const QDate& day : {origin, origin.addDays(40), today, origin.addYears(3)}) {
            const QString where = Where(s, k, day);
            const int lead = ReminderLeadDays(s.EventReminder.value(k));
            const QList<QDate> reminders = EventReminderOccurrences(s, k, day);
            if (!reminders.isEmpty())
                CheckInside(reminders, day < origin ? origin : day, day.addDays(lead),
                            "the reminders view finds days from the view day to its lead", where);
            const QDate to = EventListRangeEnd(QStringLiteral("Year"), day);
            CheckInside(EventRangeOccurrences(s, k, day, to), day, to,
                        "the range walk finds days inside its range", where);
        }
    }

    CalendarView view;
    DayMarks marks;
    QString tint;
    for (const QDate& first : {today.addDays(-today.day() - 5), QDate(2026, 1, 25)}) {
        view.day = first.addDays(10);
        MarkEventDays(s, view, marks, tint, first);
    }
    if (const double used = fuzzsupport::CpuSeconds() - started; used > kSearchBound)
        Fail("the searches end within their bound",
             QStringLiteral("%1 s of processor time").arg(used));
    return 0;
}
