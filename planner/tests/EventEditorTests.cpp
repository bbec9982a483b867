// The event editor: its New filling, the type list and the type resolved at OK, the
// tidying of the three editable boxes with the one-day note, and the reminder fields.
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>

#include "planner/EventCommands.h"
#include "planner/FrmEvent.h"
#include "planner/TextEntry.h"
#include "planner/tests/PlannerTestHelpers.h"
#include "platform/LocaleFormats.h"
#include "schedule/tests/StoreFixtures.h"

using namespace plannertest;
using editortest::AsUser;
using platform::Answer;

namespace {

const QString kMidnightNote = QStringLiteral(
    "Note: Events are limited to one day. Events that go beyond midnight do not appear in the "
    "next day's schedule.");

class EventEditorTest : public PlannerTest {
protected:
    void SetUp() override {
        PlannerTest::SetUp();
        Store& s = owner.Data;
        s.CurrentTermID = 1;
        for (const auto& [id, term, name] :
             {std::tuple{"7", "1", "Biology"}, std::tuple{"8", "2", "Old Class"},
              std::tuple{"9", "1", "Chemistry"}}) {
            fixtures::ClassSpec c;
            c.id = id;
            c.term = term;
            c.name = name;
            fixtures::AddClass(s, c);
        }
    }
    frmEvent& e() { return *windows.Event(); }
    // Opens a new event, plays the user's part and returns after the editor closed.
    void NewEventAs(std::function<void()> actions) {
        modal.Then(AsUser(std::move(actions)));
        NewEvent(e(), owner, owner);
    }
};

}  // namespace

TEST_F(EventEditorTest, ANewEventStartsFromTheMainWindowsDayAndTime) {
    owner.NewEventTime = "2:30 PM";
    NewEventAs([&] {
        EXPECT_EQ(e().windowTitle(), "Tarrowquill - New Event");
        EXPECT_EQ(e().TextboxEventStartDate->text(), "Tuesday, March 10, 2026");
        EXPECT_EQ(e().LabelDate->text(), "Date");
        EXPECT_EQ(e().ComboStartTime->currentText(), "2:30 PM");
        EXPECT_EQ(e().ComboDuration->currentText(), "30 Minutes");
        EXPECT_EQ(e().ComboReminderTime->currentText(), "30 Minutes");
        EXPECT_FALSE(e().CheckboxReminder->isChecked());
        EXPECT_FALSE(e().ComboReminderTime->isEnabled());
        EXPECT_EQ(e().LabelRemTime->palette().color(QPalette::WindowText), QColor(192, 192, 192));
        EXPECT_EQ(e().LabelRecurStatus->text(), "No");
        EXPECT_FALSE(e().ButtonDelete->isEnabled());
        EXPECT_EQ(e().ComboType->currentText(), "None");
        // Classes of the current term between two separators; "Study Time" stands as it is,
        // whatever its custom name.
        const QString line(30, QLatin1Char('-'));
        EXPECT_EQ(Items(e().ComboType),
                  QStringList({"None", "Study Time", line, "Biology", "Chemistry", line, "Personal",
                               "Birthdays", "Biology"}));
        Choose(e().ComboType, line);
        EXPECT_EQ(e().ComboType->currentText(), "None");
        EXPECT_TRUE(e().Changed);
        // Right after opening Cancel would close at once; after a change it asks.
        messages.Answer(Answer::No);
        e().ButtonCancel->click();
        EXPECT_EQ(messages.last().text, "Cancel this Event?");
        e().ButtonOK->click();
    });
    EXPECT_EQ(owner.Data.EventTime[1], "2:30 PM");
    EXPECT_EQ(owner.Data.EventType[1], "None");
    // A new event's reminder fields are computed even with the box clear.
    EXPECT_EQ(owner.Data.EventReminder[1], "False");
    EXPECT_EQ(owner.Data.EventReminderAlarm[1], "2026/03/10 14:00:00");
    EXPECT_EQ(owner.Data.EventReminderNextAlarm[1], "2026/03/10 14:00:00");
    EXPECT_EQ(owner.Data.EventReminderCurrentDay[1], "2026/03/10");
    EXPECT_EQ(owner.Data.EventReminderList[1], "False");
}

