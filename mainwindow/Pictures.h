#pragma once
// The pictures of the main window and the splash window that are not stash pictures: the
// mode bar's background, the title bands, the question mark, the lock, the New buttons'
// pictures, the boxes of the hidden modes, the splash picture and the program's icon.
// All are drawn here in code.
#include <QPixmap>
#include <QString>
#include <vector>

#include "calendar/StashPictures.h"

// Every picture this module draws, by its id (the drawing's name).
const std::vector<PictureDrawing>& MainWindowPictureTable();

// One picture of the table above; a null pixmap for an id that is not in it.
QPixmap DrawnPicture(const QString& id);

// The picture of that id: a stash picture by its name, else DrawnPicture.
QPixmap MainWindowPicture(const QString& id, const StashPictures& stash);
