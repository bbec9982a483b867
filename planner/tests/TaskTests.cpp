// The task editor and the task commands end to end: the editor shown through the modal
// seam, the store and tasks.xml checked afterwards.
#include <QCheckBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>

#include "planner/FrmEvent.h"
#include "planner/FrmRecurrence.h"
#include "planner/FrmTask.h"
#include "planner/TaskCommands.h"
#include "planner/TextEntry.h"
#include "planner/tests/PlannerTestHelpers.h"
#include "platform/Colors.h"
#include "platform/LocaleFormats.h"

using namespace plannertest;
using editortest::AsUser;
using editortest::ReportActivation;
using platform::Answer;

namespace {

class TaskTest : public PlannerTest {
protected:
    FrmTask& t() { return *windows.Task(); }

    // Appends a stored task; its position.
    int AddTask(const QString& desc, const QString& date = QStringLiteral("2026/03/12")) {
        Store& s = owner.Data;
        s.TaskID.append(QString::number(s.NextTaskID++));
        for (StoreColumn* c : s.columns(Kind::Task))
            if (c != &s.TaskID) c->append(QString());
        const int p = s.count(Kind::Task);
        const std::pair<StoreColumn*, QString> fields[] = {
            {&s.TaskDesc, desc},
            {&s.TaskDate, date},
            {&s.TaskDateExists, "True"},
            {&s.TaskType, "Personal"},
            {&s.TaskPriority, "High"},
            {&s.TaskPercentComplete, "50%"},
            {&s.TaskDone, "False"},
            {&s.TaskReminder, "False"},
            {&s.TaskReminderDate, date},
            {&s.TaskReminderTime, "9:00 AM"},
            {&s.TaskReminderAlarm, date + " 09:00:00"},
            {&s.TaskReminderList, "True"},
            {&s.TaskNotes, "first\r\nsecond"}};
        for (const auto& [column, value] : fields)
            column->replace(p, value);
        return p;
    }

    QColor DoneFill() const { return t_->CheckBoxDone->palette().color(QPalette::Window); }
    FrmTask* t_ = nullptr;
    void SetUp() override {
        PlannerTest::SetUp();
        t_ = windows.Task();
    }
};

}  // namespace

TEST_F(TaskTest, NewTaskStartsFromItsDefaultsAndIsAppendedSavedAndRefreshed) {
    owner.Data.NextTaskID = 7;
    modal.Then(AsUser([&] {
        EXPECT_EQ(t().windowTitle(), "Tarrowquill - New Task");
        EXPECT_FALSE(t().ButtonDelete->isEnabled());
        EXPECT_TRUE(t().CheckBoxDeadline->isChecked());
        EXPECT_EQ(t().TextboxTaskDate->text(), "Tuesday, March 10, 2026");
        EXPECT_FALSE(t().CheckboxReminder->isChecked());
        EXPECT_FALSE(t().ComboReminderTime->isEnabled());
        EXPECT_EQ(t().ComboReminderTime->currentText(), "9:00 AM");
        EXPECT_EQ(t().ComboPercentComplete->currentText(), "0%");
        EXPECT_EQ(t().ComboPriority->currentText(), "None");
        EXPECT_EQ(t().ComboType->currentText(), "None");
        EXPECT_FALSE(t().CheckBoxDone->isChecked());
        // Custom names stand in for the built-in ones in the type list.
        EXPECT_EQ(Items(t().ComboType), QStringList({"None", "School", "Errands", "Recreation"}));
        EXPECT_FALSE(t().Changed);

        t().TextBoxDescription->setText("Buy goggles");
        Choose(t().ComboType, "Errands");
        t().CheckboxReminder->setChecked(true);
        TypeAndEnter(t().ComboReminderTime, "1:30 PM");
        t().TextBoxNotes->setPlainText("line one\nline two");
        t().ButtonOK->click();
    }));
    NewTask(t(), owner, owner);

    const Store& s = owner.Data;
    ASSERT_EQ(s.count(Kind::Task), 1);
    EXPECT_EQ(s.TaskID[1], "7");
    EXPECT_EQ(s.NextTaskID, 8);
    EXPECT_EQ(s.TaskDesc[1], "Buy goggles");
    EXPECT_EQ(s.TaskDate[1], "2026/03/10");
    EXPECT_EQ(s.TaskDateExists[1], "True");
    EXPECT_EQ(s.TaskType[1], "Personal");  // the built-in name of "Errands"
    EXPECT_EQ(s.TaskReminder[1], "True");
    EXPECT_EQ(s.TaskReminderDate[1], "2026/03/10");
    EXPECT_EQ(s.TaskReminderTime[1], "01:30 PM");
    EXPECT_EQ(s.TaskReminderAlarm[1], "2026/03/10 13:30:00");
    EXPECT_EQ(s.TaskReminderList[1], "False");
    EXPECT_EQ(s.TaskNotes[1], "line one\r\nline two");
    EXPECT_FALSE(owner.FirstShowTask);
    EXPECT_EQ(owner.Refreshes, QStringList({"NewRecord"}));

    const Store file = Reloaded(LoadTasks);
    EXPECT_EQ(file.TaskID.values(), QStringList({"7"}));
    EXPECT_EQ(file.TaskDesc[1], "Buy goggles");
    EXPECT_EQ(file.TaskReminderAlarm[1], "2026/03/10 13:30:00");
    EXPECT_EQ(file.TaskNotes[1], "line one\r\nline two");
}

