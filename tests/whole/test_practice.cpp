// Practice and replays through the headless driver: the feedback a scripted
// routine gets, a tournament untouched by practice before it, routines that
// replay exactly, the best routine kept across a restart, and replay files
// that are damaged or made up refused with one message.
#include "game/Practice.h"
#include "game/ReplayKeeper.h"
#include "platform/Surface.h"
#include "presentation/Arena.h"
#include "presentation/Messages.h"
#include "sim/Simulation.h"
#include "support/Files.h"
#include "support/TestWorld.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <functional>
#include <random>
#include <utility>

using namespace kz;

// Failures show the lines as text.
void PrintTo(const QString& s, std::ostream* os)
{
    *os << '"' << s.toStdString() << '"';
}

namespace {

sim::Outcome run(const QString& script)
{
    return sim::RunSimulation(sim::ParseScript(script));
}

// Lines without their times (the state dump left out), from the first that starts with `from`.
QStringList events(const QStringList& transcript, const QString& from = {})
{
    QStringList out;
    bool on = from.isEmpty();
    for (const QString& l : transcript) {
        if (l.startsWith("state "))
            continue;
        const QString what = l.section(' ', 1);
        on = on || what.startsWith(from);
        if (on)
            out << what;
    }
    return out;
}

QStringList stateDump(const QStringList& transcript)
{
    return transcript.filter(QRegularExpression("^state "));
}

// Lines with their times counted from the first line that is `from`, up to
// (not including) the first line after it that is `to`.
QStringList relative(const QStringList& transcript, const QString& from, const QString& to = {}, int nth = 0)
{
    QStringList out;
    double t0 = -1;
    for (const QString& l : transcript) {
        if (l.startsWith("state "))
            continue;
        const QString what = l.section(' ', 1);
        if (t0 < 0) {
            if (what != from || nth-- > 0)
                continue;
            t0 = l.section(' ', 0, 0).toDouble();
        } else if (!to.isEmpty() && what == to) {
            break;
        }
        out << QString::number(l.section(' ', 0, 0).toDouble() - t0) + ' ' + what;
    }
    return out;
}

// The nth routine from the forward pass to the closing pose, then its points.
QStringList routine(const QStringList& transcript, int nth = 0)
{
    QStringList out = relative(transcript, "pass forward", "move 終わり", nth);
    const QStringList after = relative(transcript, "pass forward", {}, nth);
    for (const char* prefix : {"message 1 小技", "message 1 減点"})
        for (const QString& l : after)
            if (l.section(' ', 1).startsWith(prefix)) {
                out << l.section(' ', 1);
                break;
            }
    return out;
}

QStringList withoutFeedback(QStringList lines)
{
    lines.removeIf([](const QString& l) { return l.contains(" feedback "); });
    return lines;
}

using test::readAll;
using test::writeAll;

// One practice routine at a match's pace, kept in dataDir; Press Key! after
// it is never pressed, and 練習 again leaves.
QString practiseOnce(const QString& dataDir, int match, const QString& presses)
{
    return QString("datadir %1\nanswer yes\npre never\nat 0 menu practice\nanswer %2\n%3at 900000 menu practice\n")
        .arg(dataDir)
        .arg(match)
        .arg(presses);
}

} // namespace

