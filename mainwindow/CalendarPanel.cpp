/*
 * Lays out, builds and drives the month calendar panel, with positions given in twips and turned
 * into pixels by Pixels. LayOut places and captions the controls once. BuildCalendarMonth has
 * MonthModel fill its cell arrays, then paints the panel from them. Connect wires the clicks, the
 * arrows, the repeat timer and the start-day entries, with each handler run through
 * WindowGlue::RunHandler under a handler name. The handlers change month_.SelectedDate or
 * month_.StartDayofWeek and then ask the glue for a refresh. The arrow state (held_,
 * ButtonReleased, StepForward, StepByMonth) is shared by the press, the release, the timer tick
 * and the loss of window activation.
 */
#include "mainwindow/CalendarPanel.h"

#include <QAction>
#include <QGuiApplication>
#include <QLabel>
#include <QMainWindow>
#include <QTimer>

#include "calendar/MonthModel.h"
#include "calendar/StashPictures.h"
#include "grid/PictureBoxes.h"
#include "mainwindow/Controls.h"
#include "mainwindow/ModeSwitcher.h"
#include "mainwindow/WindowGlue.h"
#include "platform/Activation.h"
#include "platform/Clock.h"
#include "platform/Colors.h"
#include "platform/FontNames.h"
#include "platform/Gui.h"
#include "platform/Units.h"

namespace {

// Converts all four values alike, so a rectangle given in twips keeps its proportions in pixels.
// Where a pixel is 15 twips, the panel's 2640 by 2520 becomes 176 by 168.
QRect Pixels(int left, int top, int width, int height) {
    using platform::TwipsToPixels;
    return QRect(TwipsToPixels(left), TwipsToPixels(top), TwipsToPixels(width),
                 TwipsToPixels(height));
}

}  // namespace

CalendarPanel::CalendarPanel(const CalendarUi& calendar, const HeadingUi& heading,
                             const OptionsMenuUi& options, WindowGlue& glue, MonthModel& month)
    : ui_(calendar), heading_(heading), options_(options), glue_(glue), month_(month) {}

