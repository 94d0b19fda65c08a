#include "shell/PracticeMenus.h"

#include "game/Practice.h"
#include "game/ReplayKeeper.h"
#include "game/Tournament.h"
#include "platform/Platform.h"
#include "services/Sound.h"
#include "shell/Am.h"
#include "world/Text.h"
#include "world/World.h"

#include <QAction>
#include <QFileInfo>
#include <algorithm>

namespace kz {

namespace {

const QString kReplayTitle = "リプレイ";

void refuse(const QString& file, const QString& problem)
{
    sys().dialogs->warn(kReplayTitle, "このリプレイは再生できません。\n" + file + "\n" + problem);
}

QString slotTitle(ReplaySlot slot)
{
    switch (slot) {
    case ReplaySlot::Best: return "最高の演技";
    case ReplaySlot::Practice: return "最後の練習";
    default: return QString("選手%1の最後").arg(static_cast<int>(slot) - static_cast<int>(ReplaySlot::Seat1) + 1);
    }
}

QString entryLine(const KeptReplay& k)
{
    if (!k.routine)
        return slotTitle(k.slot) + "　（読めません）";
    const Routine& r = *k.routine;
    return slotTitle(k.slot) + "　" + r.name + "　" + MatchName(r.match) + "　評価 " + QString::number(r.evaluation())
        + "　" + r.date;
}

} // namespace

void OnStartStopMenu()
{
    if (SessionRunning()) {
        StopSession();
        return;
    }
    OnMenuStartStop();
}

void OnPracticeMenu()
{
    if (PracticeRunning()) {
        StopSession();
        return;
    }
    if (!IdleForSession())
        return;
    QStringList matches;
    for (int m = 1; m <= 10; ++m)
        matches << MatchName(m) + "(B.L." + Blank(std::min(95, 60 + 2 * m)) + ")";
    PlaySound(10);
    const auto pick = sys().dialogs->choose("練習", "どの試合の速さで練習しますか", matches);
    if (pick)
        RunPractice(*pick + 1);
}

void OnReplayMenu()
{
    if (!IdleForSession())
        return;
    PlaySound(10);
    const std::vector<KeptReplay> kept = KeptReplays();
    if (kept.empty()) {
        sys().dialogs->inform(kReplayTitle, "まだリプレイはありません。\n大会や練習で演技を終えると、ここに残ります。");
        return;
    }
    QStringList lines;
    for (const KeptReplay& k : kept)
        lines << entryLine(k);
    const auto pick = sys().dialogs->choose(kReplayTitle, "見たい演技を選んでください（キーかクリックで止まります）", lines);
    if (!pick)
        return;
    const KeptReplay& k = kept[static_cast<std::size_t>(*pick)];
    if (!k.routine) {
        refuse(k.file, k.problem);
        return;
    }
    PlayReplay(*k.routine);
}

void PlayReplayFile(const QString& path)
{
    if (!IdleForSession())
        return;
    const QString name = QFileInfo(path).fileName();
    const ReplayRead read = ReadReplayFile(path);
    if (!read.routine) {
        refuse(name, read.problem);
        return;
    }
    PlayReplay(*read.routine);
}

void RefreshGameMenu()
{
    auto& a = mainWindow();
    a.practiceAction->setEnabled(IdleForSession() || PracticeRunning());
    a.replayAction->setEnabled(IdleForSession());
}

} // namespace kz
