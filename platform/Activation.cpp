/*
 * Tracks which of the program's windows holds the activation and reports each move as
 * deactivated/activated signals. The tracker filters every event on the application object: a
 * window's activation goes to NoteActivated and a hide the program made goes to NoteHidden.
 * FollowActivation connects a window's handlers to those signals, filtered to that window.
 */
#include "platform/Activation.h"

#include <QApplication>
#include <QEvent>
#include <QMessageBox>
#include <QWidget>

namespace platform {

bool TakesPartInActivation(const QWidget* window) {
    if (!window || !window->isWindow()) return false;
    if (qobject_cast<const QMessageBox*>(window)) return false;
    const Qt::WindowType type = window->windowType();
    return type != Qt::Popup && type != Qt::ToolTip && type != Qt::SplashScreen;
}

void FollowActivation(QWidget* window, std::function<void()> onActivated,
                      std::function<void()> onDeactivated) {
    ActivationTracker& tracker = ActivationTracker::Instance();
    // With the window as the connection's context, Qt drops the handler when the window is
    // destroyed; the lambda ignores reports about other windows.
    QObject::connect(&tracker, &ActivationTracker::activated, window,
                     [window, onActivated = std::move(onActivated)](QWidget* w) {
                         if (w == window) onActivated();
                     });
    if (!onDeactivated) return;
    QObject::connect(&tracker, &ActivationTracker::deactivated, window,
                     [window, onDeactivated = std::move(onDeactivated)](QWidget* w) {
                         if (w == window) onDeactivated();
                     });
}

void StopFollowingActivation(QWidget* window) {
    QObject::disconnect(&ActivationTracker::Instance(), nullptr, window, nullptr);
}

ActivationTracker::ActivationTracker(QObject* parent) : QObject(parent) {
    if (parent) parent->installEventFilter(this);
}

ActivationTracker& ActivationTracker::Instance() {
    // If the application object that owns the tracker is destroyed, the QPointer turns null and
    // the next call builds a tracker on the current application.
    static QPointer<ActivationTracker> tracker;
    if (!tracker) tracker = new ActivationTracker(QCoreApplication::instance());
    return *tracker;
}

void ActivationTracker::NoteActivated(QWidget* window) {
    // The check against current_ keeps a return from another program silent: the toolkit reports
    // an activation, but current_ never changed.
    if (!TakesPartInActivation(window) || !window->isVisible() || window == current_) return;
    QPointer<QWidget> previous = current_;
    // current_ is set before the signals, so deactivated handlers already see the new window.
    current_ = window;
    if (previous) emit deactivated(previous);
    emit activated(window);
}

void ActivationTracker::NoteHidden(QWidget* window) {
    // Hiding a window that is not current leaves current_ and fires nothing.
    if (!window || window != current_) return;
    current_ = nullptr;
    emit deactivated(window);
}

bool ActivationTracker::eventFilter(QObject* watched, QEvent* event) {
    if (!watched->isWidgetType()) return false;
    auto* widget = static_cast<QWidget*>(watched);
    if (!widget->isWindow()) return false;
    if (event->type() == QEvent::WindowActivate) {
        NoteActivated(widget);
    } else if (event->type() == QEvent::Hide && !event->spontaneous()) {
        // A spontaneous hide is the window system's (minimizing): not a move of the
        // program's activation.
        NoteHidden(widget);
    }
    // Returning false lets every event still reach its widget.
    return false;
}

}  // namespace platform
