#include <gtest/gtest.h>

#include <QImage>
#include <QResource>

#include "grid/PictureBoxes.h"
#include "mainwindow/FrmSplash.h"
#include "mainwindow/Pictures.h"

// The program holds the splash picture as the build drew it: the splash shows exactly what
// the drawing gives, pixel for pixel.
TEST(SplashPicture, TheHeldPictureIsTheDrawnOne) {
    ASSERT_TRUE(QResource(QStringLiteral(":/pictures/splash.argb")).isValid());
    ASSERT_FALSE(BuiltSplashPicture().isNull());
    frmSplash splash;
    const auto* image = splash.findChild<PictureBox*>(QStringLiteral("Image1"));
    ASSERT_NE(image, nullptr);
    const QImage shown =
        image->picture().toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const QImage drawn = DrawnPicture(QStringLiteral("Splash"))
                             .toImage()
                             .convertToFormat(QImage::Format_ARGB32_Premultiplied);
    ASSERT_EQ(shown.size(), QSize(345, 116));
    EXPECT_EQ(shown, drawn);
}
