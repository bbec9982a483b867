/*
 * Builds the Study Sessions view rows and the Study Time Today figures from the store.
 * BuildStudySessionRows clears both row sets in `rows`, then walks the sessions of one day (or of
 * every day). It appends one entry per session to the study lists and to the shared homework
 * lists, so that their positions line up, and totals the session times. CalcStudyTimeToday
 * subtracts each open assignment's logged session time from its estimate, then works out a minimum
 * and a suggested daily amount and colours the two boxes by which one is the need.
 */
#include "schedule/StudyRows.h"

#include <algorithm>

#include "platform/Units.h"
#include "schedule/Dates.h"
#include "schedule/Homework.h"
#include "schedule/MainViewPort.h"
#include "schedule/RowCommon.h"
#include "schedule/StoredAmounts.h"
#include "schedule/ViewRows.h"
#include "store/Store.h"
#include "store/StoredDates.h"
#include "store/StoredText.h"

namespace {

// The first assignment position whose AssignmentID is `id`; 0 when there is none.
int AssignmentPositionById(const Store& s, int id) {
    const int assignments = s.AssignmentID.count();
    for (int j = 1; j <= assignments; ++j) {
        int v = 0;
        if (ReadWholeNumber16(s.AssignmentID.value(j), v) && v == id) return j;
    }
    return 0;
}

}  // namespace

void BuildStudySessionRows(const Store& s, MainViewPort& view, ViewRows& rows, const QDate& day) {
    // Both row parts are reset first so that no rows from an earlier build remain; the homework
    // part is reset here because each session row also appends to it.
    static_cast<StudyRows&>(rows) = StudyRows();
    static_cast<HomeworkRows&>(rows) = HomeworkRows();
    qint64 totalMinutes = 0;
    const bool allDays = day == AllDatesMarker;
    const int sessions = s.StudySessionID.count();
    for (int i = 1; i <= sessions; ++i) {
        if (!allDays && ParseStoredDate(s.StudySessionDate.value(i)) != day) continue;
        int assignmentId = 0;
        // A session whose assignment field does not read as a number, or reads -1, gives no row at
        // all and adds nothing to the total.
        if (!ReadWholeNumber16(s.StudySessionAssignment.value(i), assignmentId) ||
            assignmentId == -1)
            continue;
        const QString time = s.StudySessionTime.value(i);
        rows.StudyListTimeIndex.append(i);
        rows.StudyListDateIndex.append(i);
        totalMinutes += ClockAmountMinutes(time);
        rows.StudyList.append(i);
        // A session whose assignment or class is gone still fills every list once.
        const int j = AssignmentPositionById(s, assignmentId);
        // j is 0 when no assignment has that ID; the row then gets a default RowLook instead of
        // the class's look.
        AppendHomeworkRow(rows, j,
                          j ? AssignmentClassLook(s, s.AssignmentClass.value(j)) : RowLook());
        rows.HomeworkListTime.append(time);
    }
    view.setTextBox(QStringLiteral("TextBoxStudySessions"), QString::number(rows.StudyList.size()),
                    kWhiteColor);
    view.setTextBox(QStringLiteral("TextboxStudyTime"), MinutesText(totalMinutes), kWhiteColor);
}

StudyTimeToday CalcStudyTimeToday(const Store& s, MainViewPort& view, const QDate& day) {
    // The remaining minutes of each open assignment, by its due day counted from `day`.
    struct Remaining {
        qint64 offset;
        qint64 minutes;
    };
    QList<Remaining> open;
    const int assignments = s.AssignmentID.count();
    const int sessions = s.StudySessionID.count();
    for (int i = 1; i <= assignments; ++i) {
        if (s.AssignmentDesc.value(i) == DeletedRecordMarker ||
            FlagReadsTrue(s.AssignmentDone.value(i)))
            continue;
        const QDate due = ParseStoredDate(s.AssignmentDate.value(i));
        if (!due.isValid()) continue;
        qint64 logged = 0;
        int id = 0;
        // An assignment whose own ID does not read counts no logged time, so its remaining time is
        // its whole estimate.
        if (ReadWholeNumber16(s.AssignmentID.value(i), id)) {
            for (int k = 1; k <= sessions; ++k) {
                int studied = 0;
                if (ReadWholeNumber16(s.StudySessionAssignment.value(k), studied) && studied == id)
                    logged += ClockAmountMinutes(s.StudySessionTime.value(k));
            }
        }
        const qint64 estimate = ClockAmountMinutes(s.AssignmentEstTime.value(i));
        // The remaining time never goes below 0, even when the sessions logged more than the
        // estimate; the offset is negative for an overdue assignment.
        open.append({day.daysTo(due), std::max<qint64>(0, estimate - logged)});
    }

    StudyTimeToday result;
    for (const Remaining& r : open)
        if (r.offset <= 1) result.minimum += r.minutes;

    // Pass n takes the work due within day + n; sorted by due day, each pass only adds the
    // entries that fall due on its own day.
    std::stable_sort(open.begin(), open.end(),
                     [](const Remaining& a, const Remaining& b) { return a.offset < b.offset; });
    qint64 sum = 0;
    qsizetype taken = 0;
    // With 60 minutes due on day 1 and 90 on day 3, the passes give 60/1, 60/2 and 150/3, so the
    // suggestion is 60. Overdue entries are taken in pass 1. With no open assignment, pass 1 takes
    // nothing and the loop stops at 0. The division truncates.
    for (qint64 n = 1;; ++n) {
        while (taken < open.size() && open[taken].offset <= n)
            sum += open[taken++].minutes;
        result.suggested = std::max(result.suggested, sum / n);
        if (taken == open.size()) break;
    }

    const long long red = platform::ColorTextValue(TintRed);
    const bool none = result.minimum == 0 && result.suggested == 0;
    // Pass 1 takes exactly the entries the minimum counts, so the suggestion is never below the
    // minimum. Unless both are 0, exactly one box is red.
    const bool minimumIsNeed = !none && result.suggested == result.minimum;
    const bool suggestedIsNeed = result.suggested > result.minimum;
    view.setTextBox(QStringLiteral("TextBoxMinimum"), MinutesText(result.minimum),
                    minimumIsNeed ? red : kWhiteColor);
    view.setTextBox(QStringLiteral("TextBoxSuggested"), MinutesText(result.suggested),
                    suggestedIsNeed ? red : kWhiteColor);
    return result;
}
