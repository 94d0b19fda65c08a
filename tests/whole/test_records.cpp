// The records through the headless driver, as a player meets them: the ten
// best announced after a tournament and opened from the menu, statistics
// after scripted tournaments and practice, a reset after its question,
// damaged files set aside once, Kez.ini untouched by all of it, the ten
// best practice routines in the replay list, and verify agreeing with the
// game's own replay files and refusing forged ones.
#include "services/HighScoreFile.h"
#include "services/RecordsFile.h"
#include "services/StatisticsFile.h"
#include "sim/Simulation.h"
#include "sim/Verify.h"
#include "support/Files.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace kz;

namespace {

sim::Outcome run(const QString& script)
{
    return sim::RunSimulation(sim::ParseScript(script));
}

// The records kept in dir, with the records question answered when it comes.
sim::Outcome play(const QString& dir, const QString& body)
{
    return run(QString("datadir %1\nrecords\n%2").arg(dir, body));
}

QStringList events(const QStringList& transcript, const QString& prefix = {})
{
    QStringList out;
    for (const QString& l : transcript) {
        const QString what = l.section(' ', 1);
        if (!l.startsWith("state ") && what.startsWith(prefix))
            out << what;
    }
    return out;
}

std::vector<PlayerStats> statistics(const QString& dir)
{
    const StatisticsRead read = ParseStatistics(test::readAll(dir + "/statistics.txt"));
    EXPECT_TRUE(read.players) << read.problem.toStdString();
    return read.players.value_or(std::vector<PlayerStats>{});
}

std::vector<HighScore> highScores(const QString& dir)
{
    const HighScoresRead read = ParseHighScores(test::readAll(dir + "/highscores.txt"));
    EXPECT_TRUE(read.table) << read.problem.toStdString();
    return read.table.value_or(std::vector<HighScore>{});
}

const PlayerStats* find(const std::vector<PlayerStats>& all, const QString& name)
{
    for (const PlayerStats& p : all)
        if (p.name == name)
            return &p;
    return nullptr;
}

// A practice routine of the given presses at a match's pace; Press Key!
// after it is never pressed, and 練習 again leaves.
QString practice(int match, const QString& presses)
{
    return QString("pre never\nat 0 menu practice\nanswer %1\n%2at 900000 menu practice\n").arg(match).arg(presses);
}

const char* kFaultyPractice = "in 1 0 forward 100 hand\nin 1 0 forward 300 hand 6\nin 1 0 return 200 foot\nin 1 0 return 260 foot\n";

} // namespace

TEST(Records, StatisticsAfterScriptedTournamentsAndPractice)
{
    const struct {
        const char* what;
        QString script;
        QString name;
        int tournaments, cleared, furthest;
        std::array<int, 4> finals;
        int inTournaments, practised;
    } cases[] = {
        {"out in match 3", "answer yes\nplayers 1\nautoplay 0 until 2\nstart\n", "A選手", 1, 2, 3, {}, 3, 0},
        {"through the final", "answer yes\nplayers 1\nautoplay 0\nstart\n", "A選手", 1, 10, 10, {1, 0, 0, 0}, 10, 0},
        // 停止 in match 2 during seat 1's routine: a stopped tournament is over too.
        {"stopped, first seat", "answer yes\nplayers 2\nautoplay all\nstart\nin 2 1 forward 500 menu start\n", "A選手", 1, 2, 2,
         {}, 2, 0},
        {"stopped, second seat", "answer yes\nplayers 2\nname 1 ハナコ\nautoplay all\nstart\nin 2 1 forward 500 menu start\n",
         "ハナコ", 1, 1, 1, {}, 1, 0},
        {"practice", "answer yes\n" + practice(1, kFaultyPractice), "A選手", 0, 0, 0, {}, 0, 1},
        {"five practice routines", "answer yes\npre 100\nautoplay 0\nat 0 menu practice\nanswer 4\nat 60000 menu practice\n",
         "A選手", 0, 0, 0, {}, 0, 5},
    };
    for (const auto& c : cases) {
        QTemporaryDir dir;
        play(dir.path(), c.script);
        const auto all = statistics(dir.path());
        const PlayerStats* p = find(all, c.name);
        ASSERT_TRUE(p) << c.what;
        EXPECT_EQ(p->tournaments, c.tournaments) << c.what;
        EXPECT_EQ(p->cleared, c.cleared) << c.what;
        EXPECT_EQ(p->furthest, c.furthest) << c.what;
        EXPECT_EQ(p->finals, c.finals) << c.what;
        const auto kept = static_cast<int>(p->routines.size());
        const auto tournamentRoutines = std::count_if(p->routines.begin(), p->routines.end(),
                                                      [](const RoutineFacts& r) { return r.tournament; });
        EXPECT_EQ(tournamentRoutines, c.inTournaments) << c.what;
        EXPECT_EQ(kept - tournamentRoutines, c.practised) << c.what;
        for (const RoutineFacts& r : p->routines)
            EXPECT_EQ(r.score.has_value(), r.tournament) << c.what;
    }
}

