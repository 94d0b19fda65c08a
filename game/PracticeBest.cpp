/*
 * Keeps the best full-speed practice routines in kBestPracticeKept slots. They live as files in
 * the data folder, or in gMemory when there is no folder or NO_SAVE is set. look reads one slot
 * from whichever store is in use. KeepAmongBestPractice scans every slot to fill an empty one or
 * replace the worst, and BestPracticeReplays lists the filled and unreadable slots ranked by
 * BetterRoutine.
 */
#include "game/PracticeBest.h"

#include "game/RecordBook.h"
#include "game/ReplayKeeper.h"
#include "platform/Platform.h"
#include "world/GameState.h"
#include "world/World.h"

#include <QDir>
#include <QFileInfo>
#include <algorithm>
#include <array>

namespace kz {

namespace {

std::array<std::optional<Routine>, kBestPracticeKept> gMemory;

bool usesFiles()
{
    return !sys().dataDir.isEmpty() && state().NO_SAVE == 0;
}

BestPractice look(int slot)
{
    BestPractice b;
    b.file = BestPracticeFileName(slot);
    if (usesFiles()) {
        ReplayRead read = ReadKeptReplay(sys().dataPath(b.file));
        b.routine = std::move(read.routine);
        b.problem = read.problem;
        return b;
    }
    b.routine = gMemory[static_cast<std::size_t>(slot - 1)];
    return b;
}

} // namespace

QString BestPracticeFileName(int slot)
{
    return QString("replay-practice-best-%1.txt").arg(slot);
}

void KeepAmongBestPractice(const Routine& r)
{
    if (!RecordsKept() || r.seat != Routine::kPractice || r.pace != 100)
        return; // a routine practised slower is never among the best
    // An empty place first; else the place of the worst kept, when this one
    // is better. A place whose file cannot be read is left alone: it is the player's.
    int empty = 0, worstSlot = 0;
    std::optional<Routine> worst;
    for (int k = 1; k <= kBestPracticeKept; ++k) {
        const BestPractice b = look(k);
        // A slot with neither a routine nor a problem is empty. An unreadable file carries a
        // problem, so its slot is neither reused nor replaced.
        if (!b.routine && b.problem.isEmpty()) {
            empty = empty ? empty : k;
        } else if (b.routine && (!worst || BetterRoutine(*worst, *b.routine))) {
            worst = b.routine;
            worstSlot = k;
        }
    }
    int slot = empty;
    if (slot == 0) {
        // With no room, the new routine must be strictly better than the worst, so a tie keeps the
        // old one.
        if (!worst || !BetterRoutine(r, *worst))
            return;
        slot = worstSlot;
    }
    // The memory copy is written in both modes, but look reads the files whenever they are in use.
    gMemory[static_cast<std::size_t>(slot - 1)] = r;
    if (usesFiles()) {
        if (!QFileInfo(sys().dataDir).isDir())
            QDir().mkpath(sys().dataDir);
        sys().files->write(sys().dataPath(BestPracticeFileName(slot)), EncodeReplay(r));
    }
}

std::vector<BestPractice> BestPracticeReplays()
{
    std::vector<BestPractice> out;
    if (!RecordsKept())
        return out;
    for (int k = 1; k <= kBestPracticeKept; ++k) {
        BestPractice b = look(k);
        if (b.routine || !b.problem.isEmpty())
            out.push_back(std::move(b));
    }
    // Unreadable entries sort after readable ones, and stable_sort keeps slot order among equal
    // routines and among the unreadable.
    std::stable_sort(out.begin(), out.end(), [](const BestPractice& a, const BestPractice& b) {
        if (!a.routine || !b.routine)
            return a.routine.has_value() && !b.routine.has_value();
        return BetterRoutine(*a.routine, *b.routine);
    });
    return out;
}

void ResetPracticeBest()
{
    gMemory = {};
}

} // namespace kz