void CalendarPanel::Connect(MouseNotifier& mouse) {
    // Each row gives the box, its held and resting pictures, the CalDates slot it steps to,
    // whether it steps forward, and whether it steps by month. Connect's lambdas keep the
    // addresses of these members, so the arrays must not be reassigned once connected.
    arrows_ = {{
        {ui_.monthOn, "picStashCalMonthRightDown", "picStashCalMonthRightUp", kSlotMonthOn, true,
         true},
        {ui_.monthBack, "picStashCalMonthLeftDown", "picStashCalMonthLeftUp", kSlotMonthBack,
         false, true},
        {heading_.dayOn, "picStashCalDayRightDown", "picStashCalDayRightUp", kSlotDayOn, true,
         false},
        {heading_.dayBack, "picStashCalDayLeftDown", "picStashCalDayLeftUp", kSlotDayBack, false,
         false},
    }};
    // The model's check marks start from whatever the entries show at connect time.
    startDays_ = {{{options_.startSat, "Saturday", "MenuStartSat", options_.startSat->isChecked()},
                   {options_.startSun, "Sunday", "MenuStartSun", options_.startSun->isChecked()},
                   {options_.startMon, "Monday", "MenuStartMon", options_.startMon->isChecked()}}};

    // The tick's test reads the live button state, so a release that went to another window still
    // ends the repeat.
    MouseButtonHeld = [] { return QGuiApplication::mouseButtons() != Qt::NoButton; };
    // Any mouse button clicks a day cell.
    for (int k = 0; k < int(ui_.days.size()); ++k)
        connect(mouse.of(ui_.days[std::size_t(k)]), &ControlMouse::clickedBy, this, [this, k] {
            // The cell's index is captured at connect time, so the handler knows which CalDates
            // entry to select.
            glue_.RunHandler(QStringLiteral("LabelCalDate_Click"), [this, k] { LabelCalDate_Click(k); });
        });
    connect(mouse.of(ui_.todayCaption), &ControlMouse::clicked, this, [this] {
        glue_.RunHandler(QStringLiteral("LabelToday_Click"), [this] { LabelToday_Click(); });
    });
    connect(mouse.of(ui_.tomorrowCaption), &ControlMouse::clicked, this, [this] {
        glue_.RunHandler(QStringLiteral("LabelTomorrow_Click"), [this] { LabelTomorrow_Click(); });
    });
    for (int i = 0; i < int(ui_.weekdays.size()); ++i)
        connect(mouse.of(ui_.weekdays[std::size_t(i)]), &ControlMouse::clicked, this, [this, i] {
            glue_.RunHandler(QStringLiteral("LabelCalDay_Click"), [this, i] { LabelCalDay_Click(i); });
        });
    // Any mouse button presses an arrow. A failed step ends the repeat, so the failure is
    // not met again every tick.
    for (const Arrow& arrow : arrows_) {
        const QString name = arrow.box->objectName();
        // The name is read once, when connecting; the handler runs as "<objectName>_MouseDown".
        // The third argument runs when the step fails.
        connect(mouse.of(arrow.box), &ControlMouse::pressed, this, [this, &arrow, name] {
            glue_.RunHandler(
                name + QStringLiteral("_MouseDown"), [this, &arrow] { ArrowDown(arrow); },
                [this] { ReleaseHeldArrow(); });
        });
        // The release is handled even if the press did nothing in Reminders mode, so the resting
        // picture always comes back.
        connect(mouse.of(arrow.box), &ControlMouse::released, this, [this, &arrow, name] {
            glue_.RunHandler(name + QStringLiteral("_MouseUp"), [this, &arrow] { ArrowUp(arrow); });
        });
    }
    connect(ui_.repeat, &QTimer::timeout, this, [this] { TimerButton_Timer(); });
    // A checkable entry toggles itself before its handler runs: its check goes back to the
    // model's first.
    for (const StartDay& start : startDays_)
        connect(start.entry, &QAction::triggered, this, [this, &start] {
            // The check is reset before the handler runs; when the day does change,
            // SetupWeekdayHeaders then sets every entry's check from the new layout.
            start.entry->setChecked(start.checked);
            glue_.RunHandler(start.entry->objectName() + QStringLiteral("_Click"),
                             [this, &start] { StartDayCommand(QString::fromLatin1(start.day)); });
        });
    // A held arrow whose release never arrives (a popup or a message box took the mouse)
    // stops when the window loses the activation.
    connect(&platform::ActivationTracker::Instance(), &platform::ActivationTracker::deactivated,
            this, [this](QWidget* w) {
                // Only the main window's deactivation counts, and only while an arrow's repeat is
                // on.
                if (w == &glue_.Window() && !ButtonReleased) ReleaseHeldArrow();
            });
}

// A null entry returns false.
bool CalendarPanel::OwnsStartDayEntry(const QAction* entry) const {
    return entry && (entry == options_.startSat || entry == options_.startSun ||
                     entry == options_.startMon);
}

// An entry that is not a start-day entry returns false.
bool CalendarPanel::StartDayChecked(const QAction* entry) const {
    for (const StartDay& start : startDays_)
        if (start.entry == entry) return start.checked;
    return false;
}

// Keeps the model's flag and the entry's visible check in step. An unknown entry changes nothing.
void CalendarPanel::SetStartDayChecked(const QAction* entry, bool checked) {
    for (StartDay& start : startDays_) {
        if (start.entry != entry) continue;
        start.checked = checked;
        start.entry->setChecked(checked);
    }
}

// ---- The panel and the month ----

