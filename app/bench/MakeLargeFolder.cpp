// Writes the benchmarks' large data folder into the folder named on the command line.
#include <QCoreApplication>
#include <QDir>
#include <cstdio>

#include "mainwindow/bench/LargeFolder.h"

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <data folder>\n", argv[0]);
        return 2;
    }
    const QString folder = QString::fromLocal8Bit(argv[1]);
    return QDir().mkpath(folder) && bench::WriteLargeFolder(folder) ? 0 : 1;
}
