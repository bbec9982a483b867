#include "planner/FrmEvent.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

#include "calendar/DatePickerHost.h"
#include "schedule/TypeTableInit.h"
#include "planner/EditorLists.h"
#include "planner/EditorLooks.h"
#include "planner/FrmRecurrence.h"
#include "planner/PlannerHost.h"
#include "planner/TextEntry.h"
#include "platform/Gui.h"
#include "platform/LocaleFormats.h"
#include "schedule/ReminderForms.h"
#include "schedule/RowCommon.h"
#include "schedule/StoredAmounts.h"
#include "school/AssignmentRules.h"
#include "school/EditorInput.h"
#include "store/Store.h"
#include "store/StoredDates.h"
#include "store/StoredText.h"

namespace {

// The number a text starts with, after blanks: digits and one point ("09" is 9, "abc" 0).
double LeadingNumber(const QString& text) {
    const QString t = TrimBlanks(text);
    qsizetype end = 0;
    bool point = false;
    while (end < t.size() && (t.at(end).isDigit() || (!point && t.at(end) == QLatin1Char('.')))) {
        if (t.at(end) == QLatin1Char('.')) point = true;
        ++end;
    }
    QString number = QStringLiteral("0") + t.left(end);
    if (point) number += QLatin1Char('0');
    return number.toDouble();
}

}  // namespace

