#pragma once
// Small helpers the school windows lay themselves out with: the windows' font, captions,
// and the colours of controls given as colour numbers (blue-green-red).
#include <QString>

class QLabel;
class QWidget;

// The program's dialog font: MS Sans Serif 8.25 points (through the installed substitute).
void SetEditorFont(QWidget* window);

// A caption at (left, top) pixels, `width` wide and one line high.
QLabel* AddLabel(QWidget* parent, const char* text, int left, int top, int width);
QLabel* AddLabel(QWidget* parent, const QString& text, int left, int top, int width);

// The control's background (a box's field, a label's or check box's face) and text colour.
void SetBackColor(QWidget* control, long long bgr);
void SetForeColor(QWidget* control, long long bgr);

// Colour numbers the school windows use.
inline constexpr long long kWhiteColor = 0xFFFFFF;
inline constexpr long long kBlackColor = 0;
inline constexpr long long kGrey192 = 0xC0C0C0;  // RGB(192, 192, 192)
inline constexpr long long kGrey128 = 0x808080;  // RGB(128, 128, 128)
