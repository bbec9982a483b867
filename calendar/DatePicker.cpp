/*
 * A pop-up month picker that sits inside an editor widget and reports the chosen day through the
 * picked signal. The constructor builds every label once into controls_, keyed by name and index.
 * InitDatePicker must run next: it copies the stash pictures and sets every geometry, font and
 * colour. ShowDatePicker then lays out a month into cells and paints the labels from it. The child
 * labels' presses and releases come through eventFilter, which turns them into month steps, with a
 * repeat timer while an arrow is held, or into a pick.
 */
#include "calendar/DatePicker.h"

#include <QFocusEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QTimer>

#include "calendar/StashPictures.h"
#include "platform/Clock.h"
#include "platform/Colors.h"
#include "platform/Gui.h"
#include "platform/Units.h"

namespace {

using platform::TwipsToPixels;

// Each of the four values goes through TwipsToPixels on its own, so a width is not worked out from
// the converted right edge.
QRect Twips(int left, int top, int width, int height) {
    return QRect(TwipsToPixels(left), TwipsToPixels(top), TwipsToPixels(width),
                 TwipsToPixels(height));
}

QFont Verdana(double points, bool bold) {
    QFont f(platform::SubstituteFontFamily(QStringLiteral("Verdana")));
    f.setPointSizeF(points);
    f.setBold(bold);
    return f;
}

// A label's text colour and back colour; an invalid back colour leaves it transparent.
void Colour(QLabel* label, const QColor& fore, const QColor& back) {
    // An invalid fore colour leaves the label's current text colour as it is.
    QPalette p = label->palette();
    if (fore.isValid()) p.setColor(QPalette::WindowText, fore);
    if (back.isValid()) p.setColor(QPalette::Window, back);
    label->setPalette(p);
    label->setAutoFillBackground(back.isValid());
}

void SetBold(QLabel* label, bool bold) {
    QFont f = label->font();
    f.setBold(bold);
    label->setFont(f);
}

// The month title band: the same slate band as the main calendar's.
QPixmap MonthNameBand() {
    // The pixmap starts transparent, so any pixel PaintBand leaves alone shows whatever lies
    // behind the label.
    QPixmap band(151, 18);
    band.fill(Qt::transparent);
    QPainter p(&band);
    PaintBand(p, QRectF(0, 0, 151, 18), QColor(0x7E, 0x93, 0xB5), QColor(0x2F, 0x3C, 0x52));
    return band;
}

// InitDatePicker copies exactly these pictures into pictures_. SetPicture looks only there, so a
// name not in this list gives a null pixmap.
const char* const kStashNames[] = {"picStashCalMonthLeftUp",  "picStashCalMonthLeftDown",
                                   "picStashCalMonthRightUp", "picStashCalMonthRightDown",
                                   "picStashTodayUp",         "picStashTodayDown",
                                   "picStashTomorrowUp",      "picStashTomorrowDown"};

// A control's name, with its index for a member of a control array: "LabelCalDate(5)".
QString ControlKey(const QString& name, int index) {
    // A negative index marks a lone control. For example, ("LabelCalDate", 5) gives
    // "LabelCalDate(5)". add and Control both build keys through this, so lookups match
    // registration.
    return index < 0 ? name : QStringLiteral("%1(%2)").arg(name).arg(index);
}

// Colour texts read by ColorFromText: red marks the selected Today or Tomorrow caption, black the
// others.
const QString kRed = QStringLiteral("&H0000C0");
const QString kBlack = QStringLiteral("&H000000");

}  // namespace

DatePicker::DatePicker(QWidget* editor) : QFrame(editor) {
    setObjectName(QStringLiteral("picCalendar"));
    // The system window colour with a flat border; presses on the panel stay in it and
    // never reach the editor's surface.
    setFrameStyle(QFrame::Box | QFrame::Plain);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, platform::ColorFromValue(platform::kSystemColorFlag | 5));
    pal.setColor(QPalette::WindowText, Qt::black);
    setPalette(pal);
    setAutoFillBackground(true);
    setAttribute(Qt::WA_NoMousePropagation);
    setFocusPolicy(Qt::ClickFocus);
    // TimerButton_Timer calls this only when it is set. By default it asks the application whether
    // any mouse button is down.
    MouseButtonHeld = [] { return QGuiApplication::mouseButtons() != Qt::NoButton; };
    BuildControls();
    // The panel stays hidden and disabled until ShowDatePicker.
    hide();
    setEnabled(false);
}

