/*
 * Drives the date picker through a dialog with two date fields, and checks where it opens, what it
 * shows and what a pick writes. Each test presses, clicks or releases widgets through the
 * pickertest helpers. It then reads the picker's labels, cells and timers, and compares the
 * picker's pictures with the stash's. Closing starts a 100 ms guard during which presses do not
 * reopen the picker. Tests that open the picker again therefore call guardTick first, which runs
 * the guard's handler at once instead of waiting.
 */
#include <gtest/gtest.h>

#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QTimer>

#include "calendar/DatePickerHost.h"
#include "calendar/StashPictures.h"
#include "calendar/tests/PickerTestHelpers.h"
#include "platform/LocaleFormats.h"
#include "platform/testsupport/TestSupport.h"

using namespace pickertest;

namespace {

const QDate kToday(2026, 3, 10);  // the test clock's day

// An editor with two date fields laid out as the assignment editor's: the due date, and
// the reminder date whose box recomputes the reminder alarm from ReminderDate when its
// text is set.
class HostDialog : public QDialog {
public:
    // host is declared after Changed, so Changed is already constructed when host receives it.
    HostDialog() : host(this, Changed) {
        resize(500, 300);
        due = CreateDateBox(this, "TextboxDateDue", "picButtonDateDue", 2640, 360);
        reminder = CreateDateBox(this, "TextboxReminderDate", "PicButtonReminderDate", 1440, 1920);
        label = new QLabel(QStringLiteral("Due date"), this);
        label->setGeometry(10, 10, 100, 20);
        other = new QLineEdit(this);
        other->setGeometry(10, 200, 80, 20);
        // The due field is added first and the reminder second, which gives the indices 0 and 1
        // that PickerTarget reports.
        host.AddDateField(ShortDateField(due, DueDateText));
        host.AddDateField(ShortDateField(reminder, ReminderDate));
        // The alarm is rebuilt from ReminderDate, not from the box's text, so it only comes out
        // right when a pick writes the exchange field before the box.
        connect(reminder.box, &QLineEdit::textChanged, this, [this] {
            ReminderAlarm =
                platform::ParseShortDate(ReminderDate).toString("yyyy/MM/dd") + " " + ReminderTime;
            Changed = true;
        });
        host.InitDatePicker(stash, kToday);
        host.SetupPickerWeekdays(QStringLiteral("Sunday"));
        // The exchange texts are set after the host is built. Tests change them later, and the
        // picker reads them again at each open.
        DueDateText = platform::FormatShortDate(QDate(2026, 3, 20));
        ReminderDate = platform::FormatShortDate(QDate(2026, 3, 18));
    }

    DatePicker& picker() { return host.Picker(); }
    QLabel* cell(int i) { return picker().Label("LabelCalDate", i); }
    int cellOf(const QDate& d) {
        for (int i = 0; i < kCalendarCells; ++i)
            if (picker().cells.CalDates[i] == d) return i;
        return -1;
    }
    // The reopen guard's tick, 100 ms after a close.
    void guardTick() {
        // An ASSERT in a void helper ends only the helper on failure; gtest still marks the test
        // as failed.
        ASSERT_TRUE(picker().TimerCalendar()->isActive());
        picker().TimerCalendar_Timer();
    }

    StashPictures stash;
    QString DueDateText, ReminderDate, ReminderAlarm;
    QString ReminderTime = QStringLiteral("09:00:00");
    bool Changed = false;
    DatePickerHost host;
    DateBox due, reminder;
    QLabel* label = nullptr;
    QLineEdit* other = nullptr;
};

class DatePickerTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(ShowActive(&d)); }
    HostDialog d;
};

QPoint Twips(int left, int top) {
    // There are 15 twips to a pixel, so Twips(2640, 675) is (176, 45).
    return QPoint(left / 15, top / 15);
}

}  // namespace

