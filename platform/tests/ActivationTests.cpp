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
    for (QWidget* w : {&main, &editor, static_cast<QWidget*>(&box)})
        w->show();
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

TEST(Activation, HidingTheActiveWindowDeactivatesItAndAHiddenWindowIsNeverActivated) {
    QWidget main, other;
    main.setObjectName("main");
    other.setObjectName("other");
    main.show();
    other.show();
    ActivationLog log;
    SendActivate(&main);
    main.hide();  // its OK, Cancel or close box ended the use
    // The activation that the click asked for arrives after the hide: nothing moves.
    SendActivate(&main);
    EXPECT_EQ(ActivationTracker::Instance().current(), nullptr);
    SendActivate(&other);
    // Hiding a window that is not the active one changes nothing.
    main.show();
    main.hide();
    // Shown again for its next use, it is activated as before.
    main.show();
    SendActivate(&main);
    EXPECT_EQ(log.events, QStringList({"+main", "-main", "+other", "-other", "+main"}));
    main.hide();  // leave the tracker on no window of this test's lifetime
}
