/*
 * Runs one human routine and scores the computer opponents. PerformTurn places the athlete through
 * PrepareTurn, waits for Are You Ready?, and hands over to PerformRoutine. PerformRoutine greets,
 * counts down, records input while PlayBothPasses runs the forward and return passes, and then
 * keeps the tape. PlayBothPasses resets the points and, after each pass, deducts from 減点 according
 * to where POS_X stopped among the mat's bands. ScoreOpponents draws each active opponent's score
 * from BASE_LEVEL with the shared generator.
 */
#include "game/PerformanceTurn.h"

#include "game/FaultTally.h"
#include "game/ReplayKeeper.h"
#include "game/Tournament.h"
#include "game/TournamentCommentary.h"
#include "performance/Ghost.h"
#include "performance/Motions.h"
#include "performance/Pace.h"
#include "performance/Passes.h"
#include "performance/Tape.h"
#include "performance/Watch.h"
#include "platform/Platform.h"
#include "presentation/Countdown.h"
#include "presentation/Messages.h"
#include "services/Sound.h"
#include "world/Form.h"
#include "world/GameState.h"
#include "world/MatZones.h"
#include "world/World.h"

namespace kz {

int ForwardOutOfBounds(int x)
{
    // The bands are scanned in order, and the last band whose edge x reaches sets the points.
    // Short of every edge, nothing is taken.
    int points = 0;
    for (const mat::Band& b : mat::kForwardBands)
        if (x >= b.edge)
            points = b.points;
    return points;
}

int ReturnOutOfBounds(int x)
{
    // This mirrors the forward case for a leftward pass: the last band whose edge is at or above x
    // wins.
    int points = 0;
    for (const mat::Band& b : mat::kReturnBands)
        if (x <= b.edge)
            points = b.points;
    return points;
}

static void resetPassInputs(GameState& s)
{
    s.MOVE_MODE = 0;
    s.JUMP_STEP = 0;
    s.FOOT_CNT = 0;
    s.HAND_CNT = 0;
    s.HAND_STEP = 0;
}

std::int16_t MatchFrameWait(int match)
{
    // Each match takes 5 off the per-frame pause, so match 1 waits 55 and match 10 waits 10. The
    // floor of 5 applies only from match 12.
    const auto wait = static_cast<std::int16_t>(60 - 5 * match);
    return wait < 5 ? std::int16_t{5} : wait;
}

void PrepareTurn(const QString& name, std::int16_t frameWait)
{
    auto& s = state();
    //: The lower message line before a routine: %1 is the athlete's name.
    ShowMessage(1, Phrase::translate("Message", "%1ｻﾝの演技").arg(name));
    s.POS_X = mat::kStartX;
    s.POS_Y = 95;
    s.SPEED_X = 1;
    s.FRAME_WAIT = frameWait;
}

static void outOfBounds(GameState& s, int points, FaultKind kind)
{
    s.FAULT_SCORE = static_cast<std::int16_t>(s.FAULT_SCORE - points);
    // Only a positive deduction is reported to the watcher; with no watcher, the points are still
    // taken.
    if (RoutineWatcher* w = Watcher(); w && points > 0)
        w->faultTaken(kind, points);
}

bool PerformTurn()
{
    auto& s = state();
    PrepareTurn(am().nameCaption(s.CUR_SEAT), MatchFrameWait(s.MATCH_NO));
    WaitForAre();
    const TournamentCommentary commentary(s.CUR_SEAT); // tells nothing unless 解説 is on
    return PerformRoutine();
}

bool PerformRoutine(bool practising)
{
    auto& s = state();
    PlayMove("挨拶");
    if (s.STOP_FLAG == 1)
        return false;

    PlaySound(9);
    RoutinePause(1000);
    {
        // Seen as well as heard; the lamps go out as the run starts.
        CountdownShown countdown;
        for (int beep = 1; beep <= 3; ++beep) {
            ShowCountdown(beep);
            PlaySound(10);
            RoutinePause(400);
        }
    }

    // Every routine is recorded, except one that is itself a replay.
    const bool replaying = TapePlaying();
    if (!replaying)
        StartRecording();
    FaultTally faults; // the statistics hear the faults by kind; nothing else changes
    PlayBothPasses();
    // The recording stops before the stop check below, so it ends even in a stopped routine. A
    // replay yields an empty tape, which is never kept.
    const Tape tape = replaying ? Tape{} : StopRecording();

    if (s.STOP_FLAG == 1)
        return false;
    if (!replaying)
        KeepRoutine(tape, practising);
    PlaySound(9);
    PlayMove("終わり");
    return true;
}

void PlayBothPasses()
{
    auto& s = state();
    s.SMALL_TECH = 0;
    // Every routine starts with 小技 0, 大技 5 and 減点 10. Judging later clamps these values to 10 and
    // to 0..10.
    s.BIG_TECH = 5;
    s.FAULT_SCORE = 10;
    s.SPEED_X = 1;
    s.SPEED_Y = 0;
    resetPassInputs(s);
    sys().note("pass forward");
    StartGhost();
    ForwardPass();
    outOfBounds(s, ForwardOutOfBounds(s.POS_X), FaultKind::OutForward);

    resetPassInputs(s);
    // The return pass runs leftward at 8 per step, with the forward pass's inputs already cleared.
    s.SPEED_X = -8;
    sys().note("pass return");
    ReturnPass();
    outOfBounds(s, ReturnOutOfBounds(s.POS_X), FaultKind::OutReturn);
    StopGhost();
}

void ScoreOpponents()
{
    auto& s = state();
    auto& rnd = sys().random;
    for (s.ATH_NO = 0; s.ATH_NO < kOpponents; ++s.ATH_NO) {
        const int a = s.ATH_NO;
        if (s.ATH_STATE[a] != 1)
            continue;
        // The draws happen in order for each active opponent only, so which opponents are active
        // changes every later score.
        double v = s.BASE_LEVEL + 2 * rnd.next();
        if (rnd.draw(3) == 2) v -= 5 * rnd.next();
        if (rnd.draw(5) == 2) v += 5 * rnd.next();
        if (rnd.draw(10) == 2) v += 5 * rnd.next();
        if (rnd.draw(4) == 2) v -= 5 * rnd.next();
        if (a % 10 == 0) v += 5 * rnd.next();
        // Slots divisible by 8 or 7 may be reset to 80 plus a bonus while BASE_LEVEL is under 80,
        // replacing what came before. Slot 0 meets every one of these modulo rules.
        if (rnd.draw(3) != 2 && s.BASE_LEVEL < 80 && a % 8 == 0) v = 80 + 5 * rnd.next();
        if (rnd.draw(5) != 2 && s.BASE_LEVEL < 80 && a % 7 == 0) v = 80 + 5 * rnd.next();
        if (a % 9 == 0) v += 4 * rnd.next();
        if (v > 99.9) v = 99.9;
        s.ATH_SCORE[a] = v;
        s.ATH_MARK[a] = -1;
    }
}

void LoadOpponentNames()
{
    auto& s = state();
    for (int i = 0; i < kSlots; ++i) {
        const OpponentName& n = kOpponentNames[std::size_t(i)];
        s.ATH_NAME[i] = QString::fromUtf8(n.name);
        // A null reading falls back to the name itself.
        s.ATH_READING[i] = QString::fromUtf8(n.reading ? n.reading : n.name);
    }
}

} // namespace kz
