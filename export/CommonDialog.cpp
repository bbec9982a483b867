/*
 * Runs Qt's file and print dialogs behind a dialog-style calling convention. Results come back
 * through reference arguments, file lists and filters use NUL-separated text, and failures leave a
 * numeric code in one shared slot that CommDlgExtendedError reads. Each dialog function resets
 * that code, runs its dialog, then asks CD_CheckExtendedError whether to report a failure and
 * clear its outputs. Printer settings travel in a PrinterSettings record of small integers that
 * helpers convert to and from QPrinter values. CurrentPrinter holds the one process-wide QPrinter
 * that the print dialog starts from and may update.
 */
#include "export/CommonDialog.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QPageSize>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <array>
#include <memory>

#include "platform/Files.h"
#include "platform/Gui.h"
#include "platform/Messages.h"

namespace exports {

namespace {

// CR LF, used to break every message text built here.
const QString kLineBreak = QStringLiteral("\r\n");

// The shared error code of the latest dialog call, with 0 meaning none; each dialog function
// resets it at the start and CommDlgExtendedError reads it.
int& lastError() {
    static int code = 0;
    return code;
}

// Qt's dialogs need a widget application; without one no dialog can be created.
bool CanShowDialogs() {
    return qobject_cast<QApplication*>(QCoreApplication::instance()) != nullptr;
}

// The message of a failure inside the file dialog's wrapper, as the program reports its
// own run-time errors.
void ShowRunTimeError(const QString& function, int number, const QString& description) {
    platform::MsgBox(QStringLiteral("Tarrowquill encountered the following error in the ") +
                         function + QStringLiteral(" function:") + kLineBreak + kLineBreak +
                         QStringLiteral("Error Number = ") + QString::number(number) + kLineBreak +
                         QStringLiteral("Error Description = ") + description,
                     platform::Buttons::OK, platform::Icon::Exclamation,
                     QStringLiteral("  Error  -  ") + description);
}

// ---- Printer settings in the program's numbering ----

// Paper sources by bin number, in the order of Qt's sources from OnlyOne to FormSource.
constexpr std::array<int, 13> kBinNumbers = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 14, 15};

// Maps a Qt paper source to the program's bin number by its enum position; positions past the
// table give 0. For example, position 11 gives 14.
int BinNumber(QPrinter::PaperSource source) {
    const auto i = std::size_t(source);
    return i < kBinNumbers.size() ? kBinNumbers.at(i) : 0;
}

// Any mode other than long side or short side, including automatic, reads as 1.
int DuplexNumber(QPrinter::DuplexMode mode) {
    switch (mode) {
        case QPrinter::DuplexLongSide:
            return 2;
        case QPrinter::DuplexShortSide:
            return 3;
        default:
            return 1;
    }
}

// Numbers other than 1 to 3 leave the printer's duplex untouched; the other setters below ignore
// unknown numbers the same way.
void SetDuplex(QPrinter& printer, int duplex) {
    if (duplex == 1) printer.setDuplex(QPrinter::DuplexNone);
    if (duplex == 2) printer.setDuplex(QPrinter::DuplexLongSide);
    if (duplex == 3) printer.setDuplex(QPrinter::DuplexShortSide);
}

void SetOrientation(QPrinter& printer, int orientation) {
    if (orientation == 1) printer.setPageOrientation(QPageLayout::Portrait);
    if (orientation == 2) printer.setPageOrientation(QPageLayout::Landscape);
}

// Reads the number as a Windows paper-size id through QPageSize::id; zero, negatives and ids that
// map to no standard size are ignored.
void SetPaperSize(QPrinter& printer, int paperSize) {
    const QPageSize::PageSizeId id = QPageSize::id(paperSize);
    if (paperSize > 0 && id != QPageSize::Custom) printer.setPageSize(QPageSize(id));
}

// A print quality below any printer's resolution (such as 1) asks for nothing.
void SetPrintQuality(QPrinter& printer, int dotsPerInch) {
    if (dotsPerInch >= 72) printer.setResolution(dotsPerInch);
}

void SetColorMode(QPrinter& printer, int colorMode) {
    if (colorMode == 1) printer.setColorMode(QPrinter::GrayScale);
    if (colorMode == 2) printer.setColorMode(QPrinter::Color);
}

// The reverse of BinNumber: the bin's position in the table becomes the Qt source, and an unknown
// bin changes nothing.
void SetPaperSource(QPrinter& printer, int bin) {
    for (std::size_t i = 0; i < kBinNumbers.size(); ++i)
        if (kBinNumbers.at(i) == bin) printer.setPaperSource(QPrinter::PaperSource(i));
}

// The printer the print dialog starts on: the current printer's device or file.
void SelectSameDevice(const QPrinter& from, QPrinter& to) {
    // A PDF target copies its file name; otherwise only a non-empty printer name is copied, so an
    // empty name keeps the new printer's default device.
    if (from.outputFormat() == QPrinter::PdfFormat) {
        to.setOutputFormat(QPrinter::PdfFormat);
        to.setOutputFileName(from.outputFileName());
    } else if (!from.printerName().isEmpty()) {
        to.setPrinterName(from.printerName());
    }
}

// What the dialog returned, read from its printer.
PrinterSettings ReadBack(const QPrintDialog& dialog, const QPrinter& printer, qint32 flags) {
    PrinterSettings s;
    // Keeps the caller's flags but recomputes the three that the dialog can change, from the
    // printer's state.
    s.flags = flags & ~(kPdPageNums | kPdCollate | kPdPrintToFile);
    if (printer.printRange() == QPrinter::PageRange) s.flags |= kPdPageNums;
    if (printer.collateCopies()) s.flags |= kPdCollate;
    if (printer.outputFormat() == QPrinter::PdfFormat) s.flags |= kPdPrintToFile;
    // The name is upper-cased here and compared upper-cased in MakeCurrent, so matching ignores
    // case.
    s.printerName = printer.printerName().toUpper();
    s.fromPage = printer.fromPage();
    s.toPage = printer.toPage();
    s.minPage = dialog.minPage();
    s.maxPage = dialog.maxPage();
    s.copies = printer.copyCount();
    s.duplex = DuplexNumber(printer.duplex());
    s.orientation = printer.pageLayout().orientation() == QPageLayout::Landscape ? 2 : 1;
    // The page size goes back as a Windows paper-size id, the same numbering that SetPaperSize
    // reads.
    s.paperSize = printer.pageLayout().pageSize().windowsId();
    s.printQuality = printer.resolution();
    // Any colour mode other than Color reads as 1.
    s.colorMode = printer.colorMode() == QPrinter::Color ? 2 : 1;
    s.paperSource = BinNumber(printer.paperSource());
    s.collate = printer.collateCopies();
    return s;
}

// Makes the chosen device the current printer and gives it the chosen settings, in the
// order copies, duplex, orientation, paper size, quality, colour, paper source.
void MakeCurrent(const QPrinter& chosen, const PrinterSettings& s) {
    QPrinter& current = CurrentPrinter();
    if (chosen.outputFormat() == QPrinter::PdfFormat) {
        current.setOutputFormat(QPrinter::PdfFormat);
        current.setOutputFileName(chosen.outputFileName());
    } else {
        // An empty output file name turns off printing to a file, so the printer returns to its
        // device.
        current.setOutputFileName(QString());
        // Runs only when the name changed. It looks for an installed printer whose name matches
        // ignoring case and takes that printer's exact spelling; with no match, the current device
        // stays.
        if (s.printerName != current.printerName().toUpper()) {
            QString match;
            for (const QPrinterInfo& info : QPrinterInfo::availablePrinters())
                if (info.printerName().toUpper() == s.printerName) match = info.printerName();
            if (!match.isEmpty()) current.setPrinterName(match);
        }
    }
    // Sets at least one copy, even when the settings hold 0 or less.
    current.setCopyCount(qMax(1, s.copies));
    SetDuplex(current, s.duplex);
    SetOrientation(current, s.orientation);
    SetPaperSize(current, s.paperSize);
    SetPrintQuality(current, s.printQuality);
    SetColorMode(current, s.colorMode);
    SetPaperSource(current, s.paperSource);
}

}  // namespace

