#pragma once
// The pictures the build draws ahead of time with the program's own drawings and the
// program keeps as raw pixels, uncompressed, in its resource ":/pictures/drawn.argb": a start
// then shows them without drawing them, and without the fonts of the one that holds text.
// Programs without that resource (the tests and the build's own tools) draw every picture.
//
// The resource holds one entry after the other: the name's length and the name (Latin-1),
// the width and the height (32-bit numbers of this machine's byte order), then the rows of
// premultiplied ARGB pixels.
#include <QByteArray>
#include <QPixmap>
#include <QSize>
#include <QString>
#include <vector>

struct PictureDrawing;

// The held picture of that name and size; a null pixmap where there is none.
QPixmap HeldPicture(const QString& name, const QSize& size);

// The resource's bytes for these drawings, each painted now.
QByteArray HeldPicturesFile(const std::vector<const PictureDrawing*>& drawings);
