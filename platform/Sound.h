#pragma once
// The one seam every sound of the program goes through. The program installs a player that
// plays the sound without waiting for it and leaves a sound that is still playing alone
// (platform/SoundEffect.h); with no player installed, as in the tests, nothing is played.
#include <QString>
#include <functional>

namespace platform {

// A sound by its source: a file path or a resource ("qrc:/sounds/notify.wav").
using SoundPlayer = std::function<void(const QString& source)>;

// Starts the sound and returns at once; failures are not reported.
void PlaySound(const QString& source);

// Installs a player and returns the one it replaces (an empty function for none).
SoundPlayer SetSoundPlayer(SoundPlayer player);

}  // namespace platform
