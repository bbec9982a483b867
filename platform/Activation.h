#pragma once
// Activation as the program's windows mean it: a window is activated when activation
// moves to it from another of the program's windows (the return from a modal dialog
// included) or when it becomes active for the first time since it was shown, and
// deactivated when activation moves from it to another of the program's windows or when
// the program hides it. Switching to another program and back fires nothing, although
// the window toolkit reports both moves. Message boxes, menus and tool tips take no part.
//
// A window that is not shown is in no use: an activation reported for it counts for
// nothing. Without a window manager the window system reports the activation that a click
// asked for only after the click has run, so the click on an editor's OK, Cancel or close
// box can bring its activation after the editor hid itself; were it reported, the
// editor would fill itself anew before its command read what the user had entered.
#include <QObject>
#include <QPointer>
#include <functional>

#include <QWidget>

namespace platform {

class ActivationTracker : public QObject {
    Q_OBJECT
public:
    // The application's one tracker; it installs itself on the application object the
    // first time it is asked for.
    static ActivationTracker& Instance();

    // Notes that the toolkit made a window active. The event filter calls this; tests may
    // call it directly. A window that is not shown is left out (see above).
    void NoteActivated(QWidget* window);
    // Notes that the program hid a window.
    void NoteHidden(QWidget* window);

    // The program's window that holds the activation, or null.
    QWidget* current() const { return current_; }

signals:
    void activated(QWidget* window);
    void deactivated(QWidget* window);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    explicit ActivationTracker(QObject* parent);
    QPointer<QWidget> current_;
};

// Calls onActivated, and onDeactivated when given, as the tracker reports the window's
// activation and deactivation. Destroying a window hides it, which the tracker reports: a
// window that follows its deactivation calls StopFollowingActivation in its destructor,
// while its handlers' fields are still there.
void FollowActivation(QWidget* window, std::function<void()> onActivated,
                      std::function<void()> onDeactivated = {});
// Disconnects every handler of the tracker's reports that the window holds.
void StopFollowingActivation(QWidget* window);

// Whether a top-level widget takes part in the program's activation (not a message box,
// menu, tool tip or other popup).
bool TakesPartInActivation(const QWidget* window);

}  // namespace platform
