#pragma once
// Platform pieces that need the window toolkit.
#include <QString>
#include <functional>

class QDialog;
class QWidget;

namespace platform {

// Makes MsgBox show a QMessageBox over the active window.
void InstallWidgetMessageHandler();

// The one seam every modal dialog of the program is shown through. By default it runs
// QDialog::exec(); tests install a handler that plays the user's part and returns the
// result, so no test blocks.
using ModalHandler = std::function<int(QDialog&)>;
int ExecModal(QDialog& dialog);
ModalHandler SetModalHandler(ModalHandler handler);

// Where a routine would let pending events run in the middle of its work, the program
// only asks the widget to repaint. Running a nested event loop there would let a click or
// a timer change the data while the routine reads it.
void LetPendingEventsRun(QWidget* widget);

// The desktop work area (the primary screen's available geometry) in pixels.
void GetWorkArea(int& left, int& top, int& width, int& height);

// What's-This help: each control carries the id of its topic in the compiled help file, in
// the dynamic property "helpId", and a What's-This text naming the topic.
void SetHelpId(QWidget* widget, int id);
int HelpId(const QWidget* widget);  // 0 when none is set

// Font families named by the program's windows, mapped to installed substitutes.
QString SubstituteFontFamily(const QString& family);
void InstallFontSubstitutes();

// Qt's own dialogs keep state in the user's settings file (QtProject.conf: the colour
// dialog's custom colours, the file dialog's history) when they are destroyed. This points
// every settings file of the toolkit at a place that cannot hold one, so nothing of the
// program lands outside its own files and nothing of another program's is read. Harmless
// to call again.
void KeepToolkitSettingsOffDisk();

}  // namespace platform