TEST(Records, TheFaultsOfARoutineAreCountedByKind)
{
    // The routine whose feedback names 連打（手） ×4, 場外（行き） -3 and 走り過ぎ ×2.
    QTemporaryDir dir;
    play(dir.path(), "answer yes\n" + practice(1, kFaultyPractice));
    const auto all = statistics(dir.path());
    ASSERT_EQ(all.size(), 1u);
    ASSERT_EQ(all[0].routines.size(), 1u);
    const RoutineFacts& r = all[0].routines[0];
    EXPECT_FALSE(r.tournament);
    EXPECT_EQ(r.match, 1);
    EXPECT_EQ(r.evaluation(), 6);
    EXPECT_EQ(r.overrun, 2);
    EXPECT_EQ(r.handMash, 4);
    EXPECT_EQ(r.footMash, 0);
    EXPECT_EQ(r.out, 3);
    EXPECT_EQ(all[0].bestEvaluation, 6);
    EXPECT_FALSE(all[0].bestScore);
}

TEST(Records, TheTenBestAreAnnouncedAfterTheTournamentAndOpenFromTheMenu)
{
    QTemporaryDir dir;
    const QString tournament = "players 2\nname 1 ハナコ\nautoplay 0 until 2\nstart\n";
    const auto first = play(dir.path(), "answer yes\n" + tournament + "at 900000 menu highscores\n");
    QStringList ev = events(first.transcript);
    QStringList tables = ev.filter(QRegularExpression("^dialog table "));
    ASSERT_EQ(tables.size(), 2);
    // After the tournament, once it has returned to idle: both seats entered, both marked.
    EXPECT_GT(ev.indexOf(tables[0]), ev.lastIndexOf("menu 開始"));
    EXPECT_TRUE(tables[0].startsWith("dialog table ハイスコア | ハイスコアに入りました!\\nA選手サン 1位　総合 "));
    EXPECT_TRUE(tables[0].contains(" / *1　A選手　") && tables[0].contains(" / *2　ハナコ　")) << tables[0].toStdString();
    EXPECT_TRUE(tables[0].contains("　予選 3試合目　2人　")) << tables[0].toStdString();
    // From the menu: the same rows, none marked.
    EXPECT_TRUE(tables[1].startsWith("dialog table ハイスコア | 総合の上位10人 | 順位　名前　総合　到達　人数　日付 / 1　A選手　"));
    EXPECT_FALSE(tables[1].contains("*"));

    // The very same tournament again ties both entries: the older ones stay first.
    const auto again = play(dir.path(), tournament);
    tables = events(again.transcript, "dialog table ");
    ASSERT_EQ(tables.size(), 1);
    EXPECT_TRUE(tables[0].contains("A選手サン 2位") && tables[0].contains("ハナコサン 4位")) << tables[0].toStdString();
    const auto table = highScores(dir.path());
    ASSERT_EQ(table.size(), 4u);
    EXPECT_EQ(table[0].total, table[1].total);
    EXPECT_EQ(table[2].total, table[3].total);
    EXPECT_EQ(table[0].players, 2);
    EXPECT_EQ(table[0].lastMatch, 3);
}

