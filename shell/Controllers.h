#pragma once
// Game controllers steer the whole game, every connected one alike. In
// front of the board they play like the keyboard: hand and foot reach the
// same counters, Start presses the button the game waits on, as the player
// bound them (services/ControlBindings); Back opens the menu bar; while the game is idle
// the D-pad moves between the setup panel's buttons and the seats' names, and
// A chooses the one it is on (a name: the name keyboard). An open menu or a
// modal dialog takes the presses instead (shell/PadNavigation), and nothing
// counts while another program is in front.

#include "platform/Gamepads.h"

class QWidget;

namespace kz {

void ConnectGamepads(Gamepads& pads);
// One press, wherever it belongs: `button` is SDL's number of the button
// (-1 when a stick or a direction held down gave it: no bound control hears
// those; kButtonOfKey: the button the key names).
constexpr int kButtonOfKey = -2;
void OnPadKey(PadKey key, int button = kButtonOfKey);
// Start: the title's hand-over, Are You Ready?, Press Key!, or START when idle.
void PressWaitedButton();
// The main window or the title is the active window, with no modal dialog
// and no menu open.
bool GameInFront();
// The control of the board the D-pad is on while the game is idle, if any.
QWidget* BoardCursor();

} // namespace kz
