// The bookkeeping of the records on its own: entering the ten best (tie
// order, the limit of ten), a player's routines kept to the latest fifty,
// and the figures of the latest twenty.
#include "game/HighScores.h"
#include "game/Statistics.h"

#include <gtest/gtest.h>

using namespace kz;

namespace {

HighScore entry(const QString& name, double total)
{
    return {name, total, 3, 0, 1, "2026-05-01 12:00"};
}

QStringList names(const std::vector<HighScore>& table)
{
    QStringList out;
    for (const HighScore& e : table)
        out << e.name;
    return out;
}

RoutineFacts routine(int small, bool tournament = true)
{
    RoutineFacts r;
    r.tournament = tournament;
    r.smallTech = small;
    r.score = tournament ? std::optional<double>(10.0 * small) : std::nullopt;
    return r;
}

} // namespace

TEST(HighScores, EntriesTakeTheirPlaceTiesKeepTheOlderFirstAndTenAreKept)
{
    // Nine entries, 900 down to 100 with two at 500.
    std::vector<HighScore> table;
    for (int t : {900, 800, 700, 600, 500, 400, 300, 200, 100})
        table.push_back(entry(QString::number(t), t));
    table.insert(table.begin() + 5, entry("500b", 500));
    ASSERT_EQ(table.size(), 10u);
    const struct {
        double total;
        int row; // where it enters, -1: it does not
        QString last; // the tenth afterwards
    } cases[] = {
        {950, 0, "200"},    // the best: the old tenth drops out
        {500, 6, "200"},    // a tie goes after both older entries of 500
        {250, 8, "200"},    // between 300 and 200: 100 drops out
        {100.5, 9, "100.5"}, // just above the tenth
        {100, -1, "100"},   // a tie with the tenth stays out
        {50, -1, "100"},
    };
    for (const auto& c : cases) {
        std::vector<HighScore> t = table;
        EXPECT_EQ(InsertHighScore(t, entry(QString::number(c.total), c.total)), c.row) << c.total;
        EXPECT_EQ(t.size(), 10u) << c.total;
        EXPECT_EQ(t.back().name, c.last) << c.total;
        for (std::size_t i = 1; i < t.size(); ++i)
            EXPECT_GE(t[i - 1].total, t[i].total) << c.total;
    }
    // Into a short table every entry enters, ties in the order they came.
    std::vector<HighScore> fresh;
    for (const auto& [name, total] : std::vector<std::pair<QString, double>>{{"a", 50}, {"b", 70}, {"c", 50}, {"d", 70}})
        InsertHighScore(fresh, entry(name, total));
    EXPECT_EQ(names(fresh), QStringList({"b", "d", "a", "c"}));
}

TEST(HighScores, HowFarAnEntryGotReads)
{
    HighScore e = entry("x", 1);
    EXPECT_EQ(ReachedText(e), "予選 3試合目");
    e.lastMatch = 9;
    EXPECT_EQ(ReachedText(e), "準決勝");
    e.lastMatch = 10;
    e.placing = 2;
    EXPECT_EQ(ReachedText(e), "決勝 2位");
}

TEST(Statistics, TheLatestFiftyRoutinesAreKeptAndTheBestsStay)
{
    PlayerStats p;
    AddRoutine(p, routine(10)); // the best ever: 評価 6.25, score 100
    for (int i = 0; i < 60; ++i)
        AddRoutine(p, routine(i % 5, i % 3 != 0));
    ASSERT_EQ(p.routines.size(), static_cast<std::size_t>(kKeptRoutines));
    EXPECT_EQ(p.routines.back(), routine(59 % 5, 59 % 3 != 0)); // the latest last
    EXPECT_EQ(p.routines.front(), routine(10 % 5, 10 % 3 != 0)); // the oldest ten and the best dropped
    EXPECT_EQ(p.bestEvaluation, 6.25);
    EXPECT_EQ(p.bestScore, 100);
    // A practice routine raises the best 評価, never the best score.
    RoutineFacts practice = routine(10, false);
    practice.charm = 10;
    AddRoutine(p, practice);
    EXPECT_EQ(p.bestEvaluation, 8.75);
    EXPECT_EQ(p.bestScore, 100);
}

TEST(Statistics, TournamentsCountTheirMatchesHowFarAndPlacings)
{
    PlayerStats p;
    const struct {
        int cleared, lastMatch, placing;
    } played[] = {{2, 3, 0}, {10, 10, 1}, {9, 10, 0}, {10, 10, 5}, {4, 5, 0}};
    for (const auto& t : played)
        AddTournament(p, t.cleared, t.lastMatch, t.placing);
    EXPECT_EQ(p.tournaments, 5);
    EXPECT_EQ(p.cleared, 35);
    EXPECT_EQ(p.furthest, 10);
    EXPECT_EQ(p.finals, (std::array<int, 4>{1, 0, 0, 1}));
    // Counters stop where the file's limit is.
    p.tournaments = kMaxCount;
    AddTournament(p, kMaxCount, 1, 0);
    EXPECT_EQ(p.tournaments, kMaxCount);
    EXPECT_EQ(p.cleared, kMaxCount);
}

TEST(Statistics, TheLatestTwentyGiveTheAverageAndTheFaults)
{
    PlayerStats p;
    EXPECT_EQ(Recent(p).routines, 0);
    for (int i = 0; i < 30; ++i) {
        RoutineFacts r = routine(i < 10 ? 0 : 4);
        r.overrun = 1;
        r.handMash = i < 10 ? 5 : 0;
        r.footMash = 2;
        r.out = i % 2;
        AddRoutine(p, r);
    }
    const RecentFigures f = Recent(p);
    EXPECT_EQ(f.routines, 20);
    EXPECT_DOUBLE_EQ(f.averageEvaluation, (4 + 5 + 10 + 0) / 4.0); // only the latest twenty
    EXPECT_EQ(f.faults.overrun, 20);
    EXPECT_EQ(f.faults.handMash, 0);
    EXPECT_EQ(f.faults.footMash, 40);
    EXPECT_EQ(f.faults.out, 10);
}
