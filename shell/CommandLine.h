#pragma once
// The program's own options: --version and --help. Qt's options (-platform,
// -display, -session, ...), which desktops and session managers pass, are
// left to Qt; anything else is reported instead of starting the game.

#include <QString>
#include <optional>

namespace kz {

struct CommandLineAnswer {
    QString text;
    int exitCode = 0;
    bool toError = false;
};

// What to print and the exit code when the arguments ask for an answer
// instead of the game (or are wrong); nullopt to start the game.
std::optional<CommandLineAnswer> AnswerCommandLine(int argc, const char* const* argv);

} // namespace kz
