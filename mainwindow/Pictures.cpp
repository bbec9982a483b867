/*
 * Builds a table of named pictures, each with a fixed pixel size and a painter function. The table
 * is built once, on first use, and pictures are looked up in it by name. MainWindowPicture prefers
 * a stash picture of the same id and falls back to DrawnPicture, which paints the matching table
 * entry. Each record kind gets a small, small-pressed and large New picture.
 */
#include "mainwindow/Pictures.h"
#include "platform/FontNames.h"

#include <QFont>
#include <QLinearGradient>
#include <QPainter>
#include <functional>

#include "calendar/StashPictures.h"

namespace {

const QColor kSlate(0x5A, 0x6C, 0x8B);
const QColor kSlateDark(0x2F, 0x3C, 0x52);
const QColor kSlateLight(0x7E, 0x93, 0xB5);
const QColor kFrame(0xE2, 0xE8, 0xF0);

using Painter = std::function<void(QPainter&, const QRectF&)>;

// Title bands and the mode bar share this painter; each drawing's size sets the band's extent.
void Slab(QPainter& p, const QRectF& r) {
    PaintBand(p, r, kSlateLight, kSlateDark);
}

// A graphical button's picture: a page-like tile with the kind's glyph and a plus sign.
void NewPicture(QPainter& p, const QRectF& r, Glyph glyph, bool down) {
    // When pressed, the tile shifts 1 pixel right and down so the button seems to sink, and its
    // gradient darkens.
    const QRectF tile = r.adjusted(1, 1, -1, -1).translated(down ? 1 : 0, down ? 1 : 0);
    QLinearGradient g(tile.topLeft(), tile.bottomLeft());
    g.setColorAt(0, down ? QColor(0xD5, 0xDF, 0xEC) : Qt::white);
    g.setColorAt(1, down ? QColor(0xB8, 0xC7, 0xDB) : QColor(0xE4, 0xEA, 0xF2));
    p.setPen(QPen(QColor(0x7D, 0x8E, 0xA8), 1));
    p.setBrush(g);
    p.drawRoundedRect(tile.adjusted(0.5, 0.5, -0.5, -0.5), 3, 3);
    // s, the shorter side, keeps both glyphs square. For a 28 by 28 drawing the tile is 26 by 26.
    // The kind's glyph is about 16.1 pixels wide, and the plus is about 11.4 wide, set 12.5 in
    // from the right and bottom, so the two overlap slightly.
    const double s = std::min(tile.width(), tile.height());
    PaintGlyph(p, glyph, QRectF(tile.left() + s * 0.12, tile.top() + s * 0.12, s * 0.62, s * 0.62),
               QColor(0x2E, 0x3B, 0x52));
    PaintGlyph(p, Glyph::Plus,
               QRectF(tile.right() - s * 0.48, tile.bottom() - s * 0.48, s * 0.44, s * 0.44),
               Qt::black);
}

void ModeBox(QPainter& p, const QRectF& r, Glyph glyph) {
    p.setPen(QPen(QColor(0x7D, 0x8E, 0xA8), 1));
    p.setBrush(kFrame);
    p.drawRoundedRect(r.adjusted(0.5, 0.5, -0.5, -0.5), 5, 5);
    // The glyph is a centred square 80% of the box's height, so a 72 by 50 box gets a 40 by 40
    // glyph.
    const double s = r.height() * 0.8;
    PaintGlyph(p, glyph, QRectF(r.center().x() - s / 2, r.center().y() - s / 2, s, s),
               QColor(0x2E, 0x3B, 0x52));
}

void Splash(QPainter& p, const QRectF& r) {
    QLinearGradient g(r.topLeft(), r.bottomRight());
    g.setColorAt(0, kSlateLight);
    g.setColorAt(1, kSlateDark);
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawRoundedRect(r, 8, 8);
    // Positions are fixed pixels laid out for the 345 by 116 drawing; only the text widths follow
    // r, at 104 pixels less than its width (241).
    PaintGlyph(p, Glyph::Calendar, QRectF(14, 22, 72, 72), QColor(0x22, 0x2C, 0x3D));
    p.setPen(Qt::white);
    QFont title(platform::SubstituteFontFamily(QStringLiteral("Verdana")));
    title.setPixelSize(30);
    title.setBold(true);
    p.setFont(title);
    p.drawText(QRectF(98, 22, r.width() - 104, 40), Qt::AlignLeft | Qt::AlignVCenter,
               QStringLiteral("Tarrowquill"));
    QFont sub(platform::SubstituteFontFamily(QStringLiteral("Verdana")));
    sub.setPixelSize(15);
    p.setFont(sub);
    p.setPen(QColor(0xE2, 0xE8, 0xF0));
    p.drawText(QRectF(100, 62, r.width() - 104, 24), Qt::AlignLeft | Qt::AlignVCenter,
               QStringLiteral("Homework System"));
    sub.setPixelSize(11);
    p.setFont(sub);
    p.drawText(QRectF(100, 88, r.width() - 104, 18), Qt::AlignLeft | Qt::AlignVCenter,
               QStringLiteral("Loading your planner..."));
}

void AppIcon(QPainter& p, const QRectF& r) {
    p.setPen(Qt::NoPen);
    p.setBrush(kSlate);
    p.drawRoundedRect(r, 6, 6);
    PaintGlyph(p, Glyph::Calendar, r.adjusted(4, 4, -4, -4), QColor(0x22, 0x2C, 0x3D));
}

std::vector<PictureDrawing> Drawings() {
    using P = QPainter;
    using R = QRectF;
    std::vector<PictureDrawing> e;
    auto add = [&](const char* id, int w, int h, Painter paint) {
        e.push_back({QString::fromLatin1(id), QSize(w, h), std::move(paint)});
    };
    add("ButtonBar", 2500, 34, Slab);
    add("BandMonthName", 151, 18, Slab);
    add("Band176", 176, 18, Slab);
    add("BandGridTitle", 2000, 22, Slab);
    add("WebHelp", 31, 23, [](P& p, const R& r) {
        PaintGlyph(p, Glyph::Web, QRectF(r.center().x() - 9, r.center().y() - 9, 18, 18),
                   QColor(0x2E, 0x3B, 0x52));
    });
    e.push_back(HelpQuestionDrawing());
    add("Lock", 10, 11, [](P& p, const R& r) { PaintGlyph(p, Glyph::Lock, r, Qt::black); });
    const struct {
        const char* kind;
        Glyph glyph;
        int width;
    } kinds[] = {{"Assignment", Glyph::Homework, 41},
                 {"Event", Glyph::Events, 42},
                 {"Task", Glyph::Tasks, 40}};
    for (const auto& k : kinds) {
        // The glyph is copied and captured by value because the lambdas outlive k and this loop.
        const Glyph g = k.glyph;
        // Each kind yields three names, such as NewTaskSmall, NewTaskSmallDown and NewTask (40 by
        // 42 for Task).
        e.push_back({QStringLiteral("New%1Small").arg(QLatin1String(k.kind)), QSize(28, 28),
                     [g](P& p, const R& r) { NewPicture(p, r, g, false); }});
        e.push_back({QStringLiteral("New%1SmallDown").arg(QLatin1String(k.kind)), QSize(28, 28),
                     [g](P& p, const R& r) { NewPicture(p, r, g, true); }});
        e.push_back({QStringLiteral("New%1").arg(QLatin1String(k.kind)), QSize(k.width, 42),
                     [g](P& p, const R& r) { NewPicture(p, r, g, false); }});
    }
    add("TodaysReminders", 72, 50, [](P& p, const R& r) { ModeBox(p, r, Glyph::Reminders); });
    add("StudySessions", 72, 44, [](P& p, const R& r) { ModeBox(p, r, Glyph::Sessions); });
    add("Splash", 345, 116, Splash);
    add("AppIcon", 32, 32, AppIcon);
    return e;
}

}  // namespace

const std::vector<PictureDrawing>& MainWindowPictureTable() {
    // Built on the first call and shared by every later call.
    static const std::vector<PictureDrawing> table = Drawings();
    return table;
}

QPixmap MainWindowPicture(const QString& id, const StashPictures& stash) {
    return stash.Contains(id) ? stash.Picture(id) : DrawnPicture(id);
}

QPixmap DrawnPicture(const QString& id) {
    // A linear search by name, where the first entry with the name wins; an unknown id falls
    // through to a null pixmap.
    for (const PictureDrawing& d : MainWindowPictureTable())
        if (d.name == id) return d.Draw();
    return QPixmap();
}