TEST_F(DatePickerTest, PressOnABoxOrButtonOpensUnderTheBoxOnTheExchangeField) {
    Press(d.due.button);
    DatePicker& p = d.picker();
    EXPECT_TRUE(p.isVisible());
    EXPECT_TRUE(p.isEnabled());
    EXPECT_TRUE(p.PickerOpen);
    EXPECT_TRUE(p.hasFocus());
    EXPECT_EQ(d.host.PickerTarget, 0);
    // The picker's top is 315 twips (21 pixels) below the top given to CreateDateBox (360 + 315 =
    // 675), at the box's left.
    EXPECT_EQ(p.pos(), Twips(2640, 675));
    EXPECT_EQ(p.size(), QSize(176, 168));
    EXPECT_EQ(p.PickerDate, QDate(2026, 3, 20));
    EXPECT_EQ(p.Label("LabelMonth")->text(), "March 2026");
    const int selected = d.cellOf(QDate(2026, 3, 20));
    EXPECT_TRUE(d.cell(selected)->font().bold());
    EXPECT_FALSE(d.cell(selected + 1)->font().bold());
    // 20 March is unmarked and the picker uses no tint, so the selected cell takes
    // CalSelectedBackColor, black at load.
    EXPECT_EQ(d.cell(selected)->palette().color(QPalette::Window), QColor(Qt::black));
    // Opening writes nothing.
    EXPECT_FALSE(d.Changed);
    EXPECT_EQ(d.due.box->text(), "");
}

TEST_F(DatePickerTest, ReminderFieldOpensAtItsOwnPlaceWithAnyMouseButton) {
    // The box opens on any mouse button. Each round closes and ticks the guard so the next press
    // opens again.
    for (Qt::MouseButton button : {Qt::RightButton, Qt::MiddleButton}) {
        Press(d.reminder.box, button);
        EXPECT_TRUE(d.picker().isVisible()) << button;
        EXPECT_EQ(d.host.PickerTarget, 1);
        EXPECT_EQ(d.picker().pos(), Twips(1440, 2235));
        EXPECT_EQ(d.picker().PickerDate, QDate(2026, 3, 18));
        d.picker().HideDatePicker();
        d.guardTick();
    }
}

TEST_F(DatePickerTest, TodayAndTomorrowLookSelectedOnlyForTheirDay) {
    const struct {
        QDate date;
        bool today, tomorrow;
    } cases[] = {
        {kToday, true, false}, {kToday.addDays(1), false, true}, {kToday.addDays(2), false, false}};
    for (const auto& c : cases) {
        d.DueDateText = platform::FormatShortDate(c.date);
        Press(d.due.box);
        DatePicker& p = d.picker();
        // Only the button of the matching day is red and bold and shows its Down picture.
        const QColor red(0xC0, 0, 0);
        EXPECT_EQ(p.Label("LabelToday")->palette().color(QPalette::WindowText),
                  c.today ? red : QColor(Qt::black));
        EXPECT_EQ(p.Label("LabelToday")->font().bold(), c.today);
        EXPECT_EQ(p.Label("LabelTomorrow")->palette().color(QPalette::WindowText),
                  c.tomorrow ? red : QColor(Qt::black));
        EXPECT_EQ(p.Label("LabelTomorrow")->font().bold(), c.tomorrow);
        EXPECT_EQ(p.Picture("picToday").toImage(),
                  d.stash.Picture(c.today ? "picStashTodayDown" : "picStashTodayUp").toImage());
        EXPECT_EQ(
            p.Picture("picTomorrow").toImage(),
            d.stash.Picture(c.tomorrow ? "picStashTomorrowDown" : "picStashTomorrowUp").toImage());
        p.HideDatePicker();
        d.guardTick();
    }
}

TEST_F(DatePickerTest, TodayFrameOnlyInTodaysMonth) {
    DatePicker& p = d.picker();
    QLabel* frame = p.Label("LabelCalTileBorder");
    Press(d.due.box);
    const QLabel* todayCell = d.cell(d.cellOf(kToday));
    EXPECT_TRUE(frame->isVisible());
    // The frame is one pixel larger than today's cell on every side.
    EXPECT_EQ(frame->geometry(), todayCell->geometry().adjusted(-1, -1, 1, 1));
    Click(p.Label("LabelCalMonthUp"));
    EXPECT_FALSE(frame->isVisible());
    p.HideDatePicker();
    d.guardTick();

    // Today among the grey leading days of April: no frame.
    testsupport::FixedClock clock(QDateTime(QDate(2026, 3, 30), QTime(9, 0)));
    d.DueDateText = platform::FormatShortDate(QDate(2026, 4, 15));
    Press(d.due.box);
    ASSERT_GE(d.cellOf(QDate(2026, 3, 30)), 0);
    EXPECT_FALSE(p.cells.CellIsToday[d.cellOf(QDate(2026, 3, 30))]);
    EXPECT_FALSE(frame->isVisible());
}

