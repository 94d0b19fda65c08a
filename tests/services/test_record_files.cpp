// The ten best and the statistics as files: what is written reads back as
// it was; anything damaged, cut short, made up or hostile is refused with a
// reason, never half read.
#include "services/HighScoreFile.h"
#include "services/StatisticsFile.h"

#include <gtest/gtest.h>

using namespace kz;

namespace {

// Totals with many digits (873.5500000134111) are compared with exact equality after the round
// trip, so the text form must keep every bit of each double; the second name mixes a character
// outside the basic plane, an emoji, a comma and a space.
std::vector<HighScore> sampleTable()
{
    return {
        {"ハナコ", 873.5500000134111, 10, 1, 2, "2026-05-01 09:41"},
        {"𠮷田😀 a,b", 640.25, 8, 0, 1, "2026-05-02 21:05"},
        {"", 640.25, 3, 0, 4, "2026-05-03 00:00"}, // a tie, the older first
        {"タロウ", 0.75, 1, 0, 1, "2026-05-04 23:59"},
    };
}

std::vector<PlayerStats> samplePlayers()
{
    PlayerStats a;
    a.name = "ハナコ";
    a.tournaments = 12;
    a.cleared = 40;
    a.furthest = 10;
    a.finals = {1, 0, 2, 1};
    a.bestEvaluation = 9.25;
    a.bestScore = 93.45000000000002;
    // Only the routines with true carry a score and those with false have nullopt, matching the
    // tournament and practice lines the refused cases edit.
    a.routines = {
        {true, 3, 7, 9, 9, 10, 87.45000001192093, 1, 0, 0, 0},
        {false, 5, 4, 6, 8, 7, std::nullopt, 0, 2, 1, 3},
        {true, 10, 10, 10, 10, 10, 100, 0, 0, 0, 0},
    };
    PlayerStats b; // only practised, with nothing at its best yet
    // Comma, double quotes and a trailing space, each of which must survive encoding unchanged.
    b.name = "A,\"B\" ";
    // 999 in each of the last four values is the most a file accepts: the faults case turns the
    // last one into 1000 and is refused.
    b.routines = {{false, 1, 0, 5, 0, 0, std::nullopt, 999, 999, 999, 999}};
    b.bestEvaluation = 1.25;
    // A name and nothing else: every other field keeps its default and must still round trip.
    PlayerStats empty;
    empty.name = "C選手";
    return {a, b, empty};
}

// Changes only the first occurrence; a pattern not found is reported by name, so a case built on
// text the encoder no longer writes shows up as a failure.
QByteArray replaced(QByteArray bytes, const QByteArray& from, const QByteArray& to)
{
    const qsizetype at = bytes.indexOf(from);
    EXPECT_GE(at, 0) << from.toStdString();
    return bytes.replace(at, from.size(), to);
}

} // namespace

TEST(HighScoreFile, WhatIsWrittenReadsBack)
{
    // The empty table is encoded and must read back as an empty table, not as a refusal.
    for (const auto& table : {sampleTable(), std::vector<HighScore>{}}) {
        const HighScoresRead back = ParseHighScores(EncodeHighScores(table));
        ASSERT_TRUE(back.table) << back.problem.toStdString();
        EXPECT_EQ(*back.table, table);
    }
    // A name with a line break or longer than a file holds is cleaned, so the file still reads.
    std::vector<HighScore> odd = {{"A\nB" + QString(100, QChar(u'長')), 10, 1, 0, 1, "2026-05-01 09:41"}};
    const HighScoresRead back = ParseHighScores(EncodeHighScores(odd));
    ASSERT_TRUE(back.table) << back.problem.toStdString();
    // Worked example: "A\nB" followed by 100 長 becomes "A B" with the line break made a space,
    // then cut to kMaxRecordName characters in all, leaving kMaxRecordName - 3 of 長.
    EXPECT_EQ(back.table->front().name, "A B" + QString(kMaxRecordName - 3, QChar(u'長')));
    // Edited by hand on another system: a byte-order mark and CR LF.
    QByteArray crlf = EncodeHighScores(sampleTable());
    // Every LF becomes CR LF and a UTF-8 byte-order mark goes in front; the parse must still give
    // the sample table.
    crlf.replace("\n", "\r\n");
    const HighScoresRead edited = ParseHighScores("\xEF\xBB\xBF" + crlf);
    ASSERT_TRUE(edited.table) << edited.problem.toStdString();
    EXPECT_EQ(*edited.table, sampleTable());
}

