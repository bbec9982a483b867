/*
 * Keeps the installed player in a function-local static; PlaySound calls it when one is set and
 * otherwise does nothing.
 */
#include "platform/Sound.h"

namespace platform {

namespace {
SoundPlayer& player() {
    static SoundPlayer p;
    return p;
}
}  // namespace

void PlaySound(const QString& source) {
    if (player()) player()(source);
}

SoundPlayer SetSoundPlayer(SoundPlayer p) {
    SoundPlayer previous = std::move(player());
    player() = std::move(p);
    return previous;
}

}  // namespace platform
