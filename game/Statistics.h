#pragma once
// A player's statistics as routines and tournaments add to them, and the
// figures shown of their latest routines.

#include "game/FaultTally.h"
#include "services/StatisticsFile.h"

namespace kz {

// Kept among the latest (the oldest dropped beyond kKeptRoutines); the
// best 評価 and best match score raised.
void AddRoutine(PlayerStats& p, const RoutineFacts& r);
// A tournament played to its end: the matches cleared in it, the last match
// played, and the placing after the final (0: did not get through it).
void AddTournament(PlayerStats& p, int cleared, int lastMatch, int placing);

constexpr int kRecentRoutines = 20;

struct RecentFigures {
    int routines = 0;             // how many were looked at (at most kRecentRoutines)
    double averageEvaluation = 0; // of those
    FaultCounts faults;           // points taken by kind over those
};
RecentFigures Recent(const PlayerStats& p, int count = kRecentRoutines);

} // namespace kz