TEST_F(TaskTest, CancelledTasksConsumeNoIdAndTouchNothing) {
    modal.Then(AsUser([&] { t().ButtonCancel->click(); }));
    modal.Then(AsUser([&] {
        t().TextBoxDescription->setText("First");
        t().ButtonOK->click();
    }));
    modal.Then(AsUser([&] {
        t().TextBoxDescription->setText("Second");
        // A change makes Cancel ask; Yes closes and stores nothing.
        messages.Answer(Answer::Yes);
        t().ButtonCancel->click();
    }));
    modal.Then(AsUser([&] {
        t().TextBoxDescription->setText("Third");
        t().ButtonOK->click();
    }));
    NewTask(t(), owner, owner);
    EXPECT_FALSE(owner.Data.TasksSaved);
    EXPECT_TRUE(owner.Refreshes.isEmpty());
    for (int i = 0; i < 3; ++i)
        NewTask(t(), owner, owner);
    EXPECT_EQ(owner.Data.TaskDesc.values(), QStringList({"First", "Third"}));
    EXPECT_EQ(owner.Data.TaskID.values(), QStringList({"1", "2"}));
    ASSERT_EQ(messages.count(), 1);
    EXPECT_EQ(messages.last().text, "Cancel this Task?");
    EXPECT_EQ(messages.last().buttons, platform::Buttons::YesNo);
    EXPECT_EQ(messages.last().title, "Tarrowquill");
}

TEST_F(TaskTest, AnActivationArrivingAfterTheEditorHidItselfLeavesWhatTheUserSaw) {
    // The click on OK or Cancel asks for the editor's activation, which arrives after the
    // editor hid itself.
    modal.Then(AsUser([&] {
        t().TextBoxDescription->setText("Milk");
        messages.Answer(Answer::No);
        t().ButtonCancel->click();
        t().ButtonOK->click();
        ReportActivation(&t());
    }));
    modal.Then(AsUser([&] {
        t().TextBoxDescription->setText("Bread");
        messages.Answer(Answer::Yes);
        t().ButtonCancel->click();
        ReportActivation(&t());
    }));
    NewTask(t(), owner, owner);
    NewTask(t(), owner, owner);
    EXPECT_EQ(Reloaded(LoadTasks).TaskDesc.values(), QStringList({"Milk"}));
}