TEST(Practice, NamesEachMoveAndFaultAsItHappensThenSumsUp)
{
    // A crouch, then six hand presses at once: a chain of four cartwheels,
    // a fault for mashing at each, off the mat; back with a swan.
    const auto out = run("answer yes\nat 0 menu practice\nanswer 1\nin 1 0 forward 100 hand\nin 1 0 forward 300 hand 6\n"
                         "in 1 0 return 200 foot\nin 1 0 return 260 foot\nat 14000 menu start\n");
    EXPECT_EQ(events(out.transcript, "pass forward").filter(QRegularExpression("^feedback ")),
              QStringList({"feedback 連打（手）　減点 - 1", "feedback 側転　小技+1",
                           "feedback 側転　小技+1／連打（手）　減点 - 2", "feedback 側転2　小技+1 大技+1",
                           "feedback 側転2　小技+1 大技+1／連打（手）　減点 - 3",
                           "feedback 側転2（2回目）　小技+1 大技+1",
                           "feedback 側転2（2回目）　小技+1 大技+1／連打（手）　減点 - 4",
                           "feedback 側転2（3回目）　小技+1 大技+1",
                           "feedback 側転2（3回目）　小技+1 大技+1／場外（行き）　減点 - 3",
                           "feedback スワン　小技+2 大技+2", "feedback 走り過ぎ　減点 - 1", "feedback 走り過ぎ　減点 - 2"}));
    const QStringList ev = events(out.transcript);
    const QStringList notes = ev.filter(QRegularExpression("^note "));
    EXPECT_EQ(notes, QStringList({"note 加点", "note 側転 ×1　小技+1", "note 側転2 ×3　小技+3 大技+3",
                                  "note スワン ×1　小技+2 大技+2", "note 減点", "note 連打（手） ×4　- 4",
                                  "note 場外（行き） ×1　- 3", "note 走り過ぎ ×2　- 2", "note 評価 6（4つの平均）",
                                  "note 小技 6　大技 10", "note 減点後 1　魅力 7",
                                  "note 魅力は技 2種類・スワン 1回から", "note 審査員の合計は 59.5 前後",
                                  "note B.L. 62 を下回りそうです"}));
    EXPECT_TRUE(ev.contains("message 1 小技 6/大技 10/魅力 7"));
    EXPECT_TRUE(ev.contains("message 1 評価 6"));
    // 停止 leaves practice for the idle board.
    const qsizetype stop = ev.indexOf("choose start");
    ASSERT_GE(stop, 0);
    EXPECT_EQ(ev.mid(stop).filter("menu ").value(0), "menu 開始");
    EXPECT_TRUE(ev.mid(stop).filter("Game Over").isEmpty());
}

TEST(Practice, FeedbackNeverTakesTime)
{
    // The same presses in practice and in a tournament's first routine: every
    // frame at the same moment of the pass.
    const QString presses = "in 1 0 forward 100 hand\nin 1 0 forward 300 hand 6\nin 1 0 return 200 foot\n";
    const auto practice = run("answer yes\npre never\nat 0 menu practice\nanswer 1\n" + presses + "at 900000 menu practice\n");
    const auto tournament = run("players 1\nstart\n" + presses);
    EXPECT_EQ(withoutFeedback(relative(practice.transcript, "pass forward", "move 終わり")),
              relative(tournament.transcript, "pass forward", "move 終わり"));
}

TEST(Practice, LeavesTheGameAsItFoundIt)
{
    // A tournament after practice (two routines, one with presses, then 練習
    // again to leave) is the very same tournament as without it.
    const QString tournament = "players 2\nname 1 ハナコ\nautoplay 0 until 3\nautoplay 1 until 2\n";
    const auto plain = run(tournament + "start\n");
    const auto after = run(tournament + "answer yes\nat 0 menu practice\nanswer 3\nat 9000 hand 3\nat 9500 foot 2\n"
                                        "at 40000 menu practice\nat 50000 click start\n");
    const QStringList practised = events(after.transcript);
    const qsizetype from = practised.indexOf("choose practice"), to = practised.indexOf("menu 開始", from);
    ASSERT_GE(practised.mid(from, to - from).count("pass forward"), 2);
    EXPECT_EQ(relative(after.transcript, "message 0 Game Start"), relative(plain.transcript, "message 0 Game Start"));
    EXPECT_EQ(stateDump(after.transcript), stateDump(plain.transcript));
    // Practice itself saves nothing.
    EXPECT_TRUE(practised.mid(from, to - from).filter("settings").isEmpty());
}

