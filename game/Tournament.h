#pragma once
// The spine of the game: a tournament of ten matches, run as one long call
// from the START click, with its two button waits, Game Over and placings.

#include "world/Phrase.h"

#include <QString>

namespace kz {

// "予選 1試合目" .. "決勝": a match as the upper line names it, in the
// language in use; and as a phrase, to be shown again in another.
QString MatchName(int match);
Phrase MatchPhrase(int match);
// The same, as short as the language needs where the line says more (practice).
Phrase BriefMatchPhrase(int match);
// "予選 1試合目(B.L. 62)": the upper line at a match's start.
Phrase MatchTitle(int match, int baseLevel, bool brief = false);

void StartTournament();
void RunTournament();
void WaitForAre();
void WaitForPre();
void AnnouncePlacings();
void GameOver();
void FinishTournament();

// Entry points from the window.
void OnStartButton();     // GM_START clicked
void OnMenuStartStop();   // GAME menu 開始 / 停止
void OnAreClicked();
void OnPreClicked();

// The seats' captions: the names up to lastSeat, blanks beyond.
void ShowSeatNames(int lastSeat);

// True while a tournament call has not yet returned (also while it unwinds
// after a stop).
bool TournamentRunning();

// Resets the module's own bookkeeping; tests start from a clean world.
void ResetTournamentGuards();

} // namespace kz
