#pragma once
// The two controls and the two passes that turn their presses into moves.

namespace kz {

// Each pass iteration that draws a single frame itself (wind-up crouch, jump
// crouch, take-off, flight) rests this long after the draw, so the wind-up
// and a jump keep a playable length in every match.
constexpr int kSingleFramePause = 16;

// The windows a player aims presses at, at the match's pace, so that a missed
// move can say what to aim for. A jump's second foot makes a swan from the
// crouch until six flight frames later (the athlete above 65 and rising); a
// stance waits 29 frames for the hand or the foot.
constexpr int kSwanWindowMs = 6 * kSingleFramePause;
constexpr int kStanceWindowMs = 29 * kSingleFramePause;

// A press of the hand or foot control reaches its counter (Tape.cpp: while
// a replay plays, the player's own presses only stop it).
void CountHand();
void CountFoot();

void ForwardPass();
void ReturnPass();

} // namespace kz
