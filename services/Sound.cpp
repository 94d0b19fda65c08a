/*
 * Turns effect and music numbers into asset file names and passes play, pause and stop requests to
 * the platform's audio device when there is one. Each request is written with sys().note first, so
 * it is recorded even with no audio device.
 */
#include "services/Sound.h"

#include "platform/Platform.h"

namespace kz {

QString SoundFileName(int n)
{
    if (n >= 0 && n <= 9)
        return sys().assetPath("KEZ_V" + QString::number(n) + ".wav");
    // Numbers 10..20 use the second prefix with n - 10, so 13 gives KEZ_W3.wav and 20 gives
    // KEZ_W10.wav.
    if (n >= 10 && n <= 20)
        return sys().assetPath("KEZ_W" + QString::number(n - 10) + ".wav");
    return {};
}

QString MusicFileName(int n)
{
    return sys().assetPath("KEZ_M" + QString::number(n) + ".mid");
}

void PlaySound(int n)
{
    sys().note(QString("sound %1").arg(n));
    if (sys().audio)
        sys().audio->playEffect(SoundFileName(n));
}

void StopMusic()
{
    sys().note("music stop");
    if (auto* audio = sys().audio) {
        audio->stopMusic();
        audio->closeMusic();
    }
}

void PlayMusic(int n)
{
    // The current piece is stopped and closed first, so a failed open leaves no music playing.
    StopMusic();
    sys().note(QString("music play %1").arg(n));
    if (auto* audio = sys().audio) {
        if (audio->openMusic(MusicFileName(n)))
            audio->playMusic();
    }
}

void PauseMusic()
{
    sys().note("music pause");
    if (auto* audio = sys().audio)
        audio->pauseMusic();
}

QString MusicMode()
{
    auto* audio = sys().audio;
    // With no device the mode is an empty string.
    return audio ? audio->musicMode().toUpper() : QString();
}

void SendDeviceCommand(const QString& command)
{
    sys().note("device " + command);
}

} // namespace kz
