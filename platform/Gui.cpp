#include "platform/Gui.h"

#include <QApplication>
#include <QDialog>
#include <QFont>
#include <QGuiApplication>
#include <QMenu>
#include <QMessageBox>
#include <QPainter>
#include <QPointer>
#include <QProxyStyle>
#include <QScreen>
#include <QSettings>
#include <QWhatsThis>
#include <QWidget>
#include <vector>

#include "platform/FontNames.h"
#include "platform/Messages.h"

namespace platform {

namespace {
QMessageBox::Icon ToQt(Icon icon) {
    switch (icon) {
        case Icon::Critical:
            return QMessageBox::Critical;
        case Icon::Question:
            return QMessageBox::Question;
        case Icon::Exclamation:
            return QMessageBox::Warning;
        case Icon::Information:
            return QMessageBox::Information;
        case Icon::None:
            break;
    }
    return QMessageBox::NoIcon;
}

QMessageBox::StandardButtons ToQt(Buttons b) {
    switch (b) {
        case Buttons::OK:
            return QMessageBox::Ok;
        case Buttons::OKCancel:
            return QMessageBox::Ok | QMessageBox::Cancel;
        case Buttons::YesNo:
            return QMessageBox::Yes | QMessageBox::No;
        case Buttons::YesNoCancel:
            return QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
        case Buttons::RetryCancel:
            return QMessageBox::Retry | QMessageBox::Cancel;
        case Buttons::AbortRetryIgnore:
            return QMessageBox::Abort | QMessageBox::Retry | QMessageBox::Ignore;
    }
    return QMessageBox::Ok;
}

Answer FromQt(int b, Buttons set) {
    switch (b) {
        case QMessageBox::Ok:
            return Answer::OK;
        case QMessageBox::Cancel:
            return Answer::Cancel;
        case QMessageBox::Yes:
            return Answer::Yes;
        case QMessageBox::No:
            return Answer::No;
        case QMessageBox::Retry:
            return Answer::Retry;
        case QMessageBox::Abort:
            return Answer::Abort;
        case QMessageBox::Ignore:
            return Answer::Ignore;
        default:
            break;
    }
    // Closed by Escape or the close box: the set's cancelling button.
    return CloseBoxAnswer(set);
}

ModalHandler& modalHandler() {
    static ModalHandler h;
    return h;
}

// One nested event loop run by a seam: its window and how the program's end closes it.
struct NestedLoop {
    QPointer<QWidget> window;
    std::function<void()> end;
    bool ended = false;
};

// The running loops, outermost first, and the teardown waiting for them to return.
std::vector<NestedLoop*>& runningLoops() {
    static std::vector<NestedLoop*> loops;
    return loops;
}
std::function<void()>& pendingTeardown() {
    static std::function<void()> teardown;
    return teardown;
}

void RunTeardown() {
    std::function<void()> teardown = std::move(pendingTeardown());
    pendingTeardown() = nullptr;
    if (teardown) teardown();
    SetProgramEnding(false);
}

// Keeps a loop on the list while it runs. The last loop to return during an end queues
// the teardown, which the event loop outside runs once the code that opened the loop has
// finished.
class LoopScope {
public:
    LoopScope(QWidget* window, std::function<void()> end) : loop_{window, std::move(end)} {
        runningLoops().push_back(&loop_);
    }
    ~LoopScope() {
        std::vector<NestedLoop*>& loops = runningLoops();
        std::erase(loops, &loop_);
        if (loops.empty() && pendingTeardown())
            QMetaObject::invokeMethod(qApp, &RunTeardown, Qt::QueuedConnection);
    }
    LoopScope(const LoopScope&) = delete;
    LoopScope& operator=(const LoopScope&) = delete;
    bool ended() const { return loop_.ended; }

private:
    NestedLoop loop_;
};

// Ends a dialog as the program's end does: as cancelled when it knows how, and rejected
// when it is still shown.
void EndDialog(QDialog& dialog) {
    if (auto* cancellable = dynamic_cast<EndsAsCancelled*>(&dialog))
        cancellable->EndAsCancelled();
    if (dialog.isVisible()) dialog.done(QDialog::Rejected);
}

}  // namespace

std::unique_ptr<QMessageBox> MakeMessageBox(const MessageRequest& r, QWidget* parent) {
    QString text = r.text;
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    auto box = std::make_unique<QMessageBox>(ToQt(r.icon), r.title, text, ToQt(r.buttons), parent);
    // A message may name what the user typed (a class, a description): shown as typed,
    // never read as markup.
    box->setTextFormat(Qt::PlainText);
    return box;
}

void InstallWidgetMessageHandler() {
    SetMessageHandler([](const MessageRequest& r) {
        const std::unique_ptr<QMessageBox> made = MakeMessageBox(r, QApplication::activeWindow());
        QMessageBox& box = *made;
        LoopScope scope(&box, [&box] { box.done(QDialog::Rejected); });
        const int pressed = box.exec();
        // Closed by the program's end: answered as by the close box.
        if (scope.ended()) return CloseBoxAnswer(r.buttons);
        return FromQt(pressed, r.buttons);
    });
}

namespace {

// The overflow arrows: a double chevron pointing the way the hidden menus lie, in the sizes
// the toolkit's own pictures come in.
QIcon OverflowArrows(bool horizontal, bool rightToLeft) {
    QIcon icon;
    for (const int size : {16, 32}) {
        QPixmap picture(size, size);
        picture.fill(Qt::transparent);
        QPainter p(&picture);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(QColor(0x40, 0x40, 0x40), size / 8.0, Qt::SolidLine, Qt::RoundCap,
                      Qt::RoundJoin));
        if (!horizontal) {
            p.translate(size, 0);
            p.rotate(90);
        } else if (rightToLeft) {
            p.translate(size, 0);
            p.scale(-1, 1);
        }
        const double u = size / 16.0;
        for (const double x : {4.0, 9.0}) {
            const QPointF chevron[] = {{x * u, 4 * u}, {(x + 3) * u, 8 * u}, {x * u, 12 * u}};
            p.drawPolyline(chevron, 3);
        }
        p.end();
        icon.addPixmap(picture);
    }
    return icon;
}

class ProgramStyle : public QProxyStyle {
public:
    QIcon standardIcon(StandardPixmap icon, const QStyleOption* option,
                       const QWidget* widget) const override {
        if (icon == SP_ToolBarHorizontalExtensionButton ||
            icon == SP_ToolBarVerticalExtensionButton)
            return OverflowArrows(icon == SP_ToolBarHorizontalExtensionButton,
                                  widget ? widget->isRightToLeft()
                                         : QGuiApplication::isRightToLeft());
        return QProxyStyle::standardIcon(icon, option, widget);
    }
};

}  // namespace

