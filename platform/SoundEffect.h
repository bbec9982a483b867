#pragma once
// The program's sound player over Qt Multimedia: WAV sounds, played on the audio output
// without waiting; a sound asked for while one is still playing is not started, so the
// playing one is not cut off.
namespace platform {

// Installs the player as the sound seam's (platform/Sound.h). Call once, after the
// application object exists.
void InstallSoundEffectPlayer();

}  // namespace platform
