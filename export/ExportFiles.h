#pragma once
// What every HTML export shares: the save dialog that asks where the page goes, the
// template read from the program's folder, the page written through a temporary file, and
// the written page handed to its default program.
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <functional>

#include "export/PageTemplates.h"

class QWidget;

namespace exports {

// The filter of the exports' save dialog.
inline const QString kHtmlFilter =
    QStringLiteral("HTML Files (*.html)|*.html|HTM Files (*.htm)|*.htm|All Files (*.*)|*.*");

// A template's path: the program's folder on the drive (U3_DEVICE_EXEC_PATH) and its name.
QString TemplatePath(const QString& templateName);

// The save dialog of an export: starts on DocumentPath with the file title, asks before
// replacing a file. The chosen path, or the empty text when the user cancelled.
QString AskExportFile(QWidget* owner, const QString& dialogTitle, const QString& fileTitle,
                      const QString& documentPath);

// One export: asks for the file, reads the template, builds the page from its lines,
// writes the page and opens it. A cancel ends it quietly; a template that cannot be read or
// a file that cannot be written is reported in a message naming the file, and then nothing
// is written or opened (a file already there stays as it was).
void RunHtmlExport(QWidget* owner, const QString& dialogTitle, const QString& fileTitle,
                   const QString& documentPath, const QString& templateName,
                   const std::function<QStringList(const QStringList&)>& buildPage);

}  // namespace exports
