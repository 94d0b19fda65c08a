#pragma once
// The program's only options: --version and --help. Anything else starts the
// game as before.

#include <QString>
#include <optional>

namespace kz {

struct CommandLineAnswer {
    QString text;
    int exitCode = 0;
    bool toError = false;
};

// What to print and the exit code when the arguments ask for an answer
// instead of the game; nullopt to start the game.
std::optional<CommandLineAnswer> AnswerCommandLine(int argc, const char* const* argv);

} // namespace kz
