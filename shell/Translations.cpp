/*
 * Chooses and installs the translators for the game's own text and for Qt's. Japanese is the
 * source language, so choosing it installs only Qt's Japanese strings. Any other language installs
 * the game's .qm file from the resources, plus Qt's file for that language if one exists.
 * Installed translators are tracked so that each switch removes the previous ones first, and
 * LanguageChange events are flushed to the windows straight away.
 */
#include "shell/Translations.h"

#include "presentation/Arena.h"
#include "presentation/CommentaryPanel.h"
#include "presentation/Messages.h"
#include "presentation/Ranking.h"
#include "shell/Captions.h"
#include "world/Language.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QLocale>
#include <QPointer>
#include <QTranslator>

namespace kz {

namespace {

constexpr const char* kOwnName = QT_TRANSLATE_NOOP("Language", "日本語");

QString qmPath(const QString& code)
{
    return QStringLiteral(":/translations/kezora_%1.qm").arg(code);
}

// The translators this program installed: the game's and Qt's own.
QPointer<QTranslator> gGame, gQt;

void removeInstalled()
{
    // Each translator is removed from the application before it is deleted, so the application
    // never looks up a deleted one; the QPointer then reads null.
    for (QPointer<QTranslator>* t : {&gGame, &gQt}) {
        if (*t) {
            QCoreApplication::removeTranslator(*t);
            delete t->data();
        }
    }
}

} // namespace

QTranslator* InstallQtTranslations(QCoreApplication& app)
{
    return InstallQtTranslations(app, QLibraryInfo::path(QLibraryInfo::TranslationsPath));
}

QTranslator* InstallQtTranslations(QCoreApplication& app, const QString& folder)
{
    auto* translator = new QTranslator(&app);
    // On failure the translator is deleted and nullptr is returned, so callers can tell that Qt's
    // Japanese is unavailable.
    if (!translator->load(QStringLiteral("qtbase_ja"), folder)) {
        delete translator;
        return nullptr;
    }
    app.installTranslator(translator);
    return translator;
}

QStringList GameLanguages()
{
    QStringList codes{QStringLiteral("ja")};
    // Codes come from the resource file names in name order, after ja, which always comes first:
    // kezora_en.qm gives en.
    for (const QString& file : QDir(QStringLiteral(":/translations")).entryList({"kezora_*.qm"}, QDir::Files, QDir::Name))
        codes << file.mid(7).chopped(3);
    return codes;
}

QString LanguageName(const QString& code)
{
    QTranslator t;
    // Japanese, or a file that fails to load, falls back to the source name 日本語.
    if (code != QLatin1String("ja") && t.load(qmPath(code))) {
        const QString name = t.translate("Language", kOwnName);
        if (!name.isEmpty())
            return name;
    }
    return QString::fromUtf8(kOwnName);
}

QString LanguageForDesktop(const QStringList& uiLanguages)
{
    const QStringList spoken = GameLanguages();
    // The first desktop language the game offers wins: with ja and en available, fr-FR followed by
    // en-US gives en.
    for (const QString& ui : uiLanguages) {
        const QLocale locale(ui);
        if (locale.language() == QLocale::C || locale.language() == QLocale::AnyLanguage)
            continue;
        const QString code = QLocale::languageToCode(locale.language());
        if (spoken.contains(code))
            return code;
    }
    return QStringLiteral("ja");
}

void UseLanguage(const QString& wanted)
{
    // An unknown code falls back to Japanese.
    const QString code = GameLanguages().contains(wanted) ? wanted : QStringLiteral("ja");
    auto* app = QCoreApplication::instance();
    removeInstalled();
    if (code == QLatin1String("ja")) {
        gQt = InstallQtTranslations(*app);
    } else {
        auto* game = new QTranslator(app);
        if (game->load(qmPath(code))) {
            app->installTranslator(game);
            gGame = game;
        } else {
            delete game;
        }
        // Qt's own boxes in that language where Qt has it (its English is built in).
        auto* qt = new QTranslator(app);
        if (qt->load("qtbase_" + code, QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
            app->installTranslator(qt);
            gQt = qt;
        } else {
            delete qt;
        }
    }
    SetGameLanguageCode(code);
    // The change is posted to every window; shown now, not at the next event.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
}

void DropTranslations()
{
    removeInstalled();
    // Back to the source text, without even Qt's Japanese strings.
    SetGameLanguageCode(QStringLiteral("ja"));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
}

void RetranslateGame()
{
    RetranslateCaptions();
    RetranslateMessages();
    RetranslateCommentary();
    RetranslateRankings();
    RetranslateArena();
}

} // namespace kz
