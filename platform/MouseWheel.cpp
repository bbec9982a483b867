/*
 * One WheelForwarder, made on first use as a child of the application, filters every event the
 * application sees. Hook and unhook set its window, handler and notch sum. Wheel events over the
 * hooked window's widgets are summed by WheelNotches, passed on as single notches and then
 * stopped.
 */
#include "platform/MouseWheel.h"

#include <QCoreApplication>
#include <QWheelEvent>

namespace platform {

namespace {

class WheelForwarder : public QObject {
public:
    explicit WheelForwarder(QObject* app) : QObject(app) { app->installEventFilter(this); }

    QPointer<QWidget> window;
    MouseWheelHandler handler;
    WheelNotches notches;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        // The QPointer clears when the hooked window is destroyed, so its events pass again;
        // non-widget receivers are left alone.
        if (event->type() != QEvent::Wheel || !window || !watched->isWidgetType()) return false;
        if (static_cast<QWidget*>(watched)->window() != window) return false;
        auto* wheel = static_cast<QWheelEvent*>(event);
        const int delta = wheel->angleDelta().y();
        if (delta == 0) return false;
        const int turns = notches.Add(delta);
        const int keys = MouseKeysOf(wheel->buttons(), wheel->modifiers());
        const QPoint at = wheel->globalPosition().toPoint();
        // One message is one notch at most, however far it turned: a fast wheel or a
        // flick of the touchpad moves the list by one notch's rows.
        if (turns != 0 && handler)
            handler(keys, turns > 0 ? kWheelNotch : -kWheelNotch, at.x(), at.y());
        // The event is consumed even when it completes no notch, so small touchpad steps never
        // scroll a control.
        return true;
    }
};

WheelForwarder* Forwarder() {
    // A QPointer, so a forwarder deleted with its application is made anew; with no application
    // this returns null and hooking does nothing.
    static QPointer<WheelForwarder> forwarder;
    if (!forwarder && QCoreApplication::instance())
        forwarder = new WheelForwarder(QCoreApplication::instance());
    return forwarder;
}

}  // namespace

int MouseKeysOf(Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers) {
    int keys = 0;
    if (buttons & Qt::LeftButton) keys |= 1;
    if (buttons & Qt::RightButton) keys |= 2;
    if (modifiers & Qt::ShiftModifier) keys |= 4;
    if (modifiers & Qt::ControlModifier) keys |= 8;
    if (buttons & Qt::MiddleButton) keys |= 16;
    return keys;
}

int WheelNotches::Add(int delta) {
    // With rest_ at 60 and a delta of -30, rest_ restarts at 0 and ends at -30 with no notch; a
    // delta of 300 from 0 gives 2 notches and keeps 60.
    if ((rest_ > 0 && delta < 0) || (rest_ < 0 && delta > 0)) rest_ = 0;
    rest_ += delta;
    const int turns = rest_ / kWheelNotch;  // toward zero: what is left keeps its sign
    rest_ -= turns * kWheelNotch;
    return turns;
}

void HookMouseWheel(QWidget* window, MouseWheelHandler handler) {
    WheelForwarder* f = Forwarder();
    if (!f) return;
    f->window = window;
    f->handler = std::move(handler);
    // A partial sum of the last hooked window does not carry over to the new one.
    f->notches.Reset();
}

void UnhookMouseWheel() {
    WheelForwarder* f = Forwarder();
    if (!f) return;
    f->window = nullptr;
    f->handler = nullptr;
    f->notches.Reset();
}

QWidget* HookedWheelWindow() {
    WheelForwarder* f = Forwarder();
    return f ? f->window.data() : nullptr;
}

}  // namespace platform
