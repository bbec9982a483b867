#pragma once
// The study stopwatch in the main window's box PictureBoxTimer: Start, Pause and continue,
// Reset, and hours:minutes:seconds or hours:minutes with a blinking colon. Its time lives
// only in memory and is worked out afresh from the clock at every tick of Timer1.
#include <QDateTime>
#include <QObject>

#include "mainwindow/MainWindowUi.h"

class QColor;
class WindowGlue;

class StudyStopwatch : public QObject {
public:
    StudyStopwatch(const StopwatchUi& ui, WindowGlue& glue);

    // Connects Start, Reset, the seconds button and Timer1 to their handlers.
    void Connect();

    // The load: the tick stopped and the shown time zero (the display keeps its drawing).
    void StopForLoad();
    // The grey zero with seconds shown.
    void Init();
    // The shown time, black while running and grey when not.
    void Draw();

    // The handlers.
    void ButtonStart_Click();  // Start, or Pause
    void ButtonReset_Click();
    void ButtonSeconds_Click();  // seconds shown or not
    void Timer1_Timer();

    // The time shown, split.
    double Seconds = 0;
    double Minutes = 0;
    double Hours = 0;
    bool ShowSeconds = false;
    QDateTime Started;             // the last Start
    double Accumulated = 0;        // whole seconds of the earlier running periods
    double SessionSeconds = 0;     // whole seconds since the last Start, at the last tick

private:
    void Paint(const QString& text, const QColor& color);

    const StopwatchUi& ui_;
    WindowGlue& glue_;
};
