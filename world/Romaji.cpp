/*
 * Turns kana names into Hepburn Latin letters. A table built once maps each katakana to its
 * syllable, and hiragana are shifted onto katakana first. Romanised walks the text once, joining
 * small kana to the syllable before them, doubling after a small tsu, choosing how ン is spelt by
 * what follows and marking long vowels with macrons. It then capitalises each word, and characters
 * the table lacks pass through unchanged.
 */
#include "world/Romaji.h"

#include <QHash>

namespace kz {

namespace {

// Katakana to Hepburn, syllable by syllable (hiragana are read as katakana).
const QHash<char16_t, QString>& syllables()
{
    static const QHash<char16_t, QString> table = [] {
        QHash<char16_t, QString> t;
        const char16_t* kana[] = {
            u"アイウエオ", u"カキクケコ", u"ガギグゲゴ", u"サシスセソ", u"ザジズゼゾ", u"タチツテト", u"ダヂヅデド",
            u"ナニヌネノ", u"ハヒフヘホ", u"バビブベボ", u"パピプペポ", u"マミムメモ", u"ラリルレロ",
        };
        const char* latin[][5] = {
            {"a", "i", "u", "e", "o"}, {"ka", "ki", "ku", "ke", "ko"}, {"ga", "gi", "gu", "ge", "go"},
            {"sa", "shi", "su", "se", "so"}, {"za", "ji", "zu", "ze", "zo"}, {"ta", "chi", "tsu", "te", "to"},
            {"da", "ji", "zu", "de", "do"}, {"na", "ni", "nu", "ne", "no"}, {"ha", "hi", "fu", "he", "ho"},
            {"ba", "bi", "bu", "be", "bo"}, {"pa", "pi", "pu", "pe", "po"}, {"ma", "mi", "mu", "me", "mo"},
            {"ra", "ri", "ru", "re", "ro"},
        };
        // Each kana row is paired with the Latin row at the same index, column by column.
        for (std::size_t row = 0; row < std::size(kana); ++row)
            for (int col = 0; col < 5; ++col)
                t.insert(kana[row][col], QString::fromLatin1(latin[row][col]));
        t.insert(u'ヤ', "ya");
        t.insert(u'ユ', "yu");
        t.insert(u'ヨ', "yo");
        t.insert(u'ワ', "wa");
        t.insert(u'ヰ', "i");
        t.insert(u'ヱ', "e");
        t.insert(u'ヲ', "o");
        t.insert(u'ヴ', "vu");
        return t;
    }();
    return table;
}

char16_t asKatakana(char16_t c)
{
    // Hiragana sit 0x60 below their katakana, so あ U+3042 becomes ア U+30A2; anything else is
    // returned as is.
    return c >= 0x3041 && c <= 0x3096 ? char16_t(c + 0x60) : c;
}

bool isVowel(QChar c)
{
    return QStringLiteral("aiueo").contains(c);
}

QChar withMacron(QChar vowel)
{
    switch (vowel.unicode()) {
    case u'a': return QChar(0x0101);
    case u'i': return QChar(0x012B);
    case u'u': return QChar(0x016B);
    case u'e': return QChar(0x0113);
    case u'o': return QChar(0x014D);
    }
    return vowel;
}

// A small ャ ュ ョ after an i-syllable: kya, sha, cha, ja.
QString contracted(const QString& base, QChar small)
{
    const QString vowel = small == u'ャ' ? "a" : small == u'ュ' ? "u" : "o";
    // Drops the i: キ with ョ gives k + yo = kyo, and シ with ャ gives sh + a = sha.
    const QString stem = base.chopped(1);
    if (stem == "sh" || stem == "ch" || stem == "j")
        return stem + vowel;
    return stem + "y" + vowel;
}

// A small ァ ィ ゥ ェ ォ in loanwords: fa, ti, di, we, she, che, je.
QString withSmallVowel(const QString& base, QChar small)
{
    static const QString smalls = QStringLiteral(u"ァィゥェォ");
    // The vowel is taken from the small kana's position in the same order, so ィ at index 1 gives
    // i. テ with ィ gives ti, and ウ with ェ gives we.
    const QString vowel(QStringLiteral("aiueo")[smalls.indexOf(small)]);
    if (base == "fu")
        return "f" + vowel;
    if (base == "u")
        return "w" + vowel;
    if (base == "te" || base == "de")
        return base.left(1) + vowel;
    if (base.endsWith('i') && (base == "shi" || base == "chi" || base == "ji"))
        return base.chopped(1) + vowel;
    return base + vowel;
}

} // namespace

QString Romanised(const QString& text)
{
    const auto& table = syllables();
    static const QString smallY = QStringLiteral(u"ャュョ");
    static const QString smallV = QStringLiteral(u"ァィゥェォ");
    QString out;
    bool doubleNext = false; // after a small tsu
    bool nPending = false;   // after ン, decided by what follows
    auto flushN = [&](const QString& next) {
        if (!nPending)
            return;
        nPending = false;
        // ン is written m before b, m or p (サンポ gives sampo), n' before a vowel or y so it is not
        // read into the next syllable, and n otherwise; an ン at the very end is flushed after the
        // loop.
        if (!next.isEmpty() && (next[0] == u'b' || next[0] == u'm' || next[0] == u'p'))
            out += 'm';
        else if (!next.isEmpty() && (isVowel(next[0]) || next[0] == u'y'))
            out += "n'";
        else
            out += 'n';
    };
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = asKatakana(text[i].unicode());
        if (c == u'ッ') {
            doubleNext = true;
            continue;
        }
        if (c == u'ン') {
            flushN({});
            nPending = true;
            continue;
        }
        if (c == u'ー') {
            flushN({});
            // ー lengthens the vowel just written, so ロー gives rō; after a consonant or at the
            // start it is dropped.
            if (!out.isEmpty() && isVowel(out.back()))
                out.back() = withMacron(out.back());
            continue;
        }
        auto it = table.find(c);
        // An unknown character, such as a space or a lone small ャ, is copied as it is and cancels
        // a pending small tsu.
        if (it == table.end()) {
            flushN({});
            doubleNext = false;
            out += QChar(c);
            continue;
        }
        QString syllable = *it;
        if (i + 1 < text.size()) {
            const QChar next(asKatakana(text[i + 1].unicode()));
            // The size() > 1 check keeps イ followed by a small ャ from being contracted.
            if (smallY.contains(next) && syllable.endsWith('i') && syllable.size() > 1) {
                syllable = contracted(syllable, next);
                ++i;
            } else if (smallV.contains(next)) {
                syllable = withSmallVowel(syllable, next);
                ++i;
            }
        }
        flushN(syllable);
        if (doubleNext) {
            doubleNext = false;
            // ッ doubles the consonant, and ch becomes tch: ッカ gives kka and ッチ gives tchi; a vowel
            // is not doubled.
            if (syllable.startsWith("ch"))
                syllable.prepend('t');
            else if (!isVowel(syllable[0]))
                syllable.prepend(syllable[0]);
        }
        // Long vowels: おお and おう give ō, うう gives ū.
        if (syllable.size() == 1 && !out.isEmpty()) {
            const QChar last = out.back();
            // トウ gives to and then u, which is folded into tō; a vowel syllable after anything
            // else is written plainly.
            if ((syllable == "u" && (last == u'o' || last == u'u')) || (syllable == "o" && last == u'o')) {
                out.back() = withMacron(last);
                continue;
            }
        }
        out += syllable;
    }
    flushN({});
    // A capital at the start of each word.
    for (qsizetype i = 0; i < out.size(); ++i)
        if (out[i].isLetter() && (i == 0 || out[i - 1] == u' '))
            out[i] = out[i].toUpper();
    return out;
}

} // namespace kz
