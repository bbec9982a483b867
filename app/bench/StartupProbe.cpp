// The program as it starts, ending the moment its main window is first shown and painted.
#include <QApplication>

#include "app/Program.h"
#include "app/bench/ShownProbe.h"
#include "platform/Heap.h"

int main(int argc, char** argv) {
    platform::PrepareHeap();
    QApplication app(argc, argv);
    bench::ExitWhenShown(QStringLiteral("frmMain"));
    return RunProgram(app);
}
