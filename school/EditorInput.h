#pragma once
// Input hooks the editors share: "Enter or leaving" (a key press with character code 13
// in a box, and the focus moving from it to another control of the same window, where an
// editable box normalises what was typed), a mouse click on a text box, and text entry
// limited to the characters the data files' code page can hold.
#include <QString>
#include <functional>

class QLineEdit;
class QPlainTextEdit;
class QWidget;

// Runs `handler` when Enter or Return is pressed in the control (an editable drop-down
// box included) and when the focus leaves it for another control of its window. The
// focus leaving with the window (a message box, another window, the window being hidden)
// or to the box's own drop-down list does not count. The key itself goes on.
void OnEnterOrLeave(QWidget* control, std::function<void()> handler);

// Runs `handler` on a click of the left mouse button (a press and a release) on the
// control.
void OnClick(QWidget* control, std::function<void()> handler);

// The box refuses typed or pasted text that holds a character outside Windows-1252 (the
// data files' code page): the text stays as it was and the user is told why.
void AcceptCodepageTextOnly(QLineEdit* box);
// The same for a multi-line box, which also keeps at most `maxLength` characters when it
// is above 0.
void AcceptCodepageTextOnly(QPlainTextEdit* box, int maxLength = 0);

// The notice a refused entry shows.
QString CodepageRefusalText();
