#include "shell/CommandLine.h"

#include "shell/Translations.h"

#include <QLocale>
#include <QTranslator>
#include <cstring>

namespace kz {

namespace {

//: kezora --help. %1 is the version. Keep the options' names as they are.
constexpr const char* kHelp = QT_TRANSLATE_NOOP("CommandLine",
    "使い方: kezora [--version | --help]\n"
    "Usage: kezora [--version | --help]\n"
    "\n"
    "ケゾラ %1 — 床運動トーナメント / a floor-gymnastics tournament.\n"
    "引数なしで起動するとゲームが始まります。Without options the game starts.\n"
    "\n"
    "  --version  版を表示して終了 / print the version and exit\n"
    "  --help     この説明を表示して終了 / print this help and exit\n"
    "\n"
    "操作 / controls: 手系 (hand) 左ボタン, Z, 無変換 / 足系 (foot) 右ボタン, X, Space\n"
    "記録 / records: $XDG_DATA_HOME/kezora/Kez.ini\n");

// Answered before the program has started: in the desktop's language, read
// straight from its translation.
QString inDesktopLanguage(const char* context, const char* source)
{
    const QString code = LanguageForDesktop(QLocale::system().uiLanguages());
    QTranslator t;
    if (code != QLatin1String("ja") && t.load(QStringLiteral(":/translations/kezora_%1.qm").arg(code))) {
        const QString said = t.translate(context, source);
        if (!said.isEmpty())
            return said;
    }
    return QString::fromUtf8(source);
}

} // namespace

std::optional<CommandLineAnswer> AnswerCommandLine(int argc, const char* const* argv)
{
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--version") == 0 || std::strcmp(argv[i], "-v") == 0)
            return CommandLineAnswer{QStringLiteral("kezora " KEZORA_VERSION "\n")};
        if (std::strcmp(argv[i], "--help") == 0 || std::strcmp(argv[i], "-h") == 0)
            return CommandLineAnswer{inDesktopLanguage("CommandLine", kHelp).arg(QStringLiteral(KEZORA_VERSION))};
    }
    return std::nullopt;
}

} // namespace kz
