#include "game/Tournament.h"
#include "presentation/Scoreboard.h"
#include "shell/Startup.h"
#include "sim/Simulation.h"
#include "whole/Bot.h"
#include "world/Text.h"

#include <QFrame>
#include <QListWidget>
#include <QRegularExpression>
#include <gtest/gtest.h>

using namespace kz;

namespace {

// Lines of a transcript without their times, from the first that starts with `from`.
QStringList events(const QStringList& transcript, const QString& prefix = {})
{
    QStringList out;
    for (const QString& l : transcript) {
        if (l.startsWith("state "))
            continue;
        const QString what = l.section(' ', 1);
        if (what.startsWith(prefix))
            out << what;
    }
    return out;
}

QString stateOf(const QStringList& transcript, const QString& field)
{
    for (const QString& l : transcript)
        if (l.startsWith("state " + field + " "))
            return l.mid(7 + field.size());
    return "?";
}

sim::Outcome run(const QString& script)
{
    return sim::RunSimulation(sim::ParseScript(script));
}

// A subsequence check: each wanted line appears, in this order.
::testing::AssertionResult inOrder(const QStringList& got, const QStringList& wanted)
{
    qsizetype at = 0;
    for (const QString& w : wanted) {
        at = got.indexOf(w, at);
        if (at < 0)
            return ::testing::AssertionFailure() << "missing or out of order: " << w.toStdString();
        ++at;
    }
    return ::testing::AssertionSuccess();
}

} // namespace

TEST(WholeGame, OnePlayerOutInTheFirstMatch)
{
    const auto out = run("players 1\nstart\n");
    const QStringList ev = events(out.transcript);
    EXPECT_TRUE(inOrder(ev, {"message 0 予選 1試合目(B.L. 62)", "message 1 A選手ｻﾝの演技", "wait Are", "press Are",
                             "move 挨拶", "pass forward", "pass return", "move 終わり", "message 1 評価",
                             "label 0 A選手 red", "message 1 A選手ｻﾝは敗退", "sound 16", "wait Pre", "press Pre",
                             "message 1 Game Over", "sound 17", "settings save", "wait Pre", "press Pre", "menu 開始",
                             "label 0 A選手 white"}));
    EXPECT_FALSE(ev.contains("message 0 予選 2試合目(B.L. 64)"));
    EXPECT_EQ(stateOf(out.transcript, "STOP_FLAG"), "1");
    EXPECT_EQ(stateOf(out.transcript, "PL_STATE[0]"), "-1");
    EXPECT_EQ(stateOf(out.transcript, "PL_STATE[1]"), "-1");
    // Unoccupied seats never appear in a ranking list.
    for (const QString& l : events(out.transcript, "list "))
        EXPECT_FALSE(l.contains("代表")) << l.toStdString();
}

TEST(WholeGame, StopDuringARoutine)
{
    // The athlete runs from 3768 ms on; 停止 arrives mid-pass.
    const auto out = run("players 1\nstart\nat 5000 menu start\n");
    const QStringList ev = events(out.transcript);
    const qsizetype stop = ev.indexOf("choose start");
    ASSERT_GE(stop, 0);
    EXPECT_EQ(ev[stop + 1], "message 1 Game Over");
    EXPECT_TRUE(inOrder(ev.mid(stop), {"message 1 Game Over", "sound 17", "wait Pre", "press Pre", "menu 開始"}));
    // The routine ends without judging and no second Game Over follows.
    EXPECT_FALSE(ev.mid(stop).contains("message 1 評価"));
    EXPECT_EQ(ev.count("message 1 Game Over"), 1);
    EXPECT_EQ(stateOf(out.transcript, "STOP_FLAG"), "1");
}

TEST(WholeGame, StopWhileGameOverWaitsDoesNotStartAnother)
{
    // 停止 during the judging's Press Key!, and again while Game Over waits.
    const auto out = run("players 1\npre 3000\nstart\nat 15000 menu start\nat 17000 menu start\n");
    const QStringList ev = events(out.transcript);
    const qsizetype second = ev.lastIndexOf("choose start");
    const qsizetype pressed = ev.indexOf("press Pre", second);
    ASSERT_GT(pressed, second);
    EXPECT_EQ(ev.mid(second, pressed - second).filter("Game Over").size(), 0);
    // Once stopped, the remaining waits end by themselves: the stopped
    // tournament's last steps need no further presses.
    EXPECT_EQ(ev.mid(pressed + 1).count("press Pre"), 0);
    EXPECT_EQ(stateOf(out.transcript, "STOP_FLAG"), "1");
}

