// Replay files: what is written reads back as it was; anything damaged,
// cut short or made up is refused with a reason, never half read.
#include "services/ReplayFile.h"

#include <gtest/gtest.h>

using namespace kz;

namespace {

// Fills every header field and gives presses at three yields, so each refused case below can find
// its field's text in the encoding; a single press, one run of three and a yield with three runs
// all appear.
Routine sample()
{
    Routine r;
    r.name = "ハナコ";
    // Written one higher: the refused cases look for seat 3 in the encoding of seat 2.
    r.seat = 2;
    r.match = 7;
    r.frameWait = 25;
    r.date = "2026-05-01 09:41";
    r.smallTech = 8;
    r.bigTech = 10;
    r.fault = 9;
    r.charm = 8;
    r.yields = 412;
    r.presses = {{0, {{false, 1}}}, {5, {{true, 1}}}, {17, {{true, 2}, {false, 1}, {true, 1}}}, {411, {{false, 3}}}};
    return r;
}

QByteArray good()
{
    return EncodeReplay(sample());
}

// Swaps the first occurrence of from in a fresh good encoding; the expectation prints from when it
// is missing, so a case whose text no longer appears fails by name instead of quietly testing the
// unedited file.
QByteArray replaced(const QByteArray& from, const QByteArray& to)
{
    QByteArray b = good();
    const qsizetype at = b.indexOf(from);
    EXPECT_GE(at, 0) << from.toStdString();
    return b.replace(at, from.size(), to);
}

} // namespace

TEST(ReplayFile, WhatIsWrittenReadsBack)
{
    Routine practice = sample();
    practice.seat = Routine::kPractice;
    // Characters outside the Basic Multilingual Plane, a space and a comma, all of which must come
    // back unchanged.
    practice.name = "𠮷田😀 a,b";
    Routine empty = sample();
    empty.name.clear();
    empty.presses.clear();
    Routine marked = sample();
    marked.name = QString(QChar(0xFEFF)) + "A"; // once taken for a byte-order mark and dropped
    for (const Routine& r : {sample(), practice, empty, marked}) {
        const ReplayRead back = ParseReplay(EncodeReplay(r));
        ASSERT_TRUE(back.routine) << back.problem.toStdString();
        // Needs Routine's equality over every field, presses included.
        EXPECT_EQ(*back.routine, r);
    }
    // Written by hand on another system: a byte-order mark and CR LF.
    QByteArray crlf = good();
    crlf.replace("\n", "\r\n");
    // Prefixing the UTF-8 byte-order mark and turning every LF into CR LF must still give back the
    // sample itself.
    const ReplayRead edited = ParseReplay("\xEF\xBB\xBF" + crlf);
    ASSERT_TRUE(edited.routine) << edited.problem.toStdString();
    EXPECT_EQ(*edited.routine, sample());
}

TEST(ReplayFile, NamesAreCleanedSoTheFileAlwaysReadsBack)
{
    Routine r = sample();
    // The newline and tab become spaces, giving A B C (five characters), and the name is then cut
    // to kMaxReplayName characters, leaving kMaxReplayName - 5 of the hundred.
    r.name = "A\nB\tC" + QString(100, QChar(u'長'));
    const ReplayRead back = ParseReplay(EncodeReplay(r));
    ASSERT_TRUE(back.routine) << back.problem.toStdString();
    EXPECT_EQ(back.routine->name, "A B C" + QString(kMaxReplayName - 5, QChar(u'長')));
}

