#pragma once
// The yields of the passes and motions: the only moments in a routine when
// the window handles events, so the only moments presses reach the counters.
// Recording notes how many were counted at each of them; playing back counts
// the recorded presses there instead of the player's, so a replay takes
// exactly the branches the routine took, whatever the real timing was.

#include "services/ReplayFile.h"

#include <functional>
#include <utility>
#include <vector>

namespace kz {

// In place of sys().yield() inside the passes and motions.
void TapeYield();

struct Tape {
    int yields = 0;
    std::vector<PressesAt> presses;
};

// Counting starts afresh; StopRecording hands over what was counted.
void StartRecording();
Tape StopRecording();

// From now on the yields count the tape's presses. A press of the player's
// own is not counted: it calls onPlayerInput (which stops the replay).
void StartPlaying(const Tape& tape, std::function<void()> onPlayerInput);
void StopPlaying();
bool TapePlaying();
// Recording or playing.
bool TapeBusy();

} // namespace kz
