#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QScrollBar>
#include <QWheelEvent>
#include <QWidget>

#include "platform/MouseWheel.h"

using platform::HookMouseWheel;
using platform::UnhookMouseWheel;

namespace {

// Sends a wheel event as the toolkit delivers one: to the widget under the pointer.
bool Wheel(QWidget* target, QPoint angle, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QWheelEvent e(QPointF(5, 5), target->mapToGlobal(QPointF(5, 5)), QPoint(), angle, Qt::NoButton,
                  modifiers, Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(target, &e);
    return e.isAccepted();
}

struct Recorder {
    QList<int> rotations;
    int keys = -1;
    platform::MouseWheelHandler handler() {
        return [this](int k, int rotation, int, int) {
            keys = k;
            rotations << rotation;
        };
    }
};

}  // namespace

TEST(MouseWheel, NotchesGoToTheHookedWindowOnly) {
    QWidget window, other;
    auto* bar = new QScrollBar(Qt::Vertical, &window);
    bar->setRange(0, 100);
    Recorder rec, otherRec;

    HookMouseWheel(&window, rec.handler());
    EXPECT_EQ(platform::HookedWheelWindow(), &window);
    Wheel(&window, {0, 120});
    Wheel(bar, {0, -120}, Qt::ControlModifier);  // over a control of the window
    EXPECT_EQ(rec.rotations, QList<int>({120, -120}));
    EXPECT_EQ(rec.keys, 8);
    EXPECT_EQ(bar->value(), 0);  // forwarded events go no further

    // Another window is not forwarded; hooking again replaces the hook.
    Wheel(&other, {0, 120});
    HookMouseWheel(&other, otherRec.handler());
    Wheel(&window, {0, 120});
    Wheel(&other, {0, 120});
    EXPECT_EQ(rec.rotations.size(), 2);
    EXPECT_EQ(otherRec.rotations, QList<int>({120}));

    // Unhooked: the controls take the wheel themselves again.
    UnhookMouseWheel();
    EXPECT_EQ(platform::HookedWheelWindow(), nullptr);
    Wheel(bar, {0, -120});
    EXPECT_EQ(otherRec.rotations.size(), 1);
    EXPECT_GT(bar->value(), 0);
}

TEST(MouseWheel, HorizontalTurnsAreLeftTouchpadStepsMakeWholeNotchesAndAMessageOneAtMost) {
    QWidget window;
    Recorder rec;
    HookMouseWheel(&window, rec.handler());
    Wheel(&window, {120, 0});
    EXPECT_TRUE(rec.rotations.isEmpty());
    for (int i = 0; i < 7; ++i)
        Wheel(&window, {0, 40});  // 280: two notches, 40 left over
    EXPECT_EQ(rec.rotations, QList<int>({120, 120}));
    Wheel(&window, {0, -100});  // the other way drops the 40
    Wheel(&window, {0, -20});
    EXPECT_EQ(rec.rotations, QList<int>({120, 120, -120}));
    // One message is one notch at most, however large its delta; nothing is carried over.
    rec.rotations.clear();
    Wheel(&window, {0, 240});
    Wheel(&window, {0, -600});
    Wheel(&window, {0, 80});
    EXPECT_EQ(rec.rotations, QList<int>({120, -120}));
    UnhookMouseWheel();

    platform::WheelNotches n;
    EXPECT_EQ(n.Add(360), 3);
    EXPECT_EQ(n.Add(-119), 0);
    EXPECT_EQ(n.Add(-1), -1);
    EXPECT_EQ(platform::MouseKeysOf(Qt::LeftButton | Qt::MiddleButton, Qt::ShiftModifier), 21);
}
