#include "calendar/DatePickerHost.h"
#include "platform/FontNames.h"

#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>

#include "calendar/StashPictures.h"
#include "platform/LocaleFormats.h"
#include "platform/Units.h"

namespace {

// The button inside a date box's right end: a small calendar picture. It takes the focus
// when pressed, as the box does, so pressing it moves the focus away from an open picker.
class DateButton : public QWidget {
public:
    explicit DateButton(QWidget* parent) : QWidget(parent) {
        setFocusPolicy(Qt::ClickFocus);
        setCursor(Qt::PointingHandCursor);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        PaintGlyph(p, Glyph::Calendar, QRectF(rect()).adjusted(1, 1, -1, -1),
                   QColor(0x2E, 0x3B, 0x52));
    }
};

}  // namespace

DatePickerHost::DatePickerHost(QWidget* editor, bool& changed)
    : QObject(editor), editor_(editor), changed_(changed), picker_(new DatePicker(editor)) {
    connect(picker_, &DatePicker::picked, this, &DatePickerHost::PickDate);
    editor_->installEventFilter(this);
}

int DatePickerHost::AddDateField(const DateField& field) {
    fields_.push_back(field);
    const int target = int(fields_.size()) - 1;
    for (QWidget* w : {static_cast<QWidget*>(field.box), field.button}) {
        if (!w) continue;
        w->setProperty("pickerTarget", target);
        // A right press opens the picker as a left press does, not a context menu.
        w->setContextMenuPolicy(Qt::NoContextMenu);
        w->installEventFilter(this);
    }
    return target;
}

QPoint DatePickerHost::PickerPlace(int target) const {
    const QLineEdit* box = Field(target).box;
    return box->mapTo(editor_, QPoint(0, box->height()));
}

void DatePickerHost::OpenDateField(int target) {
    if (picker_->PickerOpen || target < 0 || target >= FieldCount()) return;
    PickerTarget = target;
    const DateField& f = Field(target);
    picker_->ShowDatePicker(PickerPlace(target), f.openOn ? f.openOn() : QDate());
}

void DatePickerHost::PickDate(QDate date) {
    if (PickerTarget < 0 || PickerTarget >= FieldCount()) return;
    // A copy: the field's handlers may run anything, even add fields.
    const DateField f = Field(PickerTarget);
    changed_ = true;
    picker_->PickerDate = date;
    picker_->BuildPickerMonth();
    const QString shown = f.box ? f.box->text() : QString();
    if (f.write) f.write(date);
    // A pick of the day the box already shows leaves its text as it was, so the box reports
    // no change; its handlers (the alarm that follows a reminder date) run for this pick as
    // for any other.
    if (f.box && f.box->text() == shown) emit f.box->textChanged(shown);
    picker_->HideDatePicker();
    if (f.afterHide) f.afterHide();
}

void DatePickerHost::Form_MouseDown() {
    if (picker_->isVisible()) picker_->HideDatePicker();
}

bool DatePickerHost::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::MouseButtonPress || !watched->isWidgetType()) return false;
    auto* widget = static_cast<QWidget*>(watched);
    if (widget == editor_) {
        // Presses that a control let pass on to the editor (a label's) are not on its bare
        // surface.
        const QPoint at = static_cast<QMouseEvent*>(event)->position().toPoint();
        if (!editor_->childAt(at)) Form_MouseDown();
        return false;
    }
    const QVariant target = widget->property("pickerTarget");
    if (target.isValid()) OpenDateField(target.toInt());
    return false;
}

DateBox CreateDateBox(QWidget* editor, const QString& boxName, const QString& buttonName,
                      int leftTwips, int topTwips) {
    using platform::TwipsToPixels;
    DateBox d;
    d.box = new QLineEdit(editor);
    d.box->setObjectName(boxName);
    d.box->setReadOnly(true);
    QFont font(platform::SubstituteFontFamily(QStringLiteral("MS Sans Serif")));
    font.setPointSizeF(8.25);
    d.box->setFont(font);
    // A date written into the box shows from its start, not scrolled to its end.
    QObject::connect(d.box, &QLineEdit::textChanged, d.box, [box = d.box] { box->home(false); });
    d.box->setGeometry(TwipsToPixels(leftTwips), TwipsToPixels(topTwips), TwipsToPixels(2895),
                       TwipsToPixels(315));
    // The text stops short of the button.
    d.box->setTextMargins(0, 0, TwipsToPixels(255 + 30), 0);
    d.button = new DateButton(editor);
    d.button->setObjectName(buttonName);
    d.button->setGeometry(TwipsToPixels(leftTwips + 2895 - 30 - 255), TwipsToPixels(topTwips + 30),
                          TwipsToPixels(255), TwipsToPixels(255));
    d.button->raise();
    return d;
}

std::function<QDate()> ReadShortDate(const QString& field) {
    return [&field] { return platform::ParseShortDate(field); };
}

std::function<void(const QDate&)> WriteShortDate(QString& field, QLineEdit* box) {
    return [&field, box](const QDate& date) {
        field = platform::FormatShortDate(date);
        box->setText(platform::FormatLongDate(date));
    };
}

std::function<QDate()> ReadDateValue(const QDate& field) {
    return [&field] { return field; };
}

std::function<void(const QDate&)> WriteDateValue(QDate& field, QLineEdit* box) {
    return [&field, box](const QDate& date) {
        field = date;
        box->setText(platform::FormatLongDate(date));
    };
}

namespace {
DateField FieldOf(const DateBox& box, std::function<QDate()> openOn,
                  std::function<void(const QDate&)> write) {
    DateField f;
    f.box = box.box;
    f.button = box.button;
    f.openOn = std::move(openOn);
    f.write = std::move(write);
    return f;
}
}  // namespace

DateField ShortDateField(const DateBox& box, QString& field) {
    return FieldOf(box, ReadShortDate(field), WriteShortDate(field, box.box));
}

DateField DateValueField(const DateBox& box, QDate& field) {
    return FieldOf(box, ReadDateValue(field), WriteDateValue(field, box.box));
}
