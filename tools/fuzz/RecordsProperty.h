/*
 * Each check parses the bytes once and accepts a refusal only if it carries a problem text. An
 * accepted result must not also carry a problem, and every entry must be within its bounds. The
 * result is then encoded, parsed again and compared with the first read, so the first failing step
 * names the fault. CheckHighScoreBytes and CheckStatisticsBytes follow the same order and share no
 * state.
 */
#pragma once
// What must hold for any bytes read as the ten best or as the statistics:
// the reader returns (no crash, no hang), refuses with a reason or gives a
// table within the file's limits, and that table written back reads back
// the same. Shared by the fuzzers and the regression test that replays
// what they found.

#include "services/FileValues.h"
#include "services/HighScoreFile.h"
#include "services/StatisticsFile.h"

#include <QSet>
#include <cmath>
#include <string>

namespace kz::fuzz {

// Empty when the property holds, else what went wrong.
inline std::string CheckHighScoreBytes(const QByteArray& bytes)
{
    // The read holds either a table or a problem text; the checks below treat having both, or
    // neither, as broken.
    const HighScoresRead read = ParseHighScores(bytes);
    // A refusal that gives a reason passes: the empty string returned is the "property holds"
    // value, not an error.
    if (!read.table)
        return read.problem.isEmpty() ? "refused without a reason" : std::string();
    if (!read.problem.isEmpty())
        return "a table and a problem at once";
    const auto& t = *read.table;
    // The size is compared as size_t, so the constant is converted once rather than the size being
    // narrowed.
    if (t.size() > static_cast<std::size_t>(kHighScoreEntries))
        return "more than ten entries";
    for (std::size_t i = 0; i < t.size(); ++i) {
        const HighScore& e = t[i];
        // Totals must be finite, within 0..kMaxTotal and never rise down the table: 90, 90, 85
        // passes (ties allowed), 85, 90 fails at i=1.
        if (!std::isfinite(e.total) || e.total < 0 || e.total > kMaxTotal || (i > 0 && e.total > t[i - 1].total))
            return "a total out of range or out of order";
        // A non-zero placing is only allowed with lastMatch 10: lastMatch 7 with placing 0 passes,
        // lastMatch 7 with placing 3 fails.
        if (e.lastMatch < 1 || e.lastMatch > 10 || e.placing < 0 || e.placing > 100 || (e.placing > 0 && e.lastMatch != 10))
            return "how far out of range";
        if (e.players < 1 || e.players > 4 || !values::ValidDate(e.date) || !values::ValidName(e.name, kMaxRecordName))
            return "players, date or name out of shape";
    }
    // Round trip: the accepted table is encoded and parsed again, and a refusal here reports the
    // second parse's own problem.
    const HighScoresRead back = ParseHighScores(EncodeHighScores(t));
    if (!back.table)
        return "written back, the file is refused: " + back.problem.toStdString();
    // Only operator== is needed on the table type, hence the negation rather than !=.
    if (!(*back.table == t))
        return "written back, the table changed";
    return {};
}

inline std::string CheckStatisticsBytes(const QByteArray& bytes)
{
    // The same shape as the high scores: either players or a problem, never both.
    const StatisticsRead read = ParseStatistics(bytes);
    if (!read.players)
        return read.problem.isEmpty() ? "refused without a reason" : std::string();
    if (!read.problem.isEmpty())
        return "players and a problem at once";
    const auto& all = *read.players;
    if (all.size() > static_cast<std::size_t>(kMaxPlayers))
        return "too many players";
    // Holds the names seen so far, so a later entry repeating an earlier name (exact QString
    // equality) is caught.
    QSet<QString> names;
    for (const PlayerStats& p : all) {
        if (names.contains(p.name) || !values::ValidName(p.name, kMaxRecordName))
            return "a name twice or out of shape";
        names.insert(p.name);
        // tournaments and cleared only need to be non-negative, while furthest is also capped at
        // 10.
        if (p.tournaments < 0 || p.cleared < 0 || p.furthest < 0 || p.furthest > 10)
            return "counts out of range";
        for (int f : p.finals)
            if (f < 0)
                return "placings out of range";
        // The best evaluation must be a quarter step in 0..10: 7.25 gives 29 when multiplied by 4
        // and passes; 7.3 gives 29.2, whose floor differs, and fails.
        if (p.bestEvaluation && (*p.bestEvaluation < 0 || *p.bestEvaluation > 10 || std::floor(*p.bestEvaluation * 4) != *p.bestEvaluation * 4))
            return "a best 評価 no routine gives";
        if (p.bestScore && (!std::isfinite(*p.bestScore) || *p.bestScore < 0 || *p.bestScore > kMaxScore))
            return "a best score out of range";
        if (p.routines.size() > static_cast<std::size_t>(kKeptRoutines))
            return "too many routines";
        for (const RoutineFacts& r : p.routines) {
            for (int v : {r.smallTech, r.bigTech, r.fault, r.charm})
                if (v < 0 || v > 10)
                    return "a point out of range";
            for (int v : {r.overrun, r.handMash, r.footMash, r.out})
                if (v < 0 || v > kMaxFaultPoints)
                    return "faults out of range";
            // A score must be present exactly when tournament is true: a routine with tournament
            // false that has a score fails, as does a tournament routine without one.
            if (r.match < 1 || r.match > 10 || r.score.has_value() != r.tournament
                || (r.score && (*r.score < 0 || *r.score > kMaxScore)))
                return "a routine out of shape";
        }
    }
    // Round trip for the whole player list, as for the high scores.
    const StatisticsRead back = ParseStatistics(EncodeStatistics(all));
    if (!back.players)
        return "written back, the file is refused: " + back.problem.toStdString();
    if (!(*back.players == all))
        return "written back, the statistics changed";
    return {};
}

} // namespace kz::fuzz