void DatePicker::BuildControls() {
    // The "index" property set here is what eventFilter reads back for a date cell. A second
    // control with the same key would replace the first in controls_.
    auto add = [this](QWidget* w, const char* name, int index = -1) {
        w->setObjectName(QString::fromLatin1(name));
        if (index >= 0) w->setProperty("index", index);
        controls_.insert(ControlKey(QString::fromLatin1(name), index), w);
        return w;
    };
    auto label = [&](QWidget* parent, const char* name, int index = -1) {
        return static_cast<QLabel*>(add(new QLabel(parent), name, index));
    };
    // The header band and the today frame first, so they lie behind everything else.
    label(this, "LabelCalDayBG");
    label(this, "LabelCalTileBorder");
    for (int i = 0; i < 7; ++i)
        label(this, "LabelCalDay", i);
    // Only the date cells, the arrow captions and the Today and Tomorrow captions get the filter,
    // so only they can step a month or be clicked.
    for (int k = 0; k < kCalendarCells; ++k)
        label(this, "LabelCalDate", k)->installEventFilter(this);
    QLabel* name = label(this, "picCalMonthName");
    label(name, "LabelMonth");
    for (const char* box : {"picCalMonthDown", "picCalMonthUp"}) {
        QLabel* pic = label(this, box);
        const bool up = QLatin1String(box) == QLatin1String("picCalMonthUp");
        label(pic, up ? "LabelCalMonthUp" : "LabelCalMonthDown")->installEventFilter(this);
    }
    // The caption is a child of its picture label, so the caption's geometry below is relative to
    // that picture.
    label(label(this, "picToday"), "LabelToday")->installEventFilter(this);
    label(label(this, "picTomorrow"), "LabelTomorrow")->installEventFilter(this);

    timerCalendar_ = new QTimer(this);
    timerCalendar_->setObjectName(QStringLiteral("TimerCalendar"));
    // TimerCalendar_Timer stops the timer on its first tick, so PickerOpen stays true for about
    // 100 ms after a hide.
    timerCalendar_->setInterval(100);
    connect(timerCalendar_, &QTimer::timeout, this, &DatePicker::TimerCalendar_Timer);
    // This timer has no interval of its own; MonthArrowDown starts it with RepeatInterval.
    timerButton_ = new QTimer(this);
    timerButton_->setObjectName(QStringLiteral("TimerButton"));
    connect(timerButton_, &QTimer::timeout, this, &DatePicker::TimerButton_Timer);
}

QWidget* DatePicker::Control(const QString& name, int index) const {
    // Gives null for a name or index that was never registered.
    return controls_.value(ControlKey(name, index));
}

QLabel* DatePicker::Label(const QString& name, int index) const {
    return qobject_cast<QLabel*>(Control(name, index));
}

QPixmap DatePicker::Picture(const QString& box) const {
    const QLabel* l = Label(box);
    // A missing label gives a null pixmap rather than a crash.
    return l ? l->pixmap() : QPixmap();
}

void DatePicker::SetPicture(const QString& box, const QString& stashName) {
    // An unknown box is ignored. An unknown stash name sets a null pixmap, which clears the box's
    // picture.
    if (QLabel* l = Label(box)) l->setPixmap(pictures_.value(stashName));
}

