#pragma once
// The menu items' and setup panel's handlers: player count, info panels, names, help page.

#include <QString>
#include <functional>

class QUrl;

namespace kz {

void SelectPlayerCount(int k);  // SEL(k) clicked or 参加選手 chosen
void ShowInfoPanel(const QString& title);
// Asks for seat 0..3's name (the row numbered seat + 1); keeps at most
// kNameCharacters of it.
void EnterPlayerName(int seat);
inline constexpr int kNameCharacters = 6;

// The help page in the language in use: Kez.htm, or its sibling in another
// language (Kez.en.htm), among the program's files.
QString HelpPageName();
QString HelpPagePath();
// Opens the help page in the desktop's browser; when it is missing or the
// browser cannot be asked, says so once, with the page's path. Tests pass
// their own way of opening.
void OpenHelpPage();
void OpenHelpPage(const std::function<bool(const QUrl&)>& open);

// Name labels: a press starts a drag, the release drops it on a label or
// (released anywhere else) cancels it.
void DragStart(int seat);
void DropOn(int seat);
void CancelDrag();

} // namespace kz
