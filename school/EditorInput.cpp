#include "school/EditorInput.h"

#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTimer>
#include <QValidator>
#include <algorithm>
#include <memory>
#include <utility>

#include "platform/Codepage.h"
#include "school/EditorDialog.h"
#include "store/DataFileText.h"
#include "store/StoredText.h"

namespace {

// Watches one control's events and runs its handler for those it takes.
class Hook : public QObject {
public:
    using Test = std::function<bool(QWidget*, QEvent*)>;
    Hook(QWidget* control, Test test, std::function<void()> handler)
        : QObject(control), test_(std::move(test)), handler_(std::move(handler)) {
        control->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        auto* w = qobject_cast<QWidget*>(watched);
        if (w && test_(w, event)) handler_();
        return false;
    }

private:
    Test test_;
    std::function<void()> handler_;
};

// Shows a refusal once the box has finished handling the keystroke that caused it.
void TellRefused(QWidget* box, const QString& notice) {
    QTimer::singleShot(0, box, [notice] { ShowEditorNotice(notice); });
}

// Why a text may not be entered: the notice to show, or the empty text when it may.
using EntryCheck = std::function<QString(const QString&)>;

// The most characters a box shows and keeps, so that no stored text is cut where it is
// shown (a line edit's own limit is 32767).
constexpr int kWholeText = 1 << 28;

// The most characters an entry may leave in a box of limit `maxLength` (none when 0) that
// held `before`: the limit stops growth only, so a longer stored text may be shortened
// and changed but not lengthened.
qsizetype EntryRoom(int maxLength, const QString& before) {
    return maxLength > 0 ? std::max<qsizetype>(maxLength, before.size()) : -1;
}

// Checks what the user types, pastes or drops into a line edit. The text the program sets
// (a stored record's, a normalised one) is taken as it is: the box then counts as not
// modified, which a typed or pasted change always makes it.
class EntryValidator : public QValidator {
public:
    EntryValidator(QLineEdit* box, EntryCheck check, int maxLength)
        : QValidator(box), box_(box), check_(std::move(check)), maxLength_(maxLength) {
        box->setMaxLength(kWholeText);
        shown_ = box->text();
        // Emitted after each change the box keeps, so shown_ is the text before the next.
        connect(box, &QLineEdit::textChanged, this, [this](const QString& t) { shown_ = t; });
    }
    State validate(QString& input, int& cursor) const override {
        if (!box_ || !box_->isModified()) return Acceptable;
        const qsizetype room = EntryRoom(maxLength_, shown_);
        if (room < 0 || input.size() <= room) {
            const QString notice = check_(input);
            if (notice.isEmpty()) return Acceptable;
            TellRefused(box_, notice);
            return Invalid;
        }
        const FittedEntry fit = FitEntry(shown_, input, cursor, room);
        // Nothing of the entry fits: the box takes it back as it does any refused one.
        if (fit.text == shown_) return Invalid;
        const QString notice = check_(fit.text);
        if (!notice.isEmpty()) {
            TellRefused(box_, notice);
            return Invalid;
        }
        EnterFittingPart(fit);
        return Invalid;
    }

private:
    // A line edit puts a text its validator changed in place of its own as it does the
    // program's text, which ends its undo history. So an entry that does not fit is refused
    // as it stands (the box takes it back and keeps its history), and the part that fits
    // is entered in its place once the box has done so, as an entry of its own that one
    // undo takes back, as a standard text box does.
    void EnterFittingPart(const FittedEntry& fit) const {
        // fit.text is the text before with [from, shown_.size() - tail) replaced by the part
        // [from, fit.cursor) of fit.text; `from` is where the two first differ.
        const qsizetype tail = fit.text.size() - fit.cursor;
        const qsizetype most = std::min<qsizetype>(fit.cursor, shown_.size() - tail);
        qsizetype from = 0;
        while (from < most && shown_.at(from) == fit.text.at(from))
            ++from;
        new FittingPart(box_, shown_, int(from), int(shown_.size() - tail - from),
                        fit.text.mid(from, fit.cursor - from));
    }

    // The part of an entry that fits, entered into its box as soon as the box has taken the
    // whole entry back: from the event loop, or before the next input event of any window
    // when input was already waiting (a key pressed right after the paste, say Enter for OK,
    // finds the part in the box).
    class FittingPart : public QObject {
    public:
        FittingPart(QLineEdit* box, QString before, int at, int count, QString part)
            : QObject(box),
              box_(box),
              before_(std::move(before)),
              at_(at),
              count_(count),
              part_(std::move(part)) {
            QCoreApplication::instance()->installEventFilter(this);
            QTimer::singleShot(0, this, [this] { Enter(); });
        }

    protected:
        bool eventFilter(QObject*, QEvent* event) override {
            switch (event->type()) {
                case QEvent::KeyPress:
                case QEvent::ShortcutOverride:
                case QEvent::InputMethod:
                case QEvent::MouseButtonPress:
                case QEvent::MouseButtonDblClick:
                case QEvent::Wheel:
                case QEvent::Drop:
                case QEvent::Close:
                    Enter();
                    break;
                default:
                    break;
            }
            return false;
        }

