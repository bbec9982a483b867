// The status bar along the bottom of the main window: the current mode's caption at the
// left and the date and time at the right, in a sunken frame, repainted every 10 seconds,
// on every mode switch and after every grid layout.
#include <QLayout>
#include <QPainter>

#include "mainwindow/ControlTable.h"
#include "platform/FontNames.h"
#include "mainwindow/Controls.h"
#include "mainwindow/FrmMain.h"
#include "mainwindow/StatusBar.h"
#include "platform/Clock.h"
#include "platform/Colors.h"
#include "platform/LocaleFormats.h"
#include "platform/Units.h"

namespace {

constexpr int kBarHeightTwips = 300;
constexpr int kTextLeftTwips = 150;
constexpr int kTextTopTwips = 90;
constexpr int kFrameTopTwips = 45;

}  // namespace

QString StatusClockText(const QDateTime& now) {
    return platform::FormatLongDate(now.date()) + QStringLiteral("      ") +
           platform::FormatMediumTime(now.time());
}

void frmMain::DrawStatusBar() {
    CallLog << QStringLiteral("DrawStatusBar");
    PaintStatusBar();
}

void frmMain::TimerStatusBar_Timer() {
    DrawStatusBar();
}

void frmMain::PlaceStatusBar() {
    // Hidden during the load, the window has not laid out its client area yet.
    if (layout()) layout()->activate();
    QWidget* bar = ui_.statusBar.bar;
    const int height = platform::TwipsToPixels(kBarHeightTwips);
    bar->setGeometry(0, ui_.client->height() - height, ui_.client->width(), height);
    bar->raise();
    PaintStatusBar();
}

void frmMain::PaintStatusBar() {
    using platform::TwipsToPixels;
    DrawSurface* bar = ui_.statusBar.bar;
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
    const int baseline = TwipsToPixels(kTextTopTwips) + metrics.ascent();
    p.drawText(QPoint(TwipsToPixels(kTextLeftTwips), baseline), StatusText);
    const QString clock = StatusClockText(platform::Now());
    p.drawText(
        QPoint(w - metrics.horizontalAdvance(clock) - TwipsToPixels(kTextLeftTwips), baseline),
        clock);
    p.end();
    bar->update();
}
