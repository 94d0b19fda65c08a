#pragma once
// 解説 (表示 → 解説, off by default): a tournament routine told over the
// arena as practice tells it on the lower line, and, when a seat is knocked
// out, the faults that cost it most. It only listens and shows: no pause, no
// trace, and the message lines keep the tournament's own texts.

#include "world/Phrase.h"

#include <memory>

namespace kz {

class Commentary;

// Tells the seat's routine while it lives, when 解説 is on; keeps what its
// faults cost for the seat's knockout.
class TournamentCommentary {
public:
    explicit TournamentCommentary(int seat);
    ~TournamentCommentary();
    TournamentCommentary(const TournamentCommentary&) = delete;
    TournamentCommentary& operator=(const TournamentCommentary&) = delete;

private:
    struct Listening;
    int seat_;
    std::unique_ptr<Listening> listening_;
};

// The seat is out: when 解説 is on, the three faults of its last routine
// that cost most (or that it had none).
void CommentOnKnockout(int seat);
// What it says then of a player and those faults (Commentary::dearestFaults).
Phrase KnockoutCommentary(const QString& name, const PhraseList& dearest);
// A tournament's end or start: nothing said stays over the arena.
void EndTournamentCommentary();

} // namespace kz
