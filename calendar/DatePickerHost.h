#pragma once
// The editor's side of the popup date picker: which date boxes open it, where it opens,
// which date it opens on, and what a pick writes back.
//
// Each date field of an editor is a text box locked against typing with a small button
// inside its right end (CreateDateBox makes both). A mouse press, with any button, on the
// box or on its button opens the picker for that field directly under the box, on the
// date its exchange field holds, unless the picker is open or within its 100 ms reopen
// guard (DatePicker.h). A press on the editor's bare surface closes the picker; a press on
// one of the editor's labels does not.
//
// A pick (a day cell, Today or Tomorrow) runs, in this order: Changed := true;
// PickerDate := the day and the month rebuilt; the field's `write` (which sets the
// exchange field first and the box's text after it, because setting the box's text runs
// the box's own change handler, which may read the exchange field); HideDatePicker; and
// the field's `afterHide`, when it has one.
//
// In an editor (Form_Load once, Form_Activate on every show):
//
//     DateBox due = CreateDateBox(this, "TextboxDateDue", "picButtonDateDue", 2640, 360);
//     pickerHost.AddDateField(ShortDateField(due, DueDateText));
//     DateField start = DateValueField(eventDate, EventDateValue);
//     start.write = [this](const QDate& d) { ... };   // a pick that does more
//     pickerHost.AddDateField(start);
//     pickerHost.InitDatePicker(stash, selectedDate);              // Form_Load
//     pickerHost.SetupPickerWeekdays(startDay); pickerHost.HideDatePicker();  // Form_Activate
//
// EditorDialog (school/EditorDialog.h) does the Form_Load and Form_Activate calls itself.
#include <QDate>
#include <QObject>
#include <QPoint>
#include <QString>
#include <functional>
#include <vector>

#include "calendar/DatePicker.h"

class QLineEdit;
class QWidget;

// A date field: the locked box and its button, and the editor's exchange with the picker.
struct DateField {
    QLineEdit* box = nullptr;
    QWidget* button = nullptr;
    // The date the picker opens on: the exchange field read as a date.
    std::function<QDate()> openOn;
    // The editor's writes of a picked day: the exchange field, then the box's text.
    std::function<void(const QDate&)> write;
    // Runs after the picker has closed on a pick (the event editor's notice); optional.
    std::function<void()> afterHide;
};

class DatePickerHost : public QObject {
    Q_OBJECT
public:
    // The picker lives in `editor`; every pick sets `changed` (the editor's Changed flag).
    DatePickerHost(QWidget* editor, bool& changed);

    // Adds a date field and returns its number, the PickerTarget that its box and button
    // set: 0 for the first field added, 1 for the second.
    int AddDateField(const DateField& field);
    int FieldCount() const { return int(fields_.size()); }
    const DateField& Field(int target) const { return fields_.at(std::size_t(target)); }

    DatePicker& Picker() { return *picker_; }
    const DatePicker& Picker() const { return *picker_; }

    // The field the picker serves; kept after the picker closes and set afresh by the
    // next opening.
    int PickerTarget = 0;

    // Form_Load: the picker's one-time set-up.
    void InitDatePicker(const StashPictures& stash, const QDate& startDate) {
        picker_->InitDatePicker(stash, startDate);
    }
    // Form_Activate: the weekday headers for the main window's first day of the week,
    // then the picker hidden with its reopen guard running.
    void SetupPickerWeekdays(const QString& startDayofWeek) {
        picker_->SetupPickerWeekdays(startDayofWeek);
    }
    void HideDatePicker() { picker_->HideDatePicker(); }

    // The MouseDown of a field's box or button: nothing while PickerOpen; otherwise
    // PickerTarget := target and the picker shown under the field's box.
    void OpenDateField(int target);
    // Where the picker opens for a field: the bottom left corner of its box, in the
    // editor's coordinates.
    QPoint PickerPlace(int target) const;
    // A pick: the common steps above for the current PickerTarget.
    void PickDate(QDate date);
    // The editor's Form_MouseDown: a press on its bare surface closes an open picker.
    void Form_MouseDown();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* editor_;
    bool& changed_;
    DatePicker* picker_;
    std::vector<DateField> fields_;
};

// A date box and its button, made as the editors lay them out: the box locked against
// typing, 2895 x 315 twips at (left, top) in the editor; the button 255 twips square,
// 30 twips in from the box's top and right edges, above the box.
struct DateBox {
    QLineEdit* box = nullptr;
    QWidget* button = nullptr;
};
DateBox CreateDateBox(QWidget* editor, const QString& boxName, const QString& buttonName,
                      int leftTwips, int topTwips);

// The exchange forms of a picked day. Editors keep most date fields as texts in the
// locale's short date form and show them in the box in the "Long Date" form.
std::function<QDate()> ReadShortDate(const QString& field);
// field := the day's short date text, then the box := the day in "Long Date".
std::function<void(const QDate&)> WriteShortDate(QString& field, QLineEdit* box);
// The same for a field kept as a date value.
std::function<QDate()> ReadDateValue(const QDate& field);
std::function<void(const QDate&)> WriteDateValue(QDate& field, QLineEdit* box);

// The two usual fields. `field` is the editor's member, read and written by reference.
DateField ShortDateField(const DateBox& box, QString& field);
DateField DateValueField(const DateBox& box, QDate& field);
