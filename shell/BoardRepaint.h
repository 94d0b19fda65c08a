#pragma once
// A dialog or menu that has just closed stays painted over the board until
// the window paints again, and a long call (a tournament, practice, a
// replay) lets the window handle events only at its first yield, seconds
// later. Such a call, started from a dialog or a menu, paints the board first.

namespace kz {

// Paints the whole main window now, when it is shown.
void RepaintBoardNow();

} // namespace kz
