// The study stopwatch in the main window's box PictureBoxTimer: Start, Pause and continue,
// Reset, and hours:minutes:seconds or hours:minutes with a blinking colon. Its time lives
// only in memory and is worked out afresh from the clock at every tick.
#include <QPainter>
#include <QPushButton>
#include <QTimer>

#include "mainwindow/Controls.h"
#include "platform/FontNames.h"
#include "mainwindow/FrmMain.h"
#include "mainwindow/StudyTimerText.h"
#include "platform/Clock.h"
#include "platform/Colors.h"
#include "platform/Units.h"

namespace {

const QColor kStoppedColor = platform::ColorFromNumber(0xA0A0A0);

}  // namespace

void frmMain::PaintStudyTimer(const QString& text, const QColor& color) {
    DrawSurface* display = ui_.stopwatch.display;
    display->clear();
    {
        QPainter p(&display->canvas());
        QFont font(platform::SubstituteFontFamily(QStringLiteral("Courier")));
        font.setPointSizeF(10);
        p.setFont(font);
        p.setPen(color);
        const QFontMetrics metrics(font, &display->canvas());
        const int left = (display->width() - metrics.horizontalAdvance(text)) / 2;
        p.drawText(QPointF(left, platform::TwipsToPixels(15) + metrics.ascent()), text);
    }
    display->update();
}

void frmMain::InitStudyTimer() {
    ShowSeconds = true;
    PaintStudyTimer(QStringLiteral("00:00:00"), kStoppedColor);
}

void frmMain::DrawStudyTimer() {
    const QString text =
        StudyTimerText(StudyTimeParts{StudyHours, StudyMinutes, StudySeconds}, ShowSeconds);
    PaintStudyTimer(
        text, ui_.stopwatch.tick->isActive() ? QColor(Qt::black) : kStoppedColor);
}

void frmMain::ButtonStart_Click() {
    QPushButton* start = ui_.stopwatch.start;
    QTimer* timer = ui_.stopwatch.tick;
    if (start->text() == QLatin1String("Start")) {
        start->setText(QStringLiteral("Pause"));
        ui_.stopwatch.reset->setEnabled(false);
        timer->start();
        StudyTimerStart = platform::Now();
    } else {
        start->setText(QStringLiteral("Start"));
        ui_.stopwatch.reset->setEnabled(true);
        timer->stop();
        // From the clock, not from the last tick: a pause between two ticks loses nothing.
        StudyAccumulated += WholeSecondsBetween(StudyTimerStart, platform::Now());
    }
    // The display keeps the last tick's time; only its colour follows the new state.
    DrawStudyTimer();
    FocusGrid();
}

void frmMain::ButtonReset_Click() {
    StudySeconds = StudyMinutes = StudyHours = StudyAccumulated = 0;
    DrawStudyTimer();
    FocusGrid();
}

void frmMain::ButtonSeconds_Click() {
    ShowSeconds = !ShowSeconds;
    DrawStudyTimer();
}

void frmMain::Timer1_Timer() {
    StudySessionSeconds = WholeSecondsBetween(StudyTimerStart, platform::Now());
    const StudyTimeParts time = SplitStudySeconds(StudyAccumulated + StudySessionSeconds);
    StudyHours = time.hours;
    StudyMinutes = time.minutes;
    StudySeconds = time.seconds;
    DrawStudyTimer();
}
