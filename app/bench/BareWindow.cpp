// A bare Qt Widgets window of the main window's size, ending the moment it is first shown
// and painted: what any start of a Widgets program costs.
#include <QApplication>
#include <QWidget>

#include "app/bench/ShownProbe.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QWidget window;
    bench::ShowUntilPainted(window, QStringLiteral("bare"));
    return app.exec();
}
