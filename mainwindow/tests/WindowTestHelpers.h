#pragma once
// Helpers for the main window's tests: mouse presses and clicks as the mouse makes them,
// and the refreshes and steps that a window's CallLog recorded.
#include <QAction>
#include <QComboBox>
#include <QMenu>
#include <QCoreApplication>
#include <QMouseEvent>
#include <QStringList>
#include <QWidget>

#include "platform/Activation.h"

inline void SendMouse(QWidget* control, QEvent::Type type, Qt::MouseButton button) {
    const QPointF at(2, 2);
    const Qt::MouseButtons held = type == QEvent::MouseButtonPress ? button : Qt::NoButton;
    QMouseEvent e(type, at, control->mapToGlobal(at), button, held, Qt::NoModifier);
    QCoreApplication::sendEvent(control, &e);
}

inline void Press(QWidget* control, Qt::MouseButton button = Qt::LeftButton) {
    SendMouse(control, QEvent::MouseButtonPress, button);
}

inline void Release(QWidget* control, Qt::MouseButton button = Qt::LeftButton) {
    SendMouse(control, QEvent::MouseButtonRelease, button);
}

// A click: a press and a release of the button on the control.
inline void Click(QWidget* control, Qt::MouseButton button = Qt::LeftButton) {
    Press(control, button);
    Release(control, button);
}

// The refreshes of a call log, such as "RefreshMainView(Calendar)".
inline QStringList Refreshes(const QStringList& log) {
    QStringList out;
    for (const QString& call : log)
        if (call.startsWith(QLatin1String("RefreshMainView"))) out << call;
    return out;
}

// Stands in for the window's show of a popup menu: notes the items' captions ("-" for a
// separator) in `popups` and chooses the item whose caption `choose` holds when it shows
// (none when it is empty).
template <class Window>
void PlayPopups(Window& w, QList<QStringList>& popups, const QString& choose) {
    w.ShowPopupMenu = [&w, &popups, &choose](QMenu*) {
        QStringList captions;
        for (QAction* a : w.PopupItems())
            captions << (a->isSeparator() ? QStringLiteral("-") : a->text());
        popups << captions;
        for (QAction* a : w.PopupItems())
            if (!choose.isEmpty() && a->text() == choose) a->trigger();
    };
}

// A user's pick of an entry of a drop-down list.
inline void Pick(QComboBox* combo, const QString& text) {
    const int index = combo->findText(text);
    combo->setCurrentIndex(index);
    emit combo->activated(index);
}

// Activation moving to a window from another of the program's windows, as a dialog's show
// or the close of a dialog over it brings. Only a shown window is activated: the window is
// shown first, as its show would.
inline void ActivateFromAnotherWindow(QWidget* window) {
    QWidget other;
    other.show();
    if (!window->isVisible()) window->show();
    platform::ActivationTracker::Instance().NoteActivated(&other);
    platform::ActivationTracker::Instance().NoteActivated(window);
}
