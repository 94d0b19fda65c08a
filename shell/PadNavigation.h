#pragma once
// A controller steering the game's menus and dialogs the way the keyboard
// does, whatever they hold: the D-pad and the left stick move between the
// controls in front (to the nearest one in that direction, or within a list
// or a line of text while it can move there), A chooses, B leaves, Start
// confirms. An open menu takes the presses first, then a modal dialog; the
// board behind them hears nothing. A dialog with keys of its own (the name
// keyboard) is a PadTarget and is asked first.

#include "platform/Gamepads.h"

#include <QList>

class QWidget;

namespace kz {

class PadTarget {
public:
    virtual ~PadTarget() = default;
    // True when the press was taken.
    virtual bool padKey(PadKey key) = 0;
};

// The one of `candidates` nearest to `from` in the direction (Up, Down, Left
// or Right), by their places on the screen; null when none lies that way.
QWidget* NearestInDirection(const QWidget* from, const QList<QWidget*>& candidates, PadKey direction);

// The controls of a window that the keyboard's focus may reach.
QList<QWidget*> FocusableIn(QWidget* window);

// A press on the open menu (a drop-down of the menu bar, a list that pops
// up): directions as arrow keys, A and Start choose, B goes back a level,
// Back closes every menu.
void PadOnMenu(QWidget* popup, PadKey key);

// A press on a modal dialog: moves the focus, presses the focused button,
// leaves the dialog with B.
void PadOnDialog(QWidget* dialog, PadKey key);

// Sends a key press and its release to a widget, as the keyboard would.
void SendKey(QWidget* to, int key, const QString& text = {});

} // namespace kz