TEST_F(TaskTest, EditingKeepsIdAndPositionAndAnUndatedTaskTakesTheDayOfSaving) {
    AddTask("Read");
    AddTask("Write");
    AddTask("Draw");
    modal.Then(AsUser([&] {
        EXPECT_EQ(t().windowTitle(), "Tarrowquill - Edit Task");
        EXPECT_TRUE(t().ButtonDelete->isEnabled());
        EXPECT_EQ(t().TextBoxDescription->text(), "Write");
        EXPECT_EQ(t().ComboType->currentText(), "Errands");
        EXPECT_EQ(t().ComboPercentComplete->currentText(), "50%");
        EXPECT_EQ(t().TextboxTaskDate->text(), "Thursday, March 12, 2026");
        EXPECT_EQ(t().TextBoxNotes->toPlainText(), "first\nsecond");
        EXPECT_FALSE(t().Changed);
        t().CheckBoxDeadline->setChecked(false);
        t().ButtonOK->click();
    }));
    EditTask(t(), owner, owner, 2);
    const Store& s = owner.Data;
    EXPECT_EQ(s.TaskDesc.values(), QStringList({"Read", "Write", "Draw"}));
    EXPECT_EQ(s.TaskID.values(), QStringList({"1", "2", "3"}));
    EXPECT_EQ(s.TaskDateExists[2], "False");
    EXPECT_EQ(s.TaskDate[2], "2026/03/10");  // the clock's today
    EXPECT_EQ(s.TaskType[2], "Personal");
    EXPECT_EQ(s.TaskNotes[2], "first\r\nsecond");
    // Without a ticked reminder box the list flag stays as it was handed in.
    EXPECT_EQ(s.TaskReminderList[2], "True");
    EXPECT_EQ(s.TaskReminderAlarm[2], "2026/03/12 09:00:00");
    EXPECT_EQ(Reloaded(LoadTasks).TaskDateExists.values(), QStringList({"True", "False", "True"}));
}

// A percentage that does not read (from a hand-edited file) opens as none.
TEST_F(TaskTest, AnOddPercentageOpensAsNone) {
    const int p = AddTask("Odd");
    owner.Data.TaskPercentComplete.replace(p, "150%");
    modal.Then(AsUser([&] {
        EXPECT_EQ(t().ComboPercentComplete->currentText(), "0%");
        t().ButtonOK->click();
    }));
    EditTask(t(), owner, owner, p);
    EXPECT_EQ(owner.Data.TaskPercentComplete[p], "0%");
}

TEST_F(TaskTest, DeleteRemovesThePositionAndNoKeepsTheEditorOpen) {
    AddTask("Read");
    AddTask("Write");
    AddTask("Draw");
    modal.Then(AsUser([&] {
        messages.Answer(Answer::No);
        t().ButtonDelete->click();
        EXPECT_TRUE(t().isVisible());
        EXPECT_FALSE(t().Deleted);
        messages.Answer(Answer::Yes);
        t().ButtonDelete->click();
    }));
    EditTask(t(), owner, owner, 1);
    EXPECT_EQ(owner.Data.TaskDesc.values(), QStringList({"Write", "Draw"}));
    EXPECT_EQ(owner.Data.TaskID.values(), QStringList({"2", "3"}));
    EXPECT_EQ(messages.last().text, "Are you sure you want to Delete this Task?");
    EXPECT_EQ(Reloaded(LoadTasks).TaskDesc.values(), QStringList({"Write", "Draw"}));

    // A cancelled edit writes nothing, even after changes.
    modal.Then(AsUser([&] {
        t().TextBoxDescription->setText("Paint");
        messages.Answer(Answer::Yes);
        t().ButtonCancel->click();
    }));
    owner.Refreshes.clear();
    EditTask(t(), owner, owner, 1);
    EXPECT_EQ(messages.last().text, "Cancel all changes to this Task?");
    EXPECT_EQ(owner.Data.TaskDesc.values(), QStringList({"Write", "Draw"}));
    EXPECT_TRUE(owner.Refreshes.isEmpty());
    // A position that holds no task opens nothing.
    EditTask(t(), owner, owner, 3);
    EXPECT_EQ(modal.shown(), 2);
}