void DatePicker::InitDatePicker(const StashPictures& stash, const QDate& startDate) {
    // This copy must come before the SetPicture calls below, or they would find no pictures.
    for (const char* name : kStashNames)
        pictures_.insert(QString::fromLatin1(name), stash.Picture(QString::fromLatin1(name)));
    PickerDate = startDate;

    // The cell size in twips, used both for the date cells and for the today frame around one.
    PickerCellWidth = 300;
    PickerCellHeight = 225;
    Palette = CalendarPalette{};

    auto place = [this](const char* name, const QRect& r, int index = -1) {
        QLabel* l = Label(QString::fromLatin1(name), index);
        l->setGeometry(r);
        return l;
    };
    resize(Twips(0, 0, 2640, 2520).size());
    place("picCalMonthDown", Twips(0, 0, 315, 270));
    // The caption fills its arrow picture at the same size, so every press on the arrow lands on
    // the filtered caption.
    place("LabelCalMonthDown", Twips(0, 0, 315, 270));
    place("picCalMonthUp", Twips(2310, 0, 315, 270));
    place("LabelCalMonthUp", Twips(0, 0, 315, 270));
    SetPicture(QStringLiteral("picCalMonthDown"), QStringLiteral("picStashCalMonthLeftUp"));
    SetPicture(QStringLiteral("picCalMonthUp"), QStringLiteral("picStashCalMonthRightUp"));
    // The arrow boxes lie above the ends of the title band where they overlap it.
    QLabel* band = place("picCalMonthName", Twips(195, 0, 2265, 270));
    band->setPixmap(MonthNameBand());
    // The band spans 195 to 2460 twips, while the arrows span 0 to 315 and 2310 to 2625. Lowering
    // the band keeps the 120 and 150 twip overlaps under the arrows.
    band->lower();
    QLabel* month = place("LabelMonth", QRect(QPoint(0, 0), band->size()));
    month->setAlignment(Qt::AlignCenter);
    month->setFont(Verdana(9.75, true));
    Colour(month, Qt::white, QColor());
    QLabel* dayBand = place("LabelCalDayBG", Twips(0, 270, 2640, 255));
    Colour(dayBand, QColor(), platform::ColorFromText(QStringLiteral("&HDCF5F5")));

    const int headerLefts[] = {150, 480, 810, 1140, 1470, 1800, 2160};
    for (int i = 0; i < 7; ++i) {
        QLabel* header = place("LabelCalDay", Twips(headerLefts[i], 300, 255, 255), i);
        header->setAlignment(Qt::AlignCenter);
        header->setFont(Verdana(6.75, true));
    }

    place("picToday", Twips(330, 2145, 750, 240));
    place("LabelToday", Twips(0, 0, 750, 240))->setText(QStringLiteral("Today"));
    place("picTomorrow", Twips(1170, 2145, 1125, 240));
    place("LabelTomorrow", Twips(0, 0, 1125, 240))->setText(QStringLiteral("Tomorrow"));
    for (const char* caption : {"LabelToday", "LabelTomorrow"}) {
        QLabel* l = Label(QString::fromLatin1(caption));
        l->setAlignment(Qt::AlignCenter);
        l->setFont(Verdana(8.25, false));
    }
    SetPicture(QStringLiteral("picToday"), QStringLiteral("picStashTodayUp"));
    SetPicture(QStringLiteral("picTomorrow"), QStringLiteral("picStashTomorrowUp"));

    RepeatInterval = 300;

    // Cell i sits in column i % 7 and row i / 7 on a 330 by 240 twip pitch. For example, cell 9 is
    // column 2, row 1: left 150 + 660 = 810 and top 615 + 240 = 855.
    for (int i = 0; i < kCalendarCells; ++i) {
        QLabel* cell = place(
            "LabelCalDate",
            Twips(150 + 330 * (i % 7), 615 + 240 * (i / 7), PickerCellWidth, PickerCellHeight), i);
        Colour(cell, Qt::black, Qt::white);
        cell->setFont(Verdana(8.25, false));
        cell->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        // Raising each cell keeps the cells above the day band and the today frame.
        cell->raise();
    }
    QLabel* frame = Label(QStringLiteral("LabelCalTileBorder"));
    // The frame is 30 twips larger each way, 15 on every side, matching the 15-twip offset
    // RenderPickerCells moves it by.
    frame->resize(Twips(0, 0, PickerCellWidth + 30, PickerCellHeight + 30).size());
    frame->setText(QString());
    Colour(frame, QColor(), Qt::black);
    frame->hide();
    frame->lower();
}