// Returns the code left by the latest dialog call; it stays set until the next dialog call resets
// it.
int CommDlgExtendedError() {
    return lastError();
}

// Turns a '|'-separated filter into NUL-separated text ending in two NULs; an empty filter becomes
// a single NUL. For example, "Text|*.txt" gives "Text", NUL, "*.txt", NUL, NUL.
QString CD_ConvertFilter(const QString& filter) {
    if (filter.isEmpty()) return QString(QChar(u'\0'));
    QString out = filter;
    out.replace(QLatin1Char('|'), QChar(u'\0'));
    return out + QChar(u'\0') + QChar(u'\0');
}

// Reads description and pattern pairs from the NUL form and builds Qt name filters. Empty parts
// are skipped and an unpaired last description is dropped. Semicolons between patterns become
// blanks, which is how Qt separates patterns, and " (pattern)" is added unless the description
// already contains it. For example, "Text" with "*.txt;*.log" gives "Text (*.txt *.log)".
QStringList FilterNames(const QString& convertedFilter) {
    const QStringList parts = convertedFilter.split(QChar(u'\0'), Qt::SkipEmptyParts);
    QStringList names;
    for (int i = 0; i + 1 < parts.size(); i += 2) {
        const QString& description = parts.at(i);
        const QString pattern =
            QString(parts.at(i + 1)).replace(QLatin1Char(';'), QLatin1Char(' '));
        names << (description.contains(QLatin1Char('(') + pattern + QLatin1Char(')'))
                      ? description
                      : description + QStringLiteral(" (") + pattern + QLatin1Char(')'));
    }
    return names;
}