TEST_F(TaskTest, DoneAndPercentFollowEachOther) {
    AddTask("Done at half");
    owner.Data.TaskDone.replace(1, "True");
    modal.Then(AsUser([&] {
        // Stored as done with 50%: the percent is shown as stored.
        EXPECT_TRUE(t().CheckBoxDone->isChecked());
        EXPECT_EQ(t().ComboPercentComplete->currentText(), "50%");
        EXPECT_EQ(DoneFill(), platform::ColorFromNumber(0x8000));
        t().CheckBoxDone->setChecked(false);  // 50% stays
        EXPECT_EQ(t().ComboPercentComplete->currentText(), "50%");
        EXPECT_EQ(DoneFill(), platform::ColorFromNumber(0x2D52A0));
        t().CheckBoxDone->setChecked(true);
        EXPECT_EQ(t().ComboPercentComplete->currentText(), "100%");
        t().CheckBoxDone->setChecked(false);
        EXPECT_EQ(t().ComboPercentComplete->currentText(), "0%");
        Choose(t().ComboPercentComplete, "100%");
        EXPECT_TRUE(t().CheckBoxDone->isChecked());
        Choose(t().ComboPercentComplete, "75%");
        EXPECT_FALSE(t().CheckBoxDone->isChecked());

        const struct {
            const char* typed;
            const char* shown;
        } cases[] = {{"50", "50%"}, {"5%0", "50%"}, {"050", "50%"}, {"101", "0%"},
                     {"-5", "0%"},  {"1000", "0%"}, {"abc", "0%"},  {"", "0%"},
                     {"7.5", "0%"}, {"100", "100%"}};
        for (const auto& c : cases) {
            TypeAndEnter(t().ComboPercentComplete, c.typed);
            EXPECT_EQ(t().ComboPercentComplete->currentText(), c.shown) << c.typed;
            EXPECT_EQ(t().CheckBoxDone->isChecked(), QLatin1String(c.shown) == "100%") << c.typed;
        }
        t().ButtonOK->click();
    }));
    EditTask(t(), owner, owner, 1);
    EXPECT_EQ(owner.Data.TaskPercentComplete[1], "100%");
    EXPECT_EQ(owner.Data.TaskDone[1], "True");
}

TEST_F(TaskTest, TypedPriorityAndTimeAreTidiedAndTabbingThroughMarksTheEditorChanged) {
    modal.Then(AsUser([&] {
        TypeAndEnter(t().ComboPriority, "Very urgent indeed");
        EXPECT_EQ(t().ComboPriority->currentText(), "Very urgen");
        TypeAndEnter(t().ComboPriority, "Tomorrow!!");
        EXPECT_EQ(t().ComboPriority->currentText(), "Tomorrow!!");
        // The priority's tidying marks nothing; the time's does.
        EXPECT_FALSE(t().Changed);
        t().CheckboxReminder->setChecked(true);
        t().Changed = false;
        TypeAndEnter(t().ComboReminderTime, "abc");
        EXPECT_EQ(t().ComboReminderTime->currentText(), "09:00 AM");
        EXPECT_TRUE(t().Changed);
        EXPECT_EQ(t().ReminderAlarm, "2026/03/10 09:00:00");
        TypeAndEnter(t().ComboReminderTime, "7 pm");
        EXPECT_EQ(t().ComboReminderTime->currentText(), "07:00 PM");
        EXPECT_EQ(t().ReminderAlarm, "2026/03/10 19:00:00");
        TypeAndEnter(t().ComboReminderTime, "9:00 AM");
        // A pick in the reminder date's picker moves the alarm to that day.
        t().PickerHost()->PickerTarget = 1;
        t().PickerHost()->PickDate(QDate(2026, 3, 20));
        EXPECT_EQ(t().TextboxReminderDate->text(), "Friday, March 20, 2026");
        EXPECT_EQ(t().ReminderAlarm, "2026/03/20 09:00:00");
        messages.Answer(Answer::No);
        t().ButtonCancel->click();
        EXPECT_TRUE(t().isVisible());
        t().ButtonOK->click();
    }));
    NewTask(t(), owner, owner);
    EXPECT_EQ(owner.Data.TaskPriority[1], "Tomorrow!!");
    EXPECT_EQ(owner.Data.TaskReminderDate[1], "2026/03/20");
    EXPECT_EQ(owner.Data.TaskReminderAlarm[1], "2026/03/20 09:00:00");
}

