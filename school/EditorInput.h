#pragma once
// Input hooks the editors share: "Enter or leaving" (a key press with character code 13
// in a box, and the focus moving from it to another control of the same window, where an
// editable box normalises what was typed), a mouse click on a text box, and text entry
// limited to what the data files keep as typed.
#include <QString>
#include <functional>

#include "store/Store.h"

class QComboBox;
class QLineEdit;
class QPlainTextEdit;
class QWidget;

// Runs `handler` when Enter or Return is pressed in the control (an editable drop-down
// box included) and when the focus leaves it for another control of its window. The
// focus leaving with the window (a message box, another window, the window being hidden)
// or to the box's own drop-down list does not count. The key itself goes on.
void OnEnterOrLeave(QWidget* control, std::function<void()> handler);

// Runs `handler` when the user picks an entry of a drop-down box: from its list, with the
// arrow keys or with the mouse wheel. Enter in an editable box picks nothing, even when the
// text typed is an entry's, which the toolkit would report as a pick: Enter only tidies
// what was typed (OnEnterOrLeave).
void OnPick(QComboBox* combo, std::function<void()> handler);

// Runs `handler` on a click of the left mouse button (a press and a release) on the
// control.
void OnClick(QWidget* control, std::function<void()> handler);

// The box takes only text that the data files keep as typed as the value of the field
// `tag` of `kind`: characters of Windows-1252 (the files' code page), and no text that
// DataFileKeepsText refuses (a line ending in the field's own end tag followed by lines
// that would end the value there, or a carriage return on its own). A refused entry
// leaves the text as it was and the user is told why.
//
// With `maxLength` above 0, an entry (typed, pasted or dropped, over a selection or not)
// keeps its first characters that fit within that many, as a standard text box does,
// and the rest is dropped without a word (FitEntry). The check above is made of what is
// kept: a character that cannot be kept refuses the entry with its notice when it is
// among the characters that fit, and is dropped with the rest when it is not. A longer
// text that the program puts in (a stored record's) is shown and kept whole while it is
// not edited; the user may shorten it or replace part of it, but not lengthen it.
void AcceptStoredTextOnly(QLineEdit* box, Kind kind, const char* tag, int maxLength = 0);
void AcceptStoredTextOnly(QPlainTextEdit* box, Kind kind, const char* tag, int maxLength = 0);

// A one-line box whose text is kept in a line of a text file (the preferences): only
// characters of Windows-1252 and no line break; at most `maxLength` characters typed or
// pasted, as above.
void AcceptCodepageLineOnly(QLineEdit* box, int maxLength);

// An entry cut to what fits: a box held `before`, and an entry made it `after` with the
// cursor at `cursor` (the end of the entry, where the box leaves it). The entry keeps its
// first characters that leave at most `room` characters in the box, without splitting a
// surrogate pair or a CR LF; `cursor` of the result stands after what was kept. A text
// no longer than `room` comes back as it is.
struct FittedEntry {
    QString text;
    int cursor = 0;
};
FittedEntry FitEntry(const QString& before, const QString& after, int cursor, qsizetype room);

// The notices a refused entry shows: a character outside Windows-1252; a line ending in the
// end tag of the field `tag` where the data file would end the value; a carriage return
// without a line feed; a line break where none is kept.
QString CodepageRefusalText();
QString StoredTextRefusalText(const char* tag);
QString LoneCarriageReturnRefusalText();
QString LineBreakRefusalText();