TEST(HighScoreFile, DamagedMadeUpOrHostileFilesAreRefused)
{
    const QByteArray good = EncodeHighScores(sampleTable());
    // A full table of kHighScoreEntries copies; the splice below adds one more entry before the
    // end line, one past what a file may hold.
    std::vector<HighScore> eleven(kHighScoreEntries, sampleTable().front());
    QByteArray tooMany = EncodeHighScores(eleven);
    tooMany.replace("end\n", "entry\nname X\ntotal 1\nreached match 1\nplayers 1\ndate 2026-05-01 09:41\nend\n");
    // Apart from empty and the replay text, each case is the good encoding with one change, so the
    // refusal can come only from that change.
    const struct {
        const char* what;
        QByteArray bytes;
    } cases[] = {
        {"empty", ""},
        {"a replay file", "kezora replay 1\nname A\n"},
        {"another version", replaced(good, "highscores 1", "highscores 2")},
        {"cut short", good.left(good.size() / 2)},
        {"no end line", replaced(good, "end\n", "")},
        {"eleven entries", tooMany},
        {"out of order", replaced(good, "total 0.75", "total 999")},
        {"a sign", replaced(good, "total 0.75", "total -0.75")},
        {"an exponent", replaced(good, "total 0.75", "total 7.5e-1")},
        {"not a number", replaced(good, "total 0.75", "total nan")},
        {"past the limit", replaced(good, "total 873.5500000134111", "total 10001")},
        {"digits without end", replaced(good, "total 0.75", "total 0." + QByteArray(5000, '7'))},
        {"a point alone", replaced(good, "total 0.75", "total .75")},
        {"match 11", replaced(good, "reached match 8", "reached match 11")},
        {"placing 0", replaced(good, "reached final 1", "reached final 0")},
        {"reached nowhere", replaced(good, "reached match 8", "reached")},
        {"five players", replaced(good, "players 2", "players 5")},
        {"no such day", replaced(good, "2026-05-01", "2026-02-30")},
        {"keys swapped", replaced(good, "name ハナコ\ntotal", "total")},
        {"a key twice", replaced(good, "players 2\n", "players 2\nplayers 2\n")},
        {"control character in a name", replaced(good, "ハナコ", "ハナ\x1b[2Jコ")},
        {"name too long", replaced(good, "ハナコ", QString(kMaxRecordName + 1, QChar(u'長')).toUtf8())},
        {"invalid UTF-8", replaced(good, "ハナコ", "\xE3\x83")},
        {"something after the end", good + "entry\n"},
        {"too big", good + QByteArray(kMaxHighScoreBytes, '\n')},
    };
    for (const auto& c : cases) {
        const HighScoresRead r = ParseHighScores(c.bytes);
        EXPECT_FALSE(r.table) << c.what;
        EXPECT_FALSE(r.problem.isEmpty()) << c.what;
    }
}