TEST(WholeGame, StartWhileAStoppedTournamentUnwindsWaitsForIt)
{
    // 停止 during the judging's Press Key!: the judges and the end of the
    // match still run after Game Over. START clicked meanwhile begins the
    // next tournament only once the stopped one has returned.
    const auto out = run("players 1\npre 400\nstart\nat 14900 menu start\nat 15700 click start\nend 40000\n");
    const QStringList ev = events(out.transcript);
    const qsizetype deferred = ev.indexOf("start deferred");
    ASSERT_GE(deferred, 0) << "START was not clicked while the stopped tournament unwound";
    const qsizetype secondStart = ev.indexOf("message 0 Game Start", deferred);
    ASSERT_GT(secondStart, deferred);
    const qsizetype announced = ev.indexOf("message 1 A選手ｻﾝは敗退", deferred);
    EXPECT_GT(announced, deferred);
    EXPECT_LT(announced, secondStart);
    EXPECT_EQ(ev.count("message 0 Game Start"), 2);
}

TEST(WholeGame, MenuStartWhileUnwindingIsAlsoDeferred)
{
    const auto out = run("players 1\npre 400\nstart\nat 14900 menu start\nat 15700 menu start\nend 40000\n");
    const QStringList ev = events(out.transcript);
    EXPECT_GE(ev.indexOf("start deferred"), 0);
    EXPECT_EQ(ev.count("message 0 Game Start"), 2);
}

// 停止 while Are You Ready? waits: Game Over's Press Key! replaces it, so a
// mouse player clicks once, never on a button hidden under the other.
TEST(WholeGame, StopWhileAreYouReadyWaitsShowsOnlyPressKey)
{
    test::TestWorld w;
    w.am().show();
    QCoreApplication::processEvents();
    bool stopped = false, bothShown = false;
    w.pump.onWait = [&] {
        Am& a = w.am();
        bothShown = bothShown || (a.Are->isVisible() && a.Pre->isVisible());
        if (a.Pre->isVisible()) {
            a.Pre->click();
        } else if (a.Are->isVisible() && !stopped) {
            stopped = true;
            a.MENU1[0]->trigger();
        }
    };
    OnStartButton();
    ASSERT_TRUE(stopped);
    EXPECT_FALSE(bothShown);
    const QStringList ev = w.lines();
    EXPECT_TRUE(inOrder(ev, {"wait Are", "message 1 Game Over", "wait Pre", "press Pre", "menu 開始"}));
    EXPECT_EQ(ev.filter("press ").size(), 1);
    EXPECT_FALSE(w.am().Are->isVisible());
}

namespace {

struct BotTournament : ::testing::Test {
    test::TestWorld w;
    test::Bot bot{w};
    void start(int players)
    {
        StartUp();
        w.am().SEL[players - 1]->setChecked(true);
        w.trace.lines.clear();
        OnStartButton();
    }
};

} // namespace

TEST_F(BotTournament, TwoPlayersOneOutAfterTheThirdMatch)
{
    bot.playsWell = [](int match, int seat) { return seat == 1 || match <= 3; };
    start(2);
    const QStringList ev = w.lines();
    const qsizetype m4 = ev.indexOf("message 0 予選 4試合目(B.L. 68)");
    const qsizetype m5 = ev.indexOf("message 0 予選 5試合目(B.L. 70)");
    ASSERT_GE(m4, 0);
    ASSERT_GT(m5, m4);
    EXPECT_TRUE(ev.mid(0, m4).filter("ｻﾝは敗退").isEmpty());
    EXPECT_TRUE(inOrder(ev.mid(m4, m5 - m4), {"message 1 A選手ｻﾝの演技", "message 1 B選手ｻﾝの演技",
                                              "message 1 A選手ｻﾝは敗退", "message 1 B選手ｻﾝはクリア!"}));
    // In match 5 seat 0 turns red and is skipped without a message.
    const QStringList m5ev = ev.mid(m5);
    EXPECT_GE(m5ev.indexOf("label 0 A選手 red"), 0);
    EXPECT_TRUE(m5ev.filter("A選手ｻﾝの演技").isEmpty());
    EXPECT_EQ(w.s.PL_STATE[0], -1);
    // Seat 1 plays on to the end.
    EXPECT_TRUE(ev.contains("message 0 決勝(B.L. 80)"));
}

TEST_F(BotTournament, ThroughTheFinalWithPlacingsAndEndingShows)
{
    start(2);
    const QStringList ev = w.lines();
    EXPECT_TRUE(inOrder(ev, {"message 0 決勝(B.L. 80)", "message 0 試合終了"}));
    const int rank0 = w.s.PL_RANK[0] + 1;
    const int rank1 = w.s.PL_RANK[1] + 1;
    EXPECT_TRUE(inOrder(ev, {QString("message 1 A選手サンは %1位").arg(rank0), "sound 19",
                             QString("ending %1").arg(std::min(rank0, 4)), "wait Pre",
                             QString("message 1 B選手サンは %1位").arg(rank1), "sound 19",
                             QString("ending %1").arg(std::min(rank1, 4)), "wait Pre", "music pause",
                             "message 1 おつかれさまでした", "sound 9", "wait Pre", "menu 開始"}));
    EXPECT_EQ(w.s.STOP_FLAG, 1);
    EXPECT_TRUE(w.am().SELE->isVisible() || !w.am().isVisible());
    // The routines are worth it: every match cleared with the whole repertoire.
    for (int seat = 0; seat < 2; ++seat)
        EXPECT_GT(w.s.PL_TOTAL[seat], 800) << seat;
}

