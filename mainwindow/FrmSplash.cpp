#include "mainwindow/FrmSplash.h"

#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QResource>
#include <QScreen>
#include <cstdint>
#include <cstring>

#include "mainwindow/Controls.h"
#include "mainwindow/Pictures.h"
#include "platform/Colors.h"
#include "platform/Units.h"

QPixmap BuiltSplashPicture() {
    const QResource pixels(QStringLiteral(":/pictures/splash.argb"));
    if (!pixels.isValid() || pixels.compressionAlgorithm() != QResource::NoCompression)
        return QPixmap();
    std::uint32_t size[2] = {0, 0};
    if (pixels.size() < qint64(sizeof size)) return QPixmap();
    std::memcpy(size, pixels.data(), sizeof size);
    const qint64 width = size[0], height = size[1];
    if (width < 1 || height < 1 || width > 4096 || height > 4096 ||
        pixels.size() != qint64(sizeof size) + width * height * 4)
        return QPixmap();
    // Copied row by row: the held bytes need not lie on the boundaries pixels want.
    QImage image(int(width), int(height), QImage::Format_ARGB32_Premultiplied);
    const uchar* row = pixels.data() + sizeof size;
    for (int y = 0; y < image.height(); ++y, row += width * 4)
        std::memcpy(image.scanLine(y), row, size_t(width) * 4);
    return QPixmap::fromImage(image);
}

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
    QPixmap picture = BuiltSplashPicture();
    if (picture.isNull()) picture = DrawnPicture(QStringLiteral("Splash"));
    image->setPicture(picture);
    image->resize(image->picture().size());
    image->move((width() - image->width()) / 2, (height() - image->height()) / 2);

    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect s = screen->geometry();
        move(s.x() + (s.width() - width()) / 2, s.y() + (s.height() - height()) / 2);
    }
}
