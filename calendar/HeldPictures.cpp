/*
 * Stores pre-drawn pictures in one resource blob and hands them out as pixmaps: HeldPicturesFile
 * writes each drawing as a record (a 32-bit name length, the Latin-1 name, 32-bit width and
 * height, then width × height × 4 premultiplied ARGB bytes), and HeldIndex reads the same records
 * back once. The index points into the resource's own bytes rather than copying them. The integers
 * use the machine's own byte order on both sides.
 */
#include "calendar/HeldPictures.h"

#include <QHash>
#include <QImage>
#include <QResource>
#include <cstdint>
#include <cstring>

#include "calendar/StashPictures.h"

namespace {

struct Held {
    QSize size;
    const uchar* pixels = nullptr;
};

// The resource's entries by name, read once; none where the resource is missing or is
// not whole.
const QHash<QString, Held>& HeldIndex() {
    // Built on the first call only; one cut-short or out-of-range record empties the whole index,
    // not just that entry.
    static const QHash<QString, Held> index = [] {
        QHash<QString, Held> entries;
        const QResource file(QStringLiteral(":/pictures/drawn.argb"));
        // The index points straight into the resource's data, so a compressed resource is skipped.
        if (!file.isValid() || file.compressionAlgorithm() != QResource::NoCompression)
            return entries;
        const uchar* at = file.data();
        qint64 left = file.size();
        const auto take = [&](void* to, qint64 n) {
            // A read past the end fails and leaves `at` and `left` unchanged.
            if (left < n) return false;
            std::memcpy(to, at, size_t(n));
            at += n;
            left -= n;
            return true;
        };
        while (left > 0) {
            std::uint32_t nameSize = 0, size[2] = {0, 0};
            if (!take(&nameSize, sizeof nameSize) || nameSize > 256 || left < nameSize)
                return QHash<QString, Held>();
            const QString name = QString::fromLatin1(reinterpret_cast<const char*>(at), nameSize);
            at += nameSize;
            left -= nameSize;
            // A 16 × 16 entry needs 1024 pixel bytes left after its header.
            if (!take(size, sizeof size) || size[0] < 1 || size[1] < 1 || size[0] > 4096 ||
                size[1] > 4096 || left < qint64(size[0]) * size[1] * 4)
                return QHash<QString, Held>();
            entries.insert(name, {QSize(int(size[0]), int(size[1])), at});
            at += qint64(size[0]) * size[1] * 4;
            left -= qint64(size[0]) * size[1] * 4;
        }
        return entries;
    }();
    return index;
}

void Append(QByteArray& out, std::uint32_t n) {
    out.append(reinterpret_cast<const char*>(&n), sizeof n);
}

}  // namespace

QPixmap HeldPicture(const QString& name, const QSize& size) {
    const auto held = HeldIndex().constFind(name);
    // A name served at another size gives a null pixmap; a 16 × 16 entry asked for at 32 × 32
    // gives none.
    if (held == HeldIndex().constEnd() || held->size != size) return QPixmap();
    // Copied row by row: the held bytes need not lie on the boundaries pixels want.
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    const qsizetype row = qsizetype(size.width()) * 4;
    for (int y = 0; y < size.height(); ++y)
        std::memcpy(image.scanLine(y), held->pixels + y * row, size_t(row));
    return QPixmap::fromImage(std::move(image));
}

QByteArray HeldPicturesFile(const std::vector<const PictureDrawing*>& drawings) {
    QByteArray out;
    for (const PictureDrawing* d : drawings) {
        const QImage image = d->Paint().toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
        const QByteArray name = d->name.toLatin1();
        Append(out, std::uint32_t(name.size()));
        out.append(name);
        Append(out, std::uint32_t(image.width()));
        Append(out, std::uint32_t(image.height()));
        for (int y = 0; y < image.height(); ++y)
            out.append(reinterpret_cast<const char*>(image.constScanLine(y)), qsizetype(image.width()) * 4);
    }
    return out;
}