// Returns true with the chosen path in fileName and its bare name in fileTitle. On a cancel or an
// error it returns false and clears flags, fileName, fileTitle and filter.
bool CD_ShowOpen_Save(QWidget* owner, qint32& flags, QString& fileName, QString& fileTitle,
                      const QString& defaultExt, const QString& dialogTitle, QString& filter,
                      const QString& initialDir, bool isOpen) {
    lastError() = 0;
    // The file-name buffer holds 260 characters; a longer initial name does not fit.
    if (fileName.size() > kMaxPathChars) {
        ShowRunTimeError(QStringLiteral("CD_ShowOpen_Save"), 5,
                         QStringLiteral("Invalid procedure call or argument"));
        return false;
    }
    // An empty initial folder means the current working directory; any other passes through
    // platform::TrimAtNull, as the title and default extension do.
    const QString folder =
        initialDir.isEmpty() ? QDir::currentPath() : platform::TrimAtNull(initialDir);
    QStringList chosen;
    if (!CanShowDialogs()) {
        // Without a widget application no dialog runs; the failure code makes the check below
        // report it and return false.
        lastError() = kCderrDialogFailure;
    } else {
        // The dialog would otherwise keep its history in the user's Qt settings file.
        platform::KeepToolkitSettingsOffDisk();
        QFileDialog dialog(owner, platform::TrimAtNull(dialogTitle), folder);
        dialog.setAcceptMode(isOpen ? QFileDialog::AcceptOpen : QFileDialog::AcceptSave);
        // Save accepts any name; open with kOfnAllowMultiSelect accepts several existing files,
        // and otherwise exactly one.
        dialog.setFileMode(!isOpen                          ? QFileDialog::AnyFile
                           : (flags & kOfnAllowMultiSelect) ? QFileDialog::ExistingFiles
                                                            : QFileDialog::ExistingFile);
        // The replace question is asked below, through the program's message seam.
        dialog.setOption(QFileDialog::DontConfirmOverwrite, true);
        dialog.setNameFilters(FilterNames(CD_ConvertFilter(filter)));
        dialog.setDefaultSuffix(platform::TrimAtNull(defaultExt));
        // A given initial name is preselected inside the starting folder.
        if (!fileName.isEmpty()) dialog.selectFile(QDir(folder).filePath(fileName));
        // The loop lets a refused overwrite reopen the dialog on the same file instead of ending
        // the call.
        for (;;) {
            if (platform::ExecModal(dialog) != QDialog::Accepted) break;
            const QStringList files = dialog.selectedFiles();
            if (files.isEmpty()) break;
            const QString path = QDir::toNativeSeparators(files.first());
            // A chosen path of kMaxPathChars characters or more stops with kFnerrBufferTooSmall,
            // which the check below reports.
            if (path.size() >= kMaxPathChars) {
                lastError() = kFnerrBufferTooSmall;
                break;
            }
            if (!isOpen && (flags & kOfnOverwritePrompt) && QFileInfo::exists(files.first()) &&
                platform::MsgBox(QFileInfo(files.first()).fileName() +
                                     QStringLiteral(" already exists.") + kLineBreak +
                                     QStringLiteral("Do you want to replace it?"),
                                 platform::Buttons::YesNo, platform::Icon::Exclamation,
                                 QStringLiteral("Confirm Save As")) != platform::Answer::Yes) {
                dialog.selectFile(files.first());
                continue;
            }
            chosen = files;
            break;
        }
    }
    // A set error code and an empty choice (a cancel) both clear the outputs, but only the error
    // shows a message.
    if (CD_CheckExtendedError(true, QStringLiteral("DLG_GetOpenFileName")) || chosen.isEmpty()) {
        flags = 0;
        fileName.clear();
        fileTitle.clear();
        filter.clear();
        return false;
    }
    if (flags & kOfnAllowMultiSelect) {
        // The folder, then each chosen name, NUL-separated and ended by two NULs.
        fileName = QDir::toNativeSeparators(QFileInfo(chosen.first()).absolutePath());
        for (const QString& file : chosen)
            fileName += QChar(u'\0') + QFileInfo(file).fileName();
        fileName += QString(2, QChar(u'\0'));
    } else {
        fileName = QDir::toNativeSeparators(chosen.first());
    }
    // The title is the first chosen file's name, even when several files were chosen.
    fileTitle = QFileInfo(chosen.first()).fileName();
    // No custom filter is ever typed into Qt's dialog.
    filter.clear();
    return true;
}

