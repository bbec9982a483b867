// Fuzzes the recurrence and exception texts of stored events (schedule/fuzz/EventInput.h)
// through the reminders' searches: the next alarm of a recurring event and the reminder
// check that runs it. Both must end on any stored text within a bound: all of one input's
// searches together use at most kSearchBound seconds of processor time (and libFuzzer's
// -timeout catches a search that never returns). Further:
// - after the next-alarm step the event is listed, and either its reminder is off (the
//   series has no further occurrence) or its next occurrence is a day that is no
//   exception, not past the end date, with an alarm after now; a current occurrence it
//   moved to has an alarm that has passed;
// - a second reminder check at the same moment finds nothing new and changes no field.
#include <QDateTime>
#include <cstddef>
#include <cstdint>

#include "platform/fuzz/FuzzSupport.h"
#include "reminders/NextAlarm.h"
#include "reminders/ReminderCheck.h"
#include "schedule/ReminderForms.h"
#include "schedule/TypeTable.h"
#include "schedule/fuzz/EventInput.h"
#include "store/Store.h"
#include "store/StoredDates.h"

using fuzzsupport::Fail;

namespace {

// The step walks at most 32767 candidates of a series, cheaply; the four series of an
// input, each walked by the step and by the check, take a small part of this even with the
// sanitizers.
constexpr double kSearchBound = 3.0;

QString Where(const Store& s, int k) {
    return QStringLiteral(
               "event %1: date [%2] time [%3] recurrence [%4] same [%5] number [%6] day [%7] "
               "letters [%8] exceptions [%9] ")
               .arg(k)
               .arg(s.EventDate.value(k), s.EventTime.value(k), s.EventRecurrence.value(k),
                    s.EventSameDate.value(k), s.EventRepeatNumber.value(k),
                    s.EventRepeatDay.value(k), s.EventRepeatDaily.value(k),
                    s.EventExceptions.value(k)) +
           QStringLiteral("end [%1 %2] lead [%3] current [%4 | %5] next [%6 | %7] reminder [%8]")
               .arg(s.EventEnd.value(k), s.EventEndDate.value(k), s.EventReminderTime.value(k),
                    s.EventReminderCurrentDay.value(k), s.EventReminderAlarm.value(k),
                    s.EventReminderNextDay.value(k), s.EventReminderNextAlarm.value(k),
                    s.EventReminder.value(k));
}

bool IsException(const Store& s, int k, const QDate& day) {
    for (const QString& part : s.EventExceptions.value(k).split(QLatin1Char(' ')))
        if (ReadDateText(part) == day) return true;
    return false;
}

void CheckAdvanced(const Store& before, const Store& s, int k, const QDateTime& now) {
    if (s.EventReminderList.value(k) != QLatin1String("True"))
        Fail("the next-alarm step lists the event", Where(s, k));
    // The walk starts from the stored next occurrence, which becomes the current one when
    // no later occurrence has passed.
    const bool movedCurrent = ReadDateText(s.EventReminderCurrentDay.value(k)) !=
                              ReadDateText(before.EventReminderNextDay.value(k));
    if (movedCurrent && !AlarmHasPassed(ReadMoment(s.EventReminderAlarm.value(k)), now))
        Fail("a current occurrence the step moved to has an alarm that has passed", Where(s, k));
    if (s.EventReminder.value(k) == QLatin1String("False")) return;
    const QDate next = ReadDateText(s.EventReminderNextDay.value(k));
    const QDateTime alarm = ReadMoment(s.EventReminderNextAlarm.value(k));
    if (!next.isValid() || !alarm.isValid() || SerialSeconds(alarm) - SerialSeconds(now) < 1)
        Fail("an armed series' next alarm lies ahead", Where(s, k));
    if (IsException(s, k, next)) Fail("the next occurrence is no exception day", Where(s, k));
    const QDate end = ReadDateText(s.EventEndDate.value(k));
    if (s.EventEnd.value(k) == QLatin1String("True") && end.isValid() && next > end)
        Fail("the next occurrence is not past the end date", Where(s, k));
}

bool SameEvents(const Store& a, const Store& b) {
    const std::vector<const StoreColumn*> x = a.columns(Kind::Event);
    const std::vector<const StoreColumn*> y = b.columns(Kind::Event);
    for (size_t c = 0; c < x.size(); ++c)
        if (x[c]->values() != y[c]->values()) return false;
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzzsupport::Init();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Store s;
    s.CurrentTermID = 1;
    for (StoreColumn* c : s.columns(Kind::Class))
        c->append(QStringLiteral("1"));
    s.ClassID.replace(1, QStringLiteral("4"));
    fuzzinput::AppendEvents(s, QByteArray(reinterpret_cast<const char*>(data), qsizetype(size)));
    const QDateTime now = fuzzsupport::FixedNow();

    const double started = fuzzsupport::CpuSeconds();
    // The step on its own, for every series whatever its reminder fields say.
    const int events = s.EventID.count();
    for (int k = 1; k <= events; ++k) {
        if (s.EventRecurrence.value(k) == QLatin1String("None")) continue;
        Store stepped = s;
        reminders::AdvanceEventReminder(stepped, k, now);
        CheckAdvanced(s, stepped, k, now);
    }

    // The check as the timer runs it, twice at the same moment.
    const TypeTable types;
    int saves = 0;
    const auto save = [&saves](Store&) { ++saves; };
    const reminders::ReminderSavers savers{save, save, save};
    reminders::ReminderCheckFlags flags;
    PopupReminderRows rows;
    reminders::CollectPopupReminders(s, types, rows, flags, savers, now);
    if (rows.ReminderListID.size() > events) Fail("the check lists each event once at most");
    const Store checked = s;
    saves = 0;
    if (reminders::CollectPopupReminders(s, types, rows, flags, savers, now) || saves != 0 ||
        !SameEvents(checked, s))
        Fail("a second check at the same moment finds nothing new and changes nothing");
    if (const double used = fuzzsupport::CpuSeconds() - started; used > kSearchBound)
        Fail("the searches end within their bound",
             QStringLiteral("%1 s of processor time").arg(used));
    return 0;
}
