/*
 * Builds the splash window as a fixed-size frameless splash widget with a filled background
 * colour. The drawn "Splash" picture sits centred inside it, and the whole window is centred on
 * the primary screen's geometry when a primary screen exists.
 */
#include "mainwindow/FrmSplash.h"

#include <QGuiApplication>
#include <QScreen>

#include "mainwindow/Controls.h"
#include "mainwindow/Pictures.h"
#include "platform/Colors.h"
#include "platform/Units.h"

frmSplash::frmSplash(QWidget* parent)
    : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint) {
    setObjectName(QStringLiteral("frmSplash"));
    setWindowTitle(QStringLiteral("Tarrowquill"));
    setFixedSize(platform::TwipsToPixels(5430), platform::TwipsToPixels(1980));
    QPalette p = palette();
    p.setColor(QPalette::Window, platform::ColorFromNumber(0xF0E8E2));
    setPalette(p);
    setAutoFillBackground(true);

    auto* image = new PictureBox(this);
    image->setObjectName(QStringLiteral("Image1"));
    image->setPicture(DrawnPicture(QStringLiteral("Splash")));
    image->resize(image->picture().size());
    // The picture is sized to its image first, so this centring uses its real size. Integer
    // division puts any odd leftover pixel on the right or bottom.
    image->move((width() - image->width()) / 2, (height() - image->height()) / 2);

    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect s = screen->geometry();
        move(s.x() + (s.width() - width()) / 2, s.y() + (s.height() - height()) / 2);
    }
}
