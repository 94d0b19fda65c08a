// A text field's limit in characters: what goes past it is dropped where it
// was put in, and a character outside the basic plane counts as one.
#include "platform/TextLimit.h"

#include <gtest/gtest.h>

namespace kz {
namespace {

struct LimitCase {
    const char* name;
    QString text; // the field's text after the edit
    int cursor;   // just after what was put in
    QString kept;
    int keptCursor;
};

class CharacterLimitCases : public ::testing::TestWithParam<LimitCase> {};

TEST_P(CharacterLimitCases, DropsWhatWentPastTheLimit)
{
    const LimitCase c = GetParam();
    const CharacterLimit limit(6);
    QString text = c.text;
    int cursor = c.cursor;
    EXPECT_EQ(limit.validate(text, cursor), QValidator::Acceptable);
    EXPECT_EQ(text, c.kept);
    EXPECT_EQ(cursor, c.keptCursor);
}

INSTANTIATE_TEST_SUITE_P(
    Edits, CharacterLimitCases,
    ::testing::Values(LimitCase{"WithinTheLimit", "ABCDEF", 6, "ABCDEF", 6},
                      LimitCase{"TypedPastTheEnd", "ABCDEFG", 7, "ABCDEF", 6},
                      LimitCase{"TypedIntoTheMiddleOfAFullField", "ABXCDEF", 3, "ABCDEF", 2},
                      LimitCase{"PastedIntoAnEmptyField", "0123456789", 10, "012345", 6},
                      LimitCase{"PastedBetweenTwoCharacters", "AB0123456789CD", 12, "AB01CD", 4},
                      LimitCase{"PairsCountAsOne", "𠮷野家𠮷野家𠮷", 10, "𠮷野家𠮷野家", 8},
                      LimitCase{"APairIsNeverSplit", "ABCDE𠮷", 7, "ABCDE𠮷", 7},
                      LimitCase{"APairTypedIntoAFullField", "ABC𠮷DEF", 5, "ABCDEF", 3},
                      LimitCase{"TooLongWithTheCursorAtTheStart", "ABCDEFGH", 0, "ABCDEF", 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(FirstCharacters, CountsCodePoints)
{
    EXPECT_EQ(FirstCharacters("ABCDEFGHIJ", 6), "ABCDEF");
    EXPECT_EQ(FirstCharacters("ユキ", 6), "ユキ");
    EXPECT_EQ(FirstCharacters("ABCDE𠮷Z", 6), "ABCDE𠮷");
    EXPECT_EQ(FirstCharacters("", 6), "");
}

} // namespace
} // namespace kz
