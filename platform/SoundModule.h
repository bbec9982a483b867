#pragma once
// The sound module's one entry point. The module (the tarrowquill_sound library, beside the
// program) holds the player over Qt Multimedia, so that the program maps the audio libraries
// only when a sound is first played, not at every start.
#include <QString>

namespace platform {

// Plays the sound (a file path or a "qrc:" resource) on an effect owned by the application
// object; a sound asked for while one is still playing is not started.
using SoundModulePlay = void (*)(const QString& source);
inline constexpr const char* kSoundModulePlay = "tarrowquill_sound_play";

}  // namespace platform