void DatePicker::SetupPickerWeekdays(const QString& startDayofWeek) {
    // Kept for BuildPickerMonth, which lays later months out from this first weekday.
    StartDayofWeek = startDayofWeek;
    const WeekdayHeaders h = WeekdayHeaderLayout(startDayofWeek);
    for (int i = 0; i < 7; ++i) {
        QLabel* header = Label(QStringLiteral("LabelCalDay"), i);
        header->setText(h.captions[i]);
        header->setProperty("Tag", h.tags[i]);
        QFont f = header->font();
        f.setUnderline(false);
        header->setFont(f);
    }
}

void DatePicker::ShowDatePicker(const QPoint& place, const QDate& date) {
    move(place);
    // An invalid date opens the picker on today.
    PickerDate = date.isValid() ? date : platform::Today();
    BuildPickerMonth();
    raise();
    show();
    setEnabled(true);
    PickerOpen = true;
    // The picker needs the focus, so that a later move of the focus elsewhere closes it through
    // focusOutEvent.
    setFocus(Qt::OtherFocusReason);
}

void DatePicker::HideDatePicker() {
    // Hiding the focused panel moves the focus on, which reports a lost focus here again.
    hiding_ = true;
    hide();
    setEnabled(false);
    hiding_ = false;
    // If an arrow was still held, its release is done here: the repeat timer stops and the raised
    // picture returns.
    if (!ButtonReleased) MonthArrowUp(StepForward);
    timerCalendar_->start();
}

void DatePicker::TimerCalendar_Timer() {
    PickerOpen = false;
    timerCalendar_->stop();
}

void DatePicker::focusOutEvent(QFocusEvent* event) {
    QFrame::focusOutEvent(event);
    // A move to another program or a popup menu is no move of the focus inside the
    // editor: the picker stays open for the user's return.
    if (event->reason() == Qt::ActiveWindowFocusReason || event->reason() == Qt::PopupFocusReason)
        return;
    // A loss only counts while the picker is shown and not in the middle of its own hide.
    if (!hiding_ && isVisible()) picCalendar_LostFocus();
}

void DatePicker::mousePressEvent(QMouseEvent* event) {
    // The press is accepted so that it ends at the panel.
    event->accept();
}

void DatePicker::BuildPickerMonth() {
    // Fills cells from the date, the first weekday, the colours and today; the title and every
    // cell below are read from it.
    LayOutPickerMonth(PickerDate, StartDayofWeek, Palette, cells, platform::Today());
    Label(QStringLiteral("LabelMonth"))->setText(cells.Title);
    RenderPickerTodayTomorrow();
    RenderPickerCells();
    platform::LetPendingEventsRun(this);
}

void DatePicker::RenderPickerTodayTomorrow() {
    const QDate today = platform::Today();
    const bool isToday = PickerDate == today;
    // The two cases exclude each other, so at most one caption is marked red and bold.
    const bool isTomorrow = !isToday && PickerDate == today.addDays(1);
    auto caption = [this](const char* name, bool selected) {
        QLabel* l = Label(QString::fromLatin1(name));
        Colour(l, platform::ColorFromText(selected ? kRed : kBlack), QColor());
        SetBold(l, selected);
    };
    caption("LabelToday", isToday);
    caption("LabelTomorrow", isTomorrow);
    SetPicture(QStringLiteral("picToday"),
               isToday ? QStringLiteral("picStashTodayDown") : QStringLiteral("picStashTodayUp"));
    SetPicture(QStringLiteral("picTomorrow"), isTomorrow ? QStringLiteral("picStashTomorrowDown")
                                                         : QStringLiteral("picStashTomorrowUp"));
}

void DatePicker::RenderPickerCells() {
    QLabel* frame = Label(QStringLiteral("LabelCalTileBorder"));
    frame->hide();
    // Hiding the frame first leaves none shown for a month without today. If several cells were
    // marked today, the last one would keep the frame.
    for (int i = 0; i < kCalendarCells; ++i) {
        QLabel* cell = Label(QStringLiteral("LabelCalDate"), i);
        Colour(cell, platform::ColorFromText(cells.CellForeColor[i]),
               platform::ColorFromText(cells.CellBackColor[i]));
        SetBold(cell, cells.CellSelected[i]);
        cell->setText(cells.CellText[i]);
        if (cells.CellIsToday[i]) {
            // 15 twips (one pixel) out from the cell on every side, behind the cells.
            frame->move(cell->x() - TwipsToPixels(15), cell->y() - TwipsToPixels(15));
            frame->show();
            frame->lower();
        }
    }
}

