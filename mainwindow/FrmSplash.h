#pragma once
// The splash window shown while the main window loads: borderless, not on the taskbar,
// centred on the screen, with the splash picture.
#include <QWidget>

class frmSplash : public QWidget {
    Q_OBJECT
public:
    explicit frmSplash(QWidget* parent = nullptr);
};