frmEvent::frmEvent(EditorOwner& owner, PlannerHost& host, frmRecurrence& recurrence)
    : EditorDialog(owner, {QStringLiteral("Tarrowquill - New Event"),
                           QStringLiteral("Tarrowquill - Edit Event"), EventEditorQuestions()}),
      host_(host),
      recurrence_(recurrence) {
    setObjectName(QStringLiteral("frmEvent"));
    SetEditorFont(this);
    SetClientSizeTwips(6060, 5520);
    // The recurrence dialog belongs to this editor and checks against its date.
    recurrence_.setParent(this, recurrence_.windowFlags());
    recurrence_.EventDate = [this] { return EventDateValue; };

    // Date and type.
    LabelDate = CreateLabel(this, QStringLiteral("LabelDate"), QStringLiteral("Date"), 1920, 120,
                            2895, 240);
    const DateBox date = CreateDateBox(this, QStringLiteral("TextboxEventStartDate"),
                                       QStringLiteral("picButtonEventStartDate"), 1920, 360);
    TextboxEventStartDate = date.box;
    picButtonEventStartDate = date.button;
    DateField dateField = DateValueField(date, EventDateValue);
    dateField.write = [this](const QDate& d) { PickEventDate(d); };
    dateField.afterHide = [this] {
        if (!pickedWhileRecurring_) return;
        pickedWhileRecurring_ = false;
        ShowEditorNotice(
            QStringLiteral("This event is no longer recurring. Click the Change "
                           "button to set recurrences for the new date."));
    };
    AddDateField(dateField);
    CreateLabel(this, QStringLiteral("LabelType"), QStringLiteral("Type"), 120, 120, 1680, 240);
    ComboType = CreateChoiceList(this, QStringLiteral("ComboType"));
    ComboType->setGeometry(platform::TwipsRect(120, 360, 1680, 315));
    // The list opens wide enough for long class names.
    ComboType->view()->setMinimumWidth(platform::TwipsToPixels(2895));

    // Name, start and length.
    CreateLabel(this, QStringLiteral("LabelEvent"), QStringLiteral("Event"), 120, 840, 1800, 240);
    TextBoxEvent = new QLineEdit(this);
    TextBoxEvent->setObjectName(QStringLiteral("TextBoxEvent"));
    TextBoxEvent->setGeometry(platform::TwipsRect(120, 1080, 5820, 315));
    AcceptStoredTextOnly(TextBoxEvent, Kind::Event, "desc", 100);
    CreateLabel(this, QStringLiteral("LabelStartTime"), QStringLiteral("Start Time"), 120, 1560,
                1560, 240);
    ComboStartTime = CreateEditableCombo(this, QStringLiteral("ComboStartTime"));
    ComboStartTime->setGeometry(platform::TwipsRect(120, 1800, 1560, 315));
    AcceptStoredTextOnly(ComboStartTime->lineEdit(), Kind::Event, "time");
    CreateLabel(this, QStringLiteral("LabelDuration"), QStringLiteral("Length"), 1860, 1560, 1560,
                240);
    ComboDuration = CreateEditableCombo(this, QStringLiteral("ComboDuration"));
    ComboDuration->setGeometry(platform::TwipsRect(1860, 1800, 1560, 315));
    AcceptStoredTextOnly(ComboDuration->lineEdit(), Kind::Event, "duration");

    // The recurrence panel.
    PicRecurring = new QFrame(this);
    PicRecurring->setObjectName(QStringLiteral("PicRecurring"));
    PicRecurring->setFrameShape(QFrame::Box);
    PicRecurring->setGeometry(platform::TwipsRect(3600, 1560, 2340, 555));
    SetTextColour(PicRecurring, Qt::black);
    LabelRecur = CreateLabel(PicRecurring, QStringLiteral("LabelRecur"),
                             QStringLiteral("Recurring:"), 120, 45, 1080, 240);
    LabelRecurStatus = CreateLabel(PicRecurring, QStringLiteral("LabelRecurStatus"),
                                   QStringLiteral("No"), 120, 285, 1080, 240);
    QFont bold = LabelRecurStatus->font();
    bold.setBold(true);
    LabelRecurStatus->setFont(bold);
    ButtonOpenRecur = new QPushButton(QStringLiteral("Change"), PicRecurring);
    ButtonOpenRecur->setObjectName(QStringLiteral("ButtonOpenRecur"));
    ButtonOpenRecur->setAutoDefault(false);
    ButtonOpenRecur->setGeometry(platform::TwipsRect(1260, 105, 960, 345));

    const ReminderPanel panel = CreateReminderPanel(this, QRect(120, 2340, 5820, 840), 360, 2685);
    LabelRemBG2 = panel.frame;
    LabelRemBG1 = panel.band;
    CheckboxReminder = panel.box;
    LabelRemTime = CreateLabel(this, QStringLiteral("LabelRemTime"),
                               QStringLiteral("Time Before Event"), 2160, 2445, 2400, 240);
    ComboReminderTime = CreateEditableCombo(this, QStringLiteral("ComboReminderTime"));
    ComboReminderTime->setGeometry(platform::TwipsRect(2160, 2700, 1800, 315));
    AcceptStoredTextOnly(ComboReminderTime->lineEdit(), Kind::Event, "reminder_time");

    // Notes and the buttons.
    CreateLabel(this, QStringLiteral("LabelNotes"), QStringLiteral("Notes"), 120, 3300, 1800, 240);
    TextBoxNotes = AddNotesBox(this, "TextBoxNotes", 0, 0, 0, 0);
    AcceptStoredTextOnly(TextBoxNotes, Kind::Event, "notes", 20000);
    TextBoxNotes->setGeometry(platform::TwipsRect(120, 3540, 5820, 1320));
    ButtonOK->setGeometry(platform::TwipsRect(2340, 5010, 1110, 375));
    ButtonCancel->setGeometry(platform::TwipsRect(3540, 5010, 1110, 375));
    ButtonDelete->setGeometry(platform::TwipsRect(4830, 5010, 1110, 375));
    picHelp->move(platform::TwipsRect(5625, 60, 0, 0).topLeft());

    // Handlers.
    connect(TextBoxEvent, &QLineEdit::textChanged, this, [this] { Changed = true; });
    connect(TextboxEventStartDate, &QLineEdit::textChanged, this, [this] { Changed = true; });
    connect(TextBoxNotes, &QPlainTextEdit::textChanged, this, [this] { Changed = true; });
    connect(ComboDuration->lineEdit(), &QLineEdit::textEdited, this, [this] { Changed = true; });
    OnPick(ComboReminderTime, [this] { Changed = true; });
    connect(ComboType, &QComboBox::activated, this, &frmEvent::ComboType_Click);
    connect(CheckboxReminder, &QCheckBox::toggled, this, &frmEvent::CheckboxReminder_Click);
    connect(ButtonOpenRecur, &QPushButton::clicked, this, &frmEvent::ButtonOpenRecur_Click);
    OnEnterOrLeave(ComboStartTime, [this] { NormalizeEventStartTime(); });
    OnEnterOrLeave(ComboDuration, [this] { NormalizeEventDuration(); });
    OnEnterOrLeave(ComboReminderTime, [this] { NormalizeEventReminderTime(); });
}

// ---- Loading and activation ----

void frmEvent::OnLoad() {
    TypeListSeparator = QString(30, QLatin1Char('-'));
    ComboStartTime->addItems(ReminderTimeItems());  // the day's quarter hours
    ComboReminderTime->addItems(EventLeadTimes());
    ComboDuration->addItems(EventDurations());
    SetHelpIds({{ButtonCancel, 501},
                {ButtonDelete, 502},
                {ButtonOK, 503},
                {ButtonOpenRecur, 504},
                {CheckboxReminder, 505},
                {ComboDuration, 506},
                {ComboReminderTime, 507},
                {ComboStartTime, 508},
                {ComboType, 509},
                {LabelRecur, 510},
                {LabelRecurStatus, 511},
                {TextBoxEvent, 512},
                {TextBoxNotes, 513},
                {TextboxEventStartDate, 514},
                {picButtonEventStartDate, 515},
                {picHelp, 516}});
    SkipActivate = false;
}

