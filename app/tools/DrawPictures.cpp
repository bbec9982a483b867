// Writes the pictures the program holds as drawn by the build (calendar/HeldPictures.h):
// the splash, whose lettering would need three faces and sizes of its own, and every
// small picture of the main window and the stash, whose shapes take far longer to draw
// than to copy. The large plain bands are drawn at start as before: they take less time
// to draw than to copy.
//   draw_pictures FILE
#include <QFile>
#include <QGuiApplication>

#include "calendar/HeldPictures.h"
#include "mainwindow/Pictures.h"

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    const QStringList arguments = QGuiApplication::arguments();
    if (arguments.size() != 2) return 2;
    std::vector<const PictureDrawing*> held;
    for (const auto* table : {&StashPictureTable(), &MainWindowPictureTable()})
        for (const PictureDrawing& d : *table)
            if (d.name == QLatin1String("Splash") || d.size.width() * d.size.height() <= 64 * 64)
                held.push_back(&d);
    QFile file(arguments.at(1));
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
                   file.write(HeldPicturesFile(held)) >= 0 && file.flush()
               ? 0
               : 1;
}
