#include "game/Commentary.h"

#include "performance/Pace.h"
#include "performance/Passes.h"
#include "presentation/Messages.h"
#include "world/Text.h"
#include "world/World.h"

#include <algorithm>

namespace kz {

namespace {

Phrase gains(int small, int big)
{
    //: Points a move earned, in practice: %1 how many ("+1").
    const Phrase smallGain = Phrase::translate("Practice", "小技+%1");
    //: Points a move earned, in practice: %1 how many ("+2").
    const Phrase bigGain = Phrase::translate("Practice", "大技+%1");
    if (small != 0 && big != 0)
        return Phrase(QStringLiteral("%1 %2")).arg(smallGain.arg(small)).arg(bigGain.arg(big));
    if (small != 0)
        return smallGain.arg(small);
    if (big != 0)
        return bigGain.arg(big);
    return Phrase::translate("Practice", "加点なし");
}

Phrase faultTitle(FaultKind kind)
{
    switch (kind) {
    case FaultKind::Overrun: return Phrase::translate("Fault", "走り過ぎ");
    case FaultKind::FootMash: return Phrase::translate("Fault", "連打（足）");
    case FaultKind::HandMash: return Phrase::translate("Fault", "連打（手）");
    case FaultKind::OutForward: return Phrase::translate("Fault", "場外（行き）");
    case FaultKind::OutReturn: return Phrase::translate("Fault", "場外（帰り）");
    }
    return {};
}

// A thing said and what it earned or cost, on one line of the feedback.
Phrase told(const Phrase& what, const Phrase& points)
{
    //: Practice's feedback: a move or fault (%1) and its points (%2).
    return Phrase::translate("Practice", "%1　%2").arg(what).arg(points);
}

} // namespace

Phrase MoveTitle(const QString& motion)
{
    if (motion == "側転2") return Phrase::translate("Move", "側転2");
    if (motion == "ハンド") return Phrase::translate("Move", "ハンド");
    if (motion == "前宙") return Phrase::translate("Move", "前宙");
    if (motion == "後宙") return Phrase::translate("Move", "後宙");
    if (motion == "R_JUMP" || motion == "L_JUMP") return Phrase::translate("Move", "ジャンプ");
    if (motion == "側転") return Phrase::translate("Move", "側転");
    if (motion == "バク転") return Phrase::translate("Move", "バク転");
    if (motion == "スワン") return Phrase::translate("Move", "スワン");
    return Phrase(motion);
}

namespace {

// A window's length in seconds, as long as it lasts at the pace under way.
QString seconds(int ms)
{
    return QString::number(ms * PaceStretch() / 1000.0, 'f', 1);
}

} // namespace

Phrase MissHint(Miss miss)
{
    switch (miss) {
    case Miss::SwanEarly:
        //: A missed move: %1 seconds ("0.1") from the crouch in which the second foot makes the swan.
        return Phrase::translate("Hint", "スワン：2回目の足が早すぎ（しゃがんで%1秒以内）").arg(seconds(kSwanWindowMs));
    case Miss::SwanLate:
        //: A missed move: %1 seconds ("0.1") from the crouch in which the second foot makes the swan.
        return Phrase::translate("Hint", "スワン：2回目の足が遅すぎ（しゃがんで%1秒以内）").arg(seconds(kSwanWindowMs));
    case Miss::SwanOnTheWayOut:
        return Phrase::translate("Hint", "スワン：往路では出ません（復路で跳んで）");
    case Miss::BackSomersaultEarly:
        return Phrase::translate("Hint", "後宙：手が早すぎ（跳び上がってから手）");
    case Miss::BackSomersaultLate:
        return Phrase::translate("Hint", "後宙：手が遅すぎてバク転に（高いうちに手）");
    case Miss::FrontSomersaultLate:
        return Phrase::translate("Hint", "前宙：手が遅すぎて構えに（高いうちに手）");
    case Miss::HandspringEarly:
        //: A missed move: %1 seconds ("0.5") the stance waits for the foot.
        return Phrase::translate("Hint", "ハンド：足が早すぎて跳躍に（構えて%1秒以内に足）").arg(seconds(kStanceWindowMs));
    case Miss::StanceLapsed:
        //: A missed move: %1 seconds ("0.5") the stance waits for the hand or the foot.
        return Phrase::translate("Hint", "側転・ハンド：構えが解けた（%1秒以内に手か足）").arg(seconds(kStanceWindowMs));
    case Miss::ChainOneShort:
        return Phrase::translate("Hint", "側転2：手をあと1回で3回続く（構えてから計4回）");
    }
    return {};
}

Commentary::Commentary() : say_([](const Phrase& text) { ShowFeedback(text); })
{
}

Commentary::Commentary(Say say) : say_(std::move(say))
{
}

Commentary::Tally& Commentary::tally(std::vector<Tally>& list, const Phrase& name)
{
    for (Tally& t : list)
        if (t.name == name)
            return t;
    list.push_back({name});
    return list.back();
}

// Things told at the same moment of the routine (a move and the fault or
// missed move that follows it before the next frame's pause) stand on the
// line together, one under the other, so that none is replaced unseen; the
// line has room for two. Counted in pauses, not milliseconds: on the real
// clock handling the window's events between them takes time of its own.
void Commentary::say(const Phrase& text)
{
    const unsigned long long moment = RoutinePausesTaken();
    if (!last_.isEmpty() && moment == saidAt_)
        line_ = Phrase(QStringLiteral("%1\n%2")).arg(last_).arg(text);
    else
        line_ = text;
    last_ = text;
    saidAt_ = moment;
    say_(line_);
}

void Commentary::movePerformed(const QString& motion, int smallGain, int bigGain)
{
    Tally& t = tally(earned_, MoveTitle(motion));
    ++t.times;
    t.small += smallGain;
    t.big += bigGain;
    Phrase said = MoveTitle(motion);
    if (motion == "側転") {
        chain_ = 0;
    } else if (motion == "側転2") {
        ++chain_;
        if (chain_ > 1)
            //: Practice's feedback: the second or third 側転2 (%1) in one chain.
            said = Phrase::translate("Practice", "側転2（%1回目）").arg(chain_);
    }
    say(told(said, gains(smallGain, bigGain)));
}

void Commentary::faultTaken(FaultKind kind, int points)
{
    Tally& t = tally(faults_, faultTitle(kind));
    ++t.times;
    t.cost += points;
    //: Practice's feedback: all that this fault has cost so far (%1).
    say(told(t.name, Phrase::translate("Practice", "減点 -%1").arg(Blank(t.cost))));
}

void Commentary::moveMissed(Miss miss)
{
    say(MissHint(miss));
}

PhraseList Commentary::dearestFaults(int count) const
{
    std::vector<const Tally*> dear;
    for (const Tally& t : faults_)
        dear.push_back(&t);
    std::stable_sort(dear.begin(), dear.end(), [](const Tally* a, const Tally* b) { return a->cost > b->cost; });
    PhraseList out;
    for (const Tally* t : dear) {
        if (static_cast<int>(out.size()) == count)
            break;
        //: A fault (%1) and all it cost in a routine, after the game's blank (" 3").
        out.push_back(Phrase::translate("Commentary", "%1 -%2").arg(t->name).arg(Blank(t->cost)));
    }
    return out;
}

void Commentary::comboBonus(int smallGain, int bigGain)
{
    const Phrase bonus = Phrase::translate("Move", "宙返り4回ボーナス");
    Tally& t = tally(earned_, bonus);
    ++t.times;
    t.small += smallGain;
    t.big += bigGain;
    say(told(bonus, gains(smallGain, bigGain)));
}

std::vector<PhraseList> Commentary::summary(const RoutinePoints& p, int usedKinds, int swans, int baseLevel) const
{
    // The summary's three columns share the arena: each line has a third of it.
    const Phrase none = Phrase::translate("Summary", "なし");
    PhraseList plus{Phrase::translate("Summary", "加点")};
    int small = 0, big = 5;
    for (const Tally& t : earned_) {
        //: A summary line: a move (%1), how often (%2), the points (%3).
        plus.push_back(Phrase::translate("Summary", "%1 ×%2　%3").arg(t.name).arg(t.times).arg(gains(t.small, t.big)));
        small += t.small;
        big += t.big;
    }
    if (earned_.empty())
        plus.push_back(none);

    PhraseList minus{Phrase::translate("Summary", "減点")};
    int taken = 0;
    for (const Tally& t : faults_) {
        //: A summary line: a fault (%1), how often (%2), the points it cost (%3).
        minus.push_back(Phrase::translate("Summary", "%1 ×%2　-%3").arg(t.name).arg(t.times).arg(Blank(t.cost)));
        taken += t.cost;
    }
    if (faults_.empty())
        minus.push_back(none);
    if (taken > 10)
        minus.push_back(Phrase::translate("Summary", "（10点を越えた %1点は引かれません）").arg(taken - 10));

    const double e = p.evaluation();
    PhraseList total{Phrase::translate("Summary", "評価 %1（4つの平均）").arg(QString::number(e))};
    //: %1 and %2 come after a blank (" 7").
    total.push_back(Phrase::translate("Summary", "小技%1　大技%2").arg(Blank(p.smallTech)).arg(Blank(p.bigTech)));
    //: %1 and %2 come after a blank (" 7").
    total.push_back(Phrase::translate("Summary", "減点後%1　魅力%2").arg(Blank(p.fault)).arg(Blank(p.charm)));
    total.push_back(Phrase::translate("Summary", "魅力は技 %1種類・スワン %2回から").arg(usedKinds).arg(swans));
    if (small > 10)
        total.push_back(Phrase::translate("Summary", "小技は10まで（%1点は数えられません）").arg(small - 10));
    if (big > 10)
        total.push_back(Phrase::translate("Summary", "大技は10まで（%1点は数えられません）").arg(big - 10));
    // Ten judges mark about 評価 each, a twentieth low on average.
    const double judges = e >= 10 ? 100 : 10 * e - 0.5;
    total.push_back(Phrase::translate("Summary", "審査員の合計は %1 前後").arg(OneDecimal(judges)));
    //: %1 is the match's mark after a blank (" 62").
    total.push_back(judges >= baseLevel ? Phrase::translate("Summary", "B.L.%1 を越えそうです").arg(Blank(baseLevel))
                                        : Phrase::translate("Summary", "B.L.%1 を下回りそうです").arg(Blank(baseLevel)));
    return {plus, minus, total};
}

} // namespace kz
