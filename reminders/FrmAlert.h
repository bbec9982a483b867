#pragma once
// The alert window: a small dialog that explains the alert button the user clicked in the
// main window and says what to do about it. It is created on first use and afterwards only
// hidden (its OK button and its close box hide it).
#include <QDialog>

#include "reminders/AlertTexts.h"

class QPlainTextEdit;
class QPushButton;

namespace reminders {

class frmAlert : public QDialog {
    Q_OBJECT
public:
    // Owned by the main window, over which it is shown modally.
    explicit frmAlert(QWidget* owner);

    QPlainTextEdit* TextBoxAlert = nullptr;
    QPushButton* ButtonOK = nullptr;

    // Sets the caption and the message of alert button `index`.
    void ShowAlert(int index, const StudyAlertTexts& texts);
};

// The click on alert button `index` (0 to 3) of the main window: the window gets that
// alert's caption and message; on its first show (while firstShowAlert is set) it is placed
// 3750 twips right of and 2250 twips below the main window's top-left corner and the flag
// cleared; it is shown modally, and the focus then goes to the main window's grid.
void ButtonAlert_Click(frmAlert& alert, int index, const StudyAlertTexts& texts,
                       QWidget* mainWindow, bool& firstShowAlert, QWidget* grid);

}  // namespace reminders
