/*
 * Decides, before the application exists, whether the arguments ask for a printed answer instead
 * of the game. Arguments are read left to right, and the first one that decides wins. --version or
 * -v and --help or -h answer with exit code 0, Qt's own options are skipped, and anything else
 * yields a message with exit code 2, marked for the error stream. Messages are translated by
 * loading the desktop language's translation file directly.
 */
#include "shell/CommandLine.h"

#include "shell/Translations.h"

#include <QByteArray>
#include <QByteArrayList>
#include <QLocale>
#include <QTranslator>
#include <algorithm>

namespace kz {

namespace {

// Qt's own options (QGuiApplication, QApplication, the X11 platform), as
// -name or --name; the first list takes a value.
const QByteArrayList kQtWithValue = {"-platform", "-platformpluginpath", "-platformtheme", "-plugin",
                                     "-qwindowgeometry", "-geometry", "-qwindowtitle", "-title", "-qwindowicon",
                                     "-icon", "-session", "-style", "-stylesheet", "-display", "-name", "-visual"};
// These flags take no value.
const QByteArrayList kQtFlags = {"-reverse", "-testability", "-widgetcount", "-nograb", "-dograb", "-sync"};
// Joined forms carry their value after '=' in the same argument.
const QByteArrayList kQtJoined = {"-style=", "-stylesheet=", "-qmljsdebugger="};

// Answered before the program has started: in the desktop's language, read
// straight from its translation.
QString inDesktopLanguage(const char* source)
{
    // Japanese is the source text, so "ja" loads no file; a missing file or an empty translation
    // falls back to the source.
    const QString code = LanguageForDesktop(QLocale::system().uiLanguages());
    QTranslator t;
    if (code != QLatin1String("ja") && t.load(QStringLiteral(":/translations/kezora_%1.qm").arg(code))) {
        const QString said = t.translate("CommandLine", source);
        if (!said.isEmpty())
            return said;
    }
    return QString::fromUtf8(source);
}

//: kezora --help. %1 is the version. Keep the options' names as they are.
constexpr const char* kHelp = QT_TRANSLATE_NOOP("CommandLine",
    "使い方: kezora [--version | --help]\n"
    "Usage: kezora [--version | --help]\n"
    "\n"
    "ケゾラ %1 — 床運動トーナメント / a floor-gymnastics tournament.\n"
    "引数なしで起動するとゲームが始まります。Without options the game starts;\n"
    "動いているときは、そのウィンドウが前に出ます。if it runs, its window comes to the front.\n"
    "\n"
    "  --version  版を表示して終了 / print the version and exit\n"
    "  --help     この説明を表示して終了 / print this help and exit\n"
    "Qt の -platform, -display などもそのまま使えます。Qt's own options are accepted.\n"
    "\n"
    "操作 / controls: 手系 (hand) 左ボタン, Z, 無変換 / 足系 (foot) 右ボタン, X, Space\n"
    "記録 / records: $XDG_DATA_HOME/kezora/Kez.ini\n"
    "設定 / preferences: $XDG_CONFIG_HOME/kezora/kezora.conf\n"
    "詳しくは / more: man kezora\n");

// source names what is wrong with the argument, %1.
CommandLineAnswer wrong(const char* source, const QByteArray& arg)
{
    // Exit code 2 and toError set, with a pointer to --help on a second line.
    return {inDesktopLanguage(source).arg(QString::fromLocal8Bit(arg)) + "\n"
                + inDesktopLanguage(QT_TRANSLATE_NOOP("CommandLine", "Try 'kezora --help' for more information.")) + "\n",
            2, true};
}

} // namespace

std::optional<CommandLineAnswer> AnswerCommandLine(int argc, const char* const* argv)
{
    for (int i = 1; i < argc; ++i) {
        QByteArray arg(argv[i]);
        if (arg == "--version" || arg == "-v")
            return CommandLineAnswer{QStringLiteral("kezora " KEZORA_VERSION "\n")};
        if (arg == "--help" || arg == "-h")
            return CommandLineAnswer{inDesktopLanguage(kHelp).arg(QStringLiteral(KEZORA_VERSION))};
        // Drops one leading dash, so "--style" and "-style" both match the lists; a single-dash
        // argument stays as it is.
        const QByteArray bare = arg.startsWith("--") ? arg.mid(1) : arg;
        if (kQtWithValue.contains(bare)) {
            // If the value is missing, as with -platform as the last argument, the loop simply
            // ends and the game starts.
            ++i; // its value
            continue;
        }
        if (kQtFlags.contains(bare)
            || std::any_of(kQtJoined.begin(), kQtJoined.end(), [&](const QByteArray& p) { return bare.startsWith(p); }))
            continue;
        // A lone "-" is not an option and is reported as an unexpected argument.
        if (arg.startsWith('-') && arg.size() > 1)
            return wrong(QT_TRANSLATE_NOOP("CommandLine", "kezora: unknown option '%1'"), arg);
        return wrong(QT_TRANSLATE_NOOP("CommandLine", "kezora: unexpected argument '%1'"), arg);
    }
    // No arguments, or only Qt's, start the game.
    return std::nullopt;
}

} // namespace kz