TEST_F(DatePickerTest, PressingTheOpenFieldClosesItAndTheGuardKeepsItClosedFor100ms) {
    DatePicker& p = d.picker();
    for (QWidget* control : {static_cast<QWidget*>(d.due.box), d.due.button}) {
        Press(d.due.button);
        ASSERT_TRUE(p.isVisible());
        Press(control);
        EXPECT_FALSE(p.isVisible());
        EXPECT_FALSE(p.isEnabled());
        // PickerOpen stays true through the guard; only the tick clears it.
        EXPECT_TRUE(p.PickerOpen);
        EXPECT_EQ(p.TimerCalendar()->interval(), 100);
        Press(control);  // still inside the guard
        EXPECT_FALSE(p.isVisible());
        d.guardTick();
        EXPECT_FALSE(p.PickerOpen);
        EXPECT_FALSE(p.TimerCalendar()->isActive());
        Press(control);
        EXPECT_TRUE(p.isVisible());
        p.HideDatePicker();
        d.guardTick();
    }
}

TEST_F(DatePickerTest, PressingTheOtherFieldOnlyClosesThenASecondPressOpensIt) {
    Press(d.due.box);
    // While the picker is open, a press on another field's control only closes it, and
    // PickerTarget stays on the due field.
    Press(d.reminder.button);
    EXPECT_FALSE(d.picker().isVisible());
    EXPECT_EQ(d.host.PickerTarget, 0);
    d.guardTick();
    Press(d.reminder.button);
    EXPECT_TRUE(d.picker().isVisible());
    EXPECT_EQ(d.host.PickerTarget, 1);
    EXPECT_EQ(d.picker().PickerDate, QDate(2026, 3, 18));
}

TEST_F(DatePickerTest, BareSurfaceAndFocusMovesCloseTheLabelsAndOtherProgramsDoNot) {
    DatePicker& p = d.picker();
    Press(d.due.box);
    Press(d.label);  // a label takes no focus and is not the bare surface
    EXPECT_TRUE(p.isVisible());
    // Presses inside the picker stay there.
    Press(p.Label("LabelMonth"));
    // (170, 160) lies inside the 176 by 168 picker.
    Press(&p, Qt::LeftButton, QPointF(170, 160));
    EXPECT_TRUE(p.isVisible());
    // Activation moving to another program is no move of the focus inside the editor.
    QFocusEvent away(QEvent::FocusOut, Qt::ActiveWindowFocusReason);
    QCoreApplication::sendEvent(&p, &away);
    EXPECT_TRUE(p.isVisible());

    Press(&d, Qt::LeftButton, QPointF(480, 280));
    EXPECT_FALSE(p.isVisible());
    EXPECT_TRUE(p.PickerOpen);
    d.guardTick();

    Press(d.due.box);
    d.other->setFocus(Qt::TabFocusReason);
    EXPECT_FALSE(p.isVisible());
}

TEST_F(DatePickerTest, MonthArrowsStepOnceOnAClickAndRepeatWhileHeld) {
    DatePicker& p = d.picker();
    bool held = true;
    p.MouseButtonHeld = [&] { return held; };
    d.DueDateText = platform::FormatShortDate(QDate(2026, 1, 31));
    Press(d.due.box);

    QLabel* up = p.Label("LabelCalMonthUp");
    Click(up);
    // 31 January plus a month clamps to 28 February, as QDate::addMonths does.
    EXPECT_EQ(p.PickerDate, QDate(2026, 2, 28));
    EXPECT_FALSE(p.TimerButton()->isActive());
    EXPECT_EQ(p.Picture("picCalMonthUp").toImage(),
              d.stash.Picture("picStashCalMonthRightUp").toImage());

    Press(up);
    EXPECT_EQ(p.PickerDate, QDate(2026, 3, 28));  // the shorter month's day stays
    EXPECT_EQ(p.Label("LabelMonth")->text(), "March 2026");
    EXPECT_TRUE(p.TimerButton()->isActive());
    EXPECT_EQ(p.TimerButton()->interval(), 300);
    EXPECT_EQ(p.Picture("picCalMonthUp").toImage(),
              d.stash.Picture("picStashCalMonthRightDown").toImage());
    // Each tick steps one more month, so two ticks take 28 March to 28 May.
    p.TimerButton_Timer();
    p.TimerButton_Timer();
    EXPECT_EQ(p.PickerDate, QDate(2026, 5, 28));
    Release(up);
    EXPECT_FALSE(p.TimerButton()->isActive());
    EXPECT_EQ(p.Picture("picCalMonthUp").toImage(),
              d.stash.Picture("picStashCalMonthRightUp").toImage());
    p.TimerButton_Timer();  // a late tick after the release does nothing
    EXPECT_EQ(p.PickerDate, QDate(2026, 5, 28));

    QLabel* down = p.Label("LabelCalMonthDown");
    // A right-button press on the down arrow steps back at once, from 28 May to 28 April.
    Press(down, Qt::RightButton);
    EXPECT_EQ(p.PickerDate, QDate(2026, 4, 28));
    EXPECT_EQ(p.Picture("picCalMonthDown").toImage(),
              d.stash.Picture("picStashCalMonthLeftDown").toImage());
    // A release that went astray: the next tick finds no button held and ends the repeat.
    held = false;
    p.TimerButton_Timer();
    EXPECT_EQ(p.PickerDate, QDate(2026, 4, 28));
    EXPECT_TRUE(p.ButtonReleased);
    EXPECT_FALSE(p.TimerButton()->isActive());

    // Steps never write into the editor.
    EXPECT_FALSE(d.Changed);
    EXPECT_EQ(d.DueDateText, platform::FormatShortDate(QDate(2026, 1, 31)));
    EXPECT_TRUE(p.isVisible());
}

