#include "game/Commentary.h"

#include "platform/Platform.h"
#include "presentation/Messages.h"
#include "world/Text.h"
#include "world/World.h"

#include <algorithm>

namespace kz {

namespace {

QString gains(int small, int big)
{
    QStringList parts;
    if (small != 0)
        parts << QString("小技+%1").arg(small);
    if (big != 0)
        parts << QString("大技+%1").arg(big);
    return parts.isEmpty() ? QString("加点なし") : parts.join(' ');
}

QString faultTitle(FaultKind kind)
{
    switch (kind) {
    case FaultKind::Overrun: return "走り過ぎ";
    case FaultKind::FootMash: return "連打（足）";
    case FaultKind::HandMash: return "連打（手）";
    case FaultKind::OutForward: return "場外（行き）";
    case FaultKind::OutReturn: return "場外（帰り）";
    }
    return {};
}

} // namespace

QString MoveTitle(const QString& motion)
{
    if (motion == "側転2") return "連続側転";
    if (motion == "ハンド") return "ハンドスプリング";
    if (motion == "前宙") return "前方宙返り";
    if (motion == "後宙") return "後方宙返り";
    if (motion == "R_JUMP" || motion == "L_JUMP") return "ジャンプ";
    return motion;
}

Commentary::Tally& Commentary::tally(std::vector<Tally>& list, const QString& name)
{
    for (Tally& t : list)
        if (t.name == name)
            return t;
    list.push_back({name});
    return list.back();
}

// Things told at the same moment (a move and the fault that follows it
// before the next frame) stand on the line together, one under the other,
// so that none is replaced unseen; the line has room for two.
void Commentary::say(const QString& text)
{
    const double now = sys().clock->now();
    if (!line_.isEmpty() && now - saidAt_ < 1)
        line_ = line_.section('\n', -1) + '\n' + text;
    else
        line_ = text;
    saidAt_ = now;
    ShowFeedback(line_);
}

void Commentary::movePerformed(const QString& motion, int smallGain, int bigGain)
{
    Tally& t = tally(earned_, MoveTitle(motion));
    ++t.times;
    t.small += smallGain;
    t.big += bigGain;
    QString said = MoveTitle(motion);
    if (motion == "側転") {
        chain_ = 1;
    } else if (motion == "側転2") {
        ++chain_;
        said = QString("側転 %1連続").arg(chain_);
    }
    say(said + "　" + gains(smallGain, bigGain));
}

void Commentary::faultTaken(FaultKind kind, int points)
{
    Tally& t = tally(faults_, faultTitle(kind));
    ++t.times;
    t.cost += points;
    say(t.name + "　減点 -" + QString::number(t.cost));
}

void Commentary::comboBonus(int smallGain, int bigGain)
{
    Tally& t = tally(earned_, "宙返り4回ボーナス");
    ++t.times;
    t.small += smallGain;
    t.big += bigGain;
    say("宙返り4回ボーナス　" + gains(smallGain, bigGain));
}

std::vector<QStringList> Commentary::summary(const RoutinePoints& p, int usedKinds, int swans, int baseLevel) const
{
    QStringList plus{"加点"};
    int small = 0, big = 5;
    for (const Tally& t : earned_) {
        plus << QString("%1 ×%2　%3").arg(t.name).arg(t.times).arg(gains(t.small, t.big));
        small += t.small;
        big += t.big;
    }
    if (earned_.empty())
        plus << "なし";

    QStringList minus{"減点"};
    int taken = 0;
    for (const Tally& t : faults_) {
        minus << QString("%1 ×%2　-%3").arg(t.name).arg(t.times).arg(t.cost);
        taken += t.cost;
    }
    if (faults_.empty())
        minus << "なし";
    if (taken > 10)
        minus << QString("（10点を越えた %1点は引かれません）").arg(taken - 10);

    const double e = p.evaluation();
    QStringList total{QString("評価 %1（4つの平均）").arg(e)};
    total << QString("小技%1　大技%2").arg(Blank(p.smallTech), Blank(p.bigTech));
    total << QString("減点後%1　魅力%2").arg(Blank(p.fault), Blank(p.charm));
    total << QString("魅力は技 %1種類・スワン %2回から").arg(usedKinds).arg(swans);
    if (small > 10)
        total << QString("小技は10まで（%1点は数えられません）").arg(small - 10);
    if (big > 10)
        total << QString("大技は10まで（%1点は数えられません）").arg(big - 10);
    // Ten judges mark about 評価 each, a twentieth low on average.
    const double judges = e >= 10 ? 100 : 10 * e - 0.5;
    total << QString("審査員の合計は %1 前後").arg(OneDecimal(judges));
    total << QString("B.L.%1 を%2").arg(Blank(baseLevel), judges >= baseLevel ? "越えそうです" : "下回りそうです");
    return {plus, minus, total};
}

} // namespace kz
