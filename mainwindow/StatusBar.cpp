/*
 * Lays out and paints the status bar strip at the bottom of the main window. Connect routes the
 * timer's ticks through the glue's RunHandler to Draw. Draw logs the call and repaints. Place
 * first sizes the bar against the window's central widget and then paints. Paint redraws
 * everything on each call: the background, the sunken frame, Text at the left and the current
 * clock at the right.
 */
#include "mainwindow/StatusBar.h"

#include <QLayout>
#include <QMainWindow>
#include <QPainter>
#include <QTimer>

#include "grid/PictureBoxes.h"
#include "mainwindow/ControlTable.h"
#include "mainwindow/WindowGlue.h"
#include "platform/FontNames.h"
#include "platform/Clock.h"
#include "platform/Colors.h"
#include "platform/LocaleFormats.h"
#include "platform/Units.h"

namespace {

// Sizes and offsets are kept in twips and turned into pixels at each use, so they follow the
// current pixel scale.
constexpr int kBarHeightTwips = 300;
constexpr int kTextLeftTwips = 150;
constexpr int kTextTopTwips = 90;
constexpr int kFrameTopTwips = 45;

}  // namespace

QString StatusClockText(const QDateTime& now) {
    return platform::FormatLongDate(now.date()) + QStringLiteral("      ") +
           platform::FormatMediumTime(now.time());
}

StatusBar::StatusBar(const StatusBarUi& ui, WindowGlue& glue) : ui_(ui), glue_(glue) {}

void StatusBar::Connect() {
    connect(ui_.timer, &QTimer::timeout, this, [this] {
        glue_.RunHandler(QStringLiteral("TimerStatusBar_Timer"), [this] { TimerStatusBar_Timer(); });
    });
}

void StatusBar::Draw() {
    glue_.Note(QStringLiteral("DrawStatusBar"));
    Paint();
}

void StatusBar::TimerStatusBar_Timer() {
    Draw();
}

void StatusBar::Place() {
    // Hidden during the load, the window has not laid out its client area yet.
    QMainWindow& window = glue_.Window();
    // Activating the layout first makes the central widget's size current even before the window
    // has been shown.
    if (QLayout* layout = window.layout()) layout->activate();
    const QWidget* client = window.centralWidget();
    QWidget* bar = ui_.bar;
    const int height = platform::TwipsToPixels(kBarHeightTwips);
    // The bar takes the full client width and the bottom 300 twips. raise keeps it drawn above the
    // grid that shares that area.
    bar->setGeometry(0, client->height() - height, client->width(), height);
    bar->raise();
    Paint();
}

void StatusBar::Paint() {
    using platform::TwipsToPixels;
    DrawSurface* bar = ui_.bar;
    // The canvas is filled afresh each time, so the previous clock text never shows through the
    // new one.
    bar->setBackColor(platform::ColorFromValue(kSysButtonFace));
    bar->clear();
    QImage& canvas = bar->canvas();
    const int w = canvas.width();
    const int h = canvas.height();
    QPainter p(&canvas);

    // The sunken frame: grey above and left, white below and right.
    const int top = TwipsToPixels(kFrameTopTwips);
    p.setPen(QColor(160, 160, 160));
    p.drawLine(0, top, w, top);
    p.drawLine(0, top, 0, h);
    p.setPen(QColor(255, 255, 255));
    p.drawLine(0, h - 1, w, h - 1);
    p.drawLine(w - 1, top, w - 1, h);

    QFont font(platform::SubstituteFontFamily(QStringLiteral("MS Sans Serif")));
    font.setPointSizeF(8);
    p.setFont(font);
    p.setPen(Qt::black);
    const QFontMetrics metrics(font, &canvas);
    // The baseline is the ascent plus the top offset, so the tops of the letters sit 90 twips
    // below the bar's top.
    const int baseline = TwipsToPixels(kTextTopTwips) + metrics.ascent();
    p.drawText(QPoint(TwipsToPixels(kTextLeftTwips), baseline), Text);
    const QString clock = StatusClockText(platform::Now());
    // The clock is right-aligned with the same 150-twip margin that the caption keeps on the left.
    p.drawText(
        QPoint(w - metrics.horizontalAdvance(clock) - TwipsToPixels(kTextLeftTwips), baseline),
        clock);
    p.end();
    bar->update();
}
