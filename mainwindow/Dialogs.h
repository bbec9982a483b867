#pragma once
// What the main window's secondary windows share when they build themselves: a fixed
// client size and back colour in twips, controls placed in twips and found by name, a
// command button whose caption wraps over its lines, and the window that its close box
// unloads (destroyed by its opener once the modal show has ended).
#include <QDialog>
#include <QPushButton>
#include <QRect>
#include <QString>

#include "platform/Units.h"  // platform::TwipsRect

class QFont;
class QLabel;

// Fixes the window's client area to a size in twips, with a back colour (a colour number)
// and a fixed single border.
void SetFixedClientTwips(QDialog* window, int width, int height, long long backColor);

// A label placed in twips: its text, font, text colour and back colour (colour numbers;
// -1 for a transparent back).
QLabel* AddLabel(QWidget* parent, const QString& name, const QRect& twips, const QString& text,
                 const QFont& font, long long foreColor = 0, long long backColor = -1);

// The colours the secondary windows share: the dark slate of their backgrounds, the light
// frame colour of their outer boxes, and white.
constexpr long long kDialogBackColor = 0x8B6C5A;
constexpr long long kDialogFrameColor = 0xF0E8E2;
constexpr long long kDialogWhite = 0xFFFFFF;

// The tip window's and the About box's panels: the light box LabelBackground from (120, 120)
// and the white box LabelLeft inside it from (240, 240), 5055 and 4815 twips wide, the
// frame `frameHeight` twips high; then the window's emblem ImageFull at (360, 360).
struct EmblemPanels {
    QLabel* background;
    QLabel* left;
    QWidget* emblem;
};
EmblemPanels AddEmblemPanels(QDialog* window, int frameHeight);

// The control of that name (and index within a control array) among the window's children;
// null when there is none.
QWidget* FindControl(const QWidget* window, const QString& name, int index = -1);

// A command button that wraps its caption over as many lines as its height holds, as the
// program's tall buttons do; text() is the caption as given.
class WrappingButton : public QPushButton {
    Q_OBJECT
public:
    using QPushButton::QPushButton;

protected:
    void paintEvent(QPaintEvent* event) override;
};

// A command button placed in twips.
QPushButton* AddButton(QWidget* parent, const QString& name, const QRect& twips,
                       const QString& caption, const QFont& font, bool wrapping = false);

// A window that its buttons hide and its close box unloads: Unloaded tells the opener,
// after the modal show, to destroy it so that the next use creates it afresh.
class UnloadingDialog : public QDialog {
    Q_OBJECT
public:
    using QDialog::QDialog;
    bool Unloaded = false;

protected:
    void closeEvent(QCloseEvent* event) override;
};