TEST(Records, ATotalThatDoesNotEnterIsNotAnnounced)
{
    QTemporaryDir dir;
    std::vector<HighScore> full(kHighScoreEntries, {"名人", 500, 10, 1, 1, "2026-01-01 10:00"});
    test::writeAll(dir.filePath("highscores.txt"), EncodeHighScores(full));
    test::writeAll(dir.filePath("Kez.ini"), "Morel\r\n\r\n 400\r\nA選手\r\nB選手\r\nC選手\r\nD選手\r\n");
    const QByteArray before = test::readAll(dir.filePath("highscores.txt"));
    const auto out = play(dir.path(), "players 1\nautoplay 0 until 2\nstart\n");
    EXPECT_TRUE(events(out.transcript, "dialog").isEmpty());
    EXPECT_EQ(test::readAll(dir.filePath("highscores.txt")), before);
    // Its statistics are kept all the same.
    EXPECT_EQ(find(statistics(dir.path()), "A選手")->tournaments, 1);
}

TEST(Records, TheMenusDoNothingWhileATournamentPracticeOrReplayRuns)
{
    QTemporaryDir kept;
    play(kept.path(), "answer yes\nplayers 1\nautoplay 0 until 1\nstart\n");
    // Each run starts from a copy of the same records.
    auto copy = [&kept](const QTemporaryDir& to) {
        for (const QString& f : QDir(kept.path()).entryList(QDir::Files))
            test::writeAll(to.filePath(f), test::readAll(kept.filePath(f)));
    };
    const QString busy[] = {
        "players 1\nautoplay 0 until 1\nstart\n",                           // a tournament
        "pre 100\nat 0 menu practice\nanswer 2\nat 40000 menu practice\n", // practice
        "at 0 replay " + kept.filePath("replay-best.txt") + "\n",           // a replay
    };
    for (const QString& body : busy) {
        QTemporaryDir a, b;
        copy(a);
        copy(b);
        const auto plain = play(a.path(), body);
        const auto tried = play(b.path(), body + "at 5000 menu highscores\nat 5100 menu statistics\n");
        QStringList ev = events(tried.transcript);
        ev.removeIf([](const QString& l) { return l.startsWith("choose highscores") || l.startsWith("choose statistics"); });
        QStringList want = events(plain.transcript);
        // Dates may have moved on between the runs.
        for (QStringList* l : {&ev, &want})
            l->replaceInStrings(QRegularExpression("\\d{4}-\\d\\d-\\d\\d \\d\\d:\\d\\d"), "DATE");
        EXPECT_EQ(ev, want) << body.toStdString();
        EXPECT_EQ(tried.transcript.filter("choose highscores").size(), 1) << body.toStdString();
    }
}

TEST(Records, APlayersStatisticsAreResetOnlyAfterTheQuestion)
{
    const struct {
        const char* answers; // the button, then the question's answer
        bool gone;
    } cases[] = {{"answer 1\n", false}, {"answer 2\nanswer no\n", false}, {"answer 2\nanswer yes\n", true}};
    for (const auto& c : cases) {
        QTemporaryDir dir;
        play(dir.path(), "answer yes\nplayers 2\nname 1 ハナコ\nautoplay 0 until 1\nstart\n");
        ASSERT_EQ(statistics(dir.path()).size(), 2u);
        const auto out = play(dir.path(), QString("at 0 menu statistics\nanswer ハナコ　大会 1回　最高の評価 1.75\n") + c.answers);
        const QStringList ev = events(out.transcript, "dialog ");
        ASSERT_GE(ev.size(), 2) << c.answers;
        EXPECT_TRUE(ev[0].startsWith("dialog choose 成績 | どの選手の成績を見ますか | ")) << ev[0].toStdString();
        EXPECT_TRUE(ev[1].startsWith("dialog report 成績 | ハナコサンの成績 | 大会：1回 / クリアした試合：0試合 / 最高到達：予選 1試合目"))
            << ev[1].toStdString();
        EXPECT_TRUE(ev[1].contains("| 評価の推移　直近1演技（大会1・練習0）")) << ev[1].toStdString();
        const auto all = statistics(dir.path());
        EXPECT_EQ(find(all, "ハナコ") == nullptr, c.gone) << c.answers;
        EXPECT_TRUE(find(all, "A選手")) << c.answers;
        // The ten best are not the statistics: both entries stay.
        EXPECT_EQ(highScores(dir.path()).size(), 2u);
    }
}

