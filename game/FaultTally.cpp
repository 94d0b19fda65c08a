/*
 * Counts fault points by kind for the routine under way, passing every event on unchanged to the
 * watcher it replaced, and leaves its counts behind for LastRoutineFaults when it is destroyed.
 */
#include "game/FaultTally.h"

namespace kz {

namespace {
FaultCounts gLast;
} // namespace

// next_ is declared before watching_, so it takes the previous watcher before watching_ is built
// from this tally.
FaultTally::FaultTally() : next_(Watcher()), watching_(*this)
{
}

FaultTally::~FaultTally()
{
    // Only the destructor publishes the counts, so LastRoutineFaults shows the previous tally's
    // counts until this one ends.
    gLast = counts_;
}

void FaultTally::movePerformed(const QString& motion, int smallGain, int bigGain)
{
    if (next_)
        next_->movePerformed(motion, smallGain, bigGain);
}

void FaultTally::faultTaken(FaultKind kind, int points)
{
    switch (kind) {
    case FaultKind::Overrun: counts_.overrun += points; break;
    case FaultKind::HandMash: counts_.handMash += points; break;
    case FaultKind::FootMash: counts_.footMash += points; break;
    // Both passes' out-of-bounds points add into one count.
    case FaultKind::OutForward:
    case FaultKind::OutReturn: counts_.out += points; break;
    }
    if (next_)
        next_->faultTaken(kind, points);
}

void FaultTally::comboBonus(int smallGain, int bigGain)
{
    if (next_)
        next_->comboBonus(smallGain, bigGain);
}

void FaultTally::moveMissed(Miss miss)
{
    if (next_)
        next_->moveMissed(miss);
}

FaultCounts LastRoutineFaults()
{
    return gLast;
}

} // namespace kz