TEST(StatisticsFile, WhatIsWrittenReadsBack)
{
    for (const auto& players : {samplePlayers(), std::vector<PlayerStats>{}}) {
        const StatisticsRead back = ParseStatistics(EncodeStatistics(players));
        ASSERT_TRUE(back.players) << back.problem.toStdString();
        EXPECT_EQ(*back.players, players);
    }
    // At the limits: every player and every routine a file holds.
    std::vector<PlayerStats> full(kMaxPlayers, samplePlayers().front());
    // Fills every slot: kMaxPlayers players with distinct names, since a name twice is refused,
    // each holding kKeptRoutines routines.
    for (int i = 0; i < kMaxPlayers; ++i) {
        full[static_cast<std::size_t>(i)].name = QString("選手%1").arg(i);
        full[static_cast<std::size_t>(i)].routines.assign(kKeptRoutines, samplePlayers().front().routines.front());
    }
    const QByteArray bytes = EncodeStatistics(full);
    // The fullest file the encoder can write stays under kMaxStatisticsBytes, so the size limit
    // never refuses the game's own output.
    EXPECT_LT(bytes.size(), kMaxStatisticsBytes);
    const StatisticsRead back = ParseStatistics(bytes);
    ASSERT_TRUE(back.players) << back.problem.toStdString();
    EXPECT_EQ(*back.players, full);
}

TEST(StatisticsFile, DamagedMadeUpOrHostileFilesAreRefused)
{
    const QByteArray good = EncodeStatistics(samplePlayers());
    const struct {
        const char* what;
        QByteArray bytes;
    } cases[] = {
        {"empty", ""},
        {"the ten best", EncodeHighScores({})},
        {"another version", replaced(good, "statistics 1", "statistics 2")},
        {"cut short", good.left(good.size() / 2)},
        {"no end line", replaced(good, "end\n", "")},
        {"a name twice", replaced(good, "player C選手", "player ハナコ")},
        {"fewer routines than it says", replaced(good, "routines 3", "routines 4")},
        {"more routines than it says", replaced(good, "routines 3", "routines 2")},
        {"more routines than are kept", replaced(good, "routines 3", "routines 51")},
        {"a practice with a score", replaced(good, "practice 5 4 6 8 7 0", "practice 5 4 6 8 7 1.5 0")},
        {"a tournament without one", replaced(good, "tournament 3 7 9 9 10 87.45000001192093", "tournament 3 7 9 9 10")},
        {"an unknown kind", replaced(good, "practice 5", "match 5")},
        {"a point above 10", replaced(good, "tournament 3 7 9", "tournament 3 7 11")},
        {"match 0", replaced(good, "tournament 3 ", "tournament 0 ")},
        {"faults past the limit", replaced(good, "999 999 999 999", "999 999 999 1000")},
        {"a best 評価 no routine gives", replaced(good, "best-evaluation 9.25", "best-evaluation 9.3")},
        {"a best 評価 above 10", replaced(good, "best-evaluation 9.25", "best-evaluation 10.25")},
        {"a score past the limit", replaced(good, "best-score 93.45000000000002", "best-score 201")},
        {"furthest 11", replaced(good, "furthest 10", "furthest 11")},
        {"three placings", replaced(good, "finals 1 0 2 1", "finals 1 0 2")},
        {"a count too long", replaced(good, "tournaments 12", "tournaments 1234567890")},
        {"two spaces", replaced(good, "finals 1 0 2 1", "finals 1  0 2 1")},
        {"control character in a name", replaced(good, "ハナコ", "ハナ\tコ")},
        {"invalid UTF-8", replaced(good, "ハナコ", "\xF0\x9F\x98")},
        {"something after the end", good + "player X\n"},
        {"too big", good + QByteArray(kMaxStatisticsBytes, '\n')},
    };
    for (const auto& c : cases) {
        const StatisticsRead r = ParseStatistics(c.bytes);
        EXPECT_FALSE(r.players) << c.what;
        EXPECT_FALSE(r.problem.isEmpty()) << c.what;
    }
    // More players than a file keeps.
    std::vector<PlayerStats> crowd(kMaxPlayers + 1);
    // Distinct numeric names keep the duplicate-name rule out of the way, so only the count of
    // players (kMaxPlayers + 1) can cause the refusal.
    for (std::size_t i = 0; i < crowd.size(); ++i)
        crowd[i].name = QString::number(i);
    EXPECT_FALSE(ParseStatistics(EncodeStatistics(crowd)).players);
}
