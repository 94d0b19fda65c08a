#pragma once
// The arena picture: its reset, the crowd, the record board, and notes over it.

#include "world/Phrase.h"

#include <QFont>
#include <vector>

namespace kz {

class Random;

void ResetArena();
void DrawCrowd();
// The crowd drawn with another generator than the game's (practice, replays).
void DrawCrowd(Random& rnd);
void DrawRecordBoard();
// The record line drawn again outside a tournament's course (the board
// first shown, a tournament's end): on the arena copy, and on the view
// wherever it shows that copy, so whatever stands in front of the banner
// keeps standing there.
void RefreshRecordBoard();

// Columns of text on a dark panel over the arena (a practice summary), and
// the arena as it was under them.
void ShowNotes(const std::vector<PhraseList>& columns);
// Their face and size at 1x; each column has a third of the arena's width.
QFont NotesFont();
void ClearNotes();

// The record line and the summary, if one shows, again in the language now
// in use; untraced.
void RetranslateArena();

} // namespace kz
