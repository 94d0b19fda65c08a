#pragma once
// A routine kept to be watched again: the presses its passes were given at
// each of their yields, its pace, its points, and who performed it when.
// The format is docs/replay.md; what is kept where is game/ReplayKeeper.

#include <QByteArray>
#include <QString>
#include <optional>
#include <vector>

namespace kz {

// Presses of one control in a row.
struct PressRun {
    bool hand = true;
    int count = 1;
    bool operator==(const PressRun&) const = default;
};

// The presses counted at one yield of the passes (yields counted from 0), in
// the order they came: only the numbers decide the routine, the order keeps
// the transcript the same.
struct PressesAt {
    int yield = 0;
    std::vector<PressRun> runs;
    int hand() const;
    int foot() const;
    bool operator==(const PressesAt&) const = default;
};

struct Routine {
    static constexpr int kPractice = -1;
    QString name;
    int seat = 0;          // 0..3, or kPractice
    int match = 1;         // 1..10
    int frameWait = 55;    // the match's pace
    int pace = 100;        // practised slower: 75 or 50 (% of the match's speed)
    QString date;          // yyyy-MM-dd HH:mm, local time
    int smallTech = 0, bigTech = 5, fault = 10, charm = 0; // as judged
    int yields = 0;        // how many yields the two passes made
    std::vector<PressesAt> presses; // only the yields where something was pressed, in order
    double evaluation() const { return (smallTech + bigTech + fault + charm) / 4.0; }
    bool operator==(const Routine&) const = default;
};

// Limits a file must keep to. A player can draw a pass out for as long as
// they like, so the yields allow hours of it; a file past them is refused.
// A routine fills a few kilobytes; the size limit keeps what reading the
// largest file costs (its routine in memory) to a few tens of megabytes.
constexpr qsizetype kMaxReplayBytes = 1024 * 1024;
constexpr int kMaxReplayYields = 10000000;
constexpr int kMaxPressesPerYield = 999; // of each control
constexpr int kMaxReplayName = 64; // characters

// The file's text (UTF-8, LF). Names are cut to kMaxReplayName characters
// and control characters become spaces, so what is written always reads back.
// A routine at full speed is written in the first version of the format, as
// it always was; only a slowed one needs the second, which says its pace.
QByteArray EncodeReplay(const Routine& r);

// A file read back: the routine, or why it is refused (one short line).
struct ReplayRead {
    std::optional<Routine> routine;
    QString problem;
};
ReplayRead ParseReplay(const QByteArray& bytes);

// True when a is the better routine: higher 評価, then more 小技 + 大技.
bool BetterRoutine(const Routine& a, const Routine& b);

} // namespace kz
