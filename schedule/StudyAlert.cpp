#include "schedule/StudyAlert.h"

#include <QLocale>
#include <algorithm>
#include <cmath>

#include "platform/Clock.h"
#include "platform/LocaleFormats.h"
#include "schedule/Dates.h"
#include "schedule/MainViewPort.h"
#include "schedule/RowCommon.h"
#include "schedule/StoredAmounts.h"
#include "store/Store.h"
#include "store/StoredDates.h"
#include "store/StoredText.h"

QString StudyAmountText(qint64 minutes) {
    const qint64 hours = minutes / 60;
    const qint64 rest = minutes % 60;
    QString hourPart, minutePart;
    if (hours > 0) hourPart = QString::number(hours) + (hours == 1 ? " hour" : " hours");
    if (rest > 0) minutePart = QString::number(rest) + (rest == 1 ? " minute" : " minutes");
    if (!hourPart.isEmpty() && !minutePart.isEmpty())
        return hourPart + QStringLiteral(" and ") + minutePart;
    return hourPart.isEmpty() ? minutePart : hourPart;
}

ScheduledStudy::ScheduledStudy(const Store& s, const QDateTime& now)
    : today_(now.date()), nowMinute_(now.time().hour() * 60 + now.time().minute()) {
    const int events = s.EventID.count();
    for (int k = 1; k <= events; ++k) {
        if (s.EventType.value(k) != QLatin1String("Study Time") ||
            s.EventDesc.value(k) == DeletedRecordMarker)
            continue;
        Series e;
        e.series = ReadEventSeries(s, k);
        if (!e.series.start.isValid()) continue;
        // A length that does not read (a negative one too) is no study time.
        e.minutes = double(UnitAmountMinutes(s.EventDuration.value(k)));
        QTime startTime = platform::ParseTimeText(s.EventTime.value(k));
        if (!startTime.isValid()) startTime = QTime(0, 0);
        e.endMinute = std::floor((startTime.msecsSinceStartOfDay() / 1000.0 + e.minutes * 60) / 60);
        series_.push_back(std::move(e));
    }
}

int ScheduledStudy::minutesOn(qint64 day) const {
    const QDate D = today_.addDays(day);
    int entry = 0;
    for (const Series& e : series_) {
        if (!SeriesOccursOn(e.series, D)) continue;
        if (day == 0 && e.endMinute < nowMinute_) continue;  // ended before now
        entry = ClampToInt(entry + e.minutes);
    }
    return entry;
}

qint64 ScheduledStudy::nextDayWithStudy(qint64 from, qint64 to) {
    qint64 first = -1;
    for (Series& e : series_) {
        // A day on which only events of no length occur has no study time.
        if (e.minutes <= 0) continue;
        const bool known = e.searchedFrom >= 0 && e.searchedFrom <= from &&
                           (e.found >= from ? e.found <= to || e.searchedTo >= to
                                            : e.found < 0 && e.searchedTo >= to);
        if (!known) {
            const QDate next = NextOccurrence(e.series, today_.addDays(from), today_.addDays(to));
            e.searchedFrom = from;
            e.searchedTo = to;
            e.found = next.isValid() ? today_.daysTo(next) : -1;
        }
        if (e.found >= from && e.found <= to && (first < 0 || e.found < first)) first = e.found;
    }
    return first;
}

ScheduledStudy ComputeScheduledStudy(const Store& store, const QDateTime& day) {
    return ScheduledStudy(store, day);
}

StudyPlan UpdateAlertButtons(const Store& s, MainViewPort& view) {
    // The one present moment of this update: today, and which of today's study is over.
    const QDateTime now = platform::Now();
    const QDate today = now.date();
    StudyPlan plan;
    plan.today = today;
    bool dueToday = false, dueTomorrow = false, late = false;

    // The open assignments due today or later, by day.
    const int assignments = s.AssignmentID.count();
    for (int a = 1; a <= assignments; ++a) {
        if (FlagReadsTrue(s.AssignmentDone.value(a))) continue;
        const QDate due = ParseStoredDate(s.AssignmentDate.value(a));
        if (!due.isValid()) continue;
        const qint64 d = today.daysTo(due);
        dueToday = dueToday || d == 0;
        dueTomorrow = dueTomorrow || d == 1;
        late = late || d < 0;
        if (d < 0) continue;
        plan.StudyRequired[d] += ClockAmountMinutes(s.AssignmentTimeLeft.value(a));
        plan.days = std::max(plan.days, d + 1);
    }
    const qint64 n = plan.days;
    const auto R = [&](qint64 day) {
        const auto it = plan.StudyRequired.find(day);
        return it == plan.StudyRequired.end() ? qint64(0) : it->second;
    };

    // The work due today must be covered by today's study time, the work due today and
    // tomorrow by today's too, and the work due on a later day by the days before it.
    bool shortfall = false;
    QString due, when = QStringLiteral("today");
    qint64 missing = 0;
    if (n > 0) {
        ScheduledStudy study = ComputeScheduledStudy(s, now);
        const qint64 today0 = plan.StudyScheduled[0] = study.minutesOn(0);
        if (today0 < R(0)) {
            shortfall = true;
            due = QStringLiteral("today");
            missing = R(0) - today0;
        } else if (n >= 2 && today0 < R(0) + R(1)) {
            shortfall = true;
            due = QStringLiteral("tomorrow");
            missing = R(0) + R(1) - today0;
        } else if (n >= 3) {
            // On day m the balance is the study time of the days before m less the work
            // due up to m. Study time is never negative, so the balance can first fall
            // below 0 only on a day with work due, and once the study time read so far
            // covers the most work due up to any later day it cannot fall at all.
            struct Due {
                qint64 day;
                qint64 workUpTo;      // the work due up to this day
                qint64 mostFromHere;  // the most work due up to this day or a later one
            };
            std::vector<Due> dues;
            qint64 work = 0;
            for (const auto& [day, minutes] : plan.StudyRequired) {
                work += minutes;
                if (day >= 2) dues.push_back({day, work, 0});
            }
            qint64 most = std::numeric_limits<qint64>::min();
            for (auto it = dues.rbegin(); it != dues.rend(); ++it)
                it->mostFromHere = most = std::max(most, it->workUpTo);

            qint64 studied = today0;  // the study time of the days before `next`
            qint64 next = 1;
            for (const Due& d : dues) {
                if (studied >= d.mostFromHere) break;
                while (next < d.day && studied < d.mostFromHere) {
                    const qint64 day = study.nextDayWithStudy(next, d.day - 1);
                    if (day < 0) break;
                    const int minutes = study.minutesOn(day);
                    plan.StudyScheduled[day] = minutes;
                    studied += minutes;
                    next = day + 1;
                }
                next = std::max(next, d.day);
                if (studied < d.workUpTo) {
                    shortfall = true;
                    due = QLocale().toString(today.addDays(d.day), QStringLiteral("dddd, MMM d"));
                    when = QStringLiteral("before then");
                    missing = d.workUpTo - studied;
                    break;
                }
            }
        }
    }
    if (shortfall) view.setAlertTexts(due, StudyAmountText(missing), when);
    view.setAlertButtonVisible(0, shortfall);
    view.setAlertButtonVisible(1, dueTomorrow);
    view.setAlertButtonVisible(2, dueToday);
    view.setAlertButtonVisible(3, late);
    return plan;
}
