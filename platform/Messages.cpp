/*
 * MsgBox first checks the program-ending flag, then asks the installed handler, and with neither
 * writes the message to standard error and answers the set's first button.
 */
#include "platform/Messages.h"

#include <cstdio>

namespace platform {

namespace {
// Function-local static, built on the first call.
MessageHandler& handler() {
    static MessageHandler h;
    return h;
}

bool g_programEnding = false;
}  // namespace

Answer CloseBoxAnswer(Buttons buttons) {
    switch (buttons) {
        case Buttons::OK:
            return Answer::OK;
        case Buttons::YesNo:
            return Answer::No;
        default:
            return Answer::Cancel;
    }
}

void SetProgramEnding(bool ending) {
    g_programEnding = ending;
}

bool ProgramEnding() {
    return g_programEnding;
}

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
    // Reached only for a value outside the enumerators the switch lists.
    return Answer::OK;
}

Answer MsgBox(const QString& text, Buttons buttons, Icon icon, const QString& title) {
    // Checked before the handler, so no installed handler is asked during the end; YesNoCancel
    // gives Cancel.
    if (g_programEnding) return CloseBoxAnswer(buttons);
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
