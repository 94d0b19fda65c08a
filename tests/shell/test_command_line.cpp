/*
 * Checks AnswerCommandLine against a table of argument lists, where no answer means the game
 * starts and an answer's text, exit code and error flag are compared. Qt's own options and their
 * values pass through untouched; the version and help options answer with exit code 0; an unknown
 * option or stray argument answers with exit code 2.
 */
#include "shell/CommandLine.h"

#include <gtest/gtest.h>

using namespace kz;

TEST(CommandLine, OwnOptionsAnswerQtsPassAnythingElseIsReported)
{
    struct Case {
        std::vector<const char*> args;
        const char* says; // nullptr: the game starts
        int exitCode;
    };
    const Case cases[] = {
        {{"kezora"}, nullptr, 0},
        {{"kezora", "--version"}, "kezora " KEZORA_VERSION "\n", 0},
        {{"kezora", "-platform", "xcb", "--version"}, "kezora " KEZORA_VERSION "\n", 0},
        {{"kezora", "--help"}, "使い方: kezora", 0},
        {{"kezora", "-h"}, "使い方: kezora", 0},
        // What desktops, session managers and users give Qt.
        {{"kezora", "-platform", "offscreen"}, nullptr, 0},
        {{"kezora", "--platform", "wayland", "-display", ":1", "-reverse"}, nullptr, 0},
        {{"kezora", "-session", "10d6f0c5e7_1", "-style=fusion", "-name", "kz"}, nullptr, 0},
        {{"kezora", "-qwindowgeometry", "800x600+0+0", "-nograb"}, nullptr, 0},
        {{"kezora", "-display", "--bogus"}, nullptr, 0}, // a value, whatever it looks like
        // Wrong: said, with a hint, exit code 2, before any --help after it.
        {{"kezora", "--bogus"}, "kezora: unknown option '--bogus'\nTry 'kezora --help' for more information.\n", 2},
        {{"kezora", "--versions"}, "kezora: unknown option '--versions'\n", 2},
        {{"kezora", "-x", "--help"}, "kezora: unknown option '-x'\n", 2},
        {{"kezora", "-platform", "xcb", "file.txt"}, "kezora: unexpected argument 'file.txt'\n", 2},
        {{"kezora", "-"}, "kezora: unexpected argument '-'\n", 2},
    };
    for (const Case& c : cases) {
        // args.data() gives argv-style const char* pointers, and argc comes from the same vector.
        const auto answer = AnswerCommandLine(int(c.args.size()), c.args.data());
        if (!c.says) {
            EXPECT_FALSE(answer) << c.args.back();
            continue;
        }
        ASSERT_TRUE(answer) << c.args.back();
        // Only the start of the text is compared, so help and the error hint may go on past the
        // expected prefix.
        EXPECT_TRUE(answer->text.startsWith(QString::fromUtf8(c.says))) << answer->text.toStdString();
        EXPECT_EQ(answer->exitCode, c.exitCode) << c.args.back();
        // toError must be set exactly when the exit code is non-zero.
        EXPECT_EQ(answer->toError, c.exitCode != 0) << c.args.back();
    }
}
