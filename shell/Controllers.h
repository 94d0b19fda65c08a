#pragma once
// A game controller steers the game like the keyboard: hand and foot reach
// the same counters, Start presses the button the game waits on.

namespace kz {

class Gamepads;

void ConnectGamepads(Gamepads& pads);
// Start: the title's hand-over, Are You Ready?, Press Key!, or START when idle.
void PressWaitedButton();

} // namespace kz
