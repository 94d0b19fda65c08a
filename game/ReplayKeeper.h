#pragma once
// The routines kept to be watched again: the last of each seat, the last one
// practised, and the best ever (highest 評価, then 小技 + 大技). In the game
// they are small files in the data folder beside Kez.ini (docs/replay.md).
// Without a data folder of its own (the headless driver and the tests leave
// it empty) or when the user declined saving, they are kept for the run only.

#include "performance/Tape.h"
#include "platform/BoundedRead.h"
#include "services/ReplayFile.h"

#include <QString>
#include <optional>
#include <vector>

namespace kz {

enum class ReplaySlot { Best, Seat1, Seat2, Seat3, Seat4, Practice };
constexpr int kReplaySlots = 6;

// The routine just performed, from the tape of its passes and the state.
// The files are written the next time the window handles events (the wait
// that follows the routine), so no frame and no message waits for the disk.
// practised: a practice routine, else the routine of the seat in CUR_SEAT.
void KeepRoutine(const Tape& tape, bool practised);
// Writes at once what KeepRoutine left pending.
void FlushKeptRoutines();

struct KeptReplay {
    ReplaySlot slot = ReplaySlot::Best;
    QString file;                   // its name in the data folder
    std::optional<Routine> routine; // empty when the file cannot be played
    QString problem;                // why not
};
// What is kept, best first; slots that hold nothing are left out.
std::vector<KeptReplay> KeptReplays();

QString ReplayFileName(ReplaySlot slot);

// A replay file read and checked as a kept one is: the routine, or why it
// cannot be played (a file too large or not a file at all is never read).
ReplayRead ReadReplayFile(const QString& path);
// The same for a file the game keeps: nothing at all when there is none.
ReplayRead ReadKeptReplay(const QString& path);
// Why a file the game keeps could not be read, for the player.
QString ReadProblemText(ReadFailure failure);

// Forgets what is kept in memory and anything pending (a fresh world).
void ResetReplayKeeper();

} // namespace kz