void InstallProgramStyle() {
    // With no style of its own the proxy wraps the style the desktop would give.
    QApplication::setStyle(new ProgramStyle);
}

int ExecModal(QDialog& dialog) {
    if (ProgramEnding()) {
        EndDialog(dialog);
        return QDialog::Rejected;
    }
    if (modalHandler()) return modalHandler()(dialog);
    QPointer<QDialog> guard(&dialog);
    int result = QDialog::Rejected;
    {
        LoopScope scope(&dialog, [guard] {
            if (guard) EndDialog(*guard);
        });
        result = dialog.exec();
        if (!scope.ended()) return result;
    }
    // The opener's code that ran after an inner loop may have changed the dialog's flags:
    // the end's answer is the last word.
    if (guard) EndDialog(*guard);
    return QDialog::Rejected;
}

QAction* ExecPopupMenu(QMenu& menu, const QPoint& at) {
    if (ProgramEnding()) return nullptr;
    LoopScope scope(&menu, [&menu] { menu.close(); });
    QAction* chosen = menu.exec(at);
    return scope.ended() ? nullptr : chosen;
}

void EndNestedLoops(std::function<void()> teardown) {
    if (ProgramEnding()) return;
    SetProgramEnding(true);
    std::vector<NestedLoop*>& loops = runningLoops();
    if (loops.empty()) {
        pendingTeardown() = std::move(teardown);
        RunTeardown();
        return;
    }
    pendingTeardown() = std::move(teardown);
    // Innermost first. Each end only tells its loop to return; the loops return one after
    // the other once this handler is done.
    const std::vector<NestedLoop*> running(loops.rbegin(), loops.rend());
    for (NestedLoop* loop : running) {
        loop->ended = true;
        if (loop->window) loop->end();
    }
    // A dialog or popup the toolkit opened by itself inside one of them (a file dialog's
    // own warning, say) would keep its opener's loop waiting: it is closed as well.
    while (QWidget* popup = QApplication::activePopupWidget())
        if (!popup->close()) break;
    for (QWidget* w : QApplication::topLevelWidgets()) {
        auto* dialog = qobject_cast<QDialog*>(w);
        if (dialog && dialog->isVisible() && dialog->isModal()) dialog->done(QDialog::Rejected);
    }
}

