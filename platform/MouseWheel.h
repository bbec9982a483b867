#pragma once
// Mouse-wheel forwarding to the program's list windows. The window that holds the
// activation hooks itself (the main window, the colours-and-names window, the reminders
// window) and unhooks itself when it loses it, so at most one window is hooked at a time.
// One application-wide event filter hands each wheel turn over that window, or over any
// of its controls, to the window's handler as one notch of 120: positive when the wheel
// turns away from the user, negative towards. A message is one notch at most, whatever its
// delta; touchpads report smaller steps, which are summed until they make a whole notch.
// An event without vertical movement is left
// to the toolkit. The forwarded events go no further, so no control scrolls a second
// time.
#include <QPoint>
#include <QPointer>
#include <QWidget>
#include <Qt>
#include <functional>

namespace platform {

// One notch of the wheel.
constexpr int kWheelNotch = 120;

// The key-state flags that go with a wheel turn: left button 1, right button 2, Shift
// 4, Ctrl 8, middle button 16.
int MouseKeysOf(Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers);

// Sums wheel deltas into whole notches. A turn the other way drops what was left over of
// the last direction.
class WheelNotches {
public:
    // Adds a delta; returns the whole notches it completes (negative towards the user).
    int Add(int delta);
    void Reset() { rest_ = 0; }

private:
    int rest_ = 0;
};

// What a hooked window does with one wheel message: MouseKeys, Rotation (120 or -120)
// and the pointer's position on the screen.
using MouseWheelHandler = std::function<void(int MouseKeys, int Rotation, int Xpos, int Ypos)>;

// Hooks `window`: from now on the wheel over it goes to `handler`. Hooking again, with
// the same or another window, replaces the hook.
void HookMouseWheel(QWidget* window, MouseWheelHandler handler);
// Takes the hook away; the wheel then goes to the controls as usual.
void UnhookMouseWheel();
// The hooked window, or null.
QWidget* HookedWheelWindow();

}  // namespace platform
