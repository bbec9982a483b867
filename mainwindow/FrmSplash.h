#pragma once
// The splash window shown while the main window loads: borderless, not on the taskbar,
// centred on the screen, with the splash picture.
#include <QPixmap>
#include <QWidget>

// The splash picture as the build drew it (app/tools/DrawSplash.cpp), where the program holds
// it: its width and height, then its premultiplied ARGB pixels. A null pixmap where the
// program does not hold it (the tests of this folder) or where the held data does not fit
// its size; the splash window then draws the picture itself.
QPixmap BuiltSplashPicture();

class frmSplash : public QWidget {
    Q_OBJECT
public:
    explicit frmSplash(QWidget* parent = nullptr);
};
