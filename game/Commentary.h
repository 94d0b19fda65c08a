#pragma once
// Practice and replays name on the lower line what a routine earns and costs
// as it happens, and sum it up afterwards.

#include "game/Judging.h"
#include "performance/Watch.h"
#include "world/Phrase.h"

#include <QStringList>
#include <array>
#include <vector>

namespace kz {

class Commentary final : public RoutineWatcher {
public:
    void movePerformed(const QString& motion, int smallGain, int bigGain) override;
    void faultTaken(FaultKind kind, int points) override;
    void comboBonus(int smallGain, int bigGain) override;

    // Three columns for the arena: what earned points, what cost them, and
    // how they make 評価 and what the judges will make of it against the B.L.
    // usedKinds and swans are MOVE_USED's kinds (0..5) and swans (6).
    std::vector<PhraseList> summary(const RoutinePoints& points, int usedKinds, int swans, int baseLevel) const;

private:
    struct Tally {
        Phrase name;
        int times = 0;
        int small = 0, big = 0; // earned
        int cost = 0;           // taken
    };
    Tally& tally(std::vector<Tally>& list, const Phrase& name);
    void say(const Phrase& text);
    std::vector<Tally> earned_;
    std::vector<Tally> faults_;
    int chain_ = 0; // cartwheels in the chain under way
    Phrase line_;   // what the lower line shows
    Phrase last_;   // the last thing said, the line's lower half
    double saidAt_ = -1;
};

// A motion as the player knows it (前宙 → 前方宙返り).
Phrase MoveTitle(const QString& motion);

} // namespace kz
