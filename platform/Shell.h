#pragma once
// Opening web pages, folders and documents with the desktop's default programs, in place
// of the Windows shell's default action and of starting a viewer by its command line.
// Every such request goes through one seam: tests install a handler that records it and
// answers, so no test starts a browser or a viewer.
#include <QString>
#include <functional>

namespace platform {

struct ShellRequest {
    enum class Kind {
        WebPage,   // an address, opened in the default browser
        Folder,    // a folder, opened in the file manager
        Document,  // a file, opened in the viewer the desktop has for its type
    };
    Kind kind = Kind::WebPage;
    QString target;
    // For a document: called later, on the event loop, when the program started for it
    // ends reporting that it could not open the document (no viewer for its type).
    std::function<void()> onFailure = {};
};

struct ShellResult {
    bool started = false;  // a program was started for the request
    qint64 processId = 0;  // the started program's process id; 0 when unknown
};

using ShellHandler = std::function<ShellResult(const ShellRequest&)>;

// Asks the desktop to open the target. A document is handed to "xdg-open", whose process
// id is returned and whose failing end calls onFailure; where that cannot be started, to
// the toolkit's desktop services, which give no process id. Web pages and folders go to
// the desktop services.
ShellResult OpenWithDesktop(const ShellRequest& request);
bool OpenWebPage(const QString& address);
bool OpenFolder(const QString& path);
ShellResult OpenDocument(const QString& path, std::function<void()> onFailure = {});

// Installs a handler and returns the one it replaces (an empty function for the desktop).
ShellHandler SetShellHandler(ShellHandler handler);

}  // namespace platform
