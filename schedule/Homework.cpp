/*
 * Builds the Homework view's rows and one day's totals from the store's assignment records.
 * BuildHomeworkRows walks the assignments in store order and keeps those due on the day, or every
 * one. It drops deleted records, applies the list filter, and attaches each row's class name and
 * colours through a ClassLooks table built once per call. ShowHomeworkDayTotals walks the same
 * records separately and writes three count boxes through the view.
 */
#include "schedule/Homework.h"

#include "platform/Units.h"
#include "schedule/Dates.h"
#include "schedule/MainViewPort.h"
#include "schedule/StoredAmounts.h"
#include "store/Store.h"
#include "store/StoredDates.h"

namespace {

bool IsDone(const Store& store, int i) {
    return store.AssignmentDone.value(i) == QLatin1String("True");
}

bool DueOn(const Store& store, int i, const QDate& day) {
    const QDate due = ParseStoredDate(store.AssignmentDate.value(i));
    // An assignment whose date does not parse is due on no day.
    return due.isValid() && DayDiff(due, day) == 0;
}

}  // namespace

RowLook AssignmentClassLook(const Store& store, const QString& assignmentClass) {
    RowLook look;
    bool ok = false;
    const int id = assignmentClass.trimmed().toInt(&ok);
    if (!ok) return look;
    for (int c = 1; c <= store.ClassID.count(); ++c) {
        bool classOk = false;
        // A ClassID that is not a number is skipped rather than read as 0.
        if (store.ClassID.value(c).trimmed().toInt(&classOk) != id || !classOk) continue;
        // Class ids are unique over all terms; the first match decides.
        look.name = store.ClassName.value(c);
        look.foreColor = platform::ColorTextValue(store.ClassForeColor.value(c));
        look.backColor = platform::ColorTextValue(store.ClassBackColor.value(c));
        break;
    }
    return look;
}

ClassLooks::ClassLooks(const Store& store) {
    for (int c = 1; c <= store.ClassID.count(); ++c) {
        bool ok = false;
        const int id = store.ClassID.value(c).trimmed().toInt(&ok);
        // The first class of an id decides.
        if (!ok || byId_.contains(id)) continue;
        RowLook& look = byId_[id];
        look.name = store.ClassName.value(c);
        look.foreColor = platform::ColorTextValue(store.ClassForeColor.value(c));
        look.backColor = platform::ColorTextValue(store.ClassBackColor.value(c));
    }
}

RowLook ClassLooks::operator()(const QString& assignmentClass) const {
    bool ok = false;
    const int id = assignmentClass.trimmed().toInt(&ok);
    // An unknown id or a non-numeric class text gives a default RowLook, which is also what
    // AssignmentClassLook returns when nothing matches.
    return ok ? byId_.value(id) : RowLook();
}

void AppendHomeworkRow(HomeworkRows& rows, int assignment, const RowLook& classLook) {
    rows.HomeworkList.append(assignment);
    rows.HomeworkListClass.append(classLook.name);
    rows.HomeworkListForeColor.append(classLook.foreColor);
    rows.HomeworkListBackColor.append(classLook.backColor);
}

void BuildHomeworkRows(const Store& store, const MainViewPort& view, HomeworkRows& rows,
                       const QDate& day) {
    // All five lists are emptied together so that row r stays aligned across them.
    rows.HomeworkList.clear();
    rows.HomeworkListClass.clear();
    rows.HomeworkListForeColor.clear();
    rows.HomeworkListBackColor.clear();
    rows.HomeworkListTime.clear();

    const bool allDates = day == AllDatesMarker;
    const QString filter = view.comboListText();
    const int assignments = store.count(Kind::Assignment);
    const ClassLooks classLook(store);
    for (int i = 1; i <= assignments; ++i) {
        // The due-date test comes first; with AllDatesMarker every record passes it.
        if (!allDates && !DueOn(store, i, day)) continue;
        if (store.AssignmentDesc.value(i) == DeletedRecordMarker) continue;
        const bool done = IsDone(store, i);
        if (filter == QLatin1String("Not Done") && done) continue;
        if (filter == QLatin1String("Done") && !done) continue;

        AppendHomeworkRow(rows, i, classLook(store.AssignmentClass.value(i)));
        // The time text is appended after AppendHomeworkRow so this list stays in step with the
        // other four.
        rows.HomeworkListTime.append(store.AssignmentTimeLeft.value(i));
    }
}

void ShowHomeworkDayTotals(const Store& store, MainViewPort& view, const QDate& day) {
    int count = 0;
    int open = 0;
    qint64 minutes = 0;
    const int assignments = store.count(Kind::Assignment);
    for (int i = 1; i <= assignments; ++i) {
        if (!DueOn(store, i, day)) continue;
        ++count;
        if (IsDone(store, i)) continue;
        ++open;
        minutes += ClockAmountMinutes(store.AssignmentTimeLeft.value(i));
    }

    const QString timeText = MinutesText(minutes);
    // With three assignments due and one open, the open-count and time boxes are TintRed; with all
    // three done, TintGreen; with none due, both stay white.
    long long openBack = kWhiteColor;
    if (open > 0)
        openBack = platform::ColorTextValue(TintRed);
    else if (count > 0)
        openBack = platform::ColorTextValue(TintGreen);
    view.setTextBox(QStringLiteral("TextBoxTotalAssignments"), QString::number(count), kWhiteColor);
    view.setTextBox(QStringLiteral("TextBoxFinishedAssignments"), QString::number(open), openBack);
    view.setTextBox(QStringLiteral("TextBoxTimeRemaining"), timeText, openBack);
}
