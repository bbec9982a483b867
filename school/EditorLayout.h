#pragma once
// Small helpers the school windows lay themselves out with: the windows' font, captions,
// and the colours of controls given as colour numbers (blue-green-red).
#include <QString>
#include <initializer_list>
#include <utility>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QWidget;

// The program's dialog font: MS Sans Serif 8.25 points (through the installed substitute).
void SetEditorFont(QWidget* window);

// A caption at (left, top) pixels, `width` wide and one line high.
QLabel* AddLabel(QWidget* parent, const char* text, int left, int top, int width);
QLabel* AddLabel(QWidget* parent, const QString& text, int left, int top, int width);
// A caption of several lines, wrapped within width x height.
QLabel* AddWrappedLabel(QWidget* parent, const char* text, int left, int top, int width,
                        int height);

// The named controls, at (left, top) pixels. A text box one line high, holding at most
// `maxLength` characters when that is above 0; a drop-down list, editable or choose-only
// (an editable one neither completes what is typed from its items nor adds it to them); a
// button that Enter does not press; a check box; a multi-line box with a vertical scroll
// bar, in which Tab moves on.
QLineEdit* AddTextBox(QWidget* parent, const char* name, int left, int top, int width,
                      int maxLength = 0);
QComboBox* AddList(QWidget* parent, const char* name, int left, int top, int width,
                   bool editable = false);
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

// Colour numbers the school windows use.
inline constexpr long long kWhiteColor = 0xFFFFFF;
inline constexpr long long kBlackColor = 0;
inline constexpr long long kGrey192 = 0xC0C0C0;  // RGB(192, 192, 192)
inline constexpr long long kGrey128 = 0x808080;  // RGB(128, 128, 128)
