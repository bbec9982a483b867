#pragma once
// The one seam every message box of the program goes through. The GUI installs a
// handler that shows a QMessageBox; tests install a recorder that answers from a
// script, so nothing ever blocks. With no handler installed, the message is written
// to standard error and the first button of the set is answered.
#include <QString>
#include <functional>

namespace platform {

enum class Buttons { OK, OKCancel, YesNo, YesNoCancel, RetryCancel, AbortRetryIgnore };
enum class Icon { None, Critical, Question, Exclamation, Information };
enum class Answer { OK, Cancel, Yes, No, Retry, Abort, Ignore };

struct MessageRequest {
    QString text;  // as the program composes it; line breaks are CR LF
    Buttons buttons = Buttons::OK;
    Icon icon = Icon::None;
    QString title;
};

using MessageHandler = std::function<Answer(const MessageRequest&)>;

// Shows a message and returns the button pressed.
Answer MsgBox(const QString& text, Buttons buttons, Icon icon, const QString& title);

// Installs a handler and returns the one it replaces (an empty function for none).
MessageHandler SetMessageHandler(MessageHandler handler);

// The answer a message gets when nobody is asked: the first button of its set.
Answer FirstButton(Buttons buttons);

// The answer of a message closed with its close box or Escape: the set's cancelling
// button (No for Yes and No, OK for a lone OK).
Answer CloseBoxAnswer(Buttons buttons);

// From the moment the program starts to end (a termination signal or the session's end
// while dialogs may be open), no message is shown any more: MsgBox answers each at once as
// its close box would, so that no question keeps the end waiting or lets a half-done
// change through.
void SetProgramEnding(bool ending);
bool ProgramEnding();

}  // namespace platform
