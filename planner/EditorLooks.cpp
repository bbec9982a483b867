/*
 * Builds the task and event editors' labels and check boxes at twip positions and colours them
 * through their palettes; the reminder panel combines these helpers.
 */
#include "planner/EditorLooks.h"

#include <QCheckBox>
#include <QLabel>

#include "platform/Colors.h"
#include "platform/Gui.h"
#include "platform/Units.h"

QColor Bgr(long long value) {
    return platform::ColorFromNumber(value);
}

void SetTextColour(QWidget* widget, const QColor& colour) {
    QPalette p = widget->palette();
    // Both text roles are set so the same call colours a label's and a check box's caption.
    p.setColor(QPalette::WindowText, colour);
    p.setColor(QPalette::ButtonText, colour);
    widget->setPalette(p);
}

void SetFillColour(QWidget* widget, const QColor& colour) {
    QPalette p = widget->palette();
    // With an invalid colour the palette stays as it was and auto fill is turned off, so the
    // parent shows through.
    if (colour.isValid()) {
        p.setColor(QPalette::Window, colour);
        p.setColor(QPalette::Button, colour);
    }
    widget->setPalette(p);
    widget->setAutoFillBackground(colour.isValid());
}

void SetEditTextColour(QWidget* edit, const QColor& colour) {
    QPalette p = edit->palette();
    p.setColor(QPalette::Text, colour);
    edit->setPalette(p);
}

QLabel* CreateLabel(QWidget* parent, const QString& name, const QString& caption, int left, int top,
                    int width, int height) {
    auto* label = new QLabel(caption, parent);
    // Captions may carry what the user typed: never read as markup.
    label->setTextFormat(Qt::PlainText);
    label->setObjectName(name);
    label->setGeometry(platform::TwipsRect(left, top, width, height));
    return label;
}

QCheckBox* CreateCheckBox(QWidget* parent, const QString& name, const QString& caption, int left,
                          int top, int width, int height) {
    auto* box = new QCheckBox(caption, parent);
    box->setObjectName(name);
    box->setGeometry(platform::TwipsRect(left, top, width, height));
    return box;
}

ReminderPanel CreateReminderPanel(QWidget* parent, const QRect& f, int boxLeft, int boxTop) {
    ReminderPanel p;
    p.frame = CreateLabel(parent, QStringLiteral("LabelRemBG2"), QString(), f.x(), f.y(), f.width(),
                          f.height());
    // 30 twips in from each side, so the band is 60 twips narrower and shorter than the frame;
    // only the band gets a fill here, and the frame's colour is left to the caller.
    p.band = CreateLabel(parent, QStringLiteral("LabelRemBG1"), QString(), f.x() + 30, f.y() + 30,
                         f.width() - 60, f.height() - 60);
    SetFillColour(p.band, QColor(90, 108, 139));
    // 1140 twips wide, with the default height of 255.
    p.box = CreateCheckBox(parent, QStringLiteral("CheckboxReminder"), QStringLiteral("Reminder"),
                           boxLeft, boxTop, 1140);
    return p;
}

QColor StateCaptionColour(bool on) {
    return on ? QColor(Qt::white) : QColor(192, 192, 192);
}
