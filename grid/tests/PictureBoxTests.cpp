// The picture boxes' pending drawings: a drawing or picture left waiting shows exactly what
// drawing it at once shows, whatever comes between, and a clear drops it undrawn.
#include <gtest/gtest.h>

#include <QPainter>
#include <functional>

#include "grid/PictureBoxes.h"
#include "grid/tests/SamePixels.h"

namespace {

// Draws in proportion to the image it is given, so a drawing run on an image of the wrong
// size shows; counts its runs.
struct Marks {
    int runs = 0;
    QColor colour;
    std::function<void(QImage&)> drawing() {
        return [this](QImage& image) {
            ++runs;
            QPainter p(&image);
            p.fillRect(0, 0, image.width() / 2, image.height() / 2, colour);
            p.fillRect(image.width() - 6, image.height() - 6, 5, 5, Qt::blue);
        };
    }
};

struct Surface {
    DrawSurface box;
    explicit Surface(bool defer) {
        box.setDeferDrawing(defer);
        box.resize(60, 40);
    }
};

struct Between {
    const char* name;
    std::function<void(DrawSurface&)> step;
};

}  // namespace

TEST(PendingDrawing, ShowsWhatDrawingAtOnceShowsWhateverComesBetween) {
    const Between cases[] = {
        {"nothing", [](DrawSurface&) {}},
        {"a clear", [](DrawSurface& s) { s.clear(); }},
        {"a grow", [](DrawSurface& s) { s.resize(90, 70); }},
        {"a shrink", [](DrawSurface& s) { s.resize(30, 30); }},
        {"a new back colour and a grow",
         [](DrawSurface& s) {
             s.setBackColor(Qt::yellow);
             s.resize(80, 50);
         }},
        {"a drawing into the image",
         [](DrawSurface& s) { QPainter(&s.canvas()).fillRect(10, 5, 30, 30, Qt::green); }},
        {"a second pending drawing",
         [](DrawSurface& s) {
             s.drawLater(
                 [](QImage& image) { QPainter(&image).fillRect(10, 5, 30, 30, Qt::green); });
         }},
        {"a grow then a clear",
         [](DrawSurface& s) {
             s.resize(90, 70);
             s.clear();
         }},
    };
    for (const Between& c : cases) {
        SCOPED_TRACE(c.name);
        Surface now(false), later(true);
        Marks nowMarks{0, Qt::red}, laterMarks{0, Qt::red};
        now.box.drawLater(nowMarks.drawing());
        later.box.drawLater(laterMarks.drawing());
        EXPECT_EQ(nowMarks.runs, 1);
        EXPECT_EQ(laterMarks.runs, 0);
        c.step(now.box);
        c.step(later.box);
        EXPECT_TRUE(SamePixels(later.box.grab(), now.box.grab()));
        EXPECT_TRUE(SamePixels(later.box.canvas(), now.box.canvas()));
        // Run once when something looked, never when a clear came first.
        EXPECT_EQ(laterMarks.runs, QString(c.name).contains("clear") ? 0 : 1);
        EXPECT_FALSE(later.box.hasPendingDrawing());
    }
}

TEST(PendingDrawing, APaintRunsItOnce) {
    Surface later(true);
    Marks marks{0, Qt::red};
    later.box.drawLater(marks.drawing());
    later.box.show();
    QImage shown(later.box.size(), QImage::Format_ARGB32_Premultiplied);
    later.box.render(&shown);
    EXPECT_EQ(marks.runs, 1);
    EXPECT_EQ(shown.pixelColor(5, 5), QColor(Qt::red));
    later.box.repaint();
    EXPECT_EQ(marks.runs, 1);
}

TEST(PendingPicture, IsMadeOnceWhenFirstReadAndDroppedByANewPicture) {
    PictureBox box;
    int made = 0;
    const auto make = [&made] {
        ++made;
        QPixmap p(4, 3);
        p.fill(Qt::red);
        return p;
    };
    box.setPictureLater(make);
    EXPECT_EQ(made, 0);
    EXPECT_EQ(box.picture().size(), QSize(4, 3));
    EXPECT_EQ(box.grab().toImage().pixelColor(1, 1), QColor(Qt::red));
    EXPECT_EQ(made, 1);

    box.setPictureLater(make);
    QPixmap plain(2, 2);
    plain.fill(Qt::blue);
    box.setPicture(plain);
    EXPECT_EQ(box.picture().size(), QSize(2, 2));
    EXPECT_EQ(made, 1);

    // A box that does not defer makes it at once.
    box.setDeferDrawing(false);
    box.setPictureLater(make);
    EXPECT_EQ(made, 2);
}
