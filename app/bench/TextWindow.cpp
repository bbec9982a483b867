// A bare Qt Widgets window of the main window's size that shows a line of text in each of
// the fonts the main window names, once as a label and once in a text box, ending the
// moment it is first shown and painted: what a Widgets start costs once it draws text in
// those fonts (the font database, a font engine for each font, a text box's first use of
// a font), with nothing of the program's own.
#include <QApplication>
#include <QFont>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>
#include <QWidget>

#include "app/bench/ShownProbe.h"
#include "platform/FontNames.h"

namespace {

struct NamedFont {
    const char* family;  // the Windows name the main window gives
    double points;
    bool bold;
};

// Each family the main window names, in a size and weight it uses that family in.
constexpr NamedFont kFonts[] = {
    {"MS Sans Serif", 8.25, false},        // the window's own face: labels, buttons, boxes
    {"Microsoft Sans Serif", 12, true},    // the mode's title over the grid
    {"Arial", 8.25, false},                // the panels' captions and the grid's rows
    {"Verdana", 8.25, true},               // the panels' titles, the calendar's days
    {"Courier", 9.75, false},              // the totals' count boxes
};

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    const QString line = QStringLiteral("Read Chapter 4 and answer questions 1-20 by Tuesday");
    for (const NamedFont& f : kFonts) {
        QFont font(platform::SubstituteFontFamily(QString::fromLatin1(f.family)));
        font.setPointSizeF(f.points);
        font.setBold(f.bold);
        auto* label = new QLabel(line, &window);
        label->setFont(font);
        auto* box = new QLineEdit(line, &window);
        box->setFont(font);
        layout->addWidget(label);
        layout->addWidget(box);
    }
    layout->addStretch();
    bench::ShowUntilPainted(window, QStringLiteral("text"));
    return app.exec();
}
