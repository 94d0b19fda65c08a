#pragma once
// What the board shows beside the game itself, as the player chose in 表示:
// the commentary over the arena in a tournament and the countdown's marks.
// Neither changes what a routine does or what the transcript says.

namespace kz {

struct ShowOptions {
    bool commentary = false; // 解説: a tournament routine's moves and faults as they happen
    bool countdown = true;   // the countdown before the run, shown as well as heard
};

// As the player's preferences last said; the shell keeps it so.
ShowOptions& CurrentShowOptions();

} // namespace kz