// The alarm is the reminder day at the typed time on the wall clock, in every zone: also
// in the hour the clocks skip (a spring day) or repeat (an autumn day).
TEST_F(TaskTest, TheAlarmIsTheTypedTimeOfDayInEveryZone) {
    using namespace testsupport;
    const struct {
        const char* zone;
        const char* day;
        const char* typed;
        const char* time;
    } cases[] = {{kZoneNewYork, "2026/03/08", "2:30 am", "02:30"},
                 {kZoneNewYork, "2026/11/01", "1:30 AM", "01:30"},
                 {kZoneBerlin, "2026/03/29", "2:45 AM", "02:45"},
                 {kZoneLordHowe, "2026/10/04", "2:15 AM", "02:15"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.zone);
        ScopedTimeZone tz(c.zone);
        const int p = AddTask("Early", c.day);
        modal.Then(AsUser([&] {
            t().CheckboxReminder->setChecked(true);
            TypeAndEnter(t().ComboReminderTime, c.typed);
            EXPECT_EQ(t().ReminderAlarm, QString(c.day) + " " + c.time + ":00");
            t().ButtonOK->click();
        }));
        EditTask(t(), owner, owner, p);
        EXPECT_EQ(owner.Data.TaskReminderTime[p], QString(c.time) + " AM");
        EXPECT_EQ(owner.Data.TaskReminderAlarm[p], QString(c.day) + " " + c.time + ":00");
    }
}

// A reminder time written in the locale's words reads back as the time it names: the
// alarm follows it and tidying keeps it. Typed times in the locale's words are written in
// the form the data files keep (Japanese day-half words do not fit them: "PM").
TEST_F(TaskTest, ReminderTimesReadBackInTheLocaleThatWroteThem) {
    const struct {
        const char* locale;
        const char* stored;  // 2:00 PM as that locale's editor wrote it
        const char* typed;   // 7:30 PM as a user of that locale types it
        const char* shown;   // and as the editor then writes it
    } cases[] = {{"es_ES", "02:00 P.\u00a0M.", "7:30 p. m.", "07:30 P.\u00a0M."},
                 {"ja_JP", "02:00 PM", "\u5348\u5f8c7:30", "07:30 PM"},
                 {"de_DE", "02:00 PM", "19:30", "07:30 PM"},
                 {"en_GB", "02:00 PM", "7:30 pm", "07:30 PM"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.locale);
        testsupport::ScopedLocale locale{QLocale(QString::fromLatin1(c.locale))};
        const QString stored = QString::fromUtf8(c.stored);
        const int p = AddTask("Call");
        owner.Data.TaskReminderTime.replace(p, stored);
        owner.Data.TaskReminderAlarm.replace(p, "2026/03/12 14:00:00");
        modal.Then(AsUser([&] {
            EXPECT_EQ(t().ComboReminderTime->currentText(), stored);
            t().CheckboxReminder->setChecked(true);
            EXPECT_EQ(t().ReminderAlarm, "2026/03/12 14:00:00");
            TypeAndEnter(t().ComboReminderTime, stored);
            EXPECT_EQ(t().ComboReminderTime->currentText(), stored);
            EXPECT_EQ(t().ReminderAlarm, "2026/03/12 14:00:00");
            TypeAndEnter(t().ComboReminderTime, QString::fromUtf8(c.typed));
            EXPECT_EQ(t().ComboReminderTime->currentText(), QString::fromUtf8(c.shown));
            EXPECT_EQ(t().ReminderAlarm, "2026/03/12 19:30:00");
            t().ButtonOK->click();
        }));
        EditTask(t(), owner, owner, p);
        EXPECT_EQ(owner.Data.TaskReminderTime[p], QString::fromUtf8(c.shown));
        EXPECT_EQ(owner.Data.TaskReminderAlarm[p], "2026/03/12 19:30:00");
    }
}

TEST_F(TaskTest, AnEntrysTextTypedWithEnterIsNoChangeAndPickingTheShownReminderDayMovesTheAlarm) {
    // A snooze left the stored alarm away from the reminder day at its time.
    const int p = AddTask("Pay rent");
    owner.Data.TaskReminder.replace(p, "True");
    owner.Data.TaskReminderAlarm.replace(p, "2026/03/12 10:40:00");
    modal.Then(AsUser([&] {
        // The text of an entry typed into the priority list, then Enter: no choice.
        TypeAndEnter(t().ComboPriority, "Low");
        EXPECT_FALSE(t().Changed);
        t().ButtonCancel->click();
    }));
    EditTask(t(), owner, owner, p);
    EXPECT_EQ(messages.count(), 0);
    modal.Then(AsUser([&] {
        // The day the reminder box shows, picked again: the alarm follows the pick.
        t().PickerHost()->OpenDateField(1);
        t().PickerHost()->PickDate(QDate(2026, 3, 12));
        EXPECT_EQ(t().ReminderAlarm, "2026/03/12 09:00:00");
        t().ButtonOK->click();
    }));
    EditTask(t(), owner, owner, p);
    EXPECT_EQ(owner.Data.TaskReminderAlarm[p], "2026/03/12 09:00:00");
}

