#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QEvent>
#include <QMessageBox>
#include <QStringList>
#include <QWidget>

#include "platform/Activation.h"

using platform::ActivationTracker;

namespace {

// Records the tracker's events as "+name" and "-name".
struct ActivationLog {
    QStringList events;
    QMetaObject::Connection a, d;
    ActivationLog() {
        ActivationTracker& t = ActivationTracker::Instance();
        a = QObject::connect(&t, &ActivationTracker::activated,
                             [this](QWidget* w) { events << "+" + w->objectName(); });
        d = QObject::connect(&t, &ActivationTracker::deactivated,
                             [this](QWidget* w) { events << "-" + w->objectName(); });
    }
    ~ActivationLog() {
        QObject::disconnect(a);
        QObject::disconnect(d);
    }
};

void SendActivate(QWidget* w) {
    QEvent e(QEvent::WindowActivate);
    QCoreApplication::sendEvent(w, &e);
}

}  // namespace

TEST(Activation, FiresOnlyWhenActivationMovesBetweenTheProgramsWindows) {
    QWidget main, editor;
    main.setObjectName("main");
    editor.setObjectName("editor");
    QMessageBox box;
    box.setObjectName("box");
    ActivationLog log;

    SendActivate(&main);    // first activation
    SendActivate(&editor);  // a dialog opens over it
    SendActivate(&main);    // the dialog closes
    SendActivate(&main);    // back from another program: the toolkit reports it again
    SendActivate(&box);     // a message box opens and closes
    SendActivate(&main);
    EXPECT_EQ(log.events, QStringList({"+main", "-main", "+editor", "-editor", "+main"}));

    // A child widget's activation event is the window's own business, not a move.
    QWidget child(&main);
    child.setObjectName("child");
    SendActivate(&child);
    EXPECT_EQ(log.events.size(), 5);
}

TEST(Activation, HidingTheActiveWindowDeactivatesIt) {
    QWidget main, other;
    main.setObjectName("main");
    other.setObjectName("other");
    main.show();
    ActivationLog log;
    SendActivate(&main);
    main.hide();  // closed to the notification area
    SendActivate(&main);
    SendActivate(&other);
    // Hiding a window that is not the active one changes nothing.
    main.show();
    main.hide();
    EXPECT_EQ(log.events, QStringList({"+main", "-main", "+main", "-main", "+other"}));
    SendActivate(&main);  // leave the tracker on a window of this test's lifetime
    main.hide();
}
