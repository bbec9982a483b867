/*
 * Builds the alert dialog, a fixed-size window with a read-only text box and an OK button, and
 * handles a click on an alert button of the main window. ButtonAlert_Click fills the dialog
 * through ShowAlert, places it only on its first show, runs it modally and then hands the focus
 * back to the grid.
 */
#include "reminders/FrmAlert.h"

#include <QPlainTextEdit>
#include <QPushButton>

#include "platform/Gui.h"
#include "platform/Units.h"

namespace reminders {

frmAlert::frmAlert(QWidget* owner) : QDialog(owner) {
    setObjectName(QStringLiteral("frmAlert"));
    setWindowTitle(QStringLiteral("Tarrowquill"));
    setFixedSize(382, 300);
    QFont font(platform::SubstituteFontFamily(QStringLiteral("MS Sans Serif")));
    font.setPointSizeF(8.25);
    setFont(font);
    TextBoxAlert = new QPlainTextEdit(this);
    TextBoxAlert->setObjectName(QStringLiteral("TextBoxAlert"));
    TextBoxAlert->setReadOnly(true);
    TextBoxAlert->setGeometry(12, 12, 358, 234);
    ButtonOK = new QPushButton(QStringLiteral("OK"), this);
    ButtonOK->setGeometry(141, 258, 100, 28);
    ButtonOK->setDefault(true);
    // OK hides the window; so does the close box (a dialog's close is its rejection).
    connect(ButtonOK, &QPushButton::clicked, this, &QDialog::accept);
}

void frmAlert::ShowAlert(int index, const StudyAlertTexts& texts) {
    setWindowTitle(AlertCaption(index));
    // The text box shows the message over several lines; its line breaks are CR LF.
    QString message = AlertMessage(index, texts);
    TextBoxAlert->setPlainText(message.replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
}

void ButtonAlert_Click(frmAlert& alert, int index, const StudyAlertTexts& texts,
                       QWidget* mainWindow, bool& firstShowAlert, QWidget* grid) {
    alert.ShowAlert(index, texts);
    // firstShowAlert is the caller's flag, so clearing it keeps every later show where the user
    // left the window.
    if (firstShowAlert && mainWindow) {
        alert.move(mainWindow->pos() +
                   QPoint(platform::TwipsToPixels(3750), platform::TwipsToPixels(2250)));
        firstShowAlert = false;
    }
    platform::ExecModal(alert);
    // The grid gets the focus back only when it is shown, since a hidden widget cannot take it.
    if (grid && grid->isVisible()) grid->setFocus();
}

}  // namespace reminders
