/*
 * Gives tests an assertion result for EXPECT_TRUE, failing with a size mismatch or the first pixel
 * that differs. The pixmap form converts both pixmaps and defers to the image form.
 */
#pragma once
// Whether two pictures hold the same pixels, naming the first pixel that differs.
#include <gtest/gtest.h>

#include <QImage>
#include <QPixmap>

inline ::testing::AssertionResult SamePixels(const QImage& got, const QImage& wanted) {
    // Sizes are checked first, so the pixel loop never reads outside the smaller image.
    if (got.size() != wanted.size())
        return ::testing::AssertionFailure()
               << "size " << got.width() << "x" << got.height() << ", wanted " << wanted.width()
               << "x" << wanted.height();
    // Both sides convert to one format, so images stored differently compare by colour value
    // alone.
    const QImage a = got.convertToFormat(QImage::Format_ARGB32);
    const QImage b = wanted.convertToFormat(QImage::Format_ARGB32);
    // The scan runs row by row, so the pixel reported is the topmost differing one, and the
    // leftmost within that row.
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (a.pixel(x, y) != b.pixel(x, y))
                return ::testing::AssertionFailure()
                       << "pixel (" << x << ", " << y << ") is #" << std::hex << a.pixel(x, y)
                       << ", wanted #" << b.pixel(x, y);
    return ::testing::AssertionSuccess();
}

inline ::testing::AssertionResult SamePixels(const QPixmap& got, const QPixmap& wanted) {
    return SamePixels(got.toImage(), wanted.toImage());
}
