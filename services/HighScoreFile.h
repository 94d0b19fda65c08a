#pragma once
// The ten best tournaments: who, with what total, how far they got, how many
// played, when. The format is docs/records.md; what enters and when is
// game/HighScores.

#include <QByteArray>
#include <QString>
#include <optional>
#include <vector>

namespace kz {

struct HighScore {
    QString name;
    double total = 0;  // 総合
    int lastMatch = 1; // the last match the seat played, 1..10
    int placing = 0;   // its place after the final (1..), 0 when it did not get through it
    int players = 1;   // seats in the tournament, 1..4
    QString date;      // yyyy-MM-dd HH:mm, local time
    bool operator==(const HighScore&) const = default;
};

constexpr int kHighScoreEntries = 10;
constexpr qsizetype kMaxHighScoreBytes = 64 * 1024;
constexpr int kMaxRecordName = 64; // characters
constexpr double kMaxTotal = 10000;

// Best first; names are cut and cleaned as in replay files, so what is
// written always reads back.
QByteArray EncodeHighScores(const std::vector<HighScore>& table);

struct HighScoresRead {
    std::optional<std::vector<HighScore>> table;
    QString problem; // why the file is refused, one short line
};
// A file is taken whole or refused: more than ten entries, entries out of
// order, any value out of its range or shape.
HighScoresRead ParseHighScores(const QByteArray& bytes);

} // namespace kz