TEST_F(DatePickerTest, EachPressOfADoubleClickStepsAMonth) {
    DatePicker& p = d.picker();
    Press(d.due.box);
    QLabel* up = p.Label("LabelCalMonthUp");
    Click(up);
    SendMouse(up, QEvent::MouseButtonDblClick, Qt::LeftButton);
    Release(up);
    // From 20 March, the click steps to April and the double-click event steps to May, so the
    // double-click counts as one more press.
    EXPECT_EQ(p.PickerDate, QDate(2026, 5, 20));
    EXPECT_FALSE(p.TimerButton()->isActive());
}

TEST_F(DatePickerTest, ClosingWhileAnArrowIsHeldEndsTheRepeat) {
    DatePicker& p = d.picker();
    Press(d.due.box);
    Press(p.Label("LabelCalMonthUp"));
    p.HideDatePicker();
    EXPECT_TRUE(p.ButtonReleased);
    EXPECT_FALSE(p.TimerButton()->isActive());
    EXPECT_EQ(p.Picture("picCalMonthUp").toImage(),
              d.stash.Picture("picStashCalMonthRightUp").toImage());
}

TEST_F(DatePickerTest, ArrowsStopAtTheEndsOfTheRange) {
    DatePicker& p = d.picker();
    d.DueDateText = platform::FormatShortDate(QDate(3100, 12, 15));
    Press(d.due.box);
    Click(p.Label("LabelCalMonthUp"));
    // 15 January 3101 is past the range, so the clamp lands on 31 December 3100, not on the 15th.
    EXPECT_EQ(p.PickerDate, QDate(3100, 12, 31));
    EXPECT_EQ(p.Label("LabelMonth")->text(), "December 3100");
    p.HideDatePicker();
    d.guardTick();

    d.DueDateText = platform::FormatShortDate(QDate(1600, 1, 20));
    Press(d.due.box);
    Click(p.Label("LabelCalMonthDown"));
    // In the same way, 20 December 1599 clamps to 1 January 1600.
    EXPECT_EQ(p.PickerDate, QDate(1600, 1, 1));
    EXPECT_EQ(p.Label("LabelMonth")->text(), "January 1600");
}

TEST_F(DatePickerTest, APickWritesTheFieldThenTheBoxAndCloses) {
    Press(d.reminder.box);
    const QDate picked(2026, 3, 25);
    Click(d.cell(d.cellOf(picked)));
    EXPECT_TRUE(d.Changed);
    EXPECT_EQ(d.ReminderDate, platform::FormatShortDate(picked));
    // The box shows the long date, while the exchange field holds the short form.
    EXPECT_EQ(d.reminder.box->text(), "Wednesday, March 25, 2026");
    // The box's change handler read the new exchange field.
    EXPECT_EQ(d.ReminderAlarm, "2026/03/25 09:00:00");
    EXPECT_EQ(d.DueDateText, platform::FormatShortDate(QDate(2026, 3, 20)));
    EXPECT_FALSE(d.picker().isVisible());
    // A pick closes through the guard, so PickerOpen stays true until the guard ticks.
    EXPECT_TRUE(d.picker().PickerOpen);
    EXPECT_EQ(d.picker().PickerDate, picked);
}

