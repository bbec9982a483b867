// The sound player: the sound module is loaded on the first sound only and plays a
// resource and a file through it, with or without an audio output; a module that is
// missing or no library leaves every sound silent and is not tried again.
#include <gtest/gtest.h>

#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QLibrary>
#include <QTemporaryDir>
#include <QTimer>

#include "platform/Sound.h"
#include "platform/SoundEffect.h"

namespace {

const QString kModule = QStringLiteral(TQ_SOUND_MODULE);

// Installs the player with the module at the path while it lives.
class InstalledPlayer {
public:
    explicit InstalledPlayer(const QString& modulePath)
        : previous_(platform::SetSoundPlayer({})) {
        platform::InstallSoundEffectPlayer(modulePath);
    }
    ~InstalledPlayer() { platform::SetSoundPlayer(std::move(previous_)); }

private:
    platform::SoundPlayer previous_;
};

bool Loaded(const QString& path) { return QLibrary(path).isLoaded(); }

// Lets the effect load its source and start on the audio output.
void LetItPlay() {
    QEventLoop loop;
    QTimer::singleShot(300, &loop, &QEventLoop::quit);
    loop.exec();
}

}  // namespace

// The module stays loaded afterwards, and its effect may still be playing when the test
// program ends, which ends it with the application object.
TEST(SoundPlayer, LoadsTheModuleOnTheFirstSoundAndPlaysThroughIt) {
    InstalledPlayer player(kModule);
    EXPECT_FALSE(Loaded(kModule));
    platform::PlaySound(QStringLiteral("qrc:/sounds/notify.wav"));
    EXPECT_TRUE(Loaded(kModule));
    LetItPlay();
    // Asked for while the first may still play, then once it may have ended.
    platform::PlaySound(QStringLiteral(TQ_SOUND_FILE));
    LetItPlay();
    platform::PlaySound(QStringLiteral(TQ_SOUND_FILE));
    EXPECT_TRUE(Loaded(kModule));
}

TEST(SoundPlayer, AModuleThatDoesNotLoadLeavesSoundsSilentAndIsTriedOnce) {
    for (const QByteArray& content : {QByteArray(), QByteArray("not a library\n")}) {
        SCOPED_TRACE(content.isNull() ? "missing" : "no library");
        QTemporaryDir dir;
        const QString path = dir.filePath(QFileInfo(kModule).fileName());
        if (!content.isNull()) {
            QFile file(path);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write(content);
        }
        InstalledPlayer player(path);
        platform::PlaySound(QStringLiteral("qrc:/sounds/notify.wav"));
        EXPECT_FALSE(Loaded(path));
        // A sound library there now is not loaded: the failed load is not repeated.
        QFile::remove(path);
        ASSERT_TRUE(QFile::copy(kModule, path));
        platform::PlaySound(QStringLiteral("qrc:/sounds/notify.wav"));
        EXPECT_FALSE(Loaded(path));
    }
}