TEST(ReplayFile, DamagedOrMadeUpFilesAreRefused)
{
    const QByteArray kGood = good();
    QByteArray huge = kGood;
    // Appending kMaxReplayBytes newlines puts the file over the limit by the whole length of the
    // good encoding, whatever that is.
    huge.append(QByteArray(kMaxReplayBytes, '\n'));
    const struct {
        const char* what;
        QByteArray bytes;
    } cases[] = {
        {"empty", ""},
        {"records file", "Morel\r\n\r\n 400\r\nA\r\nB\r\nC\r\nD\r\n"},
        {"noise", QByteArray("\x00\xff\x13\x80zz\n\n", 8)},
        {"another version", replaced("kezora replay 1", "kezora replay 2")},
        {"cut in the header", kGood.left(kGood.indexOf("date"))},
        {"cut in the presses", kGood.left(kGood.indexOf("17 2 1"))},
        {"no end line", replaced("end\n", "")},
        {"lines swapped", replaced("match 7\nwait 25", "wait 25\nmatch 7")},
        {"unknown key", replaced("seat 3", "chair 3")},
        {"seat 0", replaced("seat 3", "seat 0")},
        {"seat 5", replaced("seat 3", "seat 5")},
        {"match 0", replaced("match 7", "match 0")},
        {"match 11", replaced("match 7", "match 11")},
        {"pace too quick", replaced("wait 25", "wait 4")},
        {"pace too slow", replaced("wait 25", "wait 61")},
        {"no such day", replaced("2026-05-01", "2026-02-30")},
        {"date without time", replaced("2026-05-01 09:41", "2026-05-01")},
        {"point above 10", replaced("points 8 10 9 8", "points 8 11 9 8")},
        {"negative point", replaced("points 8 10 9 8", "points 8 10 -1 8")},
        {"three points", replaced("points 8 10 9 8", "points 8 10 9")},
        {"yields beyond the limit", replaced("yields 412", "yields 10000001")},
        {"number too long", replaced("yields 412", "yields 0000000000412")},
        {"press past the last yield", replaced("411 f3", "412 f3")},
        {"yields out of order", replaced("17 h2 f1 h1", "3 h2 f1 h1")},
        {"a yield twice", replaced("17 h2 f1 h1", "5 h2 f1 h1")},
        {"a line with no press", replaced("17 h2 f1 h1", "17")},
        {"a run of none", replaced("17 h2 f1 h1", "17 h0")},
        {"runs of one control in a row", replaced("17 h2 f1 h1", "17 h2 h1")},
        {"an unknown control", replaced("17 h2 f1 h1", "17 x2")},
        {"too many presses at once", replaced("17 h2 f1 h1", "17 h999 f1 h1")},
        {"sign before a count", replaced("17 h2 f1 h1", "17 h+2 f1 h1")},
        {"two spaces", replaced("17 h2 f1 h1", "17  h2 f1 h1")},
        {"something after the end", kGood + "5 h1\n"},
        {"invalid UTF-8 in the name", replaced("ハナコ", "\xE3\x83")},
        {"control character in the name", replaced("ハナコ", "ハナ\x07コ")},
        {"name too long", replaced("ハナコ", QString(kMaxReplayName + 1, QChar(u'長')).toUtf8())},
        {"too big", huge},
    };
    // Each case must give no routine and a non-empty problem; a refusal without a reason counts as
    // a failure.
    for (const auto& c : cases) {
        const ReplayRead r = ParseReplay(c.bytes);
        EXPECT_FALSE(r.routine) << c.what;
        EXPECT_FALSE(r.problem.isEmpty()) << c.what;
    }
}

TEST(ReplayFile, TheBetterRoutineHasTheHigher評価ThenMoreTechnique)
{
    // Only the four points change; the figures in the comments below equal their mean,
    // (8+8+10+8)/4 = 8.5 and (10+10+5+8)/4 = 8.25.
    auto with = [](int small, int big, int fault, int charm) {
        Routine r = sample();
        r.smallTech = small;
        r.bigTech = big;
        r.fault = fault;
        r.charm = charm;
        return r;
    };
    EXPECT_TRUE(BetterRoutine(with(8, 8, 10, 8), with(10, 10, 5, 8)));  // 8.5 beats 8.25
    EXPECT_TRUE(BetterRoutine(with(10, 10, 6, 8), with(8, 8, 10, 8)));  // the same 8.5, more technique
    // The reverse of the previous line must be false: at equal 8.5, small plus big technique of 16
    // does not beat 20.
    EXPECT_FALSE(BetterRoutine(with(8, 8, 10, 8), with(10, 10, 6, 8)));
    EXPECT_FALSE(BetterRoutine(with(8, 8, 10, 8), with(8, 8, 10, 8))); // a tie keeps the old one
}