// Clamps the page range into the min and max pages, mirrors collate into kPdCollate and sets
// kPdPageNums for any range other than 0 to 1. It then opens Qt's print dialog on a new printer
// seeded from the current printer and these settings.
bool CD_ShowPrinter(QWidget* owner, PrinterSettings& s, bool makeCurrent) {
    lastError() = 0;
    if (s.toPage > s.maxPage) s.toPage = s.maxPage;
    if (s.fromPage < s.minPage) s.fromPage = s.minPage;
    if (s.collate)
        s.flags |= kPdCollate;
    else
        s.flags &= ~kPdCollate;
    // For example, fromPage 2 and toPage 5 turn on kPdPageNums, while the pair 0 and 1 leaves the
    // flag as it was.
    if (!(s.fromPage == 0 && s.toPage == 1)) s.flags |= kPdPageNums;

    bool pressedPrint = false;
    PrinterSettings chosen;
    std::unique_ptr<QPrinter> printer;
    if (!CanShowDialogs()) {
        lastError() = kCderrDialogFailure;
    } else {
        // A separate printer, so a cancelled dialog leaves CurrentPrinter unchanged.
        printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
        SelectSameDevice(CurrentPrinter(), *printer);
        // A copy count of 0 or less keeps the printer's default.
        if (s.copies > 0) printer->setCopyCount(s.copies);
        printer->setCollateCopies(s.collate);
        SetDuplex(*printer, s.duplex);
        SetOrientation(*printer, s.orientation);
        SetPaperSize(*printer, s.paperSize);
        SetPrintQuality(*printer, s.printQuality);
        SetColorMode(*printer, s.colorMode);
        QPrintDialog dialog(printer.get(), owner);
        dialog.setMinMax(s.minPage, s.maxPage);
        // The dialog shows the page range only when kPdPageNums is set and from to to is a proper
        // range starting at 1 or more.
        if ((s.flags & kPdPageNums) && s.fromPage >= 1 && s.toPage >= s.fromPage) {
            printer->setPrintRange(QPrinter::PageRange);
            printer->setFromTo(s.fromPage, s.toPage);
        }
        pressedPrint = platform::ExecModal(dialog) == QDialog::Accepted;
        // The settings are read while the dialog still exists, because ReadBack needs its min and
        // max pages.
        if (pressedPrint) chosen = ReadBack(dialog, *printer, s.flags);
    }
    // On an error or a cancel, the caller's settings are replaced by a default record rather than
    // kept.
    if (CD_CheckExtendedError(true, QStringLiteral("DLG_PrintDialog")) || !pressedPrint) {
        s = PrinterSettings{};
        return false;
    }
    // The printer is non-null here: when no dialog could run, the error check above has already
    // returned.
    if (makeCurrent) MakeCurrent(*printer, chosen);
    s = chosen;
    return true;
}

