#pragma once
// The user's entries into text boxes as the tests play them: key presses as the keyboard
// sends them, pastes as Ctrl+V makes them, selections, and the notices a refused entry
// shows.
#include <QApplication>
#include <QClipboard>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QStringList>
#include <QTextCursor>

#include "platform/testsupport/TestSupport.h"

namespace entrytest {

inline void Press(QWidget& box, int key, const QString& text = QString()) {
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
    QCoreApplication::sendEvent(&box, &press);
}

inline void Type(QWidget& box, const QString& text) {
    for (const QChar c : text)
        Press(box, 0, QString(c));
}

// Pastes text where the box's cursor stands (over its selection), as Ctrl+V does, and lets
// the box finish the entry (a line edit enters the part of a paste that fits right after).
template <class Box>
void Paste(Box& box, const QString& text) {
    QApplication::clipboard()->setText(text);
    box.paste();
    QCoreApplication::processEvents();
}

// The text of either kind of box, and a selection of `count` characters from `from`.
inline QString TextOf(const QLineEdit& box) {
    return box.text();
}
inline QString TextOf(const QPlainTextEdit& box) {
    return box.toPlainText();
}
inline void Select(QLineEdit& box, int from, int count) {
    box.setSelection(from, count);
}
inline void Select(QPlainTextEdit& box, int from, int count) {
    QTextCursor c = box.textCursor();
    c.setPosition(from);
    c.setPosition(from + count, QTextCursor::KeepAnchor);
    box.setTextCursor(c);
}
inline int CursorOf(const QLineEdit& box) {
    return box.cursorPosition();
}
inline int CursorOf(const QPlainTextEdit& box) {
    return box.textCursor().position();
}

// The notices shown so far; a refusal is told once its keystroke is handled.
inline QStringList Notices(const testsupport::MessageRecorder& messages) {
    QCoreApplication::processEvents();
    QStringList out;
    for (const platform::MessageRequest& m : messages.messages())
        out << m.text;
    return out;
}

}  // namespace entrytest
