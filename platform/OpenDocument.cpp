/*
 * OpenDocument passes the URL to the installed handler when there is one, else to
 * QDesktopServices::openUrl; SetOpenDocumentHandler swaps that handler.
 */
#include "platform/OpenDocument.h"

#include <QDesktopServices>

namespace platform {

namespace {
OpenDocumentHandler& handler() {
    static OpenDocumentHandler h;
    return h;
}
}  // namespace

bool OpenDocument(const QUrl& url) {
    if (handler()) return handler()(url);
    return QDesktopServices::openUrl(url);
}

OpenDocumentHandler SetOpenDocumentHandler(OpenDocumentHandler h) {
    OpenDocumentHandler previous = std::move(handler());
    handler() = std::move(h);
    return previous;
}

}  // namespace platform
