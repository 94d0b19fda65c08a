#include "shell/CommandLine.h"

#include <cstring>

namespace kz {

std::optional<CommandLineAnswer> AnswerCommandLine(int argc, const char* const* argv)
{
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--version") == 0 || std::strcmp(argv[i], "-v") == 0)
            return CommandLineAnswer{QStringLiteral("kezora " KEZORA_VERSION "\n")};
        if (std::strcmp(argv[i], "--help") == 0 || std::strcmp(argv[i], "-h") == 0) {
            return CommandLineAnswer{QString::fromUtf8(
                "使い方: kezora [--version | --help]\n"
                "Usage: kezora [--version | --help]\n"
                "\n"
                "ケゾラ " KEZORA_VERSION " — 床運動トーナメント / a floor-gymnastics tournament.\n"
                "引数なしで起動するとゲームが始まります。Without options the game starts.\n"
                "\n"
                "  --version  版を表示して終了 / print the version and exit\n"
                "  --help     この説明を表示して終了 / print this help and exit\n"
                "\n"
                "操作 / controls: 手系 (hand) 左ボタン, Z, 無変換 / 足系 (foot) 右ボタン, X, Space\n"
                "記録 / records: $XDG_DATA_HOME/kezora/Kez.ini\n")};
        }
    }
    return std::nullopt;
}

} // namespace kz
