#include "school/EditorInput.h"

#include <QApplication>
#include <QComboBox>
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

#include "platform/Codepage.h"
#include "school/EditorDialog.h"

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

// Shows the refusal once the box has finished handling the keystroke that caused it.
void TellRefused(QWidget* box) {
    QTimer::singleShot(0, box, [] { ShowEditorNotice(CodepageRefusalText()); });
}

class CodepageValidator : public QValidator {
public:
    explicit CodepageValidator(QLineEdit* box) : QValidator(box), box_(box) {}
    State validate(QString& input, int&) const override {
        if (platform::FitsCp1252(input)) return Acceptable;
        if (box_) TellRefused(box_);
        return Invalid;
    }

private:
    QPointer<QLineEdit> box_;
};

}  // namespace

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

void AcceptCodepageTextOnly(QLineEdit* box) {
    box->setValidator(new CodepageValidator(box));
}

void AcceptCodepageTextOnly(QPlainTextEdit* box, int maxLength) {
    auto accepted = std::make_shared<QString>(box->toPlainText());
    QObject::connect(box, &QPlainTextEdit::textChanged, box, [box, accepted, maxLength] {
        const QString text = box->toPlainText();
        const bool fits = platform::FitsCp1252(text);
        if (fits && (maxLength <= 0 || text.size() <= maxLength)) {
            *accepted = text;
            return;
        }
        // Back to the last accepted text, the cursor where the entry began.
        const int grown = int(text.size() - accepted->size());
        const int at = std::clamp(box->textCursor().position() - grown, 0, int(accepted->size()));
        box->setPlainText(*accepted);
        QTextCursor c = box->textCursor();
        c.setPosition(at);
        box->setTextCursor(c);
        if (!fits) TellRefused(box);
    });
}

QString CodepageRefusalText() {
    return QStringLiteral(
        "Tarrowquill can only keep characters of the Western European (Windows-1252) character "
        "set. The character you entered is not one of them and was not accepted.");
}
