// The program's entry point.
#include <QApplication>

#include "app/Program.h"
#include "platform/Heap.h"
#include "platform/U3Env.h"
#include "store/DataPrefetch.h"

int main(int argc, char** argv) {
    platform::PrepareHeap();
    // The data files are read while the application and its windows are being set up.
    const DataPrefetch prefetch(platform::U3());
    QApplication app(argc, argv);
    return RunProgram(app);
}
