#include "platform/Shell.h"

#include <QDesktopServices>
#include <QProcess>
#include <QUrl>

namespace platform {

namespace {

ShellHandler& shellHandler() {
    static ShellHandler h;
    return h;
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
            // The path goes to the opener as one argument, never through a shell.
            result.started = QProcess::startDetached(QStringLiteral("xdg-open"), {r.target},
                                                     QString(), &result.processId);
            if (!result.started) {
                result.processId = 0;
                result.started = QDesktopServices::openUrl(QUrl::fromLocalFile(r.target));
            }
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

ShellResult OpenDocument(const QString& path) {
    return OpenWithDesktop({ShellRequest::Kind::Document, path});
}

ShellHandler SetShellHandler(ShellHandler handler) {
    ShellHandler previous = std::move(shellHandler());
    shellHandler() = std::move(handler);
    return previous;
}

}  // namespace platform
