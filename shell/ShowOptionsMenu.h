#pragma once
// 表示 → 解説 and カウントダウン: what the board shows beside the game,
// checked as the player's preferences say and kept there at every change.

class QAction;
class QMenu;

namespace kz {

// Adds the two items to the 表示 menu.
void BuildShowOptionsItems(QMenu* display);
// The items, for tests.
QAction* CommentaryAction();
QAction* CountdownAction();

} // namespace kz
