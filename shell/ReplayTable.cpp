#include "shell/ReplayTable.h"

#include "game/PracticeBest.h"
#include "game/ReplayKeeper.h"
#include "game/Tournament.h"
#include "world/Phrase.h"

#include <algorithm>

namespace kz {

namespace {

QString slotTitle(ReplaySlot slot)
{
    switch (slot) {
    case ReplaySlot::Best: return Phrase::translate("Replay", "最高の演技").text();
    case ReplaySlot::Practice: return Phrase::translate("Replay", "最後の練習").text();
    default:
        //: The last routine of a seat (%1, 1 to 4).
        return Phrase::translate("Replay", "選手%1の最後").arg(static_cast<int>(slot) - static_cast<int>(ReplaySlot::Seat1) + 1).text();
    }
}

QString unreadable()
{
    return Phrase::translate("Replay", "（読めません）").text();
}

// The match, and a slowed routine's pace beside it.
Phrase matchOf(const Routine& r)
{
    if (r.pace == 100)
        return MatchPhrase(r.match);
    //: A slowed routine's match in the replay list: %1 the match, %2 its pace in percent.
    return Phrase::translate("Replay", "%1（速さ %2%）").arg(MatchPhrase(r.match)).arg(r.pace);
}

} // namespace

std::vector<ListedReplay> ListedReplays()
{
    std::vector<ListedReplay> out;
    for (const KeptReplay& k : KeptReplays())
        out.push_back({slotTitle(k.slot), k.file, k.routine, k.problem});
    int rank = 0;
    for (const BestPractice& b : BestPracticeReplays()) {
        ++rank;
        const bool listed = b.routine && std::any_of(out.begin(), out.end(), [&](const ListedReplay& l) {
                                return l.routine && *l.routine == *b.routine;
                            });
        if (!listed)
            //: One of the ten best practice routines: %1 its rank.
            out.push_back({Phrase::translate("Replay", "練習ベスト %1").arg(rank).text(), b.file, b.routine, b.problem});
    }
    return out;
}

QString ReplayLine(const ListedReplay& k)
{
    if (!k.routine)
        return k.slot + "　" + unreadable();
    const Routine& r = *k.routine;
    //: A line of the replay list: which (%1), the name (%2), the match (%3), the evaluation (%4), the date (%5).
    return Phrase::translate("Replay", "%1　%2　%3　評価 %4　%5")
        .arg(k.slot)
        .arg(r.name)
        .arg(matchOf(r))
        .arg(QString::number(r.evaluation()))
        .arg(r.date)
        .text();
}

TableView ReplayTableView(const std::vector<ListedReplay>& listed, int scale)
{
    TableView v;
    v.headings = {"", Phrase::translate("Replay", "名前").text(), Phrase::translate("Replay", "試合").text(),
                  Phrase::translate("Replay", "評価").text(), Phrase::translate("Replay", "日付").text()};
    for (const ListedReplay& k : listed) {
        if (!k.routine) {
            v.rows.push_back({k.slot, unreadable(), "", "", ""});
            continue;
        }
        const Routine& r = *k.routine;
        v.rows.push_back({k.slot, r.name, matchOf(r).text(), QString::number(r.evaluation()), r.date});
    }
    v.sortColumns = {3, 4};
    v.scale = scale;
    return v;
}

} // namespace kz
