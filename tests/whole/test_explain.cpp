// The game explaining itself: presses that made no move named with what to
// aim for, and 解説 telling a tournament routine over the arena without the
// tournament changing by a line.
#include "presentation/CommentaryPanel.h"
#include "shell/PlayerPreferences.h"
#include "sim/Simulation.h"
#include "support/Transcript.h"

#include <QRegularExpression>
#include <gtest/gtest.h>

using namespace kz;

namespace {

// The practice feedback of one routine at match 1's pace with these presses.
QStringList feedbackOf(const QString& presses)
{
    const auto out = sim::RunSimulation(
        sim::ParseScript("answer yes\npre never\nat 0 menu practice\nanswer 1\n" + presses + "at 60000 menu start\n"));
    return test::events(out.transcript).filter(QRegularExpression("^feedback "));
}

bool says(const QStringList& feedback, const QString& hint)
{
    for (const QString& l : feedback)
        if (l.contains(hint))
            return true;
    return false;
}

} // namespace

TEST(MissedMoves, EachIsNamedWithWhatToAimFor)
{
    struct Case {
        const char* presses;
        const char* hint;
    };
    const Case cases[] = {
        // Both feet at once: the jump takes the two.
        {"in 1 0 return 300 foot 2\n", "スワン：2回目の足が早すぎ（しゃがんで0.1秒以内）"},
        // The second foot near the top of the jump.
        {"in 1 0 return 300 foot\nin 1 0 return 600 foot\n", "スワン：2回目の足が遅すぎ（しゃがんで0.1秒以内）"},
        {"in 1 0 forward 150 foot 2\n", "スワン：往路では出ません（復路で跳んで）"},
        // Match 1 runs a step in 220 ms: presses within one count together.
        // The hand with the jump's foot on the way back is dropped.
        {"in 1 0 return 300 foot\nin 1 0 return 300 hand\n", "後宙：手が早すぎ（跳び上がってから手）"},
        {"in 1 0 return 300 foot\nin 1 0 return 1160 hand\n", "後宙：手が遅すぎてバク転に（高いうちに手）"},
        {"in 1 0 forward 150 foot\nin 1 0 forward 950 hand\n", "前宙：手が遅すぎて構えに（高いうちに手）"},
        {"in 1 0 forward 150 foot\nin 1 0 forward 150 hand\n", "ハンド：足が早すぎて跳躍に（構えて0.5秒以内に足）"},
        {"in 1 0 forward 150 hand\n", "側転・ハンド：構えが解けた（0.5秒以内に手か足）"},
        {"in 1 0 forward 100 hand\nin 1 0 forward 300 hand 3\n", "側転2：手をあと1回で3回続く（構えてから計4回）"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.presses);
        EXPECT_TRUE(says(feedbackOf(c.presses), QString::fromUtf8(c.hint))) << feedbackOf(c.presses).join('\n').toStdString();
    }
    // Presses that make their moves draw no hint: a swan, a full chain of
    // cartwheels, a handspring.
    for (const char* made : {"in 1 0 return 300 foot\nin 1 0 return 450 foot\n",
                             "in 1 0 forward 100 hand\nin 1 0 forward 300 hand 5\n",
                             "in 1 0 forward 100 hand\nin 1 0 forward 400 foot\n"}) {
        SCOPED_TRACE(made);
        const QStringList feedback = feedbackOf(made);
        EXPECT_FALSE(feedback.filter(QRegularExpression("スワン　|側転2（3回目）|ハンド　")).isEmpty()) << feedback.join('\n').toStdString();
        EXPECT_TRUE(feedback.filter(QRegularExpression("早すぎ|遅すぎ|解けた|あと1回|往路では")).isEmpty())
            << feedback.join('\n').toStdString();
    }
}

TEST(Commentary, TellsATournamentRoutineOverTheArenaAndNamesTheDearestFaultsAtAKnockout)
{
    // No presses at all: the athlete runs off the mat both ways and is out.
    const QString script = "players 1\nstart\n";
    QStringList told;
    bool shownOff = false;
    const auto watch = [&](bool on) {
        return [&, on](const QString&) {
            if (!CommentaryShown())
                return;
            if (!on)
                shownOff = true;
            else if (told.isEmpty() || told.back() != CommentaryText())
                told << CommentaryText();
        };
    };
    const auto on = sim::RunSimulation(sim::ParseScript("commentary on\n" + script), watch(true));
    const auto off = sim::RunSimulation(sim::ParseScript(script), watch(false));

    EXPECT_EQ(test::events(on.transcript), test::events(off.transcript));
    EXPECT_FALSE(shownOff);
    ASSERT_FALSE(told.isEmpty());
    EXPECT_TRUE(told.contains("走り過ぎ　減点 - 1")) << told.join(" | ").toStdString();
    EXPECT_TRUE(told.back().contains("の大きな減点\n走り過ぎ - ")) << told.back().toStdString();
    EXPECT_TRUE(told.back().contains("場外（帰り） - ")) << told.back().toStdString();
    // Nothing of it went onto the message lines.
    EXPECT_TRUE(test::events(on.transcript).filter("大きな減点").isEmpty());

    // Turned off in the middle of a routine, it goes at once and stays away.
    bool off_ = false, shownAfterOff = false;
    sim::RunSimulation(sim::ParseScript("commentary on\n" + script), [&](const QString& line) {
        if (!off_ && line.endsWith(" pass return")) {
            ChangePreferences([](Preferences& p) { p.commentary = false; });
            off_ = true;
        }
        shownAfterOff = shownAfterOff || (off_ && CommentaryShown());
    });
    EXPECT_TRUE(off_);
    EXPECT_FALSE(shownAfterOff);
}
