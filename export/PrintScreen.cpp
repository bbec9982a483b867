/*
 * Prints the window's image. The print dialog picks a printer, then each chosen copy goes out as
 * its own job through PrintImage, which uses an installed handler or else scales the image onto
 * the page. The handler lives in one function-local static that PrintImage and
 * SetPrintImageHandler share.
 */
#include "export/PrintScreen.h"

#include <QPainter>
#include <QPrinter>
#include <QWidget>

#include "export/CommonDialog.h"
#include "platform/Messages.h"

namespace exports {

namespace {

PrintImageHandler& handler() {
    // Created on first use and empty until SetPrintImageHandler installs one.
    static PrintImageHandler h;
    return h;
}

// The image as large as the page allows, its proportions kept, at the page's top left.
bool PaintOnPage(QPrinter& printer, const QImage& image) {
    QPainter painter;
    if (!painter.begin(&printer)) return false;
    const QRect page = painter.viewport();
    // A 1600 by 900 image on an 800 by 1000 viewport is drawn at 800 by 450.
    const QSize size = image.size().scaled(page.size(), Qt::KeepAspectRatio);
    painter.drawImage(QRect(page.topLeft(), size), image);
    return painter.end();
}

}  // namespace

bool PrintImage(QPrinter& printer, const QImage& image) {
    if (handler()) return handler()(printer, image);
    return PaintOnPage(printer, image);
}

PrintImageHandler SetPrintImageHandler(PrintImageHandler h) {
    // The previous handler is returned so a caller can put it back.
    PrintImageHandler previous = std::move(handler());
    handler() = std::move(h);
    return previous;
}

void MenuPrintScreen_Click(QWidget& window) {
    PrinterSettings s;
    // Page range and copies start at 1; the dialog can change s.copies.
    s.fromPage = s.toPage = s.minPage = s.maxPage = s.copies = 1;
    s.duplex = s.orientation = s.paperSize = s.printQuality = s.colorMode = s.paperSource = 1;
    if (!CD_ShowPrinter(&window, s, true)) return;
    // Grabbed after the dialog has closed, so the image shows the window without it.
    const QImage image = window.grab().toImage();
    QPrinter& printer = CurrentPrinter();
    // Each job prints one copy; the printer keeps the chosen count for later jobs.
    const int keptCopies = printer.copyCount();
    printer.setCopyCount(1);
    // A failed job shows one message naming the PDF file or the printer, then stops; the kept copy
    // count is restored either way.
    for (int copy = 1; copy <= s.copies; ++copy) {
        if (PrintImage(printer, image)) continue;
        const QString name = printer.outputFormat() == QPrinter::PdfFormat
                                 ? printer.outputFileName()
                                 : printer.printerName();
        platform::MsgBox(QStringLiteral("The window could not be printed on ") + name +
                             QStringLiteral(".\r\n\r\nCheck that the printer is ready, then "
                                            "try again."),
                         platform::Buttons::OK, platform::Icon::Exclamation,
                         QStringLiteral("Tarrowquill - Print Error"));
        break;
    }
    printer.setCopyCount(keptCopies);
}

}  // namespace exports
