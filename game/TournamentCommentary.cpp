#include "game/TournamentCommentary.h"

#include "game/Commentary.h"
#include "performance/Watch.h"
#include "presentation/CommentaryPanel.h"
#include "presentation/ShowOptions.h"
#include "world/Form.h"
#include "world/GameState.h"
#include "world/Text.h"
#include "world/World.h"

#include <array>

namespace kz {

namespace {

// The dearest faults of each seat's last routine told, for its knockout.
std::array<PhraseList, kSeats> gDearest;

} // namespace

struct TournamentCommentary::Listening {
    // Turned off mid-routine, it stays off: the panel went at once.
    Commentary commentary{[](const Phrase& text) {
        if (CurrentShowOptions().commentary)
            ShowCommentary(text);
    }};
    Watching watching{commentary};
};

TournamentCommentary::TournamentCommentary(int seat) : seat_(seat)
{
    HideCommentary();
    if (seat_ >= 0 && seat_ < kSeats)
        gDearest[std::size_t(seat_)].clear();
    if (CurrentShowOptions().commentary)
        listening_ = std::make_unique<Listening>();
}

TournamentCommentary::~TournamentCommentary()
{
    if (listening_ && seat_ >= 0 && seat_ < kSeats)
        gDearest[std::size_t(seat_)] = listening_->commentary.dearestFaults(3);
}

void CommentOnKnockout(int seat)
{
    if (!CurrentShowOptions().commentary || seat < 0 || seat >= kSeats)
        return;
    ShowCommentary(KnockoutCommentary(am().nameCaption(seat), gDearest[std::size_t(seat)]));
}

Phrase KnockoutCommentary(const QString& name, const PhraseList& dearest)
{
    if (dearest.empty())
        //: 解説 over the arena when a player is out: %1 the player's name; the routine had no fault.
        return Phrase::translate("Commentary", "%1ｻﾝ：減点なし、B.L.に届かず").arg(name);
    Phrase faults = dearest.front();
    for (std::size_t k = 1; k < dearest.size(); ++k)
        //: Between the faults a knockout names over the arena.
        faults = Phrase::translate("Commentary", "%1、%2").arg(faults).arg(dearest[k]);
    //: 解説 over the arena when a player is out: %1 the player's name, %2 the faults that cost most ("走り過ぎ - 3、場外（帰り） - 1").
    return Phrase::translate("Commentary", "%1ｻﾝの大きな減点\n%2").arg(name).arg(faults);
}

void EndTournamentCommentary()
{
    HideCommentary();
    for (PhraseList& d : gDearest)
        d.clear();
}

} // namespace kz
