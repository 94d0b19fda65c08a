#include "shell/CommandLine.h"

#include <QByteArray>
#include <QByteArrayList>
#include <algorithm>

namespace kz {

namespace {

// Qt's own options (QGuiApplication, QApplication, the X11 platform), as
// -name or --name; the first list takes a value.
const QByteArrayList kQtWithValue = {"-platform", "-platformpluginpath", "-platformtheme", "-plugin",
                                     "-qwindowgeometry", "-geometry", "-qwindowtitle", "-title", "-qwindowicon",
                                     "-icon", "-session", "-style", "-stylesheet", "-display", "-name", "-visual"};
const QByteArrayList kQtFlags = {"-reverse", "-testability", "-widgetcount", "-nograb", "-dograb", "-sync"};
const QByteArrayList kQtJoined = {"-style=", "-stylesheet=", "-qmljsdebugger="};

CommandLineAnswer wrong(const QString& what)
{
    return {"kezora: " + what + "\nTry 'kezora --help' for more information.\n", 2, true};
}

} // namespace

std::optional<CommandLineAnswer> AnswerCommandLine(int argc, const char* const* argv)
{
    for (int i = 1; i < argc; ++i) {
        QByteArray arg(argv[i]);
        if (arg == "--version" || arg == "-v")
            return CommandLineAnswer{QStringLiteral("kezora " KEZORA_VERSION "\n")};
        if (arg == "--help" || arg == "-h") {
            return CommandLineAnswer{QString::fromUtf8(
                "使い方: kezora [--version | --help]\n"
                "Usage: kezora [--version | --help]\n"
                "\n"
                "ケゾラ " KEZORA_VERSION " — 床運動トーナメント / a floor-gymnastics tournament.\n"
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
                "詳しくは / more: man kezora\n")};
        }
        const QByteArray bare = arg.startsWith("--") ? arg.mid(1) : arg;
        if (kQtWithValue.contains(bare)) {
            ++i; // its value
            continue;
        }
        if (kQtFlags.contains(bare)
            || std::any_of(kQtJoined.begin(), kQtJoined.end(), [&](const QByteArray& p) { return bare.startsWith(p); }))
            continue;
        if (arg.startsWith('-') && arg.size() > 1)
            return wrong("unknown option '" + QString::fromLocal8Bit(arg) + "'");
        return wrong("unexpected argument '" + QString::fromLocal8Bit(arg) + "'");
    }
    return std::nullopt;
}

} // namespace kz
