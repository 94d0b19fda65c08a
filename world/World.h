#pragma once
// Where the procedures find the one game state, the board's form and the
// platform services. The program installs one world at start; each test
// installs a fresh one of its own.

namespace kz {

struct GameState;
struct Form;
struct Platform;

GameState& state();
Form& am();
Platform& sys();

// Whether a world with this form is installed (a window made before its
// world, or one of a finished test, is not the game's board).
bool isInstalledForm(const Form* a);

// Installs the world that state(), am() and sys() return; pass nullptrs to clear.
void installWorld(GameState* s, Form* a, Platform* p);

} // namespace kz
