// The program as it starts, ending the moment its main window is first shown and painted.
#include <QApplication>

#include "app/Program.h"
#include "app/bench/ShownProbe.h"
#include "platform/Heap.h"
#include "platform/U3Env.h"
#include "store/DataPrefetch.h"

int main(int argc, char** argv) {
    platform::PrepareHeap();
    // The data files are read while the application and its windows are being set up.
    const DataPrefetch prefetch(platform::U3());
    QApplication app(argc, argv);
    bench::ExitWhenShown(QStringLiteral("frmMain"));
    return RunProgram(app);
}
