#pragma once
// Small helpers the record editors lay themselves out with: the editors' font, captions,
// controls, help ids, and the colours of controls given as colour numbers (blue-green-red).
#include <QFont>
#include <QString>
#include <initializer_list>
#include <utility>

#include "schedule/RowCommon.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QWidget;

// The program's dialog font: MS Sans Serif 8.25 points (through the installed substitute).
QFont EditorFont();
void SetEditorFont(QWidget* window);

// A caption at (left, top) pixels, `width` wide and one line high.
QLabel* AddLabel(QWidget* parent, const char* text, int left, int top, int width);
QLabel* AddLabel(QWidget* parent, const QString& text, int left, int top, int width);
// A caption of several lines, wrapped within width x height.
QLabel* AddWrappedLabel(QWidget* parent, const char* text, int left, int top, int width,
                        int height);

// The named controls, at (left, top) pixels. A text box one line high (its typing limit, if
// any, comes with what it accepts: school/EditorInput.h); a drop-down list, editable or choose-only
// (an editable one neither completes what is typed from its items nor adds it to them); a
// button that Enter does not press; a check box; a multi-line box with a vertical scroll
// bar, in which Tab moves on.
QLineEdit* AddTextBox(QWidget* parent, const char* name, int left, int top, int width);
QComboBox* AddList(QWidget* parent, const char* name, int left, int top, int width,
                   bool editable = false);
// The same drop-down list, not yet placed.
QComboBox* CreateList(QWidget* parent, const QString& name, bool editable);
QPushButton* AddButton(QWidget* parent, const char* name, const char* caption, int left, int top,
                       int width, int height = 24);
QCheckBox* AddCheck(QWidget* parent, const char* name, const char* caption, int left, int top,
                    int width);
QPlainTextEdit* AddNotesBox(QWidget* parent, const char* name, int left, int top, int width,
                            int height);

// Each control's What's-This help id.
void SetHelpIds(std::initializer_list<std::pair<QWidget*, int>> ids);

// The control's background (a box's field, a label's or check box's face) and text colour.
void SetBackColor(QWidget* control, long long bgr);
void SetForeColor(QWidget* control, long long bgr);

// Colour numbers the school windows use besides black and white (kBlackColor, kWhiteColor).
inline constexpr long long kGrey192 = 0xC0C0C0;  // RGB(192, 192, 192)
inline constexpr long long kGrey128 = 0x808080;  // RGB(128, 128, 128)