    private:
        void Enter() {
            if (done_) return;
            done_ = true;
            QCoreApplication::instance()->removeEventFilter(this);
            // Unless something else changed the box first.
            if (box_ && box_->text() == before_) {
                box_->setSelection(at_, count_);
                box_->insert(part_);
            }
            deleteLater();
        }

        QPointer<QLineEdit> box_;
        QString before_;
        int at_;
        int count_;
        QString part_;
        bool done_ = false;
    };

    QPointer<QLineEdit> box_;
    EntryCheck check_;
    int maxLength_;
    QString shown_;
};

// The check of a field's text as it is stored: a multi-line box's text is stored with CR
// LF line breaks (StoredLineBreaks), a line edit's as it stands.
EntryCheck StoredTextCheck(Kind kind, const char* tag, bool multiLine) {
    return [kind, tag, multiLine](const QString& text) {
        if (!platform::FitsCp1252(text)) return CodepageRefusalText();
        switch (HowDataFileKeepsText(kind, tag, multiLine ? StoredLineBreaks(text) : text)) {
            case TextKeeping::Kept:
                return QString();
            case TextKeeping::LoneCarriageReturn:
                return LoneCarriageReturnRefusalText();
            case TextKeeping::EndTagLine:
                return StoredTextRefusalText(tag);
        }
        return QString();
    };
}

}  // namespace

FittedEntry FitEntry(const QString& before, const QString& after, int cursor, qsizetype room) {
    if (after.size() <= room) return {after, cursor};
    // Where the entry stands: the text after the cursor is the end of the text before it
    // (an entry leaves the cursor at its end), and the entry begins where the two texts
    // first differ. When the cursor does not tell (it stands elsewhere), the entry lies
    // between the longest common start and end.
    qsizetype tail = after.size() - cursor;
    if (cursor < 0 || tail < 0 || tail > before.size() ||
        QStringView(before).right(tail) != QStringView(after).right(tail)) {
        tail = 0;
        const qsizetype most = std::min(before.size(), after.size());
        while (tail < most &&
               before.at(before.size() - 1 - tail) == after.at(after.size() - 1 - tail))
            ++tail;
    }
    qsizetype start = 0;
    const qsizetype startMost = std::min(before.size(), after.size()) - tail;
    while (start < startMost && before.at(start) == after.at(start))
        ++start;
    const qsizetype end = after.size() - tail;  // the entry is after[start, end)
    // The entry's first characters that fit where it replaced part of the text before; a
    // pair of characters that belongs together (a surrogate pair, CR LF) is not split.
    qsizetype keep = std::clamp<qsizetype>(room - (start + tail), 0, end - start);
    if (keep > 0 && keep < end - start) {
        const QChar last = after.at(start + keep - 1);
        const QChar next = after.at(start + keep);
        if (last.isHighSurrogate() || (last == u'\r' && next == u'\n')) --keep;
    }
    return {after.left(start + keep) + after.right(tail), int(start + keep)};
}

void OnEnterOrLeave(QWidget* control, std::function<void()> handler) {
    // An editable drop-down box hands its keys and focus to its line edit, whose events
    // are watched as well; a key counts where the focus is, so it counts once.
    auto* combo = qobject_cast<QComboBox*>(control);
    QLineEdit* inner = combo ? combo->lineEdit() : nullptr;
    auto* hook = new Hook(
        control,
        [control, inner](QWidget* watched, QEvent* e) {
            if (e->type() == QEvent::KeyPress) {
                if (inner && (QApplication::focusWidget() == inner) != (watched == inner))
                    return false;
                const int key = static_cast<QKeyEvent*>(e)->key();
                return key == Qt::Key_Return || key == Qt::Key_Enter;
            }
            if (e->type() == QEvent::FocusOut) {
                // Not a move to the box's own list or line edit, to another window, or
                // out of a window being hidden.
                const Qt::FocusReason r = static_cast<QFocusEvent*>(e)->reason();
                return r != Qt::ActiveWindowFocusReason && r != Qt::PopupFocusReason &&
                       control->window()->isVisible() && !control->hasFocus();
            }
            return false;
        },
        std::move(handler));
    if (inner) inner->installEventFilter(hook);
}

