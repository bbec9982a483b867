// Writes the pictures the program holds as drawn by the build (calendar/HeldPictures.h):
// the splash, whose lettering would need three faces and sizes of its own, and every
// small picture of the main window and the stash, whose shapes take far longer to draw
// than to copy. The large plain bands are drawn at start as before: they take less time
// to draw than to copy.
//   draw_pictures FILE
#include <QFile>
#include <QGuiApplication>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "calendar/HeldPictures.h"
#include "mainwindow/Pictures.h"

extern char** environ;

namespace {

// Qt's settings in the environment of the account that builds (a scale factor, a font
// resolution, a style or platform theme) would change the lettering and sizes drawn: every
// one of them goes but the platform the build names.
void ForgetQtSettings() {
    std::vector<std::string> names;
    for (char** entry = environ; *entry; ++entry) {
        const std::string_view e(*entry);
        const std::string_view name = e.substr(0, e.find('='));
        if (name.starts_with("QT_") && name != "QT_QPA_PLATFORM") names.emplace_back(name);
    }
    for (const std::string& name : names)
        ::unsetenv(name.c_str());
}

}  // namespace

int main(int argc, char** argv) {
    ForgetQtSettings();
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
