#include "platform/Shell.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QFileInfo>
#include <QProcess>
#include <QUrl>

namespace platform {

namespace {

ShellHandler& shellHandler() {
    static ShellHandler h;
    return h;
}

// A document's path as the opener gets it: absolute, so that a name beginning with "-"
// is not taken for an option and one holding ":" not for an address.
QString AbsoluteDocumentPath(const QString& path) {
    return QFileInfo(path).absoluteFilePath();
}

// "xdg-open" with the path as its one argument, never through a shell. It ends once the
// desktop has handed the document to a viewer, or with an error when none takes it.
ShellResult StartOpener(const ShellRequest& r) {
    auto* opener = new QProcess(QCoreApplication::instance());
    opener->setProgram(QStringLiteral("xdg-open"));
    opener->setArguments({AbsoluteDocumentPath(r.target)});
    opener->setStandardOutputFile(QProcess::nullDevice());
    QObject::connect(opener, &QProcess::finished, opener,
                     [opener, onFailure = r.onFailure](int code, QProcess::ExitStatus status) {
                         opener->deleteLater();
                         if ((status != QProcess::NormalExit || code != 0) && onFailure)
                             onFailure();
                     });
    opener->start();
    if (!opener->waitForStarted()) {
        delete opener;
        return {};
    }
    return {true, opener->processId()};
}

ShellResult DesktopDefault(const ShellRequest& r) {
    ShellResult result;
    switch (r.kind) {
        case ShellRequest::Kind::WebPage:
            result.started = QDesktopServices::openUrl(QUrl(r.target));
            break;
        case ShellRequest::Kind::Folder:
            result.started = QDesktopServices::openUrl(QUrl::fromLocalFile(r.target));
            break;
        case ShellRequest::Kind::Document:
            result = StartOpener(r);
            if (!result.started)
                result.started =
                    QDesktopServices::openUrl(QUrl::fromLocalFile(AbsoluteDocumentPath(r.target)));
            break;
    }
    return result;
}

}  // namespace

ShellResult OpenWithDesktop(const ShellRequest& request) {
    if (shellHandler()) return shellHandler()(request);
    return DesktopDefault(request);
}

bool OpenWebPage(const QString& address) {
    return OpenWithDesktop({ShellRequest::Kind::WebPage, address}).started;
}

bool OpenFolder(const QString& path) {
    return OpenWithDesktop({ShellRequest::Kind::Folder, path}).started;
}

ShellResult OpenDocument(const QString& path, std::function<void()> onFailure) {
    return OpenWithDesktop({ShellRequest::Kind::Document, path, std::move(onFailure)});
}

ShellHandler SetShellHandler(ShellHandler handler) {
    ShellHandler previous = std::move(shellHandler());
    shellHandler() = std::move(handler);
    return previous;
}

}  // namespace platform
