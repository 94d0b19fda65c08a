#pragma once
// What the records make of the game: each judged routine of a tournament
// and each practice routine goes to its player's statistics; when a
// tournament ends, its seats' totals go to the ten best and the tournament
// to each player's statistics. Nothing here changes the game itself, and
// where records are not kept every call returns at once.

namespace kz {

// JudgeRoutine has given the seat in CUR_SEAT its score.
void NoteJudgedRoutine();
// A practice routine at the pace of the match has reached its results.
void NotePracticeRoutine(int match);
// The tournament is over: Game Over (also after 停止), or the final's
// placings are about to be announced.
void NoteTournamentEnd();
// After the tournament call has returned: an ended tournament is counted,
// and the ten best shown when it entered them.
void AnnounceTournamentRecords();
// The end of the program: an ended tournament is counted all the same, and
// what is pending written.
void FlushRecords();

// Forgets everything the records hold in memory (a fresh world).
void ResetRecords();

} // namespace kz
