/*
 * Provides small widgets and one event filter for the main window: a control that fills itself
 * with one colour, a tool button that swaps between an up and a down picture while it is held, a
 * helper that sets a label's text and back colours, and a notifier that turns mouse presses and
 * releases on watched widgets into press, release and click signals. The notifier keeps the bits
 * of the held buttons on each widget as a dynamic property. A click is therefore reported only
 * when a release follows a press of the same button on that same widget.
 */
#include "mainwindow/Controls.h"

#include <QLabel>
#include <QMouseEvent>
#include <QPainter>

LineControl::LineControl(QWidget* parent) : QWidget(parent) {}

void LineControl::setColor(const QColor& color) {
    color_ = color;
    // Repaints so the new colour shows, since the colour is read only in paintEvent.
    update();
}

void LineControl::paintEvent(QPaintEvent*) {
    // Fills the whole widget rectangle, so only the widget's size decides whether it reads as a
    // horizontal or a vertical line.
    QPainter(this).fillRect(rect(), color_);
}

GraphicButton::GraphicButton(QWidget* parent) : QToolButton(parent) {
    connect(this, &QToolButton::pressed, this, [this] {
        // With no down picture set, the icon stays as it was while the button is held.
        if (!down_.isNull()) setIcon(QIcon(down_));
    });
    connect(this, &QToolButton::released, this, [this] {
        if (!up_.isNull()) setIcon(QIcon(up_));
    });
}

void GraphicButton::setPictures(const QPixmap& up, const QPixmap& down) {
    up_ = up;
    down_ = down;
    // Shows the up picture at once. The icon size follows the up picture only, so a down picture
    // of another size is drawn at this size.
    setIcon(QIcon(up_));
    setIconSize(up_.size());
}

void SetLabelColours(QLabel* label, const QColor& fore, const QColor& back) {
    QPalette p = label->palette();
    if (fore.isValid()) p.setColor(QPalette::WindowText, fore);
    if (back.isValid()) p.setColor(QPalette::Window, back);
    label->setPalette(p);
    // The background is filled only when a back colour was given; otherwise the label stays
    // transparent over its parent.
    label->setAutoFillBackground(back.isValid());
}

void MouseNotifier::watch(QWidget* widget) {
    // Nothing else is needed to start reporting, because eventFilter keeps its press state on the
    // widget itself.
    widget->installEventFilter(this);
}

ControlMouse* MouseNotifier::of(QWidget* control) {
    // Takes a reference into the hash, so a missing key is inserted as null and filled in place.
    // Later calls return the same object, which this notifier parents.
    ControlMouse*& events = controls_[control];
    if (!events) events = new ControlMouse(this);
    return events;
}

bool MouseNotifier::eventFilter(QObject* watched, QEvent* event) {
    if (!watched->isWidgetType()) return false;
    auto* control = static_cast<QWidget*>(watched);
    // value() gives null for a control that has no ControlMouse, so no hash entry is made and the
    // per-control signals are simply skipped.
    ControlMouse* own = controls_.value(control);
    // The buttons pressed on the control and not yet released, as Qt::MouseButtons bits.
    const char* const kPressed = "pressedButtons";
    if (event->type() == QEvent::MouseButtonPress) {
        auto* e = static_cast<QMouseEvent*>(event);
        // Adds the button's bit to the property, and an unset property reads as 0. For example,
        // holding left (1) and then right (2) stores 3.
        control->setProperty(kPressed, control->property(kPressed).toInt() | int(e->button()));
        emit pressed(control, e->button());
        if (own) emit own->pressed(e->button());
    } else if (event->type() == QEvent::MouseButtonRelease) {
        auto* e = static_cast<QMouseEvent*>(event);
        emit released(control, e->button());
        if (own) emit own->released(e->button());
        const int held = control->property(kPressed).toInt();
        // Only a release of a button that was seen pressed on this same widget can click. A press
        // that began elsewhere and was released here does not.
        if (held & int(e->button())) {
            control->setProperty(kPressed, held & ~int(e->button()));
            // The position is in the widget's own coordinates. A release dragged outside the
            // widget clears the bit but reports no click.
            if (control->rect().contains(e->position().toPoint())) {
                emit clickedBy(control, e->button());
                if (own) emit own->clickedBy(e->button());
                if (e->button() == Qt::LeftButton) {
                    emit clicked(control);
                    if (own) emit own->clicked();
                }
            }
        }
    }
    // Never consumes the event, so the widget still handles it itself.
    return false;
}
