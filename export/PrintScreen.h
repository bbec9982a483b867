#pragma once
// The hidden print-screen command: the print dialog, then the window's image printed on the
// chosen printer once per copy, one print job after another.
#include <QImage>
#include <functional>

class QPrinter;
class QWidget;

namespace exports {

// Prints an image as one job on the printer; false when the job could not be started.
// The program's own handler scales the image to the page; tests install a recorder.
using PrintImageHandler = std::function<bool(QPrinter&, const QImage&)>;
bool PrintImage(QPrinter& printer, const QImage& image);
PrintImageHandler SetPrintImageHandler(PrintImageHandler handler);

// The command behind "Print Screen...": asks for a printer (page range 1 to 1, one copy),
// makes it current and prints the window's image as many times as copies were chosen. A
// job that fails is reported and ends the printing.
void MenuPrintScreen_Click(QWidget& window);

}  // namespace exports