TEST(Practice, DrawsNothingFromTheGamesGenerator)
{
    test::TestWorld w;
    // The window is never shown here, so the button waits end at once: stop
    // once the first routine's results wait for Press Key!.
    w.pump.onYield = [&w] {
        if (w.trace.lines.filter(" wait Pre").size() == 1)
            StopSession();
    };
    RunPractice(4);
    EXPECT_EQ(w.lines("message 1 評価 ").size(), 1);
    EXPECT_EQ(w.platform.random.drawsTaken(), 0u);
    EXPECT_TRUE(w.lines("settings").isEmpty());
    EXPECT_FALSE(SessionRunning());
    EXPECT_FALSE(w.am().SELE->isHidden());
    EXPECT_EQ(w.s.MATCH_NO, 0);
}

// Leaving practice or a replay puts the board back as it was: the arena the
// last tournament left, the clean copy under it, both message lines.
TEST(Practice, LeavingPutsTheBoardBackAsItWas)
{
    const std::pair<const char*, std::function<void()>> sessions[] = {
        {"practice", [] { RunPractice(4); }},
        {"replay", [] { PlayReplay(Routine{}); }},
    };
    for (const auto& [name, session] : sessions) {
        SCOPED_TRACE(name);
        test::TestWorld w;
        auto& a = w.am();
        ResetArena();
        w.s.MATCH_NO = 7;
        DrawCrowd();
        ShowMessage(0, "決勝(B.L. 80)");
        ShowMessage(1, "おつかれさまでした");
        const QImage view = a.BGV->image().copy(), arena = a.BG.copy();
        const QFont lowerFont = a.L_MES2->font();
        w.pump.onYield = [&w] {
            if (w.trace.lines.filter(" wait Pre").size() == 1)
                StopSession();
        };
        session();
        ASSERT_FALSE(SessionRunning());
        EXPECT_EQ(a.L_MES1->text(), "決勝(B.L. 80)");
        EXPECT_EQ(a.L_MES2->text(), "おつかれさまでした");
        EXPECT_EQ(a.L_MES2->font(), lowerFont);
        EXPECT_TRUE(a.BGV->image() == view);
        EXPECT_TRUE(a.BG == arena);
    }
}

TEST(Replay, RoutinesReplayExactlyAtEveryPace)
{
    // Fifty practice routines of random presses, five at the pace of each
    // match: each kept file, played back, gives the routine's own frames,
    // presses, sounds, feedback and points.
    std::mt19937 rng(13);
    int compared = 0;
    for (int match = 1; match <= 10; ++match) {
        for (int k = 0; k < 5; ++k) {
            QString presses;
            const int n = 2 + static_cast<int>(rng() % 11);
            for (int i = 0; i < n; ++i) {
                const char* pass = rng() % 2 ? "forward" : "return";
                const char* control = rng() % 2 ? "hand" : "foot";
                const int count = rng() % 8 == 0 ? 2 + static_cast<int>(rng() % 6) : 1;
                presses += QString("in %1 0 %2 %3 %4 %5\n").arg(match).arg(pass).arg(rng() % 4500).arg(control).arg(count);
            }
            QTemporaryDir data;
            const auto recorded = run(practiseOnce(data.path(), match, presses));
            const QString file = data.filePath("replay-practice.txt");
            ASSERT_TRUE(QFile::exists(file)) << match << ' ' << k;
            const auto replayed = run("at 0 replay " + file + "\n");
            const QStringList want = routine(recorded.transcript);
            ASSERT_GT(want.size(), 10);
            EXPECT_EQ(routine(replayed.transcript), want) << "match " << match << " routine " << k << "\n"
                                                          << presses.toStdString();
            ++compared;
        }
    }
    EXPECT_EQ(compared, 50);
}