int NestedLoopCount() {
    return int(runningLoops().size());
}

ModalHandler SetModalHandler(ModalHandler handler) {
    ModalHandler previous = std::move(modalHandler());
    modalHandler() = std::move(handler);
    return previous;
}

void LetPendingEventsRun(QWidget* widget) {
    if (widget) widget->update();
}

bool MayReportWindowFrame(const QByteArray& eventType, const void* message) {
    if (eventType != "xcb_generic_event_t" || !message) return false;
    // The X11 event code is the first byte; its top bit marks an event another client sent
    // (the window manager's synthetic configure notification).
    enum : unsigned char { kReparentNotify = 21, kConfigureNotify = 22, kPropertyNotify = 28 };
    const unsigned char code = *static_cast<const unsigned char*>(message) & 0x7f;
    return code == kReparentNotify || code == kConfigureNotify || code == kPropertyNotify;
}

void GetWorkArea(int& left, int& top, int& width, int& height) {
    left = top = width = height = 0;
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen) return;
    const QRect r = screen->availableGeometry();
    left = r.left();
    top = r.top();
    width = r.width();
    height = r.height();
}

void SetHelpId(QWidget* widget, int id) {
    if (!widget) return;
    widget->setProperty("helpId", id);
    widget->setWhatsThis(QStringLiteral("Help topic %1").arg(id));
}

int HelpId(const QWidget* widget) {
    return widget ? widget->property("helpId").toInt() : 0;
}

namespace {

HelpTopicHandler& helpTopicHandler() {
    static HelpTopicHandler handler;
    return handler;
}

// Sees every What's-This click before the control does. The toolkit offers the click to
// the control under the mouse and then to each parent in turn until one takes it; the
// first with a help id takes it here.
class HelpTopicFilter : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::WhatsThis || !helpTopicHandler() || !watched->isWidgetType())
            return false;
        const int id = HelpId(static_cast<QWidget*>(watched));
        if (id <= 0) return false;
        event->accept();
        QWhatsThis::leaveWhatsThisMode();
        // The topic is shown from the event loop, not inside the mouse click.
        QMetaObject::invokeMethod(
            qApp,
            [id] {
                if (helpTopicHandler()) helpTopicHandler()(id);
            },
            Qt::QueuedConnection);
        return true;
    }
};

}  // namespace

HelpTopicHandler SetHelpTopicHandler(HelpTopicHandler handler) {
    static QPointer<HelpTopicFilter> filter;
    if (!filter && qApp) {
        filter = new HelpTopicFilter(qApp);
        qApp->installEventFilter(filter);
    }
    HelpTopicHandler previous = std::move(helpTopicHandler());
    helpTopicHandler() = std::move(handler);
    return previous;
}

void InstallFontSubstitutes() {
    for (const char* name : {"Arial", "MS Sans Serif", "Microsoft Sans Serif", "Courier",
                             "Courier New", "Verdana", "Tahoma", "Times New Roman"}) {
        const QString family = QString::fromLatin1(name);
        QFont::insertSubstitution(family, SubstituteFontFamily(family));
    }
}

void KeepToolkitSettingsOffDisk() {
    // A path below a device file: no folder can be made there, so nothing is read or written.
    const QString nowhere = QStringLiteral("/dev/null");
    for (const QSettings::Format format : {QSettings::NativeFormat, QSettings::IniFormat})
        for (const QSettings::Scope scope : {QSettings::UserScope, QSettings::SystemScope})
            QSettings::setPath(format, scope, nowhere);
}

}  // namespace platform
