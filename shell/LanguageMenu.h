#pragma once
// 表示 → 言語 / Language: the languages the game speaks, each by its own
// name. A choice switches the whole game at once, even mid-tournament, and
// is kept in the preferences.

class QAction;
class QMenu;
class QString;

namespace kz {

void BuildLanguageMenu(QMenu* display);
// The item for a language code, for tests and the headless driver.
QAction* LanguageAction(const QString& code);
// Switches to code and keeps it as the player's choice.
void ChooseLanguage(const QString& code);

} // namespace kz
