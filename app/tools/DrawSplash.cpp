// Writes the splash picture, drawn by the program's own drawing, as its raw pixels: the
// width and height (two 32-bit numbers) and then the rows of premultiplied ARGB pixels of
// this machine's byte order. The build keeps the file in the program uncompressed, so a
// start shows the splash with neither the lettering's three faces and sizes loaded nor an
// image decoder.
//   draw_splash FILE
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <cstdint>

#include "mainwindow/Pictures.h"

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    const QStringList arguments = QGuiApplication::arguments();
    if (arguments.size() != 2) return 2;
    const QImage image = DrawnPicture(QStringLiteral("Splash"))
                             .toImage()
                             .convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const std::uint32_t size[2] = {std::uint32_t(image.width()), std::uint32_t(image.height())};
    QFile file(arguments.at(1));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) return 1;
    bool ok = file.write(reinterpret_cast<const char*>(size), sizeof size) == qint64(sizeof size);
    for (int y = 0; ok && y < image.height(); ++y)
        ok = file.write(reinterpret_cast<const char*>(image.constScanLine(y)),
                        qint64(image.width()) * 4) == qint64(image.width()) * 4;
    return ok && file.flush() ? 0 : 1;
}
