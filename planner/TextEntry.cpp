#include "planner/TextEntry.h"

#include <QApplication>
#include <QComboBox>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMimeData>
#include <algorithm>
#include <memory>

#include "platform/Codepage.h"
#include "school/EditorDialog.h"
#include "school/EditorInput.h"
#include "school/EditorLayout.h"

namespace {

// Watches an editable box (and its line edit, which the box forwards its keys and focus
// to) for Enter and for the focus leaving it.
class CommitWatcher : public QObject {
public:
    CommitWatcher(QComboBox* combo, std::function<void()> normalise)
        : QObject(combo), combo_(combo), normalise_(std::move(normalise)) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::KeyPress) {
            // A key the line edit holds the focus for reaches it first and then, ignored,
            // the box: it counts at the line edit only.
            const bool lineEditFocused = QApplication::focusWidget() == combo_->lineEdit();
            if (lineEditFocused != (watched == combo_->lineEdit())) return false;
            const int key = static_cast<QKeyEvent*>(event)->key();
            if (key == Qt::Key_Return || key == Qt::Key_Enter) normalise_();
        } else if (event->type() == QEvent::FocusOut) {
            const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
            if (reason != Qt::PopupFocusReason && reason != Qt::ActiveWindowFocusReason &&
                combo_->window()->isVisible() && !combo_->hasFocus())
                normalise_();
        }
        return false;
    }

private:
    QComboBox* combo_;
    std::function<void()> normalise_;
};

}  // namespace

QComboBox* CreateEditableCombo(QWidget* parent, const QString& name) {
    QComboBox* combo = CreateList(parent, name, true);
    combo->setMaxVisibleItems(8);
    combo->setFont(EditorFont());
    return combo;
}

QComboBox* CreateChoiceList(QWidget* parent, const QString& name) {
    QComboBox* combo = CreateList(parent, name, false);
    combo->setFont(EditorFont());
    return combo;
}

void NormaliseOnCommit(QComboBox* combo, std::function<void()> normalise) {
    auto* watcher = new CommitWatcher(combo, std::move(normalise));
    combo->installEventFilter(watcher);
    if (combo->lineEdit()) combo->lineEdit()->installEventFilter(watcher);
}

void SetComboText(QComboBox* combo, const QString& text) {
    combo->setCurrentIndex(combo->findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive));
    combo->setEditText(text);
}

void ShowCodepageRefusal() {
    ShowEditorNotice(CodepageRefusalText());
}

void RefuseOutsideCodepage(QLineEdit* edit) {
    // The last text that fitted, and where the cursor stood in it.
    auto kept = std::make_shared<std::pair<QString, int>>(edit->text(), 0);
    QObject::connect(edit, &QLineEdit::textChanged, edit, [edit, kept](const QString& text) {
        if (platform::FitsCp1252(text)) *kept = {text, edit->cursorPosition()};
    });
    QObject::connect(edit, &QLineEdit::cursorPositionChanged, edit, [edit, kept] {
        if (edit->text() == kept->first) kept->second = edit->cursorPosition();
    });
    QObject::connect(edit, &QLineEdit::textEdited, edit, [edit, kept](const QString& text) {
        if (platform::FitsCp1252(text)) return;
        const auto [before, cursor] = *kept;
        edit->setText(before);
        edit->setCursorPosition(cursor);
        ShowCodepageRefusal();
    });
}

NotesBox::NotesBox(QWidget* parent, const QString& name, int maxLength)
    : QPlainTextEdit(parent), maxLength_(maxLength) {
    setObjectName(name);
    setTabChangesFocus(true);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setFont(EditorFont());
}

int NotesBox::Room() const {
    const int length = document()->characterCount() - 1;
    const int selected = int(textCursor().selectedText().size());
    return std::max(0, maxLength_ - length + selected);
}

bool NotesBox::Admit(QString& text) const {
    if (!platform::FitsCp1252(text)) {
        ShowCodepageRefusal();
        return false;
    }
    text.truncate(Room());
    return true;
}

void NotesBox::keyPressEvent(QKeyEvent* e) {
    QString text = e->text();
    const bool typing = !text.isEmpty() && !e->matches(QKeySequence::Paste) &&
                        !(e->modifiers() & (Qt::ControlModifier | Qt::AltModifier)) &&
                        (text.at(0).isPrint() || text == QLatin1String("\r"));
    if (typing) {
        if (!platform::FitsCp1252(text)) return ShowCodepageRefusal();
        if (Room() < text.size()) return;  // full: the key is ignored
    }
    QPlainTextEdit::keyPressEvent(e);
}

void NotesBox::inputMethodEvent(QInputMethodEvent* e) {
    QString text = e->commitString();
    if (!text.isEmpty()) {
        if (!Admit(text)) {
            QInputMethodEvent none;
            QPlainTextEdit::inputMethodEvent(&none);
            return;
        }
        if (text != e->commitString()) {
            QInputMethodEvent cut(e->preeditString(), e->attributes());
            cut.setCommitString(text, e->replacementStart(), e->replacementLength());
            QPlainTextEdit::inputMethodEvent(&cut);
            return;
        }
    }
    QPlainTextEdit::inputMethodEvent(e);
}

void NotesBox::insertFromMimeData(const QMimeData* source) {
    if (!source || !source->hasText()) return;
    QString text = source->text();
    if (!Admit(text)) return;
    insertPlainText(text);
}
