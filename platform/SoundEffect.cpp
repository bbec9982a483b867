#include "platform/SoundEffect.h"

#include <QCoreApplication>
#include <QPointer>
#include <QSoundEffect>
#include <QUrl>

#include "platform/Sound.h"

namespace platform {

void InstallSoundEffectPlayer() {
    // One effect for the program's life, owned by the application object.
    QPointer<QSoundEffect> effect = new QSoundEffect(QCoreApplication::instance());
    SetSoundPlayer([effect](const QString& source) {
        if (!effect || effect->isPlaying()) return;
        const QUrl url =
            source.startsWith(QLatin1String("qrc:")) ? QUrl(source) : QUrl::fromLocalFile(source);
        if (effect->source() != url) effect->setSource(url);
        effect->play();
    });
}

}  // namespace platform
