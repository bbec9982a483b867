#include "schedule/StudyAlert.h"

#include <QLocale>
#include <algorithm>
#include <cmath>

#include "platform/Clock.h"
#include "platform/LocaleFormats.h"
#include "schedule/Dates.h"
#include "schedule/MainViewPort.h"
#include "schedule/Recurrence.h"
#include "schedule/RowCommon.h"
#include "store/Store.h"
#include "store/StoredDates.h"
#include "store/StoredText.h"

double StudyDurationMinutes(const QString& duration) {
    const qsizetype blank = duration.indexOf(QLatin1Char(' '));
    const QString number = blank < 0 ? duration : duration.left(blank);
    const QString unit = blank < 0 ? QString() : duration.mid(blank + 1);
    double value = 0;
    if (!ReadLocaleNumber(number, value)) return 0;
    return unit.startsWith(QLatin1Char('H')) ? value * 60 : value;
}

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

void ComputeScheduledStudy(const Store& s, StudyPlan& plan, const QDateTime& day) {
    const int n = int(plan.StudyDays.size());
    const QDateTime now = platform::Now();
    const QDate today = now.date();
    const QDate first = day.date();
    const int nowMinute = now.time().hour() * 60 + now.time().minute();
    const auto offset = [&](const QDate& d) { return first.daysTo(d); };

    // Event by event, each read once; within one day the events still add up in record
    // order, so every rounded sum is the one a day-by-day walk gives.
    const int events = s.EventID.count();
    for (int k = 1; k <= events; ++k) {
        if (s.EventType.value(k) != QLatin1String("Study Time") ||
            s.EventDesc.value(k) == DeletedRecordMarker)
            continue;
        const EventSeries series = ReadEventSeries(s, k);
        if (!series.start.isValid()) continue;
        // Only the plan days from the start on, and up to the end date, can hold it.
        const qint64 fromStart = offset(series.start);
        qint64 last = n - 1;
        if (series.recurrence == QLatin1String("None")) last = std::min(last, fromStart);
        if (series.end.isValid()) last = std::min(last, std::max(offset(series.end), fromStart));

        const double minutes = StudyDurationMinutes(s.EventDuration.value(k));
        QTime startTime = platform::ParseTimeText(s.EventTime.value(k));
        if (!startTime.isValid()) startTime = QTime(0, 0);
        // The minute of the day an occurrence ends; past midnight it is 1440 or more.
        const double endMinute =
            std::floor((startTime.msecsSinceStartOfDay() / 1000.0 + minutes * 60) / 60);

        for (qint64 i = std::max<qint64>(0, fromStart); i <= last; ++i) {
            const QDate D = first.addDays(i);
            if (!SeriesOccursOn(series, D)) continue;
            const qint64 d = today.daysTo(D);
            if (d == 0 && endMinute < nowMinute) continue;  // ended before now
            if (d < 0 || d >= n) continue;
            int& entry = plan.StudyScheduled[d];
            entry = ClampToInt(RoundHalfEven(entry + minutes));
        }
    }
}

StudyPlan UpdateAlertButtons(const Store& s, MainViewPort& view) {
    const QDateTime now = platform::Now();
    const QDate today = now.date();
    StudyPlan plan;
    bool dueToday = false, dueTomorrow = false, late = false;
    QDate lastDue = today.addDays(-1);

    struct Work {
        qint64 offset;
        int minutes;
    };
    QList<Work> work;  // the open assignments due today or later, in record order
    const int assignments = s.AssignmentID.count();
    for (int a = 1; a <= assignments; ++a) {
        if (FlagReadsTrue(s.AssignmentDone.value(a))) continue;
        const QDate due = ParseStoredDate(s.AssignmentDate.value(a));
        if (!due.isValid()) continue;
        const qint64 d = today.daysTo(due);
        dueToday = dueToday || d == 0;
        dueTomorrow = dueTomorrow || d == 1;
        late = late || d < 0;
        if (due > lastDue) lastDue = due;
        if (d >= 0) work.append({d, HoursMinutesText(s.AssignmentTimeLeft.value(a))});
    }

    const int n = int(today.daysTo(lastDue)) + 1;  // 0 when nothing is due from today on
    plan.StudyDays.reserve(n);
    for (int j = 0; j < n; ++j)
        plan.StudyDays.append(today.addDays(j));
    plan.StudyRequired.fill(0, n);
    plan.StudyScheduled.fill(0, n);
    for (const Work& w : work)
        plan.StudyRequired[w.offset] += w.minutes;
    if (n > 0) ComputeScheduledStudy(s, plan, now);

    // The work due today must be covered by today's study time, the work due today and
    // tomorrow by today's too, and the work due on day k (k >= 3) by the days before it.
    const auto R = [&](int j) { return qint64(plan.StudyRequired[j - 1]); };
    const auto S = [&](int j) { return qint64(plan.StudyScheduled[j - 1]); };
    bool shortfall = true;
    QString due, when = QStringLiteral("today");
    qint64 missing = 0;
    if (n >= 1 && S(1) < R(1)) {
        due = QStringLiteral("today");
        missing = R(1) - S(1);
    } else if (n >= 2 && S(1) < R(1) + R(2)) {
        due = QStringLiteral("tomorrow");
        missing = R(1) + R(2) - S(1);
    } else {
        shortfall = false;
        qint64 balance = n >= 3 ? S(1) - R(1) - R(2) : 0;
        for (int k = 3; k <= n && !shortfall; ++k) {
            balance += S(k - 1) - R(k);
            if (balance < 0) {
                shortfall = true;
                due = QLocale().toString(plan.StudyDays[k - 1], QStringLiteral("dddd, MMM d"));
                when = QStringLiteral("before then");
                missing = -balance;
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
