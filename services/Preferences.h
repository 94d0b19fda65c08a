#pragma once
// The player's own settings, kept apart from the records: a QSettings file in
// $XDG_CONFIG_HOME/kezora/. Every value is checked on its own; one that is
// missing, of the wrong kind or out of range takes its default. The controls'
// lists are values too: one that is damaged, or shares a key or button with
// a control read before it, takes its default (and when even the default
// would share one, so does the other).

#include "services/ControlBindings.h"

#include <QPoint>
#include <QString>
#include <optional>

namespace kz {

struct Preferences {
    bool effects = true;  // 効果音
    bool music = true;    // 音楽
    int volume = 100;     // 音量: 0, 25, 50, 75 or 100 %
    int scale = 0;        // the window's: 0: 自動, 1 to 4: that many times, 5: 画面に合わせる
    int fullScale = 5;    // the same, in full screen and in a maximised window
    bool fullScreen = false;
    std::optional<QPoint> position; // the window's place, when it was kept
    ControlBindings controls = ControlBindings::defaults();
    int practicePace = 100;     // 練習's pace: 100, 75 or 50 % of the match's
    bool practiceGhost = false; // 練習 shows the best routine's ghost
    bool commentary = false;    // 表示 → 解説: tournament routines told as they happen
    bool countdown = true;      // 表示 → カウントダウン: the countdown's marks over the arena
    QString language;     // 言語: a language's code ("ja", "en"); empty: the desktop's
};

QString PreferencesPath();
Preferences ReadPreferences(const QString& path);
// False when the file could not be written; the game goes on with the values.
bool WritePreferences(const QString& path, const Preferences& prefs);

// Sets the audio device's volumes from the settings. What the game plays and
// when stays as it is: muted effects and music are still commanded and traced.
void ApplySoundPreferences(const Preferences& prefs);

} // namespace kz