// Returns true when the shared code is non-zero and can show it with its description; it does not
// clear the code.
bool CD_CheckExtendedError(bool showMessage, const QString& functionLabel) {
    const int code = CommDlgExtendedError();
    if (code == 0) return false;
    if (showMessage)
        platform::MsgBox(
            QStringLiteral("COMDLG32.DLL encountered the following error while calling the '") +
                functionLabel + QStringLiteral("' function:") + kLineBreak + kLineBreak +
                QStringLiteral("Error Number = ") + QString::number(code) + kLineBreak +
                QStringLiteral("Error Description = ") + ExtendedErrorDescription(code),
            platform::Buttons::OK, platform::Icon::Exclamation,
            QStringLiteral("  Common Dialog Error"));
    return true;
}

// Gives the text for each known code; -1 and 0xFFFF share one message, and any other code gives
// "Unknown Error".
QString ExtendedErrorDescription(int code) {
    const QString br = kLineBreak;
    switch (code) {
        case -1:
        case 0xFFFF:
            return QStringLiteral("The dialog box could not be created.") + br +
                   QStringLiteral(
                       "The common dialog box function\u2019s call to the DialogBox function "
                       "failed. For example, this error occurs if the common dialog box call "
                       "specifies an invalid window handle.");
        case 1:
            return QStringLiteral(
                "The lStructSize member of the initialization structure for the corresponding "
                "common dialog box is invalid.");
        case 2:
            return QStringLiteral(
                "The common dialog box function failed during initialization. This error "
                "often occurs when sufficient memory is not available.");
        case 3:
            return QStringLiteral(
                "The ENABLETEMPLATE flag was set in the Flags member of the initialization "
                "structure for the corresponding common dialog box, but a corresponding "
                "template was not provided.");
        case 4:
            return QStringLiteral(
                "The ENABLETEMPLATE flag was set in the Flags member of the initialization "
                "structure for the corresponding common dialog box, but a corresponding "
                "instance handle was not provide.");
        case 5:
            return QStringLiteral(
                "The common dialog box function failed to load a specified string.");
        case 6:
            return QStringLiteral(
                "The common dialog box function failed to find a specified resource.");
        case 7:
            return QStringLiteral(
                "The common dialog box function failed to load a specified resource.");
        case 8:
            return QStringLiteral(
                "The common dialog box function failed to lock a specified resource.");
        case 9:
            return QStringLiteral(
                "The common dialog box function was unable to allocate memory for internal "
                "structures.");
        case 10:
            return QStringLiteral(
                "The common dialog box function was unable to lock the memory associated with "
                "a handle.");
        case 11:
            return QStringLiteral(
                "The ENABLEHOOK flag was set in the Flags member of the initialization "
                "structure for the corresponding common dialog box, but a pointer to a "
                "corresponding hook procedure was not provided.");
        case 12:
            return QStringLiteral(
                "The RegisterWindowMessage function returned an error code when it was called "
                "by the common dialog box function.");
        case 0x1001:
            return QStringLiteral(
                "The DLG_PrintDialog function failed to load the required resources.");
        case 0x1002:
            return QStringLiteral(
                "The DLG_PrintDialog function failed to parse the strings in the [devices] "
                "section of the WIN.INI file.");
        case 0x1003:
            return QStringLiteral(
                "The PD_RETURNDEFAULT flag was specified in the Flags member of the PRINTDLG "
                "structure, but the hDevMode or hDevNames member was not NULL.");
        case 0x1004:
            return QStringLiteral(
                "The DLG_PrintDialog function failed to load the device driver for the "
                "specified printer.");
        case 0x1005:
            return QStringLiteral("The printer driver failed to initialize a DEVMODE structure.") +
                   br +
                   QStringLiteral(
                       "This error code applies only to printer drivers written for Windows "
                       "versions 3.0 and later.");
        case 0x1006:
            return QStringLiteral(
                "The DLG_PrintDialog function failed during initialization, and there is no "
                "more specific extended error code to describe the failure.");
        case 0x1007:
            return QStringLiteral("No printer drivers were found.");
        case 0x1008:
            return QStringLiteral("A default printer does not exist.");
        case 0x1009:
            return QStringLiteral(
                "The data in the DEVMODE and DEVNAMES structures describes two different "
                "printers.");
        case 0x100A:
            return QStringLiteral(
                "The DLG_PrintDialog function failed when it attempted to create an "
                "information context.");
        case 0x100B:
            return QStringLiteral(
                "The [devices] section of the WIN.INI file did not contain an entry for the "
                "requested printer.");
        case 0x100C:
            return QStringLiteral(
                       "You called the DLG_PrintDialog function with the DN_DEFAULTPRN flag "
                       "specified in the wDefault member of the DEVNAMES structure, but the "
                       "printer described by the other structure members did not match the "
                       "current default printer.") +
                   br + br +
                   QStringLiteral(
                       "This error occurs when the DEVNAMES structure is stored and the user "
                       "changes the default printer by using the Control Panel.");
        case 0x2001:
            return QStringLiteral("No fonts exist.");
        case 0x2002:
            return QStringLiteral(
                "The size specified in the nSizeMax member of the CHOOSEFONT structure is less "
                "than the size specified in the nSizeMin member.");
        case 0x3001:
            return QStringLiteral(
                "An attempt to subclass a list box failed because sufficient memory was not "
                "available.");
        case 0x3002:
            return QStringLiteral("A filename is invalid.");
        case 0x3003:
            return QStringLiteral(
                "The buffer pointed to by the lpstrFile member of the OPENFILENAME structure "
                "is too small for the filename specified by the user.");
        default:
            return QStringLiteral("Unknown Error");
    }
}

QPrinter& CurrentPrinter() {
    // Made on first use and let go with the application, while the printing back end that
    // it holds still works.
    static QPrinter* printer = nullptr;
    // qAddPostRoutine deletes the printer when the application object is destroyed and resets the
    // pointer, so a later call builds a new printer.
    if (!printer) {
        printer = new QPrinter(QPrinter::HighResolution);
        qAddPostRoutine([] {
            delete printer;
            printer = nullptr;
        });
    }
    return *printer;
}

}  // namespace exports
