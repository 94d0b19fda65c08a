#pragma once
// Every player's statistics, by name: tournaments, matches cleared, how far
// they got, their placings in the final, their best, and the facts of their
// latest routines. The format is docs/records.md; how the game keeps them is
// game/Statistics.

#include <QByteArray>
#include <QString>
#include <array>
#include <optional>
#include <vector>

namespace kz {

// One routine as the statistics keep it.
struct RoutineFacts {
    bool tournament = true;  // else practice
    int match = 1;           // the match, or the match whose pace was practised
    int smallTech = 0, bigTech = 5, fault = 10, charm = 0; // as judged
    std::optional<double> score; // 得点, in a tournament
    // Points taken, by kind of fault.
    int overrun = 0;  // 走り過ぎ
    int handMash = 0; // 連打（手）
    int footMash = 0; // 連打（足）
    int out = 0;      // 場外, both passes
    double evaluation() const { return (smallTech + bigTech + fault + charm) / 4.0; }
    bool operator==(const RoutineFacts&) const = default;
};

struct PlayerStats {
    QString name;
    int tournaments = 0;       // played to their end
    int cleared = 0;           // matches whose B.L. the score reached
    int furthest = 0;          // the furthest match reached, 0 before any
    std::array<int, 4> finals{}; // placings after the final: 1位, 2位, 3位, 4位 or lower
    std::optional<double> bestEvaluation; // over every routine ever
    std::optional<double> bestScore;      // over every tournament routine ever
    std::vector<RoutineFacts> routines;   // the latest, oldest first
    bool operator==(const PlayerStats&) const = default;
};

constexpr int kKeptRoutines = 50;     // per player; older ones are dropped first
constexpr int kMaxPlayers = 100;      // the players seen least recently are dropped first
constexpr qsizetype kMaxStatisticsBytes = 2 * 1024 * 1024;
constexpr int kMaxFaultPoints = 999;  // per kind and routine
constexpr double kMaxScore = 200;
constexpr int kMaxCount = 999999999;  // tournaments, matches cleared, placings

// Players in the order given (the most recent first); names cut and
// cleaned as in replay files.
QByteArray EncodeStatistics(const std::vector<PlayerStats>& players);

struct StatisticsRead {
    std::optional<std::vector<PlayerStats>> players;
    QString problem; // why the file is refused, one short line
};
// A file is taken whole or refused: a name twice, too many players or
// routines, any value out of its range or shape.
StatisticsRead ParseStatistics(const QByteArray& bytes);

} // namespace kz
