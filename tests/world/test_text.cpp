#include "world/Text.h"

#include <cmath>
#include <gtest/gtest.h>
#include <iomanip>
#include <random>
#include <vector>

using namespace kz;

TEST(Text, NumbersJoinWithOneLeadingBlank)
{
    EXPECT_EQ(Blank(62), " 62");
    EXPECT_EQ(Blank(0), " 0");
}

TEST(Text, OneDecimal)
{
    const std::pair<double, const char*> cases[] = {
        {87.46, "87.5"}, {0.5, ".5"}, {0.04, ".0"}, {400, "400.0"}, {412.5, "412.5"},
        {61.99999998, "62.0"}, {100, "100.0"}, {1234.5, "1234.5"}, {0.25, ".3"}, {0.75, ".8"},
        // Read with 15 significant digits these are halves: they round up.
        {87.04999999999999, "87.1"}, {0.04999999999999999, ".1"}, {99.94999999999999, "100.0"},
        // An eleventh digit is still a digit a person reads.
        {87.0499999985, "87.0"}, {-12.25, "-12.3"}, {-0.04, "-.0"},
        {1e20, "100000000000000000000.0"}, {123456789012345678.0, "123456789012346000.0"},
    };
    for (const auto& [v, text] : cases)
        EXPECT_EQ(OneDecimal(v), QString(text)) << std::setprecision(17) << v;
}

// A sum as the judges' arithmetic makes it: nine marks of 8.75 with their
// single-precision tenths and a 9.8 from the sixth judge add up to
// 87.549999999999997, which reads 87.55 and shows 87.6.
TEST(Text, AJudgesSumThatReadsAsAHalfRoundsUp)
{
    const std::pair<int, int> spread[] = {{2, 5}, {4, 5}, {3, 3}, {1, 5}, {4, 0}, {0, 0}, {1, 2}, {0, 3}, {0, 2}, {1, 1}};
    double sum = 0;
    for (int j = 0; j < 10; ++j) {
        const float v = static_cast<float>(spread[j].first) / 10.0f;
        const float w = static_cast<float>(spread[j].second) / 10.0f;
        sum += j == 5 ? 9.8 : 8.75 + static_cast<double>(v) - static_cast<double>(w);
    }
    // Its exact binary value lies just below the half.
    ASSERT_EQ(QString::number(sum, 'f', 1), "87.5");
    EXPECT_EQ(OneDecimal(sum), "87.6");
}

// Tenths of the decimal of 15 significant digits, halves up, worked out in
// whole numbers from Qt's own 15-digit text: halfway points and their
// nearest neighbours included.
TEST(Text, OneDecimalRoundsTheFifteenDigitDecimal)
{
    auto reference = [](double v) {
        QString g = QString::number(v, 'g', 15);
        if (g.contains('e'))
            return QString(".0"); // only values far below a twentieth come here
        const qsizetype dot = g.indexOf('.');
        const int scale = dot < 0 ? 0 : static_cast<int>(g.size() - dot - 1);
        const long long n = g.remove('.').toLongLong();
        long long tenths = n * 10;
        if (scale >= 1) {
            long long q = 1;
            for (int i = 1; i < scale; ++i)
                q *= 10;
            tenths = (n + q / 2) / q;
        }
        QString s = QString::number(tenths / 10) + '.' + QString::number(tenths % 10);
        return s.startsWith("0.") ? s.mid(1) : s;
    };
    std::mt19937_64 gen(7);
    std::uniform_real_distribution<double> wide(0, 1e9);
    std::vector<double> values;
    for (int i = 0; i <= 40000; ++i) {
        const double half = i / 20.0;
        values.insert(values.end(), {half, std::nextafter(half, 0.0), std::nextafter(half, 1e9), i / 4.0});
    }
    for (int i = 0; i < 20000; ++i)
        values.push_back(wide(gen));
    for (const double v : values)
        ASSERT_EQ(OneDecimal(v), reference(v)) << std::setprecision(17) << v;
}

TEST(Text, JudgeMarkIsFirstThreeCharactersOfTheDecimal)
{
    const float w = 0.1f;
    const std::pair<double, const char*> cases[] = {
        {10, "10"}, {9.8, "9.8"}, {8.45, "8.4"}, {9.0 - static_cast<double>(w), "8.8"},
        {10.15, "10."}, {0.75, ".75"}, {-0.25, "-.2"}, {7, "7"},
    };
    for (const auto& [x, text] : cases)
        EXPECT_EQ(JudgeText(x), QString(text)) << x;
}

TEST(Text, FullWidthConversion)
{
    EXPECT_EQ(ToFullWidth("A1. b"), QString("Ａ１．　ｂ"));
    EXPECT_EQ(ToFullWidth("選手"), QString("選手"));
    // Half-width katakana become full-width, sound marks joined.
    EXPECT_EQ(ToFullWidth("ｶﾞｲ"), QString("ガイ"));
    const std::pair<const char*, const char*> cases[] = {
        // A sound mark with no kana it joins stands on its own.
        {"ﾞ", "゛"}, {"ﾟ", "゜"}, {"Aﾞ", "Ａ゛"}, {"ｱﾞ", "ア゛"}, {"ｶﾟ", "カ゜"}, {"かﾞ", "か゛"}, {"ﾊﾟﾟ", "パ゜"},
        {"ﾊﾟ", "パ"}, {"ｳﾞ", "ヴ"},
        // The signs of the Latin-1 range that have full-width forms.
        {"¥100", "￥１００"}, {"¢£¬¯¦", "￠￡￢￣￤"},
    };
    for (const auto& [in, out] : cases)
        EXPECT_EQ(ToFullWidth(in), QString(out)) << in;
}