void frmEvent::Form_Activate() {
    if (SkipActivate) {
        SkipActivate = false;
        return;
    }
    // The focus moves first, so a box it leaves tidies its old text before the filling.
    TextBoxEvent->setFocus();
    filling_ = true;
    host_.clearEventExceptions() = false;
    BuildTypeList();
    ApplyMode();
    filling_ = false;
    ClearFlags();
    ResetDatePicker();
}

namespace {

// The type a class event stores: "TermID", the class's term, "-ClassID", its id.
QString ClassEventTypeText(const Store& s, int c) {
    return QStringLiteral("TermID") + s.ClassTerm.value(c) + QStringLiteral("-ClassID") +
           s.ClassID.value(c);
}

}  // namespace

void frmEvent::BuildTypeList() {
    ComboType->clear();
    AddTypeEntry(ComboType, QStringLiteral("None"), QStringLiteral("None"));
    AddTypeEntry(ComboType, QStringLiteral("Study Time"), QStringLiteral("Study Time"));
    AddTypeEntry(ComboType, TypeListSeparator, QStringLiteral("None"));
    const Store& s = host_.store();
    for (int c = 1; c <= s.ClassID.count(); ++c) {
        int term = 0;
        if (ReadInt16(s.ClassTerm.value(c), term) && term == s.CurrentTermID)
            AddTypeEntry(ComboType, s.ClassName.value(c), ClassEventTypeText(s, c));
    }
    AddTypeEntry(ComboType, TypeListSeparator, QStringLiteral("None"));
    const TypeTable& types = host_.typeTable();
    for (int i = 0; i < types.count(); ++i)
        if (types.TypeCategory.at(i) == QLatin1String("Event") &&
            types.TypeName.at(i) != QLatin1String("Study Time"))
            AddTypeEntry(ComboType, TypeDisplayName(types, i), types.TypeName.at(i));
}

void frmEvent::FillNew() {
    Exceptions.clear();
    ParentID.clear();
    TextBoxEvent->clear();
    TextBoxNotes->setPlainText(QString());
    SetComboText(ComboStartTime, host_.newEventTime());
    SetComboText(ComboDuration, QStringLiteral("30 Minutes"));
    SetComboText(ComboReminderTime, EventLeadTimes().at(2));
    ComboType->setCurrentIndex(0);
    LabelDate->setText(QStringLiteral("Date"));
    const QDate selected = Owner().selectedDate();
    TextboxEventStartDate->setText(platform::FormatLongDate(selected));
    EventDateValue = selected;
    CheckboxReminder->setChecked(false);
    ReminderList = QStringLiteral("False");
    ShowReminderState(false);
    LabelRecurStatus->setText(QStringLiteral("No"));
    ShowRecurringPanel(false);
    EndDateValue = selected;
    ResetEventRecurrence();
}

void frmEvent::FillEdit() {
    TextBoxEvent->setText(Description);
    // A long name shows from its start, as the user wrote it, not scrolled to its end.
    TextBoxEvent->setCursorPosition(0);
    TextBoxNotes->setPlainText(EditorLineBreaks(Notes));
    SetComboText(ComboStartTime, StartTime);
    // A stored length or lead that does not read shows, and is kept, as none.
    SetComboText(ComboDuration, ShownUnitAmount(Duration));

    // The type: the entry of its class of the schedule, "None", or the entry of an event
    // type by its stored name (the last class or type of it wins). Entries are found by
    // their place, never by the name they show. When nothing matches, no entry is chosen
    // and OK keeps the stored type.
    ComboType->setCurrentIndex(-1);
    const Store& s = host_.store();
    if (TypeText.contains(QLatin1String("ClassID")) && TypeText.contains(QLatin1String("TermID"))) {
        const qsizetype dash = TypeText.indexOf(QLatin1Char('-'));
        const QString term =
            dash < 0 ? QString() : TypeText.left(dash).remove(QStringLiteral("TermID"));
        const QString cls =
            dash < 0 ? QString() : TypeText.mid(dash + 1).remove(QStringLiteral("ClassID"));
        for (int c = 1; c <= s.ClassID.count(); ++c) {
            if (s.ClassTerm.value(c) != term || s.ClassID.value(c) != cls) continue;
            platform::LetPendingEventsRun(this);
            const int entry = LastEntryStoring(ComboType, ClassEventTypeText(s, c));
            if (entry >= 0) ComboType->setCurrentIndex(entry);
        }
    } else if (TypeText == QLatin1String("None")) {
        ComboType->setCurrentIndex(0);
    } else {
        // "Study Time" stands in the list under its own name, whatever its custom name.
        ComboType->setCurrentIndex(LastEntryStoring(ComboType, TypeText));
    }
    storedTypeEntry_ = ComboType->currentIndex();

    LabelDate->setText(host_.eventDateCaption());
    // A stored date that does not read leaves the day the user works on.
    QDate date = ReadDateText(EventDateText);
    if (!date.isValid()) date = Owner().selectedDate();
    TextboxEventStartDate->setText(platform::FormatLongDate(date));
    EventDateValue = date;

    const bool on = FlagReadsTrue(Reminder);
    CheckboxReminder->setChecked(on);
    SetComboText(ComboReminderTime, ShownUnitAmount(ReminderTime));
    ShowReminderState(on);
    LoadEventRecurrence();
}