void CalendarPanel::LayOut() {
    // Every size is in twips and passes through Pixels.
    const CalendarUi& c = ui_;
    auto place = [](QWidget* w, int left, int top, int width, int height) {
        w->setGeometry(Pixels(left, top, width, height));
    };
    place(c.panel, 120, 480, 2640, 2520);
    place(c.monthBack, 0, 0, 315, 270);
    place(c.monthBand, 180, 0, 2265, 270);
    place(c.month, 0, 0, 2265, 270);
    place(c.monthOn, 2310, 0, 315, 270);
    place(c.headerBand, 0, 270, 2640, 255);
    SetLabelColours(c.headerBand, QColor(), QColor(245, 245, 220));

    // The header lefts run in steps of 330, the same stride as the day cells below them.
    const int headerLefts[] = {150, 480, 810, 1140, 1470, 1800, 2160};
    const char* initials[] = {"M", "T", "W", "T", "F", "S", "S"};
    const char* days[] = {"Monday", "Tuesday",  "Wednesday", "Thursday",
                          "Friday", "Saturday", "Sunday"};
    for (int i = 0; i < 7; ++i) {
        QLabel* header = c.weekdays[std::size_t(i)];
        place(header, headerLefts[i], 300, 255, 255);
        header->setText(QString::fromLatin1(initials[i]));
        // The Tag holds the full day name, which WeekdayTags and LabelCalDay_Click read back.
        // SetupWeekdayHeaders later replaces it to follow the first day of the week.
        header->setProperty("Tag", QString::fromLatin1(days[i]));
    }
    QFont cellFont(platform::SubstituteFontFamily(QStringLiteral("Verdana")));
    cellFont.setPointSizeF(8.25);
    for (int k = 0; k < kCalendarCells; ++k) {
        QLabel* cell = c.days[std::size_t(k)];
        // Seven cells to a row, 330 twips across and 240 down. For k = 8 that gives column 1 and
        // row 1: left 480 and top 855, under the second header.
        place(cell, 150 + 330 * (k % 7), 615 + 240 * (k / 7), 300, 225);
        SetLabelColours(cell, Qt::black, Qt::white);
        cell->setFont(cellFont);
        cell->setProperty("Tag", QString::number(k));
        // Placeholder numbers; RenderCalendarCells replaces the texts from the model.
        cell->setText(QString::number(k + 1));
        cell->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        cell->raise();
    }
    QLabel* border = c.todayFrame;
    // 330 by 255 twips is 30 twips wider and taller than a 300 by 225 cell, which is one pixel on
    // each side when a pixel is 15 twips.
    border->resize(Pixels(0, 0, 330, 255).size());
    border->setText(QString());
    border->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    // The frame is lowered so that the cells raised above it draw over it, leaving only its rim
    // visible.
    border->lower();
    place(c.today, 330, 2145, 750, 240);
    place(c.todayCaption, 0, 15, 750, 240);
    place(c.tomorrow, 1170, 2145, 1125, 240);
    place(c.tomorrowCaption, 0, 15, 1125, 240);
    c.lock->hide();
    c.repeat->stop();
}

// The model is laid out first because the title and both render steps read the cells it fills. The
// callback receives the first cell's date so that days can be marked.
void CalendarPanel::BuildCalendarMonth() {
    glue_.Record(QStringLiteral("BuildCalendarMonth"));
    LayOutCalendarMonth(month_, platform::Today(), glue_.Modes().Current() == Mode::Calendar,
                        [this](const QDate& cell0) { glue_.MarkCalendarDays(cell0); });
    ui_.month->setText(month_.cells.Title);
    RenderTodayTomorrow();
    RenderCalendarCells();
    // Lets the window's pending events run before returning.
    platform::LetPendingEventsRun(&glue_.Window());
}

