#pragma once
// Whether the desktop offers a notification area for the program's icon. Where it does,
// closing the main window only hides it and the icon brings it back; where it does not,
// closing the window ends the program, and a start that would leave the window hidden
// shows it minimized instead, since nothing could bring it back.
#include <optional>

bool NotificationAreaAvailable();
// Replaces the desktop's answer (tests); nullopt asks the desktop again.
void SetNotificationAreaAvailable(std::optional<bool> answer);