TEST(Replay, TournamentRoutinesReplayExactlyApartFromTheFeedback)
{
    // Four seats with presses of their own in the first match; each seat's
    // kept routine replays as it was (a tournament shows no feedback).
    QTemporaryDir data;
    const auto played = run(QString("datadir %1\nanswer yes\nplayers 4\nautoplay 2\nstart\n"
                                    "in 1 0 forward 100 hand\nin 1 0 forward 200 foot\nin 1 0 return 400 foot 5\n"
                                    "in 1 1 forward 50 foot\nin 1 1 forward 100 hand 5\nin 1 1 return 100 hand\n"
                                    "in 1 3 forward 700 hand\nin 1 3 forward 900 hand 2\n"
                                    "in 1 3 return 9000 menu start\n")
                                .arg(data.path()));
    for (int seat = 0; seat < 4; ++seat) {
        const QString file = data.filePath(QString("replay-seat%1.txt").arg(seat + 1));
        ASSERT_TRUE(QFile::exists(file)) << seat;
        const auto replayed = run("at 0 replay " + file + "\n");
        const QStringList want = routine(played.transcript, seat);
        ASSERT_GT(want.size(), 10);
        EXPECT_EQ(withoutFeedback(routine(replayed.transcript)), want) << seat;
    }
}

TEST(Replay, TheBestRoutineIsKeptAcrossARestart)
{
    QTemporaryDir data;
    // A good routine, then, after a restart, a poor one.
    run(QString("autoplay 0\n") + practiseOnce(data.path(), 1, ""));
    const QByteArray best = readAll(data.filePath("replay-best.txt"));
    ASSERT_FALSE(best.isEmpty());
    run(practiseOnce(data.path(), 1, "in 1 0 forward 100 foot\n"));
    EXPECT_EQ(readAll(data.filePath("replay-best.txt")), best);
    EXPECT_NE(readAll(data.filePath("replay-practice.txt")), best);
    // The list after another restart, and the best played from it.
    const auto shown = run(QString("datadir %1\nat 0 menu replay\nanswer 1\n").arg(data.path()));
    const QStringList ev = events(shown.transcript);
    const QStringList asked = ev.filter("dialog choose リプレイ");
    ASSERT_EQ(asked.size(), 1);
    EXPECT_TRUE(asked[0].contains("最高の演技　A選手　予選 1試合目　評価 8.75　")) << asked[0].toStdString();
    EXPECT_TRUE(asked[0].contains(" / 最後の練習　A選手　予選 1試合目　評価 ")) << asked[0].toStdString();
    EXPECT_TRUE(ev.contains("message 0 リプレイ　予選 1試合目"));
    EXPECT_TRUE(ev.contains("message 1 評価 8.75"));
}

TEST(Replay, AnyKeyOrClickStopsIt)
{
    QTemporaryDir data;
    run(QString("autoplay 0\n") + practiseOnce(data.path(), 1, ""));
    const QString file = data.filePath("replay-best.txt");
    for (const char* action : {"hand", "key enter", "lmb", "click name 2"}) {
        const auto out = run(QString("at 0 replay %1\nat 6000 %2\n").arg(file, action));
        const QStringList ev = events(out.transcript, "pass forward");
        EXPECT_FALSE(ev.contains("move 終わり")) << action;
        EXPECT_FALSE(ev.contains("message 1 評価")) << action;
        EXPECT_EQ(ev.last(), "menu 開始") << action;
        EXPECT_TRUE(out.transcript.filter(QRegularExpression("^6\\d\\d\\d input")).isEmpty()) << action;
    }
}

