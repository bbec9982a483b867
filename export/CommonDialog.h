#pragma once
// The common dialogs of the program: the file dialog (always a save dialog in the exports),
// the print dialog with the program's current printer, and the report of the dialogs'
// error codes. The dialogs are Qt's own, shown through the modal seam; the codes they report
// keep the numbers and texts the program has always shown for them.
#include <QString>
#include <QtGlobal>

class QPrinter;
class QWidget;

namespace exports {

// Dialog flags the callers use.
constexpr qint32 kOfnOverwritePrompt = 0x2;     // ask before replacing an existing file
constexpr qint32 kOfnAllowMultiSelect = 0x200;  // several files (open dialog)
constexpr qint32 kPdPageNums = 0x2;             // a page range is selected
constexpr qint32 kPdCollate = 0x10;             // collated copies
constexpr qint32 kPdPrintToFile = 0x20;         // the output goes to a file

// The longest path the file dialog hands back, and the room for the initial file name.
constexpr int kMaxPathChars = 260;

// Error codes of the dialogs, in the numbering their messages use.
constexpr int kCderrDialogFailure = 0xFFFF;   // the dialog could not be created
constexpr int kFnerrBufferTooSmall = 0x3003;  // the chosen path is too long

// The error code of the last dialog call; 0 when it had none.
int CommDlgExtendedError();

// The filter in the dialogs' own form: "|" becomes NUL and two NULs end it; an empty
// filter is a single NUL.
QString CD_ConvertFilter(const QString& filter);

// The converted filter as the file dialog's name filters: each description with its
// pattern ("HTML Files (*.html)"), a description that already names it kept as it is.
QStringList FilterNames(const QString& convertedFilter);

// The file dialog. flags, fileName, fileTitle and filter go in and come back; true when the
// user chose a file. A cancel or a dialog error clears them (flags 0, texts empty) and
// returns false; an initial file name too long for the dialog is reported and returns false
// with them unchanged. With kOfnOverwritePrompt an existing file is replaced only after the
// user agreed; declining shows the dialog again.
bool CD_ShowOpen_Save(QWidget* owner, qint32& flags, QString& fileName, QString& fileTitle,
                      const QString& defaultExt, const QString& dialogTitle, QString& filter,
                      const QString& initialDir, bool isOpen);

// The print dialog's exchange: every member goes in and comes back. The numbers use the
// printer-setting numbering of the program's settings: duplex 1 simplex, 2 long edge,
// 3 short edge; orientation 1 portrait, 2 landscape; colour 1 monochrome, 2 colour; paper
// sizes by their Windows numbers (1 Letter, 9 A4); print quality in dots per inch; paper
// source by its bin number (1 upper or only, 2 lower, 7 automatic).
struct PrinterSettings {
    qint32 flags = 0;
    QString printerName;  // out: the chosen printer's name in capitals
    int fromPage = 0;
    int toPage = 0;
    int minPage = 0;
    int maxPage = 0;
    int copies = 0;
    int duplex = 0;
    int orientation = 0;
    int paperSize = 0;
    int printQuality = 0;
    int colorMode = 0;
    int paperSource = 0;  // out only
    bool collate = false;
};

// The print dialog over the current printer: true when the user pressed Print, with the
// settings chosen; false after a cancel or an error, with every member cleared. makeCurrent
// makes the chosen printer, with the chosen settings, the program's current printer.
bool CD_ShowPrinter(QWidget* owner, PrinterSettings& settings, bool makeCurrent);

// Reads the last dialog's error code: false for none; else true, after showing its
// message when showMessage is set.
bool CD_CheckExtendedError(bool showMessage, const QString& functionLabel);

// The description CD_CheckExtendedError gives an error code.
QString ExtendedErrorDescription(int code);

// The program's current printer: the desktop's default one until a print dialog makes
// another current.
QPrinter& CurrentPrinter();

}  // namespace exports