TEST(Records, DamagedOrHostileFilesAreSetAsideOnceWithOneMessage)
{
    // As the game itself writes it, so its own saves leave it byte for byte.
    const QByteArray kezIni = EncodeSettings({"Morel", "", " 400", {"A選手", "B選手", "C選手", "D選手"}});
    QByteArray goodStats = EncodeStatistics({PlayerStats{"A選手", 3, 5, 4, {}, 7.5, 80, {}}});
    const struct {
        const char* what;
        const char* file;
        QByteArray bytes;
    } cases[] = {
        {"noise", "highscores.txt", QByteArray("\x89PNG\r\n\x1a\n\x00\x00\xff", 11)},
        {"cut short", "statistics.txt", goodStats.left(goodStats.size() / 2)},
        {"a forged count", "statistics.txt", QByteArray(goodStats).replace("tournaments 3", "tournaments -3")},
        {"a terminal's escape in a name", "highscores.txt",
         "kezora highscores 1\nentry\nname \x1b]0;pwned\x07\ntotal 1\nreached match 1\nplayers 1\ndate 2026-05-01 09:41\nend\n"},
        {"huge", "statistics.txt", "kezora statistics 1\n" + QByteArray(kMaxStatisticsBytes + 10, 'x')},
    };
    for (const auto& c : cases) {
        QTemporaryDir dir;
        test::writeAll(dir.filePath("Kez.ini"), kezIni);
        test::writeAll(dir.filePath(c.file), c.bytes);
        const auto first = play(dir.path(), "players 1\nautoplay 0 until 1\nstart\n");
        const QStringList ev = events(first.transcript, "dialog ");
        ASSERT_EQ(ev.size(), 2) << c.what << '\n' << ev.join('\n').toStdString();
        EXPECT_TRUE(ev[0].startsWith("dialog warn 記録 | 読めない記録のファイルがありました。空の記録から始めます。"))
            << ev[0].toStdString();
        EXPECT_TRUE(ev[0].contains(QString(c.file).chopped(4) + ".damaged.txt")) << ev[0].toStdString();
        // The game went on: the tournament entered an empty table.
        EXPECT_TRUE(ev[1].contains("| 順位　名前　総合　到達　人数　日付 / *1　A選手　")) << ev[1].toStdString();
        // Set aside as it was, never read whole, never lost.
        EXPECT_EQ(test::readAll(dir.filePath(QString(c.file).chopped(4) + ".damaged.txt")), c.bytes) << c.what;
        // Said once: the next start has nothing to say.
        const auto second = play(dir.path(), "at 0 menu highscores\n");
        const QStringList next = events(second.transcript, "dialog ");
        ASSERT_EQ(next.size(), 1) << c.what;
        EXPECT_TRUE(next[0].startsWith("dialog table ハイスコア")) << c.what;
        EXPECT_EQ(test::readAll(dir.filePath("Kez.ini")), kezIni) << c.what;
    }
    // A second damaged file later takes a name of its own beside the first.
    QTemporaryDir dir;
    test::writeAll(dir.filePath("Kez.ini"), kezIni);
    for (const char* bytes : {"one", "two"}) {
        test::writeAll(dir.filePath("highscores.txt"), bytes);
        play(dir.path(), "");
    }
    EXPECT_EQ(test::readAll(dir.filePath("highscores.damaged.txt")), "one");
    EXPECT_EQ(test::readAll(dir.filePath("highscores.damaged-2.txt")), "two");
}

