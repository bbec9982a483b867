/*
 * Runs the study stopwatch on its own display box and buttons. The elapsed time is always
 * Accumulated, the total of finished sessions, plus the seconds since Started. Each tick works
 * this out again from the clock and splits it into Hours, Minutes and Seconds for Draw. Every
 * button and tick handler runs through the glue's RunHandler. The text is black while the tick
 * timer runs and grey otherwise.
 */
#include "mainwindow/StudyStopwatch.h"

#include <QPainter>
#include <QPushButton>
#include <QTimer>

#include "mainwindow/Controls.h"
#include "mainwindow/MainGrid.h"
#include "mainwindow/StudyTimerText.h"
#include "mainwindow/WindowGlue.h"
#include "platform/Clock.h"
#include "platform/Colors.h"
#include "platform/FontNames.h"
#include "platform/Units.h"

namespace {

const QColor kStoppedColor = platform::ColorFromNumber(0xA0A0A0);

}  // namespace

StudyStopwatch::StudyStopwatch(const StopwatchUi& ui, WindowGlue& glue) : ui_(ui), glue_(glue) {}

void StudyStopwatch::Connect() {
    connect(ui_.start, &QPushButton::clicked, this, [this] {
        glue_.RunHandler(QStringLiteral("ButtonStart_Click"), [this] { ButtonStart_Click(); });
    });
    connect(ui_.reset, &QPushButton::clicked, this, [this] {
        glue_.RunHandler(QStringLiteral("ButtonReset_Click"), [this] { ButtonReset_Click(); });
    });
    connect(ui_.seconds, &QPushButton::clicked, this, [this] {
        glue_.RunHandler(QStringLiteral("ButtonSeconds_Click"), [this] { ButtonSeconds_Click(); });
    });
    connect(ui_.tick, &QTimer::timeout, this, [this] {
        glue_.RunHandler(QStringLiteral("Timer1_Timer"), [this] { Timer1_Timer(); });
    });
}

// Stops the tick and clears the shown parts; Accumulated, Started and ShowSeconds are left as they
// are.
void StudyStopwatch::StopForLoad() {
    ui_.tick->stop();
    Seconds = Minutes = Hours = 0;
}

void StudyStopwatch::Paint(const QString& text, const QColor& color) {
    DrawSurface* display = ui_.display;
    display->clear();
    {
        QPainter p(&display->canvas());
        QFont font(platform::SubstituteFontFamily(QStringLiteral("Courier")));
        font.setPointSizeF(10);
        p.setFont(font);
        p.setPen(color);
        const QFontMetrics metrics(font, &display->canvas());
        // Centred horizontally: on a 100-pixel box, a 60-pixel text starts at 20.
        const int left = (display->width() - metrics.horizontalAdvance(text)) / 2;
        p.drawText(QPointF(left, platform::TwipsToPixels(15) + metrics.ascent()), text);
    }
    display->update();
}

void StudyStopwatch::Init() {
    ShowSeconds = true;
    // Paints zeros in the stopped colour directly, whatever the stored parts hold.
    Paint(QStringLiteral("00:00:00"), kStoppedColor);
}

void StudyStopwatch::Draw() {
    const QString text = StudyTimerText(StudyTimeParts{Hours, Minutes, Seconds}, ShowSeconds);
    Paint(text, ui_.tick->isActive() ? QColor(Qt::black) : kStoppedColor);
}

void StudyStopwatch::ButtonStart_Click() {
    // The button's caption is the running state: "Start" means stopped, so a click starts a new
    // session.
    if (ui_.start->text() == QLatin1String("Start")) {
        ui_.start->setText(QStringLiteral("Pause"));
        ui_.reset->setEnabled(false);
        ui_.tick->start();
        // Each start records a new session start; the time of earlier sessions is already in
        // Accumulated.
        Started = platform::Now();
    } else {
        ui_.start->setText(QStringLiteral("Start"));
        ui_.reset->setEnabled(true);
        ui_.tick->stop();
        // From the clock, not from the last tick: a pause between two ticks loses nothing.
        Accumulated += WholeSecondsBetween(Started, platform::Now());
    }
    // The display keeps the last tick's time; only its colour follows the new state.
    Draw();
    glue_.Grid().FocusGrid();
}

void StudyStopwatch::ButtonReset_Click() {
    // Reset is only enabled while paused, so no session is open. SessionSeconds is not cleared,
    // but the next tick recomputes it from the next Start.
    Seconds = Minutes = Hours = Accumulated = 0;
    Draw();
    glue_.Grid().FocusGrid();
}

void StudyStopwatch::ButtonSeconds_Click() {
    ShowSeconds = !ShowSeconds;
    Draw();
}

void StudyStopwatch::Timer1_Timer() {
    // For example, 3600 accumulated seconds plus a 75-second session gives 3675 seconds to split
    // into parts.
    SessionSeconds = WholeSecondsBetween(Started, platform::Now());
    const StudyTimeParts time = SplitStudySeconds(Accumulated + SessionSeconds);
    Hours = time.hours;
    Minutes = time.minutes;
    Seconds = time.seconds;
    Draw();
}
