#pragma once
// The languages the game speaks. Japanese is its own: every text's source.
// Other languages are Qt translations built into the program
// (translations/kezora_<code>.ts, compiled into :/translations); see
// docs/translating.md.
//
// Qt's own texts follow: in Japanese the buttons of Qt's boxes read はい,
// いいえ, OK, キャンセル (qtbase_ja.qm from Qt's translations folder, package
// qt6-translations-l10n); without the file they stay in English and the
// game goes on.

#include <QString>
#include <QStringList>

class QCoreApplication;
class QTranslator;

namespace kz {

// Installs Qt's Japanese translations from folder (by default where Qt keeps
// its translations). Null when they are not there.
QTranslator* InstallQtTranslations(QCoreApplication& app);
QTranslator* InstallQtTranslations(QCoreApplication& app, const QString& folder);

// "ja" first, then every language the program carries a translation for.
QStringList GameLanguages();
// A language's name in that language: 日本語, English.
QString LanguageName(const QString& code);
// The language for a desktop whose languages are these, best first
// (QLocale::uiLanguages()): the first one the game speaks, else Japanese.
// The C and POSIX locales name no language and give Japanese.
QString LanguageForDesktop(const QStringList& uiLanguages);

// Speaks code from now on (an unknown code gives Japanese): the game's and
// Qt's translations, and everything shown is said again in it at once.
void UseLanguage(const QString& code);

// Takes out every translation UseLanguage installed: the game speaks its
// Japanese and Qt its built-in English. Where tests and the headless driver
// start from.
void DropTranslations();

// Everything the board and the menus show, again in the language now in
// use; the game's state and timing are untouched (the main window calls it
// when the language changes).
void RetranslateGame();

} // namespace kz
