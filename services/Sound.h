#pragma once
// Effects and music by number, as the engine asks for them. Every command
// reaches the trace, whether or not a device plays it.
#include <QString>

namespace kz {

QString SoundFileName(int n);   // empty outside 0..20
QString MusicFileName(int n);

void PlaySound(int n);
void PlayMusic(int n);
void PauseMusic();
void StopMusic();
// "PLAYING", "PAUSED", "STOPPED", or empty when there is no music device.
QString MusicMode();
void SendDeviceCommand(const QString& command);

} // namespace kz