// An event starting in the hour the clocks skip or repeat gets its alarm on the wall
// clock, the same in every zone.
TEST_F(EventEditorTest, ReminderFieldsAreWallClockTimesInEveryZone) {
    using namespace testsupport;
    const struct {
        const char* zone;
        QDate day;
        const char* start;
        const char* alarm;  // 30 minutes before the start
    } cases[] = {{kZoneNewYork, {2026, 3, 8}, "2:30 AM", "2026/03/08 02:00:00"},
                 {kZoneNewYork, {2026, 3, 8}, "3:15 AM", "2026/03/08 02:45:00"},
                 {kZoneNewYork, {2026, 11, 1}, "1:45 AM", "2026/11/01 01:15:00"},
                 {kZoneBerlin, {2026, 3, 29}, "2:30 AM", "2026/03/29 02:00:00"},
                 {kZoneLordHowe, {2026, 10, 4}, "2:30 AM", "2026/10/04 02:00:00"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.zone);
        ScopedTimeZone tz(c.zone);
        owner.SelectedDate = c.day;
        owner.NewEventTime = c.start;
        NewEventAs([&] {
            e().CheckboxReminder->setChecked(true);
            e().ButtonOK->click();
        });
        const Store& s = owner.Data;
        const int k = s.EventID.count();
        EXPECT_EQ(s.EventReminderAlarm[k], c.alarm);
        EXPECT_EQ(s.EventReminderNextAlarm[k], c.alarm);
        EXPECT_EQ(s.EventReminderCurrentDay[k], c.day.toString("yyyy/MM/dd"));
    }
}

// A start time written in the locale's words is the time it names: the reminder counts
// back from it, tidying keeps it, and the one-day note reads it.
TEST_F(EventEditorTest, StartTimesReadBackInTheLocaleThatWroteThem) {
    const struct {
        const char* locale;
        const char* stored;  // 9:00 PM as that locale's editor wrote it
    } cases[] = {{"es_ES", "09:00 P.\u00a0M."},
                 {"es_ES", "09:00 p. m."},
                 {"ja_JP", "09:00 \u5348\u5f8c"},
                 {"de_DE", "21:00"},
                 {"en_GB", "09:00 pm"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored);
        testsupport::ScopedLocale locale{QLocale(QString::fromLatin1(c.locale))};
        fixtures::EventSpec spec;
        spec.date = "2026/03/12";
        spec.time = QString::fromUtf8(c.stored);
        spec.duration = "2 Hours";
        const int k = fixtures::AddEvent(owner.Data, spec);
        owner.Data.EventReminderTime.replace(k, "30 Minutes");
        modal.Then(AsUser([&] {
            e().CheckboxReminder->setChecked(true);
            TypeAndEnter(e().ComboStartTime, e().ComboStartTime->currentText());
            EXPECT_EQ(platform::ParseTimeText(e().ComboStartTime->currentText()), QTime(21, 0));
            // Two hours from 9 PM stay within the day: no note.
            EXPECT_EQ(messages.count(), 0);
            e().ButtonOK->click();
        }));
        EditEvent(e(), owner, owner, k);
        EXPECT_EQ(owner.Data.EventTime[k], platform::FormatMediumTimeForFiles(QTime(21, 0)));
        EXPECT_EQ(owner.Data.EventReminderAlarm[k], "2026/03/12 20:30:00");
    }
}

TEST_F(EventEditorTest, TheChosenEntryResolvesToATypeNameOrAClassOfTheCurrentTerm) {
    const struct {
        int entry;  // the entry of the type list chosen
        const char* stored;
    } cases[] = {{1, "Study Time"},
                 {3, "TermID1-ClassID7"},
                 {4, "TermID1-ClassID9"},
                 {7, "Birthday"},
                 {6, "Personal"},
                 // The type shown under a class's name is the type: entries count by place.
                 {8, "Work"}};
    for (const auto& c : cases) {
        NewEventAs([&] {
            e().ComboType->setCurrentIndex(c.entry);
            emit e().ComboType->activated(c.entry);
            e().ButtonOK->click();
        });
        EXPECT_EQ(owner.Data.EventType.values().last(), c.stored) << c.entry;
    }
}

