/*
 * Paints every stash picture and the help question mark with QPainter, and hands the stash
 * pictures out by name. Drawings builds the table of PictureDrawing entries once.
 * StashPictureTable keeps that table for the program's life, and StashIndex maps names to its
 * entries. StashPictures::Picture draws an entry on its first request through
 * PictureDrawing::Draw, which prefers the held pixels and otherwise paints. The helpers build on
 * each other: keys and marks use PaintKey, PaintBand and PaintGlyph, and PaintGlyph lays out each
 * glyph on a 16 by 16 grid scaled to its box.
 */
#include "calendar/StashPictures.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <functional>

#include "calendar/HeldPictures.h"
#include "platform/FontNames.h"

namespace {

const QColor kSlate(0x5A, 0x6C, 0x8B);
const QColor kSlateDark(0x3A, 0x4A, 0x63);
const QColor kInk(0x2E, 0x3B, 0x52);

using Drawing = PictureDrawing;

// A raised or pressed rounded key, as the mode bar and the buttons use.
void PaintKey(QPainter& p, const QRectF& r, bool down, const QColor& light, const QColor& dark,
              const QColor& border) {
    // Swapping the gradient stops when down makes a raised key look pressed, dark at the top and
    // light at the bottom.
    QLinearGradient g(r.topLeft(), r.bottomLeft());
    g.setColorAt(0, down ? dark : light);
    g.setColorAt(1, down ? light : dark);
    p.setPen(QPen(border, 1));
    p.setBrush(g);
    // Insetting by half a pixel centres the 1-pixel border on whole pixels inside the picture
    // instead of half outside its edge.
    p.drawRoundedRect(r.adjusted(0.5, 0.5, -0.5, -0.5), 3, 3);
}

void ModeIcon(QPainter& p, const QRectF& r, Glyph glyph, bool down) {
    PaintKey(p, r, down, down ? QColor(0xC9, 0xD6, 0xE6) : QColor(0xFA, 0xFB, 0xFD),
             down ? QColor(0x93, 0xA8, 0xC4) : QColor(0xD3, 0xDC, 0xE8),
             down ? kSlateDark : QColor(0x7D, 0x8E, 0xA8));
    // The glyph gets a fixed 16 by 16 box centred on the key, moved 1 pixel down and right when
    // pressed. On a 31 by 23 key its top-left is (7.5, 3.5).
    const QRectF inner = QRectF(r.center().x() - 8, r.center().y() - 8, 16, 16)
                             .translated(down ? 1 : 0, down ? 1 : 0);
    PaintGlyph(p, glyph, inner, down ? QColor(0x1B, 0x26, 0x38) : kInk);
}

void Arrow(QPainter& p, const QRectF& r, bool right, bool down) {
    QLinearGradient g(r.topLeft(), r.bottomLeft());
    g.setColorAt(0, down ? kSlateDark : QColor(0x7C, 0x90, 0xB0));
    g.setColorAt(1, down ? kSlate : kSlateDark);
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawRoundedRect(r, 2, 2);
    const QPointF c = r.center() + QPointF(down ? 1 : 0, down ? 1 : 0);
    // The triangle's half-height is 28% of the key's height and its depth about 0.9 of that: a 21
    // by 18 arrow gives h = 5.04 and w ≈ 4.54.
    const double h = r.height() * 0.28, w = h * 0.9;
    QPainterPath tri;
    // The tip is w from the centre on the pointing side and the back edge w / 2 on the other, so
    // the triangle sits close to the centre.
    if (right) {
        tri.moveTo(c.x() - w / 2, c.y() - h);
        tri.lineTo(c.x() + w, c.y());
        tri.lineTo(c.x() - w / 2, c.y() + h);
    } else {
        tri.moveTo(c.x() + w / 2, c.y() - h);
        tri.lineTo(c.x() - w, c.y());
        tri.lineTo(c.x() + w / 2, c.y() + h);
    }
    tri.closeSubpath();
    // The pen is still NoPen from above, so the triangle has no outline.
    p.setBrush(down ? QColor(0xFF, 0xE0, 0x8A) : Qt::white);
    p.drawPath(tri);
}

void DayButton(QPainter& p, const QRectF& r, bool down) {
    // down only picks the colours. PaintKey always gets false, so both forms keep the light-top
    // gradient.
    if (down)
        PaintKey(p, r, false, QColor(0xFF, 0xEC, 0xB3), QColor(0xF3, 0xC8, 0x5E),
                 QColor(0xB8, 0x8A, 0x22));
    else
        PaintKey(p, r, false, Qt::white, QColor(0xE1, 0xE7, 0xEF), QColor(0x9A, 0xA9, 0xBE));
}

void GridTitle(QPainter& p, const QRectF& r, int sort) {
    const QColor top = sort == 0 ? QColor(0xF2, 0xF5, 0xF9) : QColor(0xE3, 0xEC, 0xF8);
    const QColor bottom = sort == 0 ? QColor(0xCF, 0xD8, 0xE4) : QColor(0xA9, 0xC1, 0xE3);
    // sort 0 is the neutral title. Sorts 1 and 2 share the blue colours, and 2 reverses them, dark
    // at the top.
    if (sort == 2)
        PaintBand(p, r, bottom, top);
    else
        PaintBand(p, r, top, bottom);
}

void Mark(QPainter& p, const QRectF& r, Glyph glyph, const QColor& colour, bool dim) {
    const QColor ink = dim ? QColor(0xB4, 0xB4, 0xB4) : colour;
    p.setPen(Qt::NoPen);
    // lighter(185) gives a pale fill in the glyph's own colour. The dim form greys both the fill
    // and the ink.
    p.setBrush(dim ? QColor(0xF2, 0xF2, 0xF2) : ink.lighter(185));
    p.drawRoundedRect(r.adjusted(0.5, 0.5, -0.5, -0.5), 3, 3);
    PaintGlyph(p, glyph, r.adjusted(1, 1, -1, -1), ink);
}

void CheckBox(QPainter& p, const QRectF& r, bool checked) {
    p.setPen(QPen(QColor(0x55, 0x60, 0x70), 1));
    p.setBrush(Qt::white);
    // The -1.5 on the right and bottom keeps the 1-pixel frame inside the 12-pixel picture.
    p.drawRect(r.adjusted(0.5, 0.5, -1.5, -1.5));
    if (!checked) return;
    p.setPen(QPen(QColor(0x1E, 0x8E, 0x3E), 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    // These points are fixed pixels of the 12 by 12 picture and do not follow r.
    p.drawPolyline(QPolygonF({QPointF(2.5, 6), QPointF(5, 8.5), QPointF(9.5, 3)}));
}

void DoneBox(QPainter& p, const QRectF& r, bool done) {
    p.setPen(QPen(done ? QColor(0x1E, 0x8E, 0x3E) : QColor(0x99, 0x99, 0x99), 1));
    p.setBrush(done ? QColor(0x4C, 0xB8, 0x5F) : QColor(Qt::white));
    p.drawRoundedRect(r.adjusted(0.5, 0.5, -0.5, -0.5), 2, 2);
}

std::vector<Drawing> Drawings() {
    using P = QPainter;
    using R = QRectF;
    std::vector<Drawing> d;
    const struct {
        const char* mode;
        Glyph glyph;
    } modes[] = {{"Calendar", Glyph::Calendar},   {"Homework", Glyph::Homework},
                 {"Tasks", Glyph::Tasks},         {"Events", Glyph::Events},
                 {"Reminders", Glyph::Reminders}, {"Sessions", Glyph::Sessions}};
    for (const auto& m : modes) {
        for (bool down : {false, true}) {
            const Glyph g = m.glyph;
            // The lambda captures the glyph and state by value, because the loop variables end
            // with the loop while the drawing lives on in the static table. Names come out as, for
            // example, picStashCalendarDown.
            d.push_back({QStringLiteral("picStash") + QLatin1String(m.mode) +
                             QLatin1String(down ? "Down" : "Up"),
                         QSize(31, 23), [g, down](P& p, const R& r) { ModeIcon(p, r, g, down); }});
        }
    }
    // The arrows and the Today and Tomorrow buttons, each in its Up and Down form.
    const struct {
        const char* name;
        QSize size;
        int kind;  // 0 left arrow, 1 right arrow, 2 day button
    } keys[] = {{"CalMonthLeft", {21, 18}, 0}, {"CalMonthRight", {21, 18}, 1},
                {"CalDayLeft", {21, 22}, 0},   {"CalDayRight", {21, 22}, 1},
                {"Today", {50, 16}, 2},        {"Tomorrow", {75, 16}, 2}};
    for (const auto& k : keys) {
        for (bool down : {false, true}) {
            const int kind = k.kind;
            // For example, CalDayLeft gives picStashCalDayLeftUp and picStashCalDayLeftDown, each
            // 21 by 22.
            d.push_back({QStringLiteral("picStash") + QLatin1String(k.name) +
                             QLatin1String(down ? "Down" : "Up"),
                         k.size, [kind, down](P& p, const R& r) {
                             if (kind == 2)
                                 DayButton(p, r, down);
                             else
                                 Arrow(p, r, kind == 1, down);
                         }});
        }
    }
    // The three titles share the size 1500 by 19 and differ only in the sort argument.
    d.push_back(
        {"picStashGridTitle", QSize(1500, 19), [](P& p, const R& r) { GridTitle(p, r, 0); }});
    d.push_back(
        {"picStashGridTitleUp", QSize(1500, 19), [](P& p, const R& r) { GridTitle(p, r, 1); }});
    d.push_back(
        {"picStashGridTitleDown", QSize(1500, 19), [](P& p, const R& r) { GridTitle(p, r, 2); }});
    const QColor homework(0x2F, 0x5F, 0xB3), task(0x1E, 0x8E, 0x3E), event(0xC2, 0x4E, 0x1F);
    // The plain pass runs before the dim pass, so the table lists the three plain marks ahead of
    // the three dim ones.
    for (bool dim : {false, true}) {
        d.push_back({dim ? "picStashCalHomeworkDim" : "picStashCalHomework", QSize(18, 18),
                     [=](P& p, const R& r) { Mark(p, r, Glyph::Homework, homework, dim); }});
        d.push_back({dim ? "picStashCalTaskDim" : "picStashCalTask", QSize(18, 18),
                     [=](P& p, const R& r) { Mark(p, r, Glyph::Tasks, task, dim); }});
        d.push_back({dim ? "picStashCalEventDim" : "picStashCalEvent", QSize(18, 18),
                     [=](P& p, const R& r) { Mark(p, r, Glyph::Events, event, dim); }});
    }
    d.push_back({"picStashChecked", QSize(12, 12), [](P& p, const R& r) { CheckBox(p, r, true); }});
    d.push_back(
        {"picStashUnchecked", QSize(12, 12), [](P& p, const R& r) { CheckBox(p, r, false); }});
    d.push_back({"picStashBoxDone", QSize(16, 6), [](P& p, const R& r) { DoneBox(p, r, true); }});
    d.push_back(
        {"picStashBoxNotDone", QSize(16, 6), [](P& p, const R& r) { DoneBox(p, r, false); }});
    // The table holds 37 drawings: 12 mode keys, 12 arrows and day buttons, 3 titles, 6 marks, 2
    // check boxes and 2 done boxes.
    return d;
}

}  // namespace

// This picture is not in the stash table, so StashPictures never serves it. Callers use the
// returned drawing directly.
PictureDrawing HelpQuestionDrawing() {
    return {QStringLiteral("HelpQuestion"), QSize(21, 16), [](QPainter& p, const QRectF& r) {
                PaintGlyph(p, Glyph::Help, r, QColor(0x2E, 0x3B, 0x52));
            }};
}

QPixmap PictureDrawing::Draw() const {
    // A null held pixmap, as in programs without the resource, falls back to painting.
    QPixmap held = HeldPicture(name, size);
    return held.isNull() ? Paint() : held;
}

QPixmap PictureDrawing::Paint() const {
    QPixmap pixmap(size);
    // A new QPixmap's contents are undefined, so the transparent fill is what keeps every pixel
    // outside the shapes clear.
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    // The paint function gets the whole picture as its rect, so every helper lays out from (0, 0)
    // over the picture's size.
    paint(p, QRectF(QPointF(0, 0), QSizeF(size)));
    return pixmap;
}

// The stash in the window's order: the mode bar, the arrows, Today and Tomorrow, the grid
// titles, the calendar marks, the check marks and the done boxes.
const std::vector<PictureDrawing>& StashPictureTable() {
    // Built on first use and never changed afterwards, so the element addresses that StashIndex
    // keeps stay valid.
    static const std::vector<PictureDrawing> drawings = Drawings();
    return drawings;
}

StashPictures::StashPictures() = default;

namespace {
// The table's drawings by name.
const QHash<QString, const PictureDrawing*>& StashIndex() {
    static const QHash<QString, const PictureDrawing*> index = [] {
        QHash<QString, const PictureDrawing*> i;
        for (const PictureDrawing& d : StashPictureTable())
            i.insert(d.name, &d);
        return i;
    }();
    return index;
}
}  // namespace

QPixmap StashPictures::Picture(const QString& name) const {
    const auto drawn = pictures_.constFind(name);
    // Each StashPictures object draws a picture at most once, and later requests return the cached
    // pixmap.
    if (drawn != pictures_.constEnd()) return *drawn;
    const PictureDrawing* drawing = StashIndex().value(name);
    // Unknown names are not cached: each such request looks up the index again and returns a null
    // pixmap.
    if (!drawing) return QPixmap();
    // insert returns an iterator to the stored pixmap, so the cached copy is what gets returned.
    return *pictures_.insert(name, drawing->Draw());
}

bool StashPictures::Contains(const QString& name) const {
    // Checks the table, not the cache, so it draws nothing and is also true for pictures not yet
    // asked for.
    return StashIndex().contains(name);
}

QStringList StashPictures::Names() const {
    QStringList names;
    for (const PictureDrawing& d : StashPictureTable())
        names << d.name;
    return names;
}

void PaintBand(QPainter& p, const QRectF& r, const QColor& top, const QColor& bottom) {
    QLinearGradient g(r.topLeft(), r.bottomLeft());
    g.setColorAt(0, top);
    g.setColorAt(1, bottom);
    p.fillRect(r, g);
    // The two 1-pixel rows are painted over the gradient, on the first row and on the row just
    // above r.bottom().
    p.fillRect(QRectF(r.left(), r.top(), r.width(), 1), top.lighter(115));
    p.fillRect(QRectF(r.left(), r.bottom() - 1, r.width(), 1), bottom.darker(125));
}

void PaintGlyph(QPainter& p, Glyph glyph, const QRectF& box, const QColor& ink) {
    // save and restore give the caller back its pen, brush, font and hints, which the glyphs below
    // change freely.
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    const double s = std::min(box.width(), box.height());
    // The glyph fills the largest centred square, so a 21 by 16 box draws in a 16 by 16 square
    // starting at x = 2.5.
    const QRectF b(box.center().x() - s / 2, box.center().y() - s / 2, s, s);
    const double u = s / 16.0;  // the drawings are laid out on a 16 by 16 grid
    auto at = [&](double x, double y) { return QPointF(b.left() + x * u, b.top() + y * u); };
    auto rect = [&](double x, double y, double w, double h) {
        return QRectF(at(x, y), QSizeF(w * u, h * u));
    };
    // The pen never gets thinner than 1 pixel, so glyphs smaller than about 11 pixels keep visible
    // strokes.
    QPen pen(ink, std::max(1.0, 1.4 * u), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    p.setPen(pen);
    p.setBrush(Qt::NoBrush);
    switch (glyph) {
        case Glyph::Calendar:
            p.setBrush(Qt::white);
            p.drawRect(rect(2, 3, 12, 11));
            // The red band is filled over the top of the framed page after the frame is drawn.
            p.fillRect(rect(2, 3, 12, 3), QColor(0xC0, 0x39, 0x2B));
            p.drawLine(at(5, 1.5), at(5, 4));
            p.drawLine(at(11, 1.5), at(11, 4));
            // The six day squares are filled without an outline: two rows of three, each 2 units
            // square and 3 units apart.
            p.setPen(Qt::NoPen);
            p.setBrush(ink);
            for (int r = 0; r < 2; ++r)
                for (int c = 0; c < 3; ++c)
                    p.drawRect(rect(4 + 3 * c, 8 + 3 * r, 2, 2));
            break;
        case Glyph::Homework: {
            p.setBrush(Qt::white);
            QPolygonF left({at(8, 4), at(2, 2.5), at(2, 12.5), at(8, 14)});
            QPolygonF right({at(8, 4), at(14, 2.5), at(14, 12.5), at(8, 14)});
            p.drawPolygon(left);
            p.drawPolygon(right);
            p.setPen(QPen(ink, std::max(1.0, 0.8 * u)));
            p.drawLine(at(3.5, 6), at(6.5, 6.8));
            p.drawLine(at(3.5, 8.5), at(6.5, 9.3));
            p.drawLine(at(9.5, 6.8), at(12.5, 6));
            p.drawLine(at(9.5, 9.3), at(12.5, 8.5));
            break;
        }
        case Glyph::Tasks:
            for (int i = 0; i < 3; ++i) {
                const double y = 3 + 4.5 * i;
                p.drawPolyline(QPolygonF({at(1.5, y + 1), at(3, y + 2.5), at(5.5, y - 0.5)}));
                p.drawLine(at(7.5, y + 1), at(14.5, y + 1));
            }
            break;
        case Glyph::Events:
            p.setBrush(Qt::white);
            p.drawEllipse(rect(1.5, 1.5, 13, 13));
            p.drawLine(at(8, 8), at(8, 4));
            p.drawLine(at(8, 8), at(11, 9.5));
            break;
        case Glyph::Reminders: {
            QPainterPath bell;
            bell.moveTo(at(2.5, 12));
            bell.cubicTo(at(4, 10), at(3.5, 3), at(8, 3));
            bell.cubicTo(at(12.5, 3), at(12, 10), at(13.5, 12));
            bell.closeSubpath();
            p.setBrush(QColor(0xF2, 0xC1, 0x4E));
            p.drawPath(bell);
            p.setBrush(ink);
            p.drawEllipse(rect(6.8, 12.2, 2.4, 2.4));
            p.drawLine(at(8, 1.5), at(8, 3));
            break;
        }
        case Glyph::Sessions:
            p.setBrush(QColor(0xF2, 0xE2, 0xB8));
            p.drawPolygon(QPolygonF(
                {at(3.5, 2), at(12.5, 2), at(8, 8), at(12.5, 14), at(3.5, 14), at(8, 8)}));
            p.drawLine(at(2.5, 2), at(13.5, 2));
            p.drawLine(at(2.5, 14), at(13.5, 14));
            break;
        case Glyph::Web:
            p.setBrush(QColor(0xD6, 0xE9, 0xFA));
            p.drawEllipse(rect(1.5, 1.5, 13, 13));
            p.setBrush(Qt::NoBrush);
            p.drawEllipse(rect(5, 1.5, 6, 13));
            p.drawLine(at(1.5, 8), at(14.5, 8));
            p.drawLine(at(2.8, 4.8), at(13.2, 4.8));
            p.drawLine(at(2.8, 11.2), at(13.2, 11.2));
            break;
        case Glyph::Help: {
            p.setBrush(QColor(0xFF, 0xF4, 0xC2));
            p.drawEllipse(rect(1, 1, 14, 14));
            // The windows' own face (the stand-in of MS Sans Serif), whose bold the windows
            // load anyway, rather than the toolkit's default face.
            QFont f(platform::SubstituteFontFamily(QStringLiteral("MS Sans Serif")));
            f.setBold(true);
            // At u = 1, as in the 21 by 16 help picture, the font is 11 pixels.
            f.setPixelSize(int(11 * u));
            p.setFont(f);
            p.drawText(b, Qt::AlignCenter, QStringLiteral("?"));
            break;
        }
        case Glyph::Lock:
            // Qt angles are in sixteenths of a degree, so 180 * 16 draws the upper half of the
            // ellipse as the shackle.
            p.drawArc(rect(4, 1, 8, 9), 0, 180 * 16);
            p.drawLine(at(4, 5.5), at(4, 8));
            p.drawLine(at(12, 5.5), at(12, 8));
            p.setBrush(QColor(0xE0, 0xB0, 0x3A));
            p.drawRect(rect(2, 7.5, 12, 7.5));
            break;
        case Glyph::Plus:
            // Only the plus ignores ink and uses its own green pen.
            p.setPen(QPen(QColor(0x1E, 0x8E, 0x3E), 2.6 * u, Qt::SolidLine, Qt::RoundCap));
            p.drawLine(at(8, 3), at(8, 13));
            p.drawLine(at(3, 8), at(13, 8));
            break;
    }
    p.restore();
}