TEST(Records, KeepingThemChangesNothingElseAndKezIniStaysByteForByte)
{
    // The same run of tournaments, practice, menus and a reset, with and
    // without records: the same game, transcript and Kez.ini, the records'
    // own dialogs apart.
    const QStringList scripts = {
        "answer yes\nplayers 2\nname 1 ハナコ\nautoplay 0 until 3\nstart\n",
        "players 1\nautoplay 0\nstart\n",
        practice(3, kFaultyPractice),
        "at 0 menu statistics\nanswer 1\nanswer 2\nanswer yes\nat 100 menu highscores\nat 200 menu replay\nanswer 1\n",
        "players 4\nautoplay 1 2\nstart\nin 4 2 return 300 menu start\n",
    };
    QTemporaryDir with, without;
    for (const QString& s : scripts) {
        const auto kept = run(QString("datadir %1\nrecords\n").arg(with.path()) + s);
        const auto plain = run(QString("datadir %1\n").arg(without.path()) + s);
        QStringList a = events(kept.transcript), b = events(plain.transcript);
        a.removeIf([](const QString& l) {
            return l.startsWith("dialog table ") || l.startsWith("dialog report ") || l.startsWith("dialog choose 成績")
                || l.startsWith("dialog yesno 成績を消す");
        });
        for (QStringList* l : {&a, &b}) {
            l->replaceInStrings(QRegularExpression("\\d{4}-\\d\\d-\\d\\d \\d\\d:\\d\\d"), "DATE");
            l->replaceInStrings(with.path(), "DIR");
            l->replaceInStrings(without.path(), "DIR");
        }
        // Without records the menus only say there is nothing yet.
        b.removeIf([](const QString& l) { return l.startsWith("dialog inform ハイスコア") || l.startsWith("dialog inform 成績"); });
        // Without records the list holds no best practice routines, and answers
        // meant for the records' dialogs go to the next one instead: compare
        // the game only up to the first menu of the records.
        const qsizetype cut = a.indexOf("choose statistics");
        if (cut >= 0) {
            a = a.mid(0, cut);
            b = b.mid(0, cut);
        }
        EXPECT_EQ(a, b) << s.toStdString();
        EXPECT_EQ(kept.transcript.filter(QRegularExpression("^state ")), plain.transcript.filter(QRegularExpression("^state ")));
        EXPECT_EQ(test::readAll(with.filePath("Kez.ini")), test::readAll(without.filePath("Kez.ini"))) << s.toStdString();
    }
    EXPECT_TRUE(QFile::exists(with.filePath("highscores.txt")));
    EXPECT_FALSE(QFile::exists(without.filePath("highscores.txt")));
    EXPECT_FALSE(QFile::exists(without.filePath("statistics.txt")));
}

TEST(Records, TheTenBestPracticeRoutinesAreKeptBesidesTheSlots)
{
    QTemporaryDir dir;
    // Twelve routines of one to twelve cartwheels' worth of presses.
    for (int k = 1; k <= 12; ++k) {
        QString presses;
        for (int i = 0; i < k; ++i)
            presses += QString("in 2 0 forward %1 %2\n").arg(100 + 300 * i).arg(i % 2 ? "foot" : "hand");
        play(dir.path(), (k == 1 ? "answer yes\n" : "") + practice(2, presses));
    }
    QStringList kept = QDir(dir.path()).entryList({"replay-practice-best-*.txt"});
    EXPECT_EQ(kept.size(), 10);
    const auto listed = play(dir.path(), "at 0 menu replay\n");
    const QStringList asked = events(listed.transcript, "dialog choose リプレイ");
    ASSERT_EQ(asked.size(), 1);
    const QString lines = asked[0].section(" | ", 2).section(" -> ", 0, 0);
    EXPECT_TRUE(lines.startsWith("最高の演技　A選手　")) << lines.toStdString();
    EXPECT_TRUE(lines.contains(" / 最後の練習　A選手　")) << lines.toStdString();
    // The best practice routines follow, best first, leaving out those the slots already show.
    const QStringList best = lines.split(" / ").filter("練習ベスト");
    EXPECT_GE(best.size(), 8);
    double last = 11;
    for (const QString& l : best) {
        const double e = l.section("評価 ", 1).section("　", 0, 0).toDouble();
        EXPECT_LE(e, last) << l.toStdString();
        last = e;
    }
}

