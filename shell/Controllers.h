#pragma once
// Game controllers steer the game like the keyboard: hand and foot reach
// the same counters, Start presses the button the game waits on, by the
// player's bindings (services/ControlBindings), every connected controller
// alike. Like keys, presses count only while the game is in front: its
// window active, and no question or menu open over the board.

namespace kz {

class Gamepads;

void ConnectGamepads(Gamepads& pads);
// The controllers connected last, for the dialog that binds their buttons
// (none in the headless driver and most tests).
Gamepads* ConnectedGamepads();
// A button of a controller went down: hand, foot or Start, as bound.
void OnPadButton(int button);
// Start: the title's hand-over, Are You Ready?, Press Key!, or START when idle.
void PressWaitedButton();
// The main window or the title is the active window, with no modal dialog
// and no menu open.
bool GameInFront();

} // namespace kz
