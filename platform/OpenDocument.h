#pragma once
// Opening a file or a web address with the program the desktop associates with it (the
// shell's default verb). Everything that hands a document to another program goes
// through this one seam; tests install a handler that records the request, so no test
// starts a program.
#include <QUrl>
#include <functional>

namespace platform {

// Returns whether a program could be asked to open it.
using OpenDocumentHandler = std::function<bool(const QUrl&)>;
bool OpenDocument(const QUrl& url);

// Installs a handler and returns the one it replaces (an empty function for the desktop's).
OpenDocumentHandler SetOpenDocumentHandler(OpenDocumentHandler handler);

}  // namespace platform
