/*
 * Updates a player's statistics as routines and tournaments finish, and sums up their latest
 * routines. AddRoutine appends to the list and trims it, so the newest routine is always last,
 * which is the end Recent reads from.
 */
#include "game/Statistics.h"

#include <algorithm>

namespace kz {

void AddRoutine(PlayerStats& p, const RoutineFacts& r)
{
    p.routines.push_back(r);
    // Beyond kKeptRoutines the oldest are erased from the front: with a limit of 3 and 4 held, the
    // first goes.
    if (static_cast<int>(p.routines.size()) > kKeptRoutines)
        p.routines.erase(p.routines.begin(), p.routines.end() - kKeptRoutines);
    // An unset best counts as 0.
    p.bestEvaluation = std::max(p.bestEvaluation.value_or(0), r.evaluation());
    if (r.tournament && r.score)
        p.bestScore = std::max(p.bestScore.value_or(0), *r.score);
}

void AddTournament(PlayerStats& p, int cleared, int lastMatch, int placing)
{
    // Counters stop at what the file can hold.
    auto add = [](int& to, int n) { to = static_cast<int>(std::min<long long>(kMaxCount, static_cast<long long>(to) + n)); };
    // The sum is taken in long long, so adding near kMaxCount cannot overflow int before the cap.
    add(p.tournaments, 1);
    add(p.cleared, cleared);
    p.furthest = std::clamp(std::max(p.furthest, lastMatch), 0, 10);
    // Placings past 4 share the last entry: placing 6 adds to finals[3].
    if (placing > 0)
        add(p.finals[static_cast<std::size_t>(std::min(placing, 4) - 1)], 1);
}

RecentFigures Recent(const PlayerStats& p, int count)
{
    RecentFigures f;
    const auto n = std::min<std::size_t>(p.routines.size(), static_cast<std::size_t>(count));
    double sum = 0;
    // Walks the last n routines, the newest ones. With none, the average stays 0.
    for (auto it = p.routines.end() - static_cast<std::ptrdiff_t>(n); it != p.routines.end(); ++it) {
        sum += it->evaluation();
        f.faults.overrun += it->overrun;
        f.faults.handMash += it->handMash;
        f.faults.footMash += it->footMash;
        f.faults.out += it->out;
    }
    f.routines = static_cast<int>(n);
    f.averageEvaluation = n > 0 ? sum / static_cast<double>(n) : 0;
    return f;
}

} // namespace kz