TEST_F(DatePickerTest, AfterHideRunsOnceThePickerIsClosed) {
    // A copy of the due field with afterHide set is added as field 2, and it writes the same
    // exchange text.
    DateField field = d.host.Field(0);
    bool visibleAfterHide = true;
    field.afterHide = [&] { visibleAfterHide = d.picker().isVisible(); };
    d.host.AddDateField(field);
    d.host.OpenDateField(2);
    // In the March 2026 grid, with cell 0 on 22 February, cell 20 is 14 March.
    Click(d.cell(20));
    EXPECT_FALSE(visibleAfterHide);
    EXPECT_EQ(d.DueDateText, platform::FormatShortDate(d.picker().PickerDate));
}

TEST_F(DatePickerTest, GreyDaysAndTheSameDayArePicksToo) {
    Press(d.due.box);
    Click(d.cell(0));  // 1 March 2026 is a Sunday: cell 0 is 22 February
    EXPECT_EQ(d.DueDateText, platform::FormatShortDate(QDate(2026, 2, 22)));
    // The pick closed the picker, so the guard must run before the next press.
    d.guardTick();

    d.Changed = false;
    Press(d.due.box);
    EXPECT_EQ(d.picker().Label("LabelMonth")->text(), "February 2026");
    Click(d.cell(d.cellOf(QDate(2026, 2, 22))));
    // Picking the date that is already in the field still writes it and sets Changed.
    EXPECT_TRUE(d.Changed);
    EXPECT_EQ(d.DueDateText, platform::FormatShortDate(QDate(2026, 2, 22)));
}

TEST_F(DatePickerTest, TodayAndTomorrowPickTheDatesOfTheLastBuild) {
    testsupport::FixedClock clock(QDateTime(kToday, QTime(23, 59)));
    for (const char* button : {"LabelToday", "LabelTomorrow"}) {
        Press(d.due.box);
        clock.Set(QDateTime(kToday.addDays(1), QTime(0, 1)));  // midnight passes meanwhile
        Click(d.picker().Label(button));
        const QDate expected =
            QLatin1String(button) == QLatin1String("LabelToday") ? kToday : kToday.addDays(1);
        EXPECT_EQ(d.DueDateText, platform::FormatShortDate(expected)) << button;
        clock.Set(QDateTime(kToday, QTime(23, 59)));
        d.guardTick();
    }
}

TEST_F(DatePickerTest, APickIsAReleaseOverTheCellThePressHit) {
    Press(d.due.box);
    Press(d.cell(5));
    Release(d.cell(6));
    EXPECT_FALSE(d.Changed);
    EXPECT_TRUE(d.picker().isVisible());
    // Cell 5 is 27 February, five days after cell 0.
    Click(d.cell(5), Qt::RightButton);  // any button clicks
    EXPECT_EQ(d.DueDateText, platform::FormatShortDate(QDate(2026, 2, 27)));
}

TEST_F(DatePickerTest, WeekdayHeadersFollowTheStartDayWithoutUnderlines) {
    d.host.SetupPickerWeekdays(QStringLiteral("Saturday"));
    QStringList captions, tags;
    for (int i = 0; i < 7; ++i) {
        QLabel* h = d.picker().Label("LabelCalDay", i);
        captions << h->text();
        tags << h->property("Tag").toString();
        // The picker's headers are never underlined, even though WeekdayHeaderLayout flags two of
        // them for a Saturday start.
        EXPECT_FALSE(h->font().underline());
    }
    EXPECT_EQ(captions.join(' '), "S S M T W T F");
    EXPECT_EQ(tags.first(), "Saturday");
    EXPECT_EQ(tags.last(), "Friday");
    // The grid follows the same first day: 1 March 2026 is a Sunday, second column.
    Press(d.due.box);
    EXPECT_EQ(d.picker().cells.CalDates[1], QDate(2026, 3, 1));
}

TEST_F(DatePickerTest, AnUnreadableFieldOpensOnToday) {
    d.DueDateText = QStringLiteral("not a date");
    Press(d.due.box);
    // A field that does not parse opens the picker on today.
    EXPECT_EQ(d.picker().PickerDate, kToday);
}
