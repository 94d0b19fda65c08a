#pragma once
// The faults of the routine under way, counted by kind for the statistics.
// It listens in front of whatever watcher was there (the commentary of
// practice and replays) and passes everything on to it unchanged, so what
// the routine does and shows is the same with or without it.

#include "performance/Watch.h"

namespace kz {

struct FaultCounts {
    int overrun = 0;  // 走り過ぎ
    int handMash = 0; // 連打（手）
    int footMash = 0; // 連打（足）
    int out = 0;      // 場外, both passes
};

class FaultTally final : public RoutineWatcher {
public:
    // Listens while it lives; on its way out leaves what it counted as the
    // last routine's faults.
    FaultTally();
    ~FaultTally() override;
    FaultTally(const FaultTally&) = delete;
    FaultTally& operator=(const FaultTally&) = delete;

    void movePerformed(const QString& motion, int smallGain, int bigGain) override;
    void faultTaken(FaultKind kind, int points) override;
    void comboBonus(int smallGain, int bigGain) override;
    void moveMissed(Miss miss) override;

private:
    RoutineWatcher* next_;
    Watching watching_;
    FaultCounts counts_;
};

// What the last routine's tally counted.
FaultCounts LastRoutineFaults();

} // namespace kz
