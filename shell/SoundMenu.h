#pragma once
// The サウンド menu: effects and music on or off, and the volume in five
// steps, applied at once and kept in the player's preferences (which also
// hold the display's settings, kept from the 表示 menu's changes).

#include "services/Preferences.h"
#include "shell/PlayerPreferences.h"

class QMenuBar;
class QAction;

namespace kz {

// Adds the menu to the bar, before `before` (or at the end).
void BuildSoundMenu(QMenuBar* bar, QAction* before);
// Reads the player's preferences (an empty path: defaults, nothing kept),
// applies them to the audio device and shows them in the menu.
void LoadPreferences(const QString& path);
// What the menu's items do.
void SetEffects(bool on);
void SetMusic(bool on);
void SetVolume(int percent);
// The display's settings join the same file.
void KeepDisplayPreferences(int scale, int fullScale, bool fullScreen, std::optional<QPoint> position);
// The language the player chose (表示 → 言語 / Language).
void KeepLanguagePreference(const QString& code);

} // namespace kz
