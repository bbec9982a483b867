#pragma once
// The text controls of the task and event editors: editable drop-down boxes that tidy what
// was typed when Enter is pressed in them or the focus leaves them, choose-only lists, and
// text boxes that refuse characters the data files cannot hold.
//
// The data files are written in the Windows-1252 code page (platform/Codepage.h), where a
// character outside it would come back as "?". The editors refuse such a character when it
// is typed or pasted, with a message saying why, and keep the text as it was.
#include <QPlainTextEdit>
#include <QString>
#include <functional>

class QComboBox;
class QLineEdit;
class QWidget;

// An editable drop-down box: typing allowed, nothing typed is added to the list and no
// completion is offered.
QComboBox* CreateEditableCombo(QWidget* parent, const QString& name);
// A drop-down list the user can only choose from.
QComboBox* CreateChoiceList(QWidget* parent, const QString& name);

// Runs `normalise` when Enter is pressed in the box and when the focus leaves it for
// another control of its window (not for the box's own drop-down list, nor when another
// window takes the activation, nor once the window is hidden). The key itself goes on.
void NormaliseOnCommit(QComboBox* combo, std::function<void()> normalise);

// Replaces the whole text of an editable box, selecting the list entry of that text when
// there is one.
void SetComboText(QComboBox* combo, const QString& text);

// The message shown when a typed or pasted character is refused: the record editors' one
// (school/EditorInput.h).
void ShowCodepageRefusal();

// A typed or pasted text that holds a character outside the code page is taken back
// (the text returns to what it was before) and the refusal message is shown.
void RefuseOutsideCodepage(QLineEdit* edit);

// A multi-line text box for notes: at most `maxLength` characters, Tab moves the focus,
// and text outside the code page is refused when typed or pasted.
class NotesBox : public QPlainTextEdit {
public:
    NotesBox(QWidget* parent, const QString& name, int maxLength);
    // The room left for text that replaces the current selection.
    int Room() const;

protected:
    void keyPressEvent(QKeyEvent* e) override;
    void inputMethodEvent(QInputMethodEvent* e) override;
    void insertFromMimeData(const QMimeData* source) override;

private:
    // False when the text is refused; otherwise cuts it to the room left.
    bool Admit(QString& text) const;
    int maxLength_;
};
