#pragma once
// How fast a routine runs: at the match's pace, or in practice at 75 % or
// 50 % of it. Only the real pauses of the routine grow (4/3 or 2 times as
// long); FRAME_WAIT and everything computed from it stay the match's, so the
// moves, the points and the tape are the same, and the player only has
// longer between the moments the game reads the controls.

namespace kz {

constexpr int kFullPace = 100;
// 100, 75 or 50; anything else is taken as 100.
void SetRoutinePace(int percent);
int RoutinePace();
bool ValidPace(int percent);

// A pause of the routine: ms at the match's pace, longer at a slower one.
void RoutinePause(int ms);
// How much longer every pause lasts: 1, 4/3 or 2.
double PaceStretch();

// How many pauses routines have taken so far. A routine's time passes only
// in its pauses, so what happens between two of them happens at the same
// moment of the routine, however long the window took to handle events.
unsigned long long RoutinePausesTaken();

} // namespace kz