// ---- OK and the reminder fields ----

bool frmEvent::RunOKChecks() {
    ResolveType();
    ComputeEventReminder();
    Deleted = false;
    return true;
}

void frmEvent::ResolveType() {
    // The chosen entry's type, by its place in the list: a class, or a type of the same
    // shown name, is the one the user chose. No entry chosen (a class event whose class is
    // gone), or the stored type's own entry still chosen: the stored type stays.
    const int entry = ComboType->currentIndex();
    if (entry < 0 || (Mode == QLatin1String("Edit") && entry == storedTypeEntry_)) return;
    TypeText = StoredTypeOf(ComboType, entry);
}

void frmEvent::ComputeEventReminder() {
    if (Mode != QLatin1String("New") && !CheckboxReminder->isChecked()) return;
    // A start time that does not read counts from the start of the day, so the alarm
    // always reads as a moment.
    const QString start = ComboStartTime->currentText();
    const EventReminderFields f = ComputeEventReminderFields(
        EventDateValue, platform::ParseTimeText(start).isValid() ? start : QString(),
        ComboReminderTime->currentText());
    ReminderAlarm = f.alarm;
    ReminderNextAlarm = f.nextAlarm;
    ReminderCurrentDay = f.currentDay;
    ReminderNextDay = f.nextDay;
    ReminderList = f.list;
}

// ---- Small handlers ----

void frmEvent::ShowReminderState(bool on) {
    ComboReminderTime->setEnabled(on);
    const QColor colour = StateCaptionColour(on);
    SetTextColour(LabelRemTime, colour);
    SetFillColour(LabelRemBG2, colour);
}

void frmEvent::ShowRecurringPanel(bool recurring) {
    SetFillColour(PicRecurring, recurring ? QColor(245, 245, 220) : Bgr(0xF0E8E2));
}

void frmEvent::CheckboxReminder_Click() {
    ShowReminderState(CheckboxReminder->isChecked());
    Changed = true;
}

void frmEvent::ComboType_Click() {
    // A separator line (not a class or type that happens to look like one) turns into "None".
    const int entry = ComboType->currentIndex();
    if (ComboType->currentText() == TypeListSeparator &&
        StoredTypeOf(ComboType, entry) == QLatin1String("None"))
        ComboType->setCurrentIndex(0);
    Changed = true;
}

void frmEvent::NormalizeEventStartTime() {
    if (filling_) return;
    SetComboText(ComboStartTime, NormalizeTimeOfDayText(ComboStartTime->currentText()));
    Changed = true;
    CheckEventPastMidnight();
}

void frmEvent::NormalizeEventDuration() {
    if (filling_) return;
    SetComboText(ComboDuration, NormalizeAmountText(ComboDuration->currentText(), 999, false));
    Changed = true;
    CheckEventPastMidnight();
}

void frmEvent::NormalizeEventReminderTime() {
    if (filling_) return;
    SetComboText(ComboReminderTime,
                 NormalizeAmountText(ComboReminderTime->currentText(), 9999, true));
    Changed = true;
}

void frmEvent::CheckEventPastMidnight() {
    const QString start = ComboStartTime->currentText();
    const qsizetype blank = start.indexOf(QLatin1Char(' '));
    const QString clock = blank < 0 ? start : start.left(blank);
    const qsizetype colon = clock.indexOf(QLatin1Char(':'));
    double hours = LeadingNumber(colon < 0 ? clock : clock.left(colon));
    double minutes = colon < 0 ? 0 : LeadingNumber(clock.mid(colon + 1));
    if (hours == 12) hours = 0;
    if (blank >= 0 && start.mid(blank + 1) == QLatin1String("PM")) hours += 12;
    // A time of day in any form the shared reader takes (the locale's "02:00 P. M." too).
    if (const QTime t = platform::ParseTimeText(start); t.isValid()) {
        hours = t.hour();
        minutes = t.minute();
    }
    const double length = double(UnitAmountMinutes(ComboDuration->currentText()));
    if (minutes + length + hours * 60 > 1440)
        ShowEditorNotice(
            QStringLiteral("Note: Events are limited to one day. Events that go "
                           "beyond midnight do not appear in the next day's "
                           "schedule."));
}
