// The sound module: QSoundEffect behind one C entry point, loaded by the program's sound
// player (platform/SoundEffect.h) on the first sound.
#include "platform/SoundModule.h"

#include <QCoreApplication>
#include <QPointer>
#include <QSoundEffect>
#include <QUrl>
#include <type_traits>

extern "C" Q_DECL_EXPORT void tarrowquill_sound_play(const QString& source) {
    // One effect for the program's life, a child of the application object, so it is
    // destroyed with it; the pointer clears itself then, and later sounds are not played.
    static bool created = false;
    static QPointer<QSoundEffect> effect;
    if (!created) {
        QCoreApplication* app = QCoreApplication::instance();
        if (!app) return;
        created = true;
        effect = new QSoundEffect(app);
    }
    if (!effect || effect->isPlaying()) return;
    const QUrl url =
        source.startsWith(QLatin1String("qrc:")) ? QUrl(source) : QUrl::fromLocalFile(source);
    if (effect->source() != url) effect->setSource(url);
    effect->play();
}

static_assert(std::is_same_v<decltype(&tarrowquill_sound_play), platform::SoundModulePlay>,
              "the player resolves the entry point as this type");
