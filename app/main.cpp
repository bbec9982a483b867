// The program's entry point.
#include <QApplication>

#include "app/Program.h"
#include "platform/Heap.h"

int main(int argc, char** argv) {
    // The heap is prepared before the application object is built.
    platform::PrepareHeap();
    QApplication app(argc, argv);
    return RunProgram(app);
}