// 得点 and 総合 (fields 11 and 12) of the last tournament are cleared on all
// four rows when the next one starts, and only then.
TEST_F(BotTournament, ANewTournamentStartsWithBlankScoresAndTotals)
{
    StartUp();
    const QImage fresh = w.am().HAI->image().copy();
    for (int row = 0; row < 4; ++row) {
        PutScore(11, "87.5", row);
        PutScore(12, "412.5", row);
    }
    // The board as the player sees it when the first Are You Ready? comes up.
    QImage atFirstWait;
    const auto play = w.pump.onYield;
    w.pump.onYield = [&] {
        if (atFirstWait.isNull() && w.lines().contains("wait Are"))
            atFirstWait = w.am().HAI->image().copy();
        play();
    };
    bot.playsWell = [](int match, int) { return match <= 3; };
    w.am().SEL[1]->setChecked(true);
    w.trace.lines.clear();
    OnStartButton();

    ASSERT_FALSE(atFirstWait.isNull());
    for (int row = 0; row < 4; ++row) {
        const QRect fields(664, 469 + 32 * row, 716 + 40 - 664, 15);
        EXPECT_EQ(atFirstWait.copy(fields), fresh.copy(fields)) << "row " << row;
    }
    // Cleared once, before the first match; later matches only write scores.
    const QStringList ev = w.lines();
    const qsizetype first = ev.indexOf("message 0 予選 1試合目(B.L. 62)");
    ASSERT_GT(first, 0);
    const QStringList blanks = ev.filter(QRegularExpression("^score 1[12] \\d  $"));
    EXPECT_EQ(blanks.size(), 8);
    EXPECT_TRUE(ev.mid(first).filter(QRegularExpression("^score 1[12] \\d  $")).isEmpty());
    EXPECT_TRUE(inOrder(ev, {"message 0 予選 4試合目(B.L. 68)", "message 1 A選手ｻﾝは敗退"}));
}

// The last tournament's standings go with it: when the next one's first
// Are You Ready? comes up, neither ranking list shows anything.
TEST_F(BotTournament, ANewTournamentStartsWithEmptyRankingLists)
{
    bot.playsWell = [](int match, int) { return match <= 2; };
    start(1);
    Am& a = w.am();
    ASSERT_GT(a.List->count(), 0);
    ASSERT_GT(a.SLIST->count(), 0);
    ASSERT_FALSE(a.Pic->isHidden());
    ASSERT_FALSE(a.S_PIC->isHidden());

    int linesShown = -1;
    bool panelShown = true;
    const qsizetype from = w.trace.lines.size();
    const auto play = w.pump.onYield;
    w.pump.onYield = [&] {
        if (linesShown < 0 && !w.trace.lines.mid(from).filter(QRegularExpression(" wait Are$")).isEmpty()) {
            linesShown = a.List->count() + a.SLIST->count();
            panelShown = !a.Pic->isHidden() || !a.S_PIC->isHidden();
        }
        play();
    };
    OnStartButton();
    EXPECT_EQ(linesShown, 0);
    EXPECT_FALSE(panelShown);
    // The new tournament's own standings follow its first match.
    EXPECT_GT(a.List->count(), 0);
}

// The banner shows the record whenever the board is seen: from the first
// sight of the board, before any tournament, and at a tournament's end as
// Kez.ini now holds it (in match 5 the opponents' totals pass 400).
TEST(WholeGame, TheRecordIsOnTheBoardWheneverItShows)
{
    const struct {
        const char* name;
        const char* script;
    } cases[] = {
        {"IdleAfterStartUp", "at 1000 menu version\n"},
        {"OutInMatch5", "players 1\nautoplay 0 until 4\nstart\n"},
        {"ThroughTheFinal", "players 1\nautoplay all\nstart\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto out = run(c.script);
        const QStringList ev = events(out.transcript);
        const qsizetype shown = ev.indexOf("main window");
        ASSERT_GE(shown, 0);
        const QStringList records = ev.filter(QRegularExpression("^record "));
        ASSERT_FALSE(records.isEmpty());
        EXPECT_EQ(ev.indexOf(records.first()), shown - 1);
        const QString held = "record WR " + stateOf(out.transcript, "RECORD_NAME") + " "
            + OneDecimal(stateOf(out.transcript, "RECORD").toDouble());
        EXPECT_EQ(records.last(), held);
    }
}
