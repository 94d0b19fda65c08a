#pragma once
// The language the game speaks. Japanese is its own: every text's source is
// Japanese, and with it in use the game is exactly as it was made. The shell
// installs a translation and says so here; the engine asks only where a
// language needs more than other words (full-width names in the lists).

#include <QString>

namespace kz {

// "ja" (the game's own) or the code of the translation in use ("en").
QString GameLanguage();
void SetGameLanguageCode(const QString& code);

// True while the game speaks its own Japanese.
bool SpeaksJapanese();

} // namespace kz
