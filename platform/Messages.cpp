#include "platform/Messages.h"

#include <cstdio>

namespace platform {

namespace {
MessageHandler& handler() {
    static MessageHandler h;
    return h;
}
}  // namespace

Answer FirstButton(Buttons buttons) {
    switch (buttons) {
        case Buttons::OK:
        case Buttons::OKCancel:
            return Answer::OK;
        case Buttons::YesNo:
        case Buttons::YesNoCancel:
            return Answer::Yes;
        case Buttons::RetryCancel:
            return Answer::Retry;
        case Buttons::AbortRetryIgnore:
            return Answer::Abort;
    }
    return Answer::OK;
}

Answer MsgBox(const QString& text, Buttons buttons, Icon icon, const QString& title) {
    MessageRequest request{text, buttons, icon, title};
    if (handler()) return handler()(request);
    std::fprintf(stderr, "[%s] %s\n", qPrintable(title), qPrintable(text));
    return FirstButton(buttons);
}

MessageHandler SetMessageHandler(MessageHandler h) {
    MessageHandler previous = std::move(handler());
    handler() = std::move(h);
    return previous;
}

}  // namespace platform
