/*
 * Sends routines to the players' statistics and, when a tournament ends, counts it once.
 * NoteJudgedRoutine adds each judged tournament routine to its player's statistics and keeps it in
 * gLog. NotePracticeRoutine adds practice routines to statistics only. NoteTournamentEnd sets
 * gOver. settle, reached through AnnounceTournamentRecords or FlushRecords, empties both and turns
 * the log into high-score entries and per-player tournament tallies. ResetRecords clears them
 * along with the record book and practice best.
 */
#include "game/TournamentLog.h"

#include "game/FaultTally.h"
#include "game/HighScores.h"
#include "game/Judging.h"
#include "game/PracticeBest.h"
#include "game/RecordBook.h"
#include "game/Statistics.h"
#include "world/Form.h"
#include "world/GameState.h"
#include "world/World.h"

#include <algorithm>
#include <map>
#include <utility>

namespace kz {

namespace {

// One judged routine as logged; the name is taken when the routine is judged.
struct Judged {
    int seat = 0;
    QString name;
    int match = 1;
    double score = 0;
};

std::vector<Judged> gLog; // the tournament under way
bool gOver = false;       // it has ended (Game Over, the final) and is still to be counted

// Gathers points from the game state and the last routine's fault counts, each count capped at
// kMaxFaultPoints; the score is left for the caller to set.
RoutineFacts factsOfLastRoutine(bool tournament, int match)
{
    const RoutinePoints p = PointsOf(state());
    const FaultCounts f = LastRoutineFaults();
    RoutineFacts r;
    r.tournament = tournament;
    r.match = match;
    r.smallTech = p.smallTech;
    r.bigTech = p.bigTech;
    r.fault = p.fault;
    r.charm = p.charm;
    r.overrun = std::min(f.overrun, kMaxFaultPoints);
    r.handMash = std::min(f.handMash, kMaxFaultPoints);
    r.footMash = std::min(f.footMash, kMaxFaultPoints);
    r.out = std::min(f.out, kMaxFaultPoints);
    return r;
}

// The level a routine must reach to clear a match: match 1 gives 62, match 10 gives 80; the cap of
// 95 only bites beyond match 17.
int baseLevel(int match)
{
    return std::min(95, 60 + 2 * match);
}

} // namespace

void NoteJudgedRoutine()
{
    if (!RecordsKept())
        return;
    const auto& s = state();
    const int seat = s.CUR_SEAT;
    Judged j{seat, am().nameCaption(seat), s.MATCH_NO, s.PL_SCORE[static_cast<std::size_t>(seat)]};
    // Statistics see the match clamped to 1..10 and the score clamped to 0..kMaxScore, while gLog
    // keeps the raw values.
    RoutineFacts r = factsOfLastRoutine(true, std::clamp(j.match, 1, 10));
    r.score = std::clamp(j.score, 0.0, kMaxScore);
    AddRoutine(StatisticsOf(j.name), r);
    StatisticsChanged();
    gLog.push_back(std::move(j));
}

void NotePracticeRoutine(int match)
{
    if (!RecordsKept())
        return;
    AddRoutine(StatisticsOf(am().nameCaption(0)), factsOfLastRoutine(false, std::clamp(match, 1, 10)));
    StatisticsChanged();
}

void NoteTournamentEnd()
{
    if (RecordsKept())
        gOver = true;
}

// Counts the tournament that has ended: its totals to the ten best, the
// tournament to each player's statistics. Done once the tournament call has
// returned (or the program ends), so that a routine still judged while a
// stopped tournament unwinds is in its total.
void settle()
{
    // Both are taken and emptied before the checks, so an ignored log is dropped too, and a second
    // call finds nothing to count.
    const bool over = std::exchange(gOver, false);
    const std::vector<Judged> log = std::exchange(gLog, {});
    if (!over || !RecordsKept())
        return;
    const auto& s = state();
    const bool afterFinal = s.MATCH_NO == 11;
    std::vector<HighScore> entries;
    struct Tally {
        int cleared = 0, lastMatch = 0, placing = 0;
    };
    std::map<QString, Tally> byName; // a name two seats share counts its tournament once
    for (int seat = 0; seat <= s.LAST_PLAYER && seat < kSeats; ++seat) {
        HighScore e;
        int cleared = 0;
        bool played = false;
        for (const Judged& j : log) {
            if (j.seat != seat)
                continue;
            played = true;
            e.name = j.name;
            e.lastMatch = std::max(e.lastMatch, std::clamp(j.match, 1, 10));
            // For example, a routine in match 3 scoring 66 meets its base level of 66 and counts
            // as cleared.
            cleared += j.score >= baseLevel(j.match) ? 1 : 0;
        }
        if (!played)
            continue;
        const auto i = static_cast<std::size_t>(seat);
        // After the final, a seat still in (PL_STATE above 0) gets its rank as a placing counted
        // from 1, and counts as having reached match 10.
        if (afterFinal && s.PL_STATE[i] > 0) {
            e.placing = s.PL_RANK[i] + 1;
            e.lastMatch = 10;
        }
        e.total = std::clamp(s.PL_TOTAL[i], 0.0, kMaxTotal);
        e.players = s.LAST_PLAYER + 1;
        e.date = RecordDate();
        entries.push_back(e);
        // Seats sharing a name merge: cleared routines add up, the furthest match wins, and the
        // best (lowest nonzero) placing is kept.
        Tally& t = byName[e.name];
        t.cleared += cleared;
        t.lastMatch = std::max(t.lastMatch, e.lastMatch);
        if (e.placing > 0 && (t.placing == 0 || e.placing < t.placing))
            t.placing = e.placing;
    }
    // No seat has a logged routine, so neither the high scores nor the statistics change.
    if (entries.empty())
        return;
    EnterHighScores(entries);
    for (const auto& [name, t] : byName)
        AddTournament(StatisticsOf(name), t.cleared, t.lastMatch, t.placing);
    StatisticsChanged();
}

void AnnounceTournamentRecords()
{
    settle();
    if (RecordsKept())
        AnnounceHighScores();
}

void FlushRecords()
{
    settle();
    FlushRecordBook();
}

void ResetRecords()
{
    ResetRecordBook();
    ForgetHighScoreAnnouncement();
    ResetPracticeBest();
    gLog.clear();
    gOver = false;
}

} // namespace kz
