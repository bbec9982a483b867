#pragma once
// The status bar along the bottom of the main window: the current mode's caption at the
// left and the date and time at the right, in a sunken frame, repainted every 10 seconds
// (TimerStatusBar), on every mode switch and after every grid layout.
#include <QDateTime>
#include <QObject>
#include <QString>

#include "mainwindow/MainWindowUi.h"

class WindowGlue;

// The date in the locale's long form, six blanks, and the time in its medium form.
QString StatusClockText(const QDateTime& now);

class StatusBar : public QObject {
public:
    StatusBar(const StatusBarUi& ui, WindowGlue& glue);

    // Connects the timer to its handler.
    void Connect();
    // Paints the bar anew, noted in the call log.
    void Draw();
    // Places the bar along the bottom of the client area (the window's central widget), in
    // front, and paints it.
    void Place();
    void TimerStatusBar_Timer();

    QString Text;  // the mode's caption

private:
    void Paint();

    const StatusBarUi& ui_;
    WindowGlue& glue_;
};
