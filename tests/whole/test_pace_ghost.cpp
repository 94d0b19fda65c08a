// Practice slower and beside the ghost: a slowed routine earns what the same
// presses at the same yields earn at the match's speed, only in more time; it
// is kept and replayed like any other but never becomes the best. The ghost
// of the best routine runs in practice, never in a tournament, and the live
// athlete does exactly what it would without it.
#include "game/Practice.h"
#include "performance/Ghost.h"
#include "performance/Passes.h"
#include "performance/SpriteRenderer.h"
#include "sim/Simulation.h"
#include "support/Files.h"
#include "support/TestWorld.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace kz;

namespace {

sim::Outcome run(const QString& script)
{
    return sim::RunSimulation(sim::ParseScript(script));
}

QStringList without(const QStringList& transcript, const QStringList& kinds)
{
    QStringList out;
    for (const QString& l : transcript) {
        const QString what = l.section(' ', 1);
        if (std::none_of(kinds.begin(), kinds.end(), [&](const QString& k) { return what.startsWith(k); }))
            out << l;
    }
    return out;
}

struct Practised {
    QStringList lines;    // without their times
    QStringList points;   // the judges' lines
    double passes = 0;    // ms from the forward pass to the closing pose
};

// One practice routine at match 4 and this pace, a hand press every 5th
// yield and a foot press every 7th.
Practised practise(int pace)
{
    test::TestWorld w;
    int yields = 0;
    w.pump.onYield = [&] {
        if (w.trace.lines.filter(" wait Pre").size() == 1) {
            StopSession();
            return;
        }
        ++yields;
        if (yields % 5 == 0)
            CountHand();
        if (yields % 7 == 0)
            CountFoot();
    };
    RunPractice(4, pace);
    Practised p;
    p.lines = w.lines();
    p.points = w.lines("message 1 評価") + w.lines("message 1 小技") + w.lines("message 1 減点");
    double from = -1;
    for (const QString& l : w.trace.lines) {
        const QString what = l.section(' ', 1);
        if (what == "pass forward" && from < 0)
            from = l.section(' ', 0, 0).toDouble();
        if (what == "move 終わり" && from >= 0) {
            p.passes = l.section(' ', 0, 0).toDouble() - from;
            break;
        }
    }
    return p;
}

} // namespace

TEST(Pace, ASlowerRoutineEarnsWhatTheSamePressesPerYieldEarnAtFullSpeed)
{
    const Practised full = practise(100);
    ASSERT_FALSE(full.points.isEmpty());
    ASSERT_GT(full.lines.filter("input ").size(), 5);
    for (const auto& [pace, stretch] : {std::pair{75, 4.0 / 3.0}, {50, 2.0}}) {
        const Practised slow = practise(pace);
        // The same frames, presses, moves, faults and points, line for line
        // (only the title says the pace).
        auto untitled = [](QStringList lines) {
            lines.removeIf([](const QString& l) { return l.startsWith("message 0 "); });
            return lines;
        };
        EXPECT_EQ(untitled(slow.lines), untitled(full.lines)) << pace;
        EXPECT_EQ(slow.points, full.points) << pace;
        EXPECT_NEAR(slow.passes / full.passes, stretch, 0.01) << pace;
    }
}

