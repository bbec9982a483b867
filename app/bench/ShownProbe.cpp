#include "app/bench/ShownProbe.h"

#include <time.h>
#include <unistd.h>
#include <QApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <cstdio>

namespace bench {

namespace {

// One line on the standard output: "shown", the moment (CLOCK_MONOTONIC, nanoseconds), and
// the main thread's time on the processor and waiting for it so far (nanoseconds, from
// /proc/thread-self/schedstat; 0 0 where the kernel keeps no such figures).
void Report() {
    unsigned long long run = 0, wait = 0;
    if (FILE* f = std::fopen("/proc/thread-self/schedstat", "r")) {
        if (std::fscanf(f, "%llu %llu", &run, &wait) != 2) run = wait = 0;
        std::fclose(f);
    }
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    std::printf("shown %lld %llu %llu\n",
                static_cast<long long>(now.tv_sec) * 1000000000 + now.tv_nsec, run, wait);
    std::fflush(stdout);
}

class ShownProbe : public QObject {
public:
    explicit ShownProbe(const QString& name) : QObject(qApp), name_(name) {}

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::Expose) return false;
        auto* window = qobject_cast<QWindow*>(watched);
        if (!window || !window->isExposed()) return false;
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (w->windowHandle() != window || w->objectName() != name_) continue;
            // The expose paints the window before the event loop comes back to this
            // zero timer; nothing of the program's own ending runs.
            QTimer::singleShot(0, [] {
                Report();
                _exit(0);
            });
        }
        return false;
    }

private:
    QString name_;
};

}  // namespace

void ExitWhenShown(const QString& objectName) {
    qApp->installEventFilter(new ShownProbe(objectName));
}

void ShowUntilPainted(QWidget& window, const QString& objectName) {
    ExitWhenShown(objectName);
    window.setObjectName(objectName);
    window.setWindowTitle(objectName);
    window.resize(780, 575);
    window.show();
}

}  // namespace bench
