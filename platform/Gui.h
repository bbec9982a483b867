#pragma once
// Platform pieces that need the window toolkit.
#include <QByteArray>
#include <QString>
#include <functional>
#include <memory>

#include "platform/FontNames.h"
#include "platform/Messages.h"

class QAction;
class QDialog;
class QMenu;
class QMessageBox;
class QPoint;
class QWidget;

namespace platform {

// Makes MsgBox show a QMessageBox over the active window.
void InstallWidgetMessageHandler();
// The message box that handler shows for a request, built but not shown.
std::unique_ptr<QMessageBox> MakeMessageBox(const MessageRequest& request, QWidget* parent);

// The one seam every modal dialog of the program is shown through. By default it runs
// QDialog::exec(); tests install a handler that plays the user's part and returns the
// result, so no test blocks.
using ModalHandler = std::function<int(QDialog&)>;
int ExecModal(QDialog& dialog);
ModalHandler SetModalHandler(ModalHandler handler);

// A dialog whose opener reads flags after the modal show (Cancelled and the like). At the
// program's end it answers as its Cancel would, without the questions Cancel may ask: it
// sets those flags and hides. Other dialogs are simply rejected.
class EndsAsCancelled {
public:
    virtual void EndAsCancelled() = 0;

protected:
    ~EndsAsCancelled() = default;
};

// A popup menu shown at `at` through the same seam as the dialogs; returns the chosen
// entry, or null.
QAction* ExecPopupMenu(QMenu& menu, const QPoint& at);

// The program's end while the seams run nested event loops (modal dialogs, message boxes,
// popup menus): from now on nothing is shown any more (ExecModal ends a dialog as
// cancelled at once and returns Rejected, MsgBox answers as the close box would, a popup
// menu chooses nothing). Every running loop is ended, innermost first, each dialog as its
// Cancel would (and again once its loop has returned, so that no code of its opener that
// ran in between can leave it otherwise), every message box with its close box, every
// menu unchosen. `teardown` runs once all of these loops have returned, from the event
// loop outside them, so that no window is destroyed while a loop of its own or of a dialog
// it owns still runs; with no loop running it runs at once. The end state lasts until
// the teardown has run; a call while an end is under way does nothing.
void EndNestedLoops(std::function<void()> teardown);
// The seams' loops now running (dialogs, message boxes, menus).
int NestedLoopCount();

// Where a routine would let pending events run in the middle of its work, the program
// only asks the widget to repaint. Running a nested event loop there would let a click or
// a timer change the data while the routine reads it.
void LetPendingEventsRun(QWidget* widget);

// Whether a native event of a top-level window may bring the window manager's news of the
// window's frame, after which the toolkit may report other frame margins: on X11 a
// property change (the frame extents), a configure or a reparent notification.
bool MayReportWindowFrame(const QByteArray& eventType, const void* message);

// The desktop work area (the primary screen's available geometry) in pixels.
void GetWorkArea(int& left, int& top, int& width, int& height);

// What's-This help: each control carries the id of its topic in the compiled help file, in
// the dynamic property "helpId", and a What's-This text naming the topic.
void SetHelpId(QWidget* widget, int id);
int HelpId(const QWidget* widget);  // 0 when none is set

// What happens when a control is clicked in What's-This mode. With a handler installed, a
// click on a control with a help id (or inside one) leaves the mode and calls the handler
// with that id from the event loop, in place of showing the What's-This text. Returns the
// handler it replaces (an empty function for none).
using HelpTopicHandler = std::function<void(int helpId)>;
HelpTopicHandler SetHelpTopicHandler(HelpTopicHandler handler);

// Registers the stand-ins of platform/FontNames.h with the toolkit as well, for any font
// still asked for by a Windows family name.
void InstallFontSubstitutes();

// Makes the application's style the desktop's own with the menu bar's overflow arrows drawn by
// the program: the toolkit's style reads them from image files, which loads and asks every
// image-format plug-in installed (a dozen libraries) while the main window's menu bar is being
// made. Everything else is the desktop's style as it is. Call once, before the first widget.
void InstallProgramStyle();

// Qt's own dialogs keep state in the user's settings file (QtProject.conf: the colour
// dialog's custom colours, the file dialog's history) when they are destroyed. This points
// every settings file of the toolkit at a place that cannot hold one, so nothing of the
// program lands outside its own files and nothing of another program's is read. Harmless
// to call again.
void KeepToolkitSettingsOffDisk();

}  // namespace platform