TEST(Verify, AgreesWithEveryFileTheGameKeptAndRefusesForgedOnes)
{
    QTemporaryDir dir;
    play(dir.path(), "answer yes\nplayers 2\nautoplay 0\nstart\nin 1 1 forward 100 hand\nin 1 1 forward 300 hand 3\n"
                     "in 1 1 return 200 foot\nin 2 0 return 100 menu start\n");
    play(dir.path(), practice(6, "in 6 0 forward 100 foot\nin 6 0 forward 250 hand\nin 6 0 return 150 hand\n"));
    const QStringList files = QDir(dir.path()).entryList({"replay-*.txt"});
    ASSERT_GE(files.size(), 5) << files.join(' ').toStdString();
    for (const QString& f : files) {
        const sim::Verdict v = sim::VerifyReplayFile(dir.filePath(f));
        EXPECT_TRUE(v.agrees) << v.line.toStdString();
        EXPECT_TRUE(v.line.startsWith(dir.filePath(f) + ": agrees: ")) << v.line.toStdString();
        EXPECT_TRUE(v.line.contains(QRegularExpression(", match \\d+ \\(.+\\), points \\d+ \\d+ \\d+ \\d+, 評価 [\\d.]+$")))
            << v.line.toStdString();
    }

    // Forged: a points line edited, presses taken away or added, a file cut short.
    const QByteArray good = test::readAll(dir.filePath("replay-seat1.txt"));
    ASSERT_TRUE(good.contains("points 7 9 9 10\n"));
    const qsizetype presses = good.indexOf('\n', good.indexOf("yields ")) + 1; // the first line of presses
    const qsizetype end = good.lastIndexOf("end\n");
    const struct {
        const char* what;
        QByteArray bytes;
        const char* says;
    } forged[] = {
        {"points raised", QByteArray(good).replace("points 7 9 9 10", "points 10 10 10 10"), "DISAGREES: "},
        {"presses taken away", good.left(presses) + good.mid(end), "DISAGREES: "},
        {"cut short", good.left(good.size() / 2), "cannot be read: "},
    };
    for (const auto& f : forged) {
        const QString path = dir.filePath(QString(f.what) + ".txt");
        test::writeAll(path, f.bytes);
        const sim::Verdict v = sim::VerifyReplayFile(path);
        EXPECT_FALSE(v.agrees) << f.what;
        EXPECT_TRUE(v.line.startsWith(path + ": " + f.says)) << v.line.toStdString();
    }

    // The command: a line per file, and its exit status.
    auto verify = [](const QStringList& paths) {
        QProcess p;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("QT_QPA_PLATFORM", "offscreen");
        p.setProcessEnvironment(env);
        p.start(KEZORA_SIM, QStringList{"verify"} + paths);
        p.waitForFinished(60000);
        return std::make_pair(p.exitCode(), QString::fromUtf8(p.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts));
    };
    const auto [ok, okLines] = verify({dir.filePath("replay-best.txt"), dir.filePath("replay-practice.txt")});
    EXPECT_EQ(ok, 0);
    EXPECT_EQ(okLines.size(), 2);
    const auto [bad, badLines] = verify({dir.filePath("replay-best.txt"), dir.filePath("points raised.txt"), dir.filePath("gone.txt")});
    EXPECT_EQ(bad, 1);
    ASSERT_EQ(badLines.size(), 3);
    EXPECT_TRUE(badLines[1].contains("DISAGREES: ") && badLines[1].contains("the file says points 10 10 10 10, 評価 10"))
        << badLines[1].toStdString();
    EXPECT_TRUE(badLines[2].endsWith("cannot be read: ファイルを開けません")) << badLines[2].toStdString();
    // Verifying writes nothing anywhere.
    EXPECT_FALSE(QFile::exists(dir.filePath("replay-best.damaged.txt")));
}