TEST_F(TaskTest, APickedDeadlineIsStoredInTheFileFormAndTurnsTheDeadlineOn) {
    modal.Then(AsUser([&] {
        t().CheckBoxDeadline->setChecked(false);
        EXPECT_EQ(t().LabelDeadline->palette().color(QPalette::WindowText), QColor(192, 192, 192));
        t().PickerHost()->PickerTarget = 0;
        t().PickerHost()->PickDate(QDate(2026, 4, 1));
        EXPECT_TRUE(t().CheckBoxDeadline->isChecked());
        EXPECT_EQ(t().LabelDeadline->palette().color(QPalette::WindowText), QColor(Qt::white));
        EXPECT_EQ(t().TaskDateText, platform::FormatShortDate(QDate(2026, 4, 1)));
        t().ButtonOK->click();
    }));
    NewTask(t(), owner, owner);
    EXPECT_EQ(owner.Data.TaskDate[1], "2026/04/01");
    EXPECT_EQ(owner.Data.TaskDateExists[1], "True");
}

// A custom name that repeats another type's name shows two entries of one name: each
// stands for its own type, and a task's type that the user leaves alone stays as stored.
TEST_F(TaskTest, EntriesOfOneNameAreToldApartByTheirPlace) {
    owner.Types.TypeCustomName[2] = "School";  // "Recreation" shown as "School"
    const struct {
        const char* stored;
        int shownEntry;
        int chosenEntry;  // -1: the type is left as it was
        const char* kept;
    } cases[] = {{"School", 1, -1, "School"},
                 {"Recreation", 3, -1, "Recreation"},
                 {"Recreation", 3, 1, "School"},
                 {"School", 1, 3, "Recreation"},
                 {"None", 0, 2, "Personal"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored);
        const int p = AddTask("Typed");
        owner.Data.TaskType.replace(p, c.stored);
        modal.Then(AsUser([&] {
            EXPECT_EQ(Items(t().ComboType), QStringList({"None", "School", "Errands", "School"}));
            EXPECT_EQ(t().ComboType->currentIndex(), c.shownEntry);
            if (c.chosenEntry >= 0) {
                t().ComboType->setCurrentIndex(c.chosenEntry);
                emit t().ComboType->activated(c.chosenEntry);
            }
            t().ButtonOK->click();
        }));
        EditTask(t(), owner, owner, p);
        EXPECT_EQ(owner.Data.TaskType[p], c.kept);
    }
    // A new task stores the type of the entry chosen.
    modal.Then(AsUser([&] {
        t().ComboType->setCurrentIndex(1);
        t().ButtonOK->click();
    }));
    NewTask(t(), owner, owner);
    EXPECT_EQ(owner.Data.TaskType.values().last(), "School");
}

TEST_F(TaskTest, ATypeNoLongerInTheTableIsKeptThroughOk) {
    AddTask("Old type");
    owner.Data.TaskType.replace(1, "Chores");
    modal.Then(AsUser([&] {
        EXPECT_EQ(t().ComboType->currentIndex(), -1);
        t().ButtonOK->click();
    }));
    EditTask(t(), owner, owner, 1);
    EXPECT_EQ(owner.Data.TaskType[1], "Chores");
}

