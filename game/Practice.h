#pragma once
// Practice and replays: routines outside any tournament. Both leave the game
// as they found it: the state is put back afterwards, the game's random
// generator is never drawn from, nothing is written to Kez.ini.

#include "game/Judging.h"
#include "services/ReplayFile.h"
#include "world/Phrase.h"

#include <optional>

namespace kz {

class Random;

// True while practice or a replay runs (also while it unwinds after a stop).
bool PracticeRunning();
bool ReplayRunning();
bool SessionRunning();
// Nothing is under way: no tournament, practice or replay.
bool IdleForSession();

// Routines at the pace of a match (1..10), one after another until stopped:
// at the match's speed, or slower (pace 75 or 50 %: every pause of the
// routine 4/3 or 2 times as long, the moves and points the same). With the
// ghost, the best kept routine at that match runs beside the player's.
void RunPractice(int match, int pace = 100, bool ghost = false);
// A kept routine played back in the arena at its pace (and, when it was
// practised slower, at that speed).
void PlayReplay(const Routine& r);
// What the last replay played earned, once its routine reached the closing
// pose (the judging's points); nullopt when it was stopped before.
std::optional<RoutinePoints> LastReplayPoints();
// 停止, 練習 again, or a key or click during a replay.
void StopSession();

// How fast a match's routines run against match 1's ("×1.6"; the final's
// is ×5.5), and a match's title with it, as practice's title and its list of
// matches show them.
Phrase SpeedAgainstFirstMatch(int match);
Phrase MatchTitleWithSpeed(int match, bool brief = false);

// Practice's own generator (the crowd), apart from the game's.
Random& PracticeRandom();

} // namespace kz
