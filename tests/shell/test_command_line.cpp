#include "shell/CommandLine.h"

#include <gtest/gtest.h>

using namespace kz;

TEST(CommandLine, OnlyVersionAndHelpAnswerEverythingElseStartsTheGame)
{
    struct Case {
        std::vector<const char*> args;
        const char* starts; // nullptr: the game starts
    };
    const Case cases[] = {
        {{"kezora"}, nullptr},
        {{"kezora", "--version"}, "kezora " KEZORA_VERSION "\n"},
        {{"kezora", "-platform", "xcb", "--version"}, "kezora " KEZORA_VERSION "\n"},
        {{"kezora", "--help"}, "使い方: kezora"},
        {{"kezora", "-h"}, "使い方: kezora"},
        {{"kezora", "--versions"}, nullptr},
        {{"kezora", "file.txt"}, nullptr},
    };
    for (const Case& c : cases) {
        const auto answer = AnswerCommandLine(int(c.args.size()), c.args.data());
        if (!c.starts) {
            EXPECT_FALSE(answer) << c.args.back();
            continue;
        }
        ASSERT_TRUE(answer) << c.args.back();
        EXPECT_TRUE(answer->text.startsWith(QString::fromUtf8(c.starts))) << answer->text.toStdString();
        EXPECT_EQ(answer->exitCode, 0);
    }
}