TEST(Pace, ASlowedRoutineIsKeptAndReplayedButNeverTheBest)
{
    QTemporaryDir data;
    const QString presses = "in 3 0 forward 100 hand\nin 3 0 forward 900 hand 2\nin 3 0 forward 2000 foot\n";
    const auto recorded = run(QString("datadir %1\npace 50\nanswer yes\npre never\nat 0 menu practice\nanswer 3\n%2"
                                      "at 900000 menu practice\n")
                                  .arg(data.path(), presses));
    const QString kept = data.filePath("replay-practice.txt");
    ASSERT_TRUE(QFile::exists(kept));
    EXPECT_TRUE(test::readAll(kept).contains("\npace 50\n"));
    EXPECT_FALSE(QFile::exists(data.filePath("replay-best.txt")));

    // Played back at its own pace: the same lines at the same times.
    const auto replayed = run("at 0 replay " + kept + "\n");
    auto passes = [](const QStringList& t) {
        QStringList out;
        double t0 = -1;
        for (const QString& l : t) {
            const QString what = l.section(' ', 1);
            if (what == "pass forward" && t0 < 0)
                t0 = l.section(' ', 0, 0).toDouble();
            if (t0 >= 0 && !what.startsWith("feedback"))
                out << QString::number(l.section(' ', 0, 0).toDouble() - t0) + ' ' + what;
            if (what == "move 終わり" && t0 >= 0)
                break;
        }
        return out;
    };
    ASSERT_GT(passes(recorded.transcript).size(), 20);
    EXPECT_EQ(passes(replayed.transcript), passes(recorded.transcript));

    // The replay list says it was slowed.
    const auto listed = run(QString("datadir %1\nat 0 menu replay\nanswer cancel\n").arg(data.path()));
    EXPECT_FALSE(listed.transcript.filter("（速さ 50%）").isEmpty());
}

TEST(Ghost, RunsInPracticeBesideTheBestRoutineAndNeverInATournament)
{
    // Two practice routines at match 1 (the first is the best kept when the
    // second begins), then a tournament, the ghost asked for throughout.
    const QString script = "players 1\nanswer yes\nat 0 menu practice\nanswer 1\n"
                           "in 1 0 forward 100 hand\nin 1 0 forward 300 hand 3\nin 1 0 forward 1500 foot\n"
                           "pre 300\nat 29400 menu practice\nat 30000 menu start\nend 70000\n";
    const auto with = run("ghost on\n" + script);
    const QStringList t = with.transcript;
    auto indexOf = [&](const QString& what, qsizetype from = 0) {
        for (qsizetype i = from; i < t.size(); ++i)
            if (t[i].section(' ', 1) == what)
                return i;
        return qsizetype(-1);
    };
    const qsizetype first = indexOf("pass forward"), second = indexOf("pass forward", first + 1);
    const qsizetype tournament = indexOf("choose start");
    const qsizetype third = indexOf("pass forward", tournament);
    ASSERT_GT(second, first);
    ASSERT_GT(tournament, second);
    ASSERT_GT(third, tournament) << "the tournament's routine never began";
    auto ghosts = [&](qsizetype from, qsizetype to) {
        int n = 0;
        for (qsizetype i = from; i < to; ++i)
            n += t[i].section(' ', 1).startsWith("ghost ");
        return n;
    };
    EXPECT_EQ(ghosts(0, second), 0) << "no routine was kept before the first";
    EXPECT_GT(ghosts(second, tournament), 50);
    EXPECT_EQ(ghosts(tournament, t.size()), 0);
    EXPECT_FALSE(GhostRunning());

    // Without the ghost: every other line the same, at the same time.
    const auto plain = run(script);
    EXPECT_EQ(without(with.transcript, {"ghost ", "feedback "}), without(plain.transcript, {"ghost ", "feedback "}));
}

// What is drawn: the faint figure lands in the arena view where its frame
// says, and the arena is clean again once the passes are over.
TEST(Ghost, IsDrawnUnderTheAthleteAndWipedAfterThePasses)
{
    test::TestWorld w;
    auto& a = w.am();
    const QImage clean = a.BGV->image().copy();
    const QRect ghostArea = QRect(340, 135, 120, 120).intersected(clean.rect()); // the figure of a tile at (300, 95)
    ASSERT_FALSE(ghostArea.isEmpty());
    ArmGhost({{0, 54, 300, 95}, {1000, 55, 308, 95}});
    StartGhost();
    w.s.POS_X = 10;
    w.s.POS_Y = 95;
    DrawAthlete(54);
    bool changed = false;
    for (int y = ghostArea.top(); y < ghostArea.bottom() && !changed; ++y)
        for (int x = ghostArea.left(); x < ghostArea.right() && !changed; ++x)
            changed = a.BGV->image().pixel(x, y) != clean.pixel(x, y);
    EXPECT_TRUE(changed);
    StopGhost();
    DisarmGhost();
    EXPECT_TRUE(a.BGV->image().copy(ghostArea) == a.BG.copy(ghostArea));
}