TEST_F(TaskTest, CharactersTheDataFilesCannotHoldAreRefusedWhenTyped) {
    modal.Then(AsUser([&] {
        t().TextBoxDescription->setText("Caf\u00e9");
        t().TextBoxDescription->setCursorPosition(4);
        t().TextBoxDescription->insert(QString::fromUtf8("\u4e2d"));  // as typing does
        EXPECT_EQ(t().TextBoxDescription->text(), "Caf\u00e9");
        QCoreApplication::processEvents();  // the refusal is told once the key is handled
        ASSERT_EQ(messages.count(), 1);
        EXPECT_TRUE(messages.last().text.contains("Windows-1252"));

        QKeyEvent key(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier,
                      QString::fromUtf8("\u4e2d"));
        QCoreApplication::sendEvent(t().TextBoxNotes, &key);
        EXPECT_EQ(t().TextBoxNotes->toPlainText(), "");
        QCoreApplication::processEvents();
        EXPECT_EQ(messages.count(), 2);
        QKeyEvent euro(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier,
                       QString::fromUtf8("\u20ac"));
        QCoreApplication::sendEvent(t().TextBoxNotes, &euro);
        EXPECT_EQ(t().TextBoxNotes->toPlainText(), QString::fromUtf8("\u20ac"));
        t().ButtonOK->click();
    }));
    NewTask(t(), owner, owner);
    EXPECT_EQ(owner.Data.TaskDesc[1], "Caf\u00e9");
}

TEST_F(TaskTest, StoredTextsLongerThanTheTypingLimitsOpenAndStayWhole) {
    AddTask(QString(150, 'd'));
    const QString notes = QString(12000, 'n') + "\r\n" + QString(13000, 'm');
    owner.Data.TaskNotes.replace(1, notes);
    owner.Data.TaskPriority.replace(1, "Before the holidays");
    modal.Then(AsUser([&] {
        EXPECT_EQ(t().TextBoxDescription->text(), QString(150, 'd'));
        // Wider than its box, the name shows from its start.
        EXPECT_EQ(t().TextBoxDescription->cursorPosition(), 0);
        EXPECT_EQ(t().TextBoxNotes->toPlainText().size(), 25001);
        EXPECT_EQ(t().ComboPriority->currentText(), "Before the holidays");
        // Enter in the priority box and leaving it tidy only a typed priority.
        t().ComboPriority->setFocus();
        QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, "\r");
        QCoreApplication::sendEvent(t().ComboPriority, &enter);
        t().TextBoxNotes->setFocus();
        EXPECT_EQ(t().ComboPriority->currentText(), "Before the holidays");
        t().ButtonOK->click();
    }));
    EditTask(t(), owner, owner, 1);
    for (const Store& s : {owner.Data, Reloaded(LoadTasks)}) {
        EXPECT_EQ(s.TaskDesc[1], QString(150, 'd'));
        EXPECT_EQ(s.TaskNotes[1], notes);
        EXPECT_EQ(s.TaskPriority[1], "Before the holidays");
    }
}

// The load only marks the editors loaded: each is built on its first use, its date picker
// on the day selected at the load, and the event editor with the recurrence dialog as its
// child. A window that was never loaded stays unbuilt.
TEST(PlannerWindowsLoad, EditorsAreBuiltOnFirstUseWithTheLoadsSelectedDay) {
    plannertest::TestPlannerOwner owner;
    PlannerWindows windows(owner, owner);
    owner.SelectedDate = QDate(2026, 3, 10);
    EXPECT_FALSE(windows.LoadWindow("frmEvent"));  // needs the recurrence dialog first
    for (const char* name : {"FrmTask", "frmRecurrence", "frmEvent"})
        ASSERT_TRUE(windows.LoadWindow(QString::fromLatin1(name)));
    EXPECT_FALSE(windows.LoadWindow("FrmTask"));
    EXPECT_TRUE(owner.window.findChildren<EditorDialog*>().isEmpty());

    owner.SelectedDate = QDate(2026, 4, 2);
    ASSERT_NE(windows.Event(), nullptr);
    EXPECT_EQ(windows.Event()->PickerHost()->Picker().PickerDate, QDate(2026, 3, 10));
    EXPECT_EQ(windows.Recurrence()->parentWidget(), windows.Event());
    ASSERT_NE(windows.Task(), nullptr);
    EXPECT_EQ(windows.Task()->PickerHost()->Picker().PickerDate, QDate(2026, 3, 10));

    PlannerWindows unloaded(owner, owner);
    EXPECT_EQ(unloaded.Task(), nullptr);
    EXPECT_EQ(unloaded.Event(), nullptr);
    EXPECT_TRUE(unloaded.UnloadWindow("FrmTask"));
}
