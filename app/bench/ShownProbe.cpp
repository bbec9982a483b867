#include "app/bench/ShownProbe.h"

#include <unistd.h>
#include <QApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>
#include <QWindow>

namespace bench {

namespace {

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
            QTimer::singleShot(0, [] { _exit(0); });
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

}  // namespace bench
