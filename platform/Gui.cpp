#include "platform/Gui.h"

#include <QApplication>
#include <QDialog>
#include <QFont>
#include <QGuiApplication>
#include <QMessageBox>
#include <QScreen>
#include <QSettings>
#include <QWidget>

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
    switch (set) {
        case Buttons::OK:
            return Answer::OK;
        case Buttons::YesNo:
            return Answer::No;
        default:
            return Answer::Cancel;
    }
}

ModalHandler& modalHandler() {
    static ModalHandler h;
    return h;
}
}  // namespace

void InstallWidgetMessageHandler() {
    SetMessageHandler([](const MessageRequest& r) {
        QString text = r.text;
        text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
        QMessageBox box(ToQt(r.icon), r.title, text, ToQt(r.buttons), QApplication::activeWindow());
        // A message may name what the user typed (a class, a description): shown as typed,
        // never read as markup.
        box.setTextFormat(Qt::PlainText);
        return FromQt(box.exec(), r.buttons);
    });
}

int ExecModal(QDialog& dialog) {
    if (modalHandler()) return modalHandler()(dialog);
    return dialog.exec();
}

ModalHandler SetModalHandler(ModalHandler handler) {
    ModalHandler previous = std::move(modalHandler());
    modalHandler() = std::move(handler);
    return previous;
}

void LetPendingEventsRun(QWidget* widget) {
    if (widget) widget->update();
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

QString SubstituteFontFamily(const QString& family) {
    const QString f = family.toLower();
    if (f == QLatin1String("arial") || f == QLatin1String("ms sans serif") ||
        f == QLatin1String("microsoft sans serif"))
        return QStringLiteral("Liberation Sans");
    if (f == QLatin1String("courier") || f == QLatin1String("courier new"))
        return QStringLiteral("Liberation Mono");
    if (f == QLatin1String("verdana") || f == QLatin1String("tahoma"))
        return QStringLiteral("DejaVu Sans");
    if (f == QLatin1String("times new roman")) return QStringLiteral("Liberation Serif");
    return family;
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
