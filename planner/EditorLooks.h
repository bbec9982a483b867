#pragma once
// Small helpers the task and event editors share for placing controls in twips and for
// the colours that show a control's state (the font, lists and help ids are the record
// editors' common ones, school/EditorLayout.h).
#include <QColor>
#include <QRect>
#include <QString>

#include "platform/Units.h"  // platform::TwipsRect
#include "school/EditorLayout.h"

class QCheckBox;
class QLabel;
class QWidget;

// A colour number in blue-green-red order ("&H8000" is 0x8000) as a colour.
QColor Bgr(long long value);

// A label's text colour, and its fill (an invalid colour leaves the fill transparent).
void SetTextColour(QWidget* widget, const QColor& colour);
void SetFillColour(QWidget* widget, const QColor& colour);

// A text control's text colour (the text of a line edit, not its caption).
void SetEditTextColour(QWidget* edit, const QColor& colour);

// A label at (left, top) twips with the given caption and object name.
QLabel* CreateLabel(QWidget* parent, const QString& name, const QString& caption, int left, int top,
                    int width, int height);

// A check box at (left, top) twips.
QCheckBox* CreateCheckBox(QWidget* parent, const QString& name, const QString& caption, int left,
                          int top, int width, int height = 255);

// The reminder panel of the task and event editors: a frame (LabelRemBG2) whose colour
// shows the reminder state, a dark band (LabelRemBG1) two pixels inside it, and the
// "Reminder" box (CheckboxReminder) on the band at (left, top) twips.
struct ReminderPanel {
    QLabel* frame = nullptr;
    QLabel* band = nullptr;
    QCheckBox* box = nullptr;
};
ReminderPanel CreateReminderPanel(QWidget* parent, const QRect& frameTwips, int boxLeft,
                                  int boxTop);
// The colour of a caption that shows a state: white while on, light grey while off (the
// reminder and deadline captions, the reminder frame).
QColor StateCaptionColour(bool on);