void OnPick(QComboBox* combo, std::function<void()> handler) {
    // Set while the key Enter is handled in the box: the pick the toolkit reports from
    // within that key is no pick of the user's. The key reaches the box or its line edit.
    auto entering = std::make_shared<bool>(false);
    auto* watch = new Hook(
        combo,
        [entering](QWidget*, QEvent* e) {
            if (e->type() == QEvent::KeyPress) {
                const int key = static_cast<QKeyEvent*>(e)->key();
                *entering = key == Qt::Key_Return || key == Qt::Key_Enter;
            } else if (e->type() == QEvent::KeyRelease || e->type() == QEvent::FocusOut ||
                       e->type() == QEvent::MouseButtonPress || e->type() == QEvent::Wheel) {
                *entering = false;
            }
            return false;
        },
        [] {});
    if (QLineEdit* inner = combo->lineEdit()) inner->installEventFilter(watch);
    QObject::connect(combo, &QComboBox::activated, combo, [entering, handler = std::move(handler)] {
        if (*entering) {
            *entering = false;
            return;
        }
        handler();
    });
}

void OnClick(QWidget* control, std::function<void()> handler) {
    auto pressed = std::make_shared<bool>(false);
    new Hook(
        control,
        [pressed](QWidget* w, QEvent* e) {
            if (e->type() == QEvent::MouseButtonPress) {
                *pressed = static_cast<QMouseEvent*>(e)->button() == Qt::LeftButton;
            } else if (e->type() == QEvent::MouseButtonRelease) {
                const auto* m = static_cast<QMouseEvent*>(e);
                const bool click = *pressed && w->isEnabled() && m->button() == Qt::LeftButton &&
                                   w->rect().contains(m->position().toPoint());
                *pressed = false;
                return click;
            }
            return false;
        },
        std::move(handler));
}

void AcceptStoredTextOnly(QLineEdit* box, Kind kind, const char* tag, int maxLength) {
    box->setValidator(new EntryValidator(box, StoredTextCheck(kind, tag, false), maxLength));
}

void AcceptStoredTextOnly(QPlainTextEdit* box, Kind kind, const char* tag, int maxLength) {
    const EntryCheck check = StoredTextCheck(kind, tag, true);
    auto accepted = std::make_shared<QString>(box->toPlainText());
    QObject::connect(box, &QPlainTextEdit::textChanged, box, [box, accepted, check, maxLength] {
        const QString text = box->toPlainText();
        // The program's own setPlainText (a stored record's notes) leaves nothing to undo,
        // while every typed or pasted change does: the program's text is taken whole.
        if (box->document()->availableUndoSteps() == 0) {
            *accepted = text;
            return;
        }
        const int cursor = box->textCursor().position();
        const qsizetype room = EntryRoom(maxLength, *accepted);
        FittedEntry fit{text, cursor};
        if (room >= 0 && text.size() > room) fit = FitEntry(*accepted, text, cursor, room);
        const QString notice = check(fit.text);
        if (notice.isEmpty()) {
            if (fit.text != text) {
                // Drops what did not fit as part of the entry's own step, so that one undo
                // takes back the whole entry. The document's positions are the plain text's.
                *accepted = fit.text;
                QTextCursor cut(box->document());
                cut.joinPreviousEditBlock();
                cut.setPosition(fit.cursor);
                cut.setPosition(fit.cursor + int(text.size() - fit.text.size()),
                                QTextCursor::KeepAnchor);
                cut.removeSelectedText();
                cut.endEditBlock();
                QTextCursor c = box->textCursor();
                c.setPosition(fit.cursor);
                box->setTextCursor(c);
            }
            *accepted = box->toPlainText();
            return;
        }
        // Back to the last accepted text, the cursor where the entry began.
        const int grown = int(text.size() - accepted->size());
        const int at = std::clamp(cursor - grown, 0, int(accepted->size()));
        box->setPlainText(*accepted);
        QTextCursor c = box->textCursor();
        c.setPosition(at);
        box->setTextCursor(c);
        TellRefused(box, notice);
    });
}

void AcceptCodepageLineOnly(QLineEdit* box, int maxLength) {
    box->setValidator(new EntryValidator(
        box,
        [](const QString& text) {
            if (!platform::FitsCp1252(text)) return CodepageRefusalText();
            if (text.contains(QLatin1Char('\r')) || text.contains(QLatin1Char('\n')))
                return LineBreakRefusalText();
            return QString();
        },
        maxLength));
}

QString CodepageRefusalText() {
    return QStringLiteral(
        "Tarrowquill can only keep characters of the Western European (Windows-1252) character "
        "set. The character you entered is not one of them and was not accepted.");
}

QString StoredTextRefusalText(const char* tag) {
    const QString endTag = QStringLiteral("</%1>").arg(QLatin1String(tag));
    return QStringLiteral(
               "A line of this text ends in \"%1\" and the lines after it would be read as "
               "the end of the entry, so Tarrowquill could not give the text back as it was "
               "entered. The change was not accepted. Put another character after \"%1\" at "
               "the end of that line first.")
        .arg(endTag);
}

QString LoneCarriageReturnRefusalText() {
    return QStringLiteral(
        "The text holds a carriage return without a line feed, which Tarrowquill's data files "
        "cannot keep. The change was not accepted.");
}

QString LineBreakRefusalText() {
    return QStringLiteral(
        "This name is kept on a single line, so a line break cannot be part of it. The change "
        "was not accepted.");
}
