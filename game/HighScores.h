#pragma once
// The ten best tournaments: entering a total, the table as rows to show,
// and the announcement after a tournament that entered it.

#include "platform/Platform.h"
#include "services/HighScoreFile.h"

#include <vector>

namespace kz {

// Puts the entry in its place: after every entry with the same or a higher
// total (a tie keeps the older entry first), the table cut to ten. Returns
// its row, or -1 when it did not enter.
int InsertHighScore(std::vector<HighScore>& table, const HighScore& entry);

// How far an entry got, as the table says it: 予選 3試合目, 決勝 1位.
QString ReachedText(const HighScore& e);

// The table to show, with the given rows highlighted.
TableView HighScoreView(const std::vector<HighScore>& table, const std::vector<int>& marked, int scale);

// Enters the candidates (in seat order) and remembers which entered, for
// AnnounceHighScores.
void EnterHighScores(const std::vector<HighScore>& candidates);
// After the tournament: the table with the new entries highlighted, when
// any entered; then forgets them.
void AnnounceHighScores();
// The table as it stands (from the menu), or a word that it is empty.
void ShowHighScores();

// Nothing left to announce (a fresh world).
void ForgetHighScoreAnnouncement();

} // namespace kz
