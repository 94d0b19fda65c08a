#include "shell/ReplayTable.h"

#include "game/PracticeBest.h"
#include "game/ReplayKeeper.h"
#include "game/Tournament.h"

#include <algorithm>

namespace kz {

namespace {

QString slotTitle(ReplaySlot slot)
{
    switch (slot) {
    case ReplaySlot::Best: return "最高の演技";
    case ReplaySlot::Practice: return "最後の練習";
    default: return QString("選手%1の最後").arg(static_cast<int>(slot) - static_cast<int>(ReplaySlot::Seat1) + 1);
    }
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
            out.push_back({QString("練習ベスト %1").arg(rank), b.file, b.routine, b.problem});
    }
    return out;
}

QString ReplayLine(const ListedReplay& k)
{
    if (!k.routine)
        return k.slot + "　（読めません）";
    const Routine& r = *k.routine;
    return k.slot + "　" + r.name + "　" + MatchName(r.match) + "　評価 " + QString::number(r.evaluation()) + "　" + r.date;
}

TableView ReplayTableView(const std::vector<ListedReplay>& listed, int scale)
{
    TableView v;
    v.headings = {"", "名前", "試合", "評価", "日付"};
    for (const ListedReplay& k : listed) {
        if (!k.routine) {
            v.rows.push_back({k.slot, "（読めません）", "", "", ""});
            continue;
        }
        const Routine& r = *k.routine;
        v.rows.push_back({k.slot, r.name, MatchName(r.match), QString::number(r.evaluation()), r.date});
    }
    v.sortColumns = {3, 4};
    v.scale = scale;
    return v;
}

} // namespace kz
