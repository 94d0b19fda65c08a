#pragma once
// The keyboard's hand and foot: every press of a bound key while the main
// window is active reaches exactly one counter, whichever widget has the
// focus (the player's bindings, services/ControlBindings). While a replay
// plays, any key or click stops it instead.

class QObject;

namespace kz {

class Am;

// Installed once, for the window's life.
void InstallControlKeys(Am& window);

} // namespace kz
