#include <gtest/gtest.h>

#include <QImage>

#include "calendar/HeldPictures.h"
#include "grid/PictureBoxes.h"
#include "mainwindow/FrmSplash.h"
#include "mainwindow/Pictures.h"

namespace {

QImage Pixels(const QPixmap& picture) {
    return picture.toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

}  // namespace

// The program holds the pictures the build drew: each shows exactly what its drawing gives,
// pixel for pixel; the splash and the small pictures are held, the large plain bands drawn.
TEST(HeldPictures, AreTheDrawnOnes) {
    int held = 0;
    for (const auto* table : {&StashPictureTable(), &MainWindowPictureTable()}) {
        for (const PictureDrawing& d : *table) {
            SCOPED_TRACE(d.name.toStdString());
            const QPixmap picture = HeldPicture(d.name, d.size);
            const bool small = d.size.width() * d.size.height() <= 64 * 64;
            EXPECT_EQ(picture.isNull(), !small && d.name != QLatin1String("Splash"));
            if (picture.isNull()) continue;
            ++held;
            EXPECT_EQ(Pixels(picture), Pixels(d.Paint()));
            EXPECT_EQ(Pixels(d.Draw()), Pixels(picture));
        }
    }
    EXPECT_GT(held, 40);
    EXPECT_TRUE(HeldPicture(QStringLiteral("Splash"), QSize(10, 10)).isNull());
    EXPECT_TRUE(HeldPicture(QStringLiteral("NoSuchPicture"), QSize(10, 10)).isNull());

    frmSplash splash;
    const auto* image = splash.findChild<PictureBox*>(QStringLiteral("Image1"));
    ASSERT_NE(image, nullptr);
    ASSERT_EQ(image->picture().size(), QSize(345, 116));
    EXPECT_EQ(Pixels(image->picture()), Pixels(DrawnPicture(QStringLiteral("Splash"))));
}
