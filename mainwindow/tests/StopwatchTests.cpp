// The study stopwatch in the main window: Start, Pause and continue, Reset, the seconds
// toggle and the display's colour.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QPushButton>
#include <QTimer>

#include "mainwindow/Controls.h"
#include "mainwindow/FrmMain.h"
#include "platform/testsupport/TestSupport.h"
#include "store/Store.h"

namespace {

// The darkest grey level drawn on the display: black text while running, grey when not.
int DarkestInk(frmMain& w) {
    const QImage& display = static_cast<DrawSurface*>(w.Control("picTime"))->canvas();
    int darkest = 255;
    for (int y = 0; y < display.height(); ++y)
        for (int x = 0; x < display.width(); ++x)
            darkest = std::min(darkest, qGray(display.pixel(x, y)));
    return darkest;
}

class Stopwatch : public ::testing::Test {
protected:
    Stopwatch() { w.InitStudyTimer(); }
    void Press(const char* button) { static_cast<QPushButton*>(w.Control(button))->click(); }
    QString Caption() const { return static_cast<QPushButton*>(w.Control("ButtonStart"))->text(); }
    double Shown() const { return w.StudyHours * 3600 + w.StudyMinutes * 60 + w.StudySeconds; }

    testsupport::FixedClock clock{testsupport::DefaultNow()};
    Store store;
    frmMain w{store};
};

}  // namespace

TEST_F(Stopwatch, StartPauseAndContinueAddUpTheRunningPeriods) {
    EXPECT_EQ(DarkestInk(w), 0xA0);  // the grey zero
    Press("ButtonStart");
    EXPECT_EQ(Caption(), "Pause");
    EXPECT_FALSE(w.Control("ButtonReset")->isEnabled());
    EXPECT_TRUE(w.Timer("Timer1")->isActive());
    EXPECT_LT(DarkestInk(w), 0x40);

    clock.Advance(64);
    w.Timer1_Timer();
    EXPECT_EQ(Shown(), 64);
    // A pause between two ticks takes its seconds from the clock; the display keeps the
    // last tick's time, in grey.
    clock.Advance(1);
    Press("ButtonStart");
    EXPECT_EQ(Caption(), "Start");
    EXPECT_TRUE(w.Control("ButtonReset")->isEnabled());
    EXPECT_FALSE(w.Timer("Timer1")->isActive());
    EXPECT_EQ(w.StudyAccumulated, 65);
    EXPECT_EQ(Shown(), 64);
    EXPECT_EQ(DarkestInk(w), 0xA0);

    // Paused time does not count; the next Start continues from 65 seconds.
    clock.Advance(600);
    Press("ButtonStart");
    clock.Advance(3600);
    w.Timer1_Timer();
    EXPECT_EQ(w.StudyHours, 1);
    EXPECT_EQ(w.StudyMinutes, 1);
    EXPECT_EQ(w.StudySeconds, 5);
    // Reset cannot be pressed while the stopwatch runs.
    Press("ButtonReset");
    EXPECT_EQ(Shown(), 3665);
    // A clock set back shows no negative time.
    clock.Advance(-7200);
    w.Timer1_Timer();
    EXPECT_EQ(Shown(), 65);
}

TEST_F(Stopwatch, ResetAndTheSecondsToggleRedrawAtOnce) {
    Press("ButtonStart");
    clock.Advance(7);
    w.Timer1_Timer();
    Press("ButtonStart");
    Press("ButtonSeconds");
    EXPECT_FALSE(w.ShowSeconds);
    EXPECT_EQ(DarkestInk(w), 0xA0);  // redrawn at once, still grey
    Press("ButtonSeconds");
    EXPECT_TRUE(w.ShowSeconds);
    Press("ButtonReset");
    EXPECT_EQ(Shown(), 0);
    EXPECT_EQ(w.StudyAccumulated, 0);
    Press("ButtonStart");
    clock.Advance(3);
    w.Timer1_Timer();
    EXPECT_EQ(Shown(), 3);
}

TEST_F(Stopwatch, TheTimersTickReachesTheStopwatch) {
    Press("ButtonStart");
    w.Timer("Timer1")->setInterval(1);
    clock.Advance(42);
    QElapsedTimer waited;
    waited.start();
    while (Shown() == 0 && waited.elapsed() < 2000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    EXPECT_EQ(Shown(), 42);
}
