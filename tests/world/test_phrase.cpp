#include "world/Phrase.h"
#include "world/Romaji.h"

#include <gtest/gtest.h>

using namespace kz;

TEST(Romanised, HepburnWithLongVowelsMarked)
{
    struct Case {
        const char* kana;
        const char* latin;
    };
    const Case cases[] = {
        {"おおがわら しょう", "Ōgawara Shō"},  // おお and おう: ō
        {"ユウスケ", "Yūsuke"},                // うう: ū
        {"ジロー", "Jirō"},                    // ー lengthens the vowel before it
        {"レイナ", "Reina"},                   // えい stays
        {"てっぺい", "Teppei"},                // small tsu doubles the consonant
        {"まっちゃ", "Matcha"},                // ... and gives t before ch
        {"なんば", "Namba"},                   // ん before b, m, p: m
        {"ほんま", "Homma"},
        {"たかみね けんいち", "Takamine Ken'ichi"}, // before a vowel: n'
        {"しおん", "Shion"},                   // at the end: n
        {"きりゅう はやと", "Kiryū Hayato"},   // contracted syllables
        {"ちひろ", "Chihiro"},
        {"じん", "Jin"},
        {"つむぎ", "Tsumugi"},
        {"ふうか", "Fūka"},
        {"あおい-ちゃん", "Aoi-chan"},         // a hyphen is kept, the word goes on
        {"K. ナガセ", "K. Nagase"},            // Latin letters are kept
        {"ティファニー", "Tifanī"},            // small vowels of loanwords
        {"", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Romanised(QString::fromUtf8(c.kana)), QString::fromUtf8(c.latin)) << c.kana;
}

TEST(Phrase, ValuesGoInAtOnceAndPlainTextStaysAsItIs)
{
    // No translation is installed: the source is the text.
    const Phrase p = Phrase::translate("Message", "%1ｻﾝは%2位").arg(QString("%2%1")).arg(QString(" 3"));
    EXPECT_EQ(p.text(), QString::fromUtf8("%2%1ｻﾝは 3位"));
    EXPECT_EQ(Phrase(QString("50%1")).text(), "50%1"); // a name is never a format
    EXPECT_EQ(Phrase(QString("%1-%2")).arg(QString("a")).text(), "a-%2"); // a missing value leaves its mark
    const Phrase inner = Phrase::translate("Match", "予選%1試合目").arg(QString(" 1"));
    EXPECT_EQ(Phrase::translate("Match", "%1(B.L.%2)").arg(inner).arg(QString(" 62")).text(),
              QString::fromUtf8("予選 1試合目(B.L. 62)"));
    EXPECT_EQ(Phrase::translate("Records", "%n人", nullptr, 3).text(), QString::fromUtf8("3人"));
    EXPECT_TRUE(Phrase().isEmpty());
    EXPECT_EQ(inner, Phrase::translate("Match", "予選%1試合目").arg(QString(" 1")));
    EXPECT_FALSE(inner == Phrase::translate("Match", "予選%1試合目").arg(QString(" 2")));
}