void DatePicker::MonthArrowDown(bool forward) {
    SetPicture(forward ? QStringLiteral("picCalMonthUp") : QStringLiteral("picCalMonthDown"),
               forward ? QStringLiteral("picStashCalMonthRightDown")
                       : QStringLiteral("picStashCalMonthLeftDown"));
    ButtonReleased = false;
    StepForward = forward;
    // Steps to the date the current layout holds in the next-month or previous-month slot, then
    // redraws the month.
    PickerDate = cells.CalDates[forward ? kSlotMonthOn : kSlotMonthBack];
    BuildPickerMonth();
    // Starting the timer restarts its count: the first repeat comes one interval after
    // the first step.
    timerButton_->start(RepeatInterval);
}

void DatePicker::MonthArrowUp(bool forward) {
    ButtonReleased = true;
    timerButton_->stop();
    SetPicture(forward ? QStringLiteral("picCalMonthUp") : QStringLiteral("picCalMonthDown"),
               forward ? QStringLiteral("picStashCalMonthRightUp")
                       : QStringLiteral("picStashCalMonthLeftUp"));
}

void DatePicker::TimerButton_Timer() {
    // A tick that arrives after the release does nothing.
    if (ButtonReleased) return;
    // If the release never reached the filter, polling the buttons still ends the repeat.
    if (MouseButtonHeld && !MouseButtonHeld()) return MonthArrowUp(StepForward);
    PickerDate = cells.CalDates[StepForward ? kSlotMonthOn : kSlotMonthBack];
    BuildPickerMonth();
}

void DatePicker::LabelCalDate_Click(int index) {
    // An index outside the cells is ignored, which keeps Pick's array read in range.
    if (index >= 0 && index < kCalendarCells) Pick(index);
}

void DatePicker::Pick(int slot) {
    const QDate date = cells.CalDates[std::size_t(slot)];
    emit picked(date);
}

bool DatePicker::eventFilter(QObject* watched, QEvent* event) {
    // Every path returns false, so the labels still handle each event themselves.
    if (watched == this || !watched->isWidgetType()) return false;
    auto* control = static_cast<QWidget*>(watched);
    const QString name = control->objectName();
    const char* const kPressed = "pressedButtons";
    // The second press of a quick double click is a press too: each steps a month.
    if (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonDblClick) {
        auto* e = static_cast<QMouseEvent*>(event);
        // The property collects one bit per pressed button for each control, so a release can tell
        // whether it pressed here.
        control->setProperty(kPressed, control->property(kPressed).toInt() | int(e->button()));
        if (name == QLatin1String("LabelCalMonthDown")) LabelCalMonthDown_MouseDown();
        if (name == QLatin1String("LabelCalMonthUp")) LabelCalMonthUp_MouseDown();
    } else if (event->type() == QEvent::MouseButtonRelease) {
        auto* e = static_cast<QMouseEvent*>(event);
        // The arrows are released before the click test, so an arrow lets go even when the pointer
        // has left it.
        if (name == QLatin1String("LabelCalMonthDown")) LabelCalMonthDown_MouseUp();
        if (name == QLatin1String("LabelCalMonthUp")) LabelCalMonthUp_MouseUp();
        const int held = control->property(kPressed).toInt();
        control->setProperty(kPressed, held & ~int(e->button()));
        // A click: a button, any of them, released over the control it pressed.
        if (!(held & int(e->button())) || !control->rect().contains(e->position().toPoint()))
            return false;
        if (name == QLatin1String("LabelCalDate"))
            LabelCalDate_Click(control->property("index").toInt());
        if (name == QLatin1String("LabelToday")) LabelToday_Click();
        if (name == QLatin1String("LabelTomorrow")) LabelTomorrow_Click();
    }
    return false;
}