TEST(Replay, DamagedFilesAreRefusedWithOneMessageAndNothingElse)
{
    QTemporaryDir data;
    run(QString("autoplay 0\n") + practiseOnce(data.path(), 1, ""));
    const QByteArray good = readAll(data.filePath("replay-best.txt"));
    ASSERT_FALSE(good.isEmpty());
    const struct {
        const char* name;
        QByteArray bytes;
    } files[] = {
        {"cut.txt", good.left(good.size() / 2)},
        {"noise.txt", QByteArray("\x89PNG\r\n\x1a\n\x00\x00", 10)},
        {"forged.txt", QByteArray(good).replace("match 1\n", "match 99\n")},
        {"flood.txt", QByteArray(good).replace("end\n", "9999999 h999 f999\nend\n")},
        {"pace.txt", QByteArray(good).replace("wait 55\n", "wait 50\n")}, // not match 1's pace
    };
    const auto idle = run("at 0 menu players 2\n");
    for (const auto& f : files) {
        const QString path = data.filePath(f.name);
        writeAll(path, f.bytes);
        const auto out = run("at 0 menu players 2\nat 0 replay " + path + "\n");
        const QStringList ev = events(out.transcript, "choose replay");
        ASSERT_EQ(ev.size(), 2) << f.name << ' ' << ev.join('\n').toStdString();
        EXPECT_TRUE(ev[1].startsWith(QString("dialog warn リプレイ | このリプレイは再生できません。\\n%1\\n").arg(f.name)))
            << ev[1].toStdString();
        EXPECT_EQ(stateDump(out.transcript), stateDump(idle.transcript)) << f.name;
    }
}

TEST(Replay, AnUnreadableKeptFileIsListedRefusedAndSetAside)
{
    QTemporaryDir data;
    const QByteArray damaged = "kezora replay 1\nname A選手\nseat 1\nmatch 1\n";
    writeAll(data.filePath("replay-best.txt"), damaged);
    writeAll(data.filePath("Kez.ini"), "Morel\r\n\r\n 400\r\nA選手\r\nB選手\r\nC選手\r\nD選手\r\n");
    const auto listed = run(QString("datadir %1\nat 0 menu replay\nanswer 1\n").arg(data.path()));
    const QStringList ev = events(listed.transcript, "choose replay").filter("dialog ");
    ASSERT_EQ(ev.size(), 2);
    EXPECT_TRUE(ev[0].endsWith("| 最高の演技　（読めません） -> 最高の演技　（読めません）")) << ev[0].toStdString();
    EXPECT_EQ(ev[1], "dialog warn リプレイ | このリプレイは再生できません。\\nreplay-best.txt\\n途中で切れています");
    // A new routine becomes the best; the unreadable file is set aside, not lost.
    run(QString("autoplay 0\n") + practiseOnce(data.path(), 1, ""));
    EXPECT_EQ(readAll(data.filePath("replay-best.unreadable-1.txt")), damaged);
    EXPECT_EQ(readAll(data.filePath("replay-best.txt")), readAll(data.filePath("replay-practice.txt")));
}

TEST(Replay, TheListIsDatedByTheScriptsClock)
{
    QTemporaryDir data;
    run(QString("date 2030-12-31 23:59\nautoplay 0\n") + practiseOnce(data.path(), 1, ""));
    const auto shown = run(QString("datadir %1\nat 0 menu replay\nanswer cancel\n").arg(data.path()));
    const QStringList asked = events(shown.transcript).filter("dialog choose リプレイ");
    ASSERT_EQ(asked.size(), 1);
    EXPECT_TRUE(asked[0].contains("評価 8.75　2030-12-31 23:59 / ")) << asked[0].toStdString();
}

TEST(Replay, PracticeAndReplaysOnlyWhileIdle)
{
    QTemporaryDir data;
    run(QString("autoplay 0\n") + practiseOnce(data.path(), 1, ""));
    // Chosen during a tournament's routine, 練習, リプレイ and a replay file do nothing.
    const QString tournament = "players 1\nautoplay 0 until 1\nstart\n";
    const auto plain = run(tournament);
    const auto tried = run(tournament + "at 5000 menu practice\nat 5100 menu replay\nat 5200 replay "
                           + data.filePath("replay-best.txt") + "\n");
    QStringList ev = events(tried.transcript);
    ev.removeIf([](const QString& l) { return l.startsWith("choose "); });
    EXPECT_EQ(ev, events(plain.transcript));
    // No replay kept yet: said so.
    const auto none = run("at 0 menu replay\n");
    EXPECT_TRUE(events(none.transcript).contains(
        "dialog inform リプレイ | まだリプレイはありません。\\n大会や練習で演技を終えると、ここに残ります。"));
}