void CalendarPanel::RenderCalendarCells() {
    // The frame is hidden first and shown again only if a cell is marked as today, so a month
    // without today shows no frame.
    QWidget* border = ui_.todayFrame;
    border->hide();
    // The model's colours, bold flag and text are applied for each cell index.
    for (int k = 0; k < kCalendarCells; ++k) {
        QLabel* cell = ui_.days[std::size_t(k)];
        SetLabelColours(cell, platform::ColorFromText(month_.cells.CellForeColor[k]),
                        platform::ColorFromText(month_.cells.CellBackColor[k]));
        QFont f = cell->font();
        f.setBold(month_.cells.CellSelected[k]);
        cell->setFont(f);
        cell->setText(month_.cells.CellText[k]);
        if (month_.cells.CellIsToday[k]) {
            // One pixel (15 twips) larger than the cell on every side, behind the cells.
            border->move(cell->x() - 1, cell->y() - 1);
            border->show();
            border->lower();
        }
    }
}

void CalendarPanel::RenderTodayTomorrow() {
    const QDate today = platform::Today();
    const QColor red = platform::ColorFromText(QStringLiteral("&H0000C0"));
    // A caption is selected when the model's selected date equals today or today plus one day.
    const bool todaySelected = month_.SelectedDate == today;
    const bool tomorrowSelected = month_.SelectedDate == today.addDays(1);
    QColor tomorrowColour = tomorrowSelected ? red : QColor(Qt::black);
    // In Reminders mode, with today selected, Tomorrow is drawn grey rather than black.
    if (todaySelected && glue_.Modes().Current() == Mode::Reminders) tomorrowColour = QColor(169, 169, 169);
    auto caption = [](QLabel* label, const QColor& colour, bool bold) {
        SetLabelColours(label, colour, QColor());
        QFont f = label->font();
        f.setBold(bold);
        label->setFont(f);
    };
    caption(ui_.todayCaption, todaySelected ? red : QColor(Qt::black), todaySelected);
    caption(ui_.tomorrowCaption, tomorrowColour, tomorrowSelected);
    // The pressed picture shows on the selected day's button and the raised picture on the other.
    SetPicture(ui_.today, todaySelected ? QStringLiteral("picStashTodayDown")
                                        : QStringLiteral("picStashTodayUp"));
    SetPicture(ui_.tomorrow, tomorrowSelected ? QStringLiteral("picStashTomorrowDown")
                                              : QStringLiteral("picStashTomorrowUp"));
}

void CalendarPanel::SetPicture(PictureBox* box, const QString& stashName) {
    box->setPicture(glue_.Stash().Picture(stashName));
}

// ---- The first day of the week ----

std::array<QString, 7> CalendarPanel::WeekdayTags() const {
    // The tags come in header order, left to right, whatever day the week starts on.
    std::array<QString, 7> tags;
    for (std::size_t i = 0; i < tags.size(); ++i)
        tags[i] = ui_.weekdays[i]->property("Tag").toString();
    return tags;
}

void CalendarPanel::SetupWeekdayHeaders() {
    // The layout supplies captions, tags, underlines and which menu entry to check, all derived
    // from the stored first day.
    const WeekdayHeaders h = WeekdayHeaderLayout(month_.StartDayofWeek);
    for (int i = 0; i < 7; ++i) {
        QLabel* header = ui_.weekdays[std::size_t(i)];
        header->setText(h.captions[i]);
        header->setProperty("Tag", h.tags[i]);
        QFont f = header->font();
        f.setUnderline(h.underlined[i]);
        header->setFont(f);
    }
    // In the order Sunday, Monday, Saturday.
    for (std::size_t i : {std::size_t(1), std::size_t(2), std::size_t(0)}) {
        StartDay& start = startDays_[i];
        start.checked = h.checkedMenu == QLatin1String(start.entryName);
        start.entry->setChecked(start.checked);
    }
    // The selection moves back to the shown date before the refresh.
    month_.SelectedDate = month_.ShownDate;
    glue_.RefreshFor(QStringLiteral("StartDayofWeek"));
}

void CalendarPanel::StartDayCommand(const QString& day) {
    // Choosing the current first day does nothing: there is no refresh and the selection is kept.
    if (month_.StartDayofWeek == day) return;
    month_.StartDayofWeek = day;
    SetupWeekdayHeaders();
}

