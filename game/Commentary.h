#pragma once
// What a routine earns and costs as it happens, and the presses that made
// no move, with what to aim for: practice and replays say it on the lower
// line and sum it up afterwards; a tournament with 解説 on says it over the
// arena (see TournamentCommentary).

#include "game/Judging.h"
#include "performance/Watch.h"
#include "world/Phrase.h"

#include <QStringList>
#include <array>
#include <functional>
#include <vector>

namespace kz {

class Commentary final : public RoutineWatcher {
public:
    using Say = std::function<void(const Phrase&)>;
    // Says things on the lower line (ShowFeedback), or where `say` shows them.
    Commentary();
    explicit Commentary(Say say);

    void movePerformed(const QString& motion, int smallGain, int bigGain) override;
    void faultTaken(FaultKind kind, int points) override;
    void comboBonus(int smallGain, int bigGain) override;
    void moveMissed(Miss miss) override;

    // The faults that cost most, at most `count` of them, each with all it
    // cost ("走り過ぎ - 3"); the dearest first, the earlier of equals.
    PhraseList dearestFaults(int count) const;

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
    Say say_;
    std::vector<Tally> earned_;
    std::vector<Tally> faults_;
    int chain_ = 0; // cartwheels in the chain under way
    Phrase line_;   // what the lower line shows
    Phrase last_;   // the last thing said, the line's lower half
    unsigned long long saidAt_ = ~0ULL; // the moment (RoutinePausesTaken) of the last thing said
};

// A motion by the name the help page's pictures give it (R_JUMP → ジャンプ).
Phrase MoveTitle(const QString& motion);

// What a missed move was and what to aim for, in a few words; the times are
// the windows at the pace the routine runs at.
Phrase MissHint(Miss miss);

} // namespace kz
