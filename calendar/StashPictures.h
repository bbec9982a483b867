#pragma once
// The stash pictures: named images that the calendar panel, the date pickers, the mode
// bar and the grid headers copy into their visible controls to show a state ("Up" the
// normal form, "Down" the pressed or selected form). They are never on screen themselves.
// Every image is the program's own, drawn here in code.
#include <QColor>
#include <QHash>
#include <QPixmap>
#include <QRectF>
#include <QSize>
#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

class QPainter;

// A picture the program draws: its name, its size in pixels and how it is painted.
struct PictureDrawing {
    QString name;
    QSize size;
    std::function<void(QPainter&, const QRectF&)> paint;
    // The picture: as the build drew it where the program holds it (HeldPicture), else
    // painted now.
    QPixmap Draw() const;
    // Paints the picture on a transparent pixmap of its size.
    QPixmap Paint() const;
};

// Every stash picture, in the order the window lists them.
const std::vector<PictureDrawing>& StashPictureTable();

// The question mark, 21 by 16 pixels, of the help picture picHelp that the program's windows
// show for What's-This help.
PictureDrawing HelpQuestionDrawing();

class StashPictures {
public:
    // Each picture is drawn when it is first asked for: most of them show a state (a
    // pressed button, a selected mode) that a start never shows.
    StashPictures();
    // The picture of that name; a null pixmap for a name that is not in the stash.
    QPixmap Picture(const QString& name) const;
    bool Contains(const QString& name) const;
    QStringList Names() const;

private:
    mutable QHash<QString, QPixmap> pictures_;  // those drawn so far
};

// The small drawings the program's pictures are made of.
enum class Glyph {
    Calendar,
    Homework,
    Tasks,
    Events,
    Reminders,
    Sessions,
    Web,
    Help,
    Lock,
    Plus,
};
void PaintGlyph(QPainter& painter, Glyph glyph, const QRectF& box, const QColor& ink);

// A vertical gradient band with a highlight line on top and a shadow line at the bottom.
void PaintBand(QPainter& painter, const QRectF& box, const QColor& top, const QColor& bottom);
