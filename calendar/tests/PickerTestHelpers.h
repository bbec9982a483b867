#pragma once
// Mouse presses as the toolkit delivers a user's: the focus first moves to the control (or
// its nearest container) that takes the focus on a click, then the press arrives. Tests
// build the events themselves, which the toolkit would not give the focus for.
#include <QApplication>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QMouseEvent>
#include <QWidget>

namespace pickertest {

inline void GiveClickFocus(QWidget* control) {
    for (QWidget* w = control; w; w = w->parentWidget()) {
        if (w->isEnabled() && (w->focusPolicy() & Qt::ClickFocus) == Qt::ClickFocus) {
            w->setFocus(Qt::MouseFocusReason);
            return;
        }
        if (w->isWindow()) return;
    }
}

inline void SendMouse(QWidget* control, QEvent::Type type, Qt::MouseButton button,
                      QPointF at = QPointF(2, 2)) {
    const Qt::MouseButtons held = type == QEvent::MouseButtonPress ? button : Qt::NoButton;
    QMouseEvent e(type, at, control->mapToGlobal(at), button, held, Qt::NoModifier);
    QCoreApplication::sendEvent(control, &e);
}

inline void Press(QWidget* control, Qt::MouseButton button = Qt::LeftButton,
                  QPointF at = QPointF(2, 2)) {
    GiveClickFocus(control);
    SendMouse(control, QEvent::MouseButtonPress, button, at);
}

inline void Release(QWidget* control, Qt::MouseButton button = Qt::LeftButton,
                    QPointF at = QPointF(2, 2)) {
    SendMouse(control, QEvent::MouseButtonRelease, button, at);
}

inline void Click(QWidget* control, Qt::MouseButton button = Qt::LeftButton) {
    Press(control, button);
    Release(control, button);
}

// Shows a window and waits (at most a second) until it is the active window, so that
// focus moves inside it report their focus events.
inline bool ShowActive(QWidget* window) {
    window->show();
    window->activateWindow();
    QElapsedTimer t;
    t.start();
    while (QApplication::activeWindow() != window && t.elapsed() < 1000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    return QApplication::activeWindow() == window;
}

}  // namespace pickertest