// A class named like a type, or a custom name repeating another type's name, shows two
// entries of one name: the stored type's own entry is chosen, kept through OK, and each
// entry stands for its own type.
TEST_F(EventEditorTest, EntriesOfOneNameAreToldApartByTheirPlace) {
    fixtures::ClassSpec birthdayClass;
    birthdayClass.id = "10";
    birthdayClass.term = "1";
    birthdayClass.name = "Birthday";
    fixtures::AddClass(owner.Data, birthdayClass);
    owner.Types.TypeCustomName[5] = "";          // the type "Birthday" shows its own name
    owner.Types.TypeCustomName[4] = "Birthday";  // and so does "Personal"
    const QString line(30, QLatin1Char('-'));
    const struct {
        const char* stored;
        int shownEntry;
        int chosenEntry;  // -1: the type is left as it was
        const char* kept;
    } cases[] = {{"Birthday", 8, -1, "Birthday"},
                 {"Personal", 7, -1, "Personal"},
                 {"TermID1-ClassID10", 5, -1, "TermID1-ClassID10"},
                 {"Birthday", 8, 7, "Personal"},
                 {"Personal", 7, 5, "TermID1-ClassID10"},
                 {"TermID1-ClassID10", 5, 8, "Birthday"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored);
        fixtures::EventSpec spec;
        spec.date = "2026/03/12";
        spec.type = c.stored;
        const int k = fixtures::AddEvent(owner.Data, spec);
        modal.Then(AsUser([&] {
            EXPECT_EQ(Items(e().ComboType),
                      QStringList({"None", "Study Time", line, "Biology", "Chemistry", "Birthday",
                                   line, "Birthday", "Birthday", "Biology"}));
            EXPECT_EQ(e().ComboType->currentIndex(), c.shownEntry);
            if (c.chosenEntry >= 0) {
                e().ComboType->setCurrentIndex(c.chosenEntry);
                emit e().ComboType->activated(c.chosenEntry);
            }
            e().ButtonOK->click();
        }));
        EditEvent(e(), owner, owner, k);
        EXPECT_EQ(owner.Data.EventType[k], c.kept);
    }
}

TEST_F(EventEditorTest, EditShowsTheStoredTypeAndKeepsOneThatNoLongerMatches) {
    const struct {
        const char* stored;
        const char* shown;  // empty: no entry chosen
    } cases[] = {{"TermID1-ClassID9", "Chemistry"},
                 {"Birthday", "Birthdays"},
                 {"Study Time", "Study Time"},
                 {"TermID1-ClassID12", ""},  // the class is gone
                 {"TermID2-ClassID8", ""},   // a class of another term
                 {"Gardening", ""}};
    for (const auto& c : cases) {
        fixtures::EventSpec spec;
        spec.date = "2026/03/12";
        spec.type = c.stored;
        const int k = fixtures::AddEvent(owner.Data, spec);
        modal.Then(AsUser([&] {
            EXPECT_EQ(e().ComboType->currentText(), c.shown) << c.stored;
            EXPECT_EQ(e().TextBoxEvent->cursorPosition(), 0);  // the name from its start
            EXPECT_FALSE(e().Changed);
            e().ButtonOK->click();
        }));
        EditEvent(e(), owner, owner, k);
        EXPECT_EQ(owner.Data.EventType[k], c.stored);
    }
}

TEST_F(EventEditorTest, TypedTimesLengthsAndLeadsAreTidiedAndLongEventsNoted) {
    NewEventAs([&] {
        const struct {
            QComboBox* box;
            const char* typed;
            const char* shown;
        } cases[] = {
            {e().ComboStartTime, "abc", "09:00 AM"},
            {e().ComboStartTime, "1:30 pm", "01:30 PM"},
            {e().ComboStartTime, "7 pm", "07:00 PM"},  // read as the reminder times are
            {e().ComboDuration, "45", "30 Minutes"},
            {e().ComboDuration, "1.5 hours", "1.5 Hours"},
            {e().ComboDuration, "1 HOUR", "1 Hour"},
            {e().ComboDuration, "2 days", "30 Minutes"},
            {e().ComboDuration, "1000 m", "30 Minutes"},
            {e().ComboDuration, "2 hours 30 minutes", "2 Minutes"},
            {e().ComboReminderTime, "2 days", "2 Days"},
            {e().ComboReminderTime, "10000 minutes", "30 Minutes"},
        };
        for (const auto& c : cases) {
            TypeAndEnter(c.box, c.typed);
            EXPECT_EQ(c.box->currentText(), c.shown) << c.typed;
        }
        EXPECT_EQ(messages.count(), 0);

        // The one-day note: only past midnight, not at it.
        const struct {
            const char* start;
            const char* length;
            bool note;
        } notes[] = {{"11:00 PM", "1 Hour", false},
                     {"11:15 PM", "1 Hour", true},
                     {"12:30 AM", "23.5 Hours", false},
                     {"12:30 PM", "690 Minutes", false},
                     {"12:30 PM", "691 Minutes", true}};
        for (const auto& n : notes) {
            messages.clear();
            SetComboText(e().ComboDuration, n.length);
            TypeAndEnter(e().ComboStartTime, n.start);
            EXPECT_EQ(messages.count(), n.note ? 1 : 0) << n.start << " " << n.length;
            if (n.note) {
                EXPECT_EQ(messages.last().text, kMidnightNote);
            }
        }
        // Keys go to the focused box: Enter tidies once, and so does leaving the box.
        messages.clear();
        SetComboText(e().ComboStartTime, "11:15 PM");
        e().ComboDuration->setFocus();
        e().ComboDuration->lineEdit()->setText("1 hour");
        QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
        QCoreApplication::sendEvent(QApplication::focusWidget(), &enter);
        EXPECT_EQ(e().ComboDuration->currentText(), "1 Hour");
        EXPECT_EQ(messages.count(), 1);
        e().TextBoxEvent->setFocus();
        EXPECT_EQ(messages.count(), 2);
        SetComboText(e().ComboDuration, "30 Minutes");
        SetComboText(e().ComboStartTime, "12:30 PM");
        e().ButtonOK->click();
    });
    EXPECT_EQ(owner.Data.EventTime[1], "12:30 PM");
}

