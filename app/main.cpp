// The program's entry point.
#include <QApplication>

#include "app/Program.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    return RunProgram(app);
}
