/*
 * Turns the event editor's fields into a stored event record and runs the new-event and edit-event
 * commands against the store. A command shows the editor modally, then appends, replaces or
 * removes Event records or adds a date to a series' exceptions, and ends by saving the events and
 * refreshing the main view. A recurring series is one record; an occurrence edited on its own
 * becomes a separate record whose ParentID is the series' EventID, while the series lists that day
 * in its exceptions.
 */
#include "planner/EventCommands.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>

#include "planner/FrmEvent.h"
#include "planner/FrmRecurrence.h"
#include "planner/PlannerHost.h"
#include "platform/LocaleFormats.h"
#include "platform/Messages.h"
#include "store/StoredDates.h"
#include "store/StoredText.h"

namespace {

// The event editor shown modally, placed on its first show; false when it was cancelled.
bool ShowEventEditor(frmEvent& editor, PlannerHost& host) {
    editor.ShowEditor(host.firstShowEvent());
    return !editor.Cancelled;
}

void SaveAndRefresh(Store& store, EditorOwner& owner) {
    SaveKind(store, Kind::Event);
    owner.refreshMainView(QStringLiteral("NewRecord"));
}

}  // namespace

// The recurrence dialog supplies the weekday flags, the end flag and the end date; the same-date
// flag, repeat number and repeat day come from the monthly controls when Recurrence is "Month" and
// from the yearly ones otherwise.
RecordValues EventValuesFromEditor(const frmEvent& e, EventWrite write, bool clearExceptions) {
    const frmRecurrence& r = e.RecurrenceDialog();
    const bool monthly = e.Recurrence == QLatin1String("Month");
    QString letters;
    // One letter per weekday box in their order, so checked, unchecked, checked gives "TFT".
    for (const QCheckBox* box : r.CheckBoxWeekday)
        letters += box->isChecked() ? QLatin1Char('T') : QLatin1Char('F');
    QString exceptions = e.Exceptions;
    QString parent = e.ParentID;
    // A new record starts with no exceptions and no parent; a child keeps both as EditEvent set
    // them.
    if (write == EventWrite::NewRecord) exceptions = parent = QString();
    if (write == EventWrite::WholeRecord && clearExceptions) exceptions = QString();
    return {{&Store::EventDate, FormatStoredDate(e.EventDateValue)},
            {&Store::EventTime, e.ComboStartTime->currentText()},
            {&Store::EventDuration, e.ComboDuration->currentText()},
            {&Store::EventDesc, e.TextBoxEvent->text()},
            {&Store::EventType, e.TypeText},
            {&Store::EventReminder, FlagText(e.CheckboxReminder->isChecked())},
            {&Store::EventReminderTime, e.ComboReminderTime->currentText()},
            {&Store::EventReminderAlarm, e.ReminderAlarm},
            {&Store::EventReminderList, e.ReminderList},
            {&Store::EventReminderCurrentDay, e.ReminderCurrentDay},
            {&Store::EventReminderNextDay, e.ReminderNextDay},
            {&Store::EventReminderNextAlarm, e.ReminderNextAlarm},
            {&Store::EventRecurrence, e.Recurrence},
            {&Store::EventExceptions, exceptions},
            {&Store::EventParentID, parent},
            {&Store::EventSameDate, FlagText(monthly ? r.RadioMonthlyThisDate->isChecked()
                                                     : r.RadioYearlyThisDate->isChecked())},
            {&Store::EventRepeatNumber, monthly ? e.MonthlyRepeatNumber : e.YearlyRepeatNumber},
            {&Store::EventRepeatDay, monthly ? e.MonthlyRepeatDay : e.YearlyRepeatDay},
            {&Store::EventRepeatDaily, letters},
            {&Store::EventEnd, FlagText(r.CheckboxRepeatEndDate->isChecked())},
            {&Store::EventEndDate, FormatStoredDate(r.EndDate)},
            {&Store::EventNotes, StoredLineBreaks(e.TextBoxNotes->toPlainText())}};
}

QString ExceptionsWith(const QString& exceptions, const QDate& day) {
    // TrimBlanks drops the leading space when there were no exceptions yet, so an empty list plus
    // a date gives just that date.
    return TrimBlanks(exceptions + QLatin1Char(' ') + FormatStoredDate(day));
}

int RemoveChildEvents(Store& store, const QString& seriesId) {
    int removed = 0;
    // An event without a parent is nobody's child, whatever id it is compared with.
    if (seriesId.isEmpty()) return removed;
    // Records are 1-based; walking from the last down means a removal only shifts records already
    // checked.
    for (int k = store.count(Kind::Event); k >= 1; --k) {
        if (store.EventParentID[k] != seriesId) continue;
        store.removeRecord(Kind::Event, k);
        ++removed;
    }
    return removed;
}