// A length or lead that does not read (negative, from a hand-edited file) opens as none and
// is stored as none; the reminder is then armed at the start.
TEST_F(EventEditorTest, OddLengthsAndLeadsOpenAsNone) {
    fixtures::EventSpec spec;
    spec.date = "2024/03/10";
    spec.duration = "-30 Minutes";
    const int k = fixtures::AddEvent(owner.Data, spec);
    owner.Data.EventReminderTime.replace(k, "-1 Hour");
    modal.Then(AsUser([&] {
        EXPECT_EQ(e().ComboDuration->currentText(), "0 Minutes");
        EXPECT_EQ(e().ComboReminderTime->currentText(), "0 Minutes");
        e().CheckboxReminder->setChecked(true);
        e().ButtonOK->click();
    }));
    EditEvent(e(), owner, owner, k);
    EXPECT_EQ(owner.Data.EventDuration[k], "0 Minutes");
    EXPECT_EQ(owner.Data.EventReminderTime[k], "0 Minutes");
    EXPECT_EQ(owner.Data.EventReminderAlarm[k], "2024/03/10 09:00:00");
}

TEST_F(EventEditorTest, ATickedReminderArmsAtTheStartLessTheLeadAndAClearOneKeepsTheStoredFields) {
    fixtures::EventSpec spec;
    spec.date = "2024/03/10";
    const int k = fixtures::AddEvent(owner.Data, spec);
    Store& s = owner.Data;
    s.EventReminderAlarm.replace(k, "2024/03/10 08:30:00");
    s.EventReminderList.replace(k, "True");
    s.EventReminderTime.replace(k, "30 Minutes");

    // Box clear: the stored alarm fields stay.
    modal.Then(AsUser([&] { e().ButtonOK->click(); }));
    EditEvent(e(), owner, owner, k);
    EXPECT_EQ(s.EventReminderAlarm[k], "2024/03/10 08:30:00");
    EXPECT_EQ(s.EventReminderList[k], "True");

    modal.Then(AsUser([&] {
        e().CheckboxReminder->setChecked(true);
        EXPECT_TRUE(e().ComboReminderTime->isEnabled());
        Choose(e().ComboReminderTime, "1 Day");
        e().ButtonOK->click();
    }));
    EditEvent(e(), owner, owner, k);
    EXPECT_EQ(s.EventReminder[k], "True");
    EXPECT_EQ(s.EventReminderTime[k], "1 Day");
    EXPECT_EQ(s.EventReminderAlarm[k], "2024/03/09 09:00:00");
    EXPECT_EQ(s.EventReminderNextAlarm[k], "2024/03/09 09:00:00");
    EXPECT_EQ(s.EventReminderCurrentDay[k], "2024/03/10");
    EXPECT_EQ(s.EventReminderNextDay[k], "2024/03/10");
    EXPECT_EQ(s.EventReminderList[k], "False");

    modal.Then(AsUser([&] {
        Choose(e().ComboReminderTime, "0 Minutes");
        e().ButtonOK->click();
    }));
    EditEvent(e(), owner, owner, k);
    EXPECT_EQ(s.EventReminderAlarm[k], "2024/03/10 09:00:00");
}
