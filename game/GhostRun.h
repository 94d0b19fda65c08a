#pragma once
// The ghost's routine, worked out before it runs: a kept routine played
// headless — the game's own passes and tape, in a world of their own on a
// virtual clock — gives every frame's cell and place with its time. The
// game's state, board and platform are left as they were.

#include "performance/Ghost.h"
#include "services/ReplayFile.h"

#include <optional>
#include <vector>

namespace kz {

// The frames of the routine's two passes, from the start of its forward pass,
// at its match's pace. Stops after kMaxGhostFrames (a routine drawn out for
// hours is shown as far as that).
std::vector<GhostFrame> GhostFramesOf(const Routine& r);
constexpr std::size_t kMaxGhostFrames = 20000;

// The best routine kept at this match's pace and at full speed: among the
// kept slots and the best practice routines, the best by 評価, then 小技 + 大技.
std::optional<Routine> BestKeptAt(int match);

} // namespace kz
