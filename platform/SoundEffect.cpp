#include "platform/SoundEffect.h"

#include <QCoreApplication>
#include <QLibrary>
#include <memory>

#include "platform/Sound.h"
#include "platform/SoundModule.h"

namespace platform {

namespace {

// The module and its entry point, loaded once; an empty path stands for the module beside
// the program, looked up on the first sound.
struct ModulePlayer {
    QString path;
    bool tried = false;
    QLibrary library;  // kept while the player is installed; the module is never unloaded
    SoundModulePlay play = nullptr;

    void Load() {
        tried = true;
        library.setFileName(path.isEmpty() ? SoundModuleBesideProgram() : path);
        if (!library.load()) return;
        play = reinterpret_cast<SoundModulePlay>(library.resolve(kSoundModulePlay));
    }
};

}  // namespace

void InstallSoundEffectPlayer() { InstallSoundEffectPlayer(QString()); }

void InstallSoundEffectPlayer(const QString& modulePath) {
    auto player = std::make_shared<ModulePlayer>();
    player->path = modulePath;
    SetSoundPlayer([player](const QString& source) {
        // The effect belongs to the application object: without one nothing plays.
        if (!QCoreApplication::instance()) return;
        if (!player->tried) player->Load();
        if (player->play) player->play(source);
    });
}

QString SoundModuleBesideProgram() {
    return QCoreApplication::applicationDirPath() + QLatin1Char('/') +
           QStringLiteral(TQ_SOUND_MODULE_NAME);
}

}  // namespace platform