void NewEvent(frmEvent& editor, EditorOwner& owner, PlannerHost& host) {
    editor.Mode = QStringLiteral("New");
    if (!ShowEventEditor(editor, host)) return;
    Store& s = host.store();
    // A zero result from AppendRecord ends the command without saving or refreshing.
    if (AppendRecord(s, Kind::Event, EventValuesFromEditor(editor, EventWrite::NewRecord, false)) ==
        0)
        return;
    SaveAndRefresh(s, owner);
}

void EditEvent(frmEvent& e, EditorOwner& owner, PlannerHost& host, int i) {
    Store& s = host.store();
    if (i < 1 || i > s.count(Kind::Event)) return;
    // The host's flag starts true, so a record whose Recurrence is "None" is always edited as a
    // whole.
    bool& wholeSeries = host.editWholeSeries();
    wholeSeries = true;
    host.eventDateCaption() = QStringLiteral("Date");
    if (s.EventRecurrence[i] != QLatin1String("None")) {
        const platform::Answer answer = platform::MsgBox(
            QStringLiteral("This is a recurring event.\r\n\r\nClick 'Yes' to edit the series. "
                           "Click 'No' to edit this specific event."),
            platform::Buttons::YesNoCancel, platform::Icon::Information,
            QStringLiteral("Tarrowquill"));
        if (answer == platform::Answer::Yes) {
            host.eventDateCaption() = QStringLiteral("Start Date of the Series");
        } else if (answer == platform::Answer::No) {
            wholeSeries = false;
        } else {
            // Cancel ends here, before the editor is filled or shown.
            return;
        }
    }

    const QDate selected = owner.selectedDate();
    // A single occurrence takes the day selected in the main view, no recurrence and no
    // exceptions, and the series' id as its parent.
    e.EventDateText = wholeSeries ? s.EventDate[i] : platform::FormatShortDate(selected);
    e.StartTime = s.EventTime[i];
    e.Duration = s.EventDuration[i];
    e.Description = s.EventDesc[i];
    e.TypeText = s.EventType[i];
    e.Reminder = s.EventReminder[i];
    e.ReminderTime = s.EventReminderTime[i];
    e.ReminderAlarm = s.EventReminderAlarm[i];
    e.ReminderList = s.EventReminderList[i];
    e.ReminderCurrentDay = s.EventReminderCurrentDay[i];
    e.ReminderNextDay = s.EventReminderNextDay[i];
    e.ReminderNextAlarm = s.EventReminderNextAlarm[i];
    e.Recurrence = wholeSeries ? s.EventRecurrence[i] : QStringLiteral("None");
    e.Exceptions = wholeSeries ? s.EventExceptions[i] : QString();
    e.ParentID = wholeSeries ? s.EventParentID[i] : s.EventID[i];
    e.SameDate = s.EventSameDate[i];
    e.RepeatNumber = s.EventRepeatNumber[i];
    e.RepeatDay = s.EventRepeatDay[i];
    e.RepeatDaily = s.EventRepeatDaily[i];
    e.EndFlag = s.EventEnd[i];
    e.EndDateText = s.EventEndDate[i];
    e.Notes = s.EventNotes[i];
    e.Mode = QStringLiteral("Edit");

    e.ShowEditor(host.firstShowEvent());
    // Read before any removal: removing record i shifts the later records, so EventID[i] would
    // then name another one.
    const QString seriesId = s.EventID[i];
    if (e.Deleted) {
        if (wholeSeries) {
            // The record, then every child of it wherever it stands.
            s.removeRecord(Kind::Event, i);
            RemoveChildEvents(s, seriesId);
        } else {
            // Deleting one occurrence only hides that day from the series.
            s.EventExceptions.replace(i, ExceptionsWith(s.EventExceptions[i], selected));
        }
    } else if (e.Cancelled) {
        return;
    } else if (wholeSeries) {
        const bool clear = host.clearEventExceptions();
        ReplaceRecord(s, Kind::Event, i, EventValuesFromEditor(e, EventWrite::WholeRecord, clear));
        // With the exceptions cleared, the separately edited occurrences are removed as well.
        if (clear) RemoveChildEvents(s, seriesId);
    } else {
        // The child first: when no id is left for it, the series keeps that day.
        if (AppendRecord(s, Kind::Event, EventValuesFromEditor(e, EventWrite::ChildEvent, false)) ==
            0)
            return;
        s.EventExceptions.replace(i, ExceptionsWith(s.EventExceptions[i], selected));
    }
    SaveAndRefresh(s, owner);
}
