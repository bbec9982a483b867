/*
 * Carries out one HTML export as a fixed sequence: the save dialog yields a path, the template is
 * read from the program's folder, the caller's builder turns its lines into the page, the page is
 * written, and the written file is opened. Each failing step shows a message in the shared export
 * error box and ends the sequence. A failed template read therefore leaves the target file
 * untouched, and a failed write opens nothing. The helpers keep no shared state; only the path and
 * the lines pass from one step to the next.
 */
#include "export/ExportFiles.h"

#include <QDir>

#include "export/CommonDialog.h"
#include "platform/Codepage.h"
#include "platform/Files.h"
#include "platform/Messages.h"
#include "platform/Shell.h"
#include "platform/U3Env.h"

namespace exports {

namespace {

void ShowExportError(const QString& text) {
    platform::MsgBox(text, platform::Buttons::OK, platform::Icon::Exclamation,
                     QStringLiteral("Tarrowquill - Export Error"));
}

// lines is filled only on success. On a failed read the message names the path with native
// separators, and the caller stops before the dialog's chosen file is touched.
bool ReadTemplateLines(const QString& templateName, QStringList& lines) {
    const QString path = TemplatePath(templateName);
    QByteArray bytes;
    if (!platform::ReadWholeFile(path, bytes)) {
        ShowExportError(QStringLiteral("The template file could not be read:\r\n\r\n") +
                        QDir::toNativeSeparators(path) +
                        QStringLiteral("\r\n\r\nNothing was exported."));
        return false;
    }
    lines = SplitLines(bytes);
    return true;
}

// The lines are encoded by EncodePage before ReplaceFile gets them. On failure the error number
// ReplaceFile set is turned into text for the message.
bool WriteExportFile(const QString& path, const QStringList& lines) {
    int error = 0;
    if (platform::ReplaceFile(path, EncodePage(lines), &error)) return true;
    ShowExportError(QStringLiteral("The file could not be written:\r\n\r\n") +
                    QDir::toNativeSeparators(path) + QStringLiteral("\r\n\r\n") +
                    platform::FileErrorText(error) +
                    QStringLiteral("\r\n\r\nNothing was exported."));
    return false;
}

void ShowNotOpened(const QString& path) {
    ShowExportError(QStringLiteral("The page was exported to\r\n\r\n") +
                    QDir::toNativeSeparators(path) +
                    QStringLiteral("\r\n\r\nbut no program could be started to open it."));
}

void OpenExportedFile(const QString& path) {
    // Told both when nothing can be started and when the opener finds no program later.
    if (!platform::OpenDocument(QDir::fromNativeSeparators(path), [path] {
             ShowNotOpened(path);
         }).started)
        ShowNotOpened(path);
}

}  // namespace

QString TemplatePath(const QString& templateName) {
    return platform::JoinPath(platform::U3().deviceExecPath, templateName);
}

QString AskExportFile(QWidget* owner, const QString& dialogTitle, const QString& fileTitle,
                      const QString& documentPath) {
    // Only the overwrite prompt is asked for, so picking an existing file asks before replacing
    // it. A cancel clears the names, which is why the return value, not fileName, decides the
    // result.
    qint32 flags = kOfnOverwritePrompt;
    QString title = fileTitle;
    // With an empty DocumentPath the dialog starts from the bare title, such as "Task List.html";
    // otherwise it starts from the title joined onto that folder.
    QString fileName =
        documentPath.isEmpty() ? fileTitle : platform::JoinPath(documentPath, fileTitle);
    QString filter = kHtmlFilter;
    if (!CD_ShowOpen_Save(owner, flags, fileName, title, QString(), dialogTitle, filter,
                          documentPath, false))
        return QString();
    return fileName;
}

void RunHtmlExport(QWidget* owner, const QString& dialogTitle, const QString& fileTitle,
                   const QString& documentPath, const QString& templateName,
                   const std::function<QStringList(const QStringList&)>& buildPage) {
    const QString path = AskExportFile(owner, dialogTitle, fileTitle, documentPath);
    if (path.isEmpty()) return;
    QStringList lines;
    if (!ReadTemplateLines(templateName, lines)) return;
    // buildPage runs only after the template was read, and the file is opened only after the write
    // succeeded.
    if (!WriteExportFile(path, buildPage(lines))) return;
    OpenExportedFile(path);
}

}  // namespace exports
