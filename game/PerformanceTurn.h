#pragma once
// One human routine (greeting, countdown, the two passes, closing pose) and
// the scores of the computer opponents.

#include <QString>
#include <array>
#include <cstdint>

namespace kz {

// Returns false when a stop was requested during the turn.
bool PerformTurn();

// The turn in its parts: the lower line names the athlete and the athlete
// stands at the start at the given pace; then, after Are You Ready?, the
// routine itself (greeting, countdown, both passes, closing pose).
void PrepareTurn(const QString& name, std::int16_t frameWait);
// practising: the routine is kept as the practice routine, not a seat's.
bool PerformRoutine(bool practising = false);
// The routine's two passes alone, from fresh points (the ghost's headless
// run plays them too): both passes, the landing faults, and the ghost's
// clock while they run.
void PlayBothPasses();

// A match's pace: how long each frame of a motion rests.
std::int16_t MatchFrameWait(int match);

// Points taken from 減点 by where a pass ended.
int ForwardOutOfBounds(int posX);
int ReturnOutOfBounds(int posX);

void ScoreOpponents();
void LoadOpponentNames();

// An opponent's name and, for a name in kanji, how it reads (in kana).
struct OpponentName {
    const char* name;
    const char* reading = nullptr; // null: read as written
};
extern const std::array<OpponentName, 100> kOpponentNames;

} // namespace kz
