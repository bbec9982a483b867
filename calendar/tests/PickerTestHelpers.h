#pragma once
// Mouse presses as the toolkit delivers a user's: the focus first moves to the control (or
// its nearest container) that takes the focus on a click, then the press arrives. Tests
// build the events themselves, which the toolkit would not give the focus for.
#include <QApplication>
#include <QCoreApplication>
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

// Shows a window and makes it the active window, so that focus moves inside it report
// their focus events. The offscreen platform activates a window only on its first show,
// so the activation is asked for directly when the window system gave none.
inline bool ShowActive(QWidget* window) {
    window->show();
    window->activateWindow();
    QCoreApplication::processEvents();
    if (QApplication::activeWindow() != window) QApplication::setActiveWindow(window);
    return QApplication::activeWindow() == window;
}

}  // namespace pickertest