// ---- Clicks ----

void CalendarPanel::LabelCalDate_Click(int index) {
    // The cells select nothing in Reminders mode.
    if (glue_.Modes().Current() == Mode::Reminders) return;
    month_.SelectedDate = month_.cells.CalDates.at(std::size_t(index));
    glue_.RefreshFor(QStringLiteral("Calendar"));
}

void CalendarPanel::LabelToday_Click() {
    if (glue_.Modes().Current() == Mode::Reminders) return;
    month_.SelectedDate = month_.cells.CalDates[kSlotToday];
    glue_.RefreshFor(QStringLiteral("Calendar"));
}

void CalendarPanel::LabelTomorrow_Click() {
    if (glue_.Modes().Current() == Mode::Reminders) return;
    month_.SelectedDate = month_.cells.CalDates[kSlotTomorrow];
    glue_.RefreshFor(QStringLiteral("Calendar"));
}

void CalendarPanel::LabelCalDay_Click(int index) {
    // Only the underlined headers react: the other two selectable first days.
    const QString tag = ui_.weekdays.at(std::size_t(index))->property("Tag").toString();
    // The tag is read from the clicked header, so its position does not matter, only the day it
    // currently carries.
    if (tag == QLatin1String("Monday") || tag == QLatin1String("Saturday") ||
        tag == QLatin1String("Sunday"))
        StartDayCommand(tag);
}

// ---- The arrows and their repeat ----

void CalendarPanel::ArrowDown(const Arrow& arrow) {
    // In Reminders mode the press changes nothing. held_ stays as it was, and ButtonReleased keeps
    // its value.
    if (glue_.Modes().Current() == Mode::Reminders) return;
    SetPicture(arrow.box, QString::fromLatin1(arrow.pressed));
    held_ = &arrow;
    ButtonReleased = false;
    StepForward = arrow.forward;
    StepByMonth = arrow.byMonth;
    // The first step happens on the press itself. The slot holds the date that the model placed
    // one day or one month away.
    month_.SelectedDate = month_.cells.CalDates[std::size_t(arrow.slot)];
    glue_.RefreshFor(QStringLiteral("Calendar"));
    // Starting the timer restarts its count: the first repeat comes one interval after the
    // first step's refresh has finished.
    ui_.repeat->start(RepeatInterval);
}

// Stops the repeat for any release, but clears held_ only when this is the arrow being held.
void CalendarPanel::ArrowUp(const Arrow& arrow) {
    ButtonReleased = true;
    ui_.repeat->stop();
    SetPicture(arrow.box, QString::fromLatin1(arrow.rest));
    if (held_ == &arrow) held_ = nullptr;
}

// With no arrow recorded the repeat is stopped anyway. Otherwise the held arrow is released fully,
// including its resting picture.
void CalendarPanel::ReleaseHeldArrow() {
    if (!held_) {
        ButtonReleased = true;
        ui_.repeat->stop();
    } else {
        ArrowUp(*held_);
    }
}

void CalendarPanel::TimerButton_Timer() {
    glue_.RunHandler(
        QStringLiteral("TimerButton_Timer"),
        [this] {
            // A tick that arrives after the release does nothing.
            if (ButtonReleased) return;
            // No button held: the release went elsewhere; it ends the repeat here.
            if (MouseButtonHeld && !MouseButtonHeld()) return ReleaseHeldArrow();
            // For example, StepByMonth true and StepForward false picks kSlotMonthBack. The slot
            // is read from the current cells at each tick.
            const int slot = StepByMonth ? (StepForward ? kSlotMonthOn : kSlotMonthBack)
                                         : (StepForward ? kSlotDayOn : kSlotDayBack);
            month_.SelectedDate = month_.cells.CalDates[std::size_t(slot)];
            glue_.RefreshFor(QStringLiteral("Calendar"));
        },
        [this] { ReleaseHeldArrow(); });
}
