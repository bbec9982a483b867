#pragma once
// Small helpers the task and event editors share for placing controls in twips and for
// the colours that show a control's state.
#include <QColor>
#include <QRect>
#include <QString>

class QLabel;
class QWidget;

// A rectangle given in twips, in pixels.
QRect TwipsRect(int left, int top, int width, int height);

// A colour number in blue-green-red order ("&H8000" is 0x8000) as a colour.
QColor Bgr(long long value);

// The editors' font: MS Sans Serif 8.25 points (through the installed substitutes).
void UseEditorFont(QWidget* widget);

// A label's text colour, and its fill (an invalid colour leaves the fill transparent).
void SetTextColour(QWidget* widget, const QColor& colour);
void SetFillColour(QWidget* widget, const QColor& colour);

// A text control's text colour (the text of a line edit, not its caption).
void SetEditTextColour(QWidget* edit, const QColor& colour);

// A label at (left, top) twips with the given caption and object name.
QLabel* CreateLabel(QWidget* parent, const QString& name, const QString& caption, int left, int top,
                    int width, int height);
