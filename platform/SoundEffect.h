#pragma once
// The program's sound player over Qt Multimedia: WAV sounds, played on the audio output
// without waiting; a sound asked for while one is still playing is not started, so the
// playing one is not cut off. The player itself lives in the sound module beside the
// program, loaded on the first sound and kept for the program's life, so the audio
// libraries cost the start nothing. Where the module is missing or does not load, sounds
// are silently not played and the load is not tried again.
#include <QString>

namespace platform {

// Installs the player, with the module beside the program, as the sound seam's
// (platform/Sound.h). Call once, after the application object exists.
void InstallSoundEffectPlayer();

// The same with the module at the given path.
void InstallSoundEffectPlayer(const QString& modulePath);

// The sound module's path beside the program (the application object must exist).
QString SoundModuleBesideProgram();

}  // namespace platform
