/*
 * Handlers for the GAME menu's items. Each one returns early unless IdleForSession allows a new
 * session, except where the item stops a running one. Practice shows a dialog with ten matches,
 * pre-set from the preferences, and saves the pace and ghost choice only when it changed. Replays
 * are listed from ListedReplays. An entry or file without a routine is refused with its problem
 * text instead of being played.
 */
#include "shell/PracticeMenus.h"

#include "game/Practice.h"
#include "game/ReplayKeeper.h"
#include "game/Tournament.h"
#include "platform/Platform.h"
#include "services/Sound.h"
#include "shell/Am.h"
#include "shell/BoardRepaint.h"
#include "shell/ControlsDialog.h"
#include "shell/PlayerPreferences.h"
#include "shell/ReplayTable.h"
#include "world/Text.h"
#include "world/World.h"

#include <QAction>
#include <QFileInfo>
#include <algorithm>
#include <array>

namespace kz {

namespace {

QString replayTitle()
{
    return Phrase::translate("Replay", "リプレイ").text();
}

void refuse(const QString& file, const QString& problem)
{
    //: %1 the replay's file, %2 what is wrong with it.
    sys().dialogs->warn(replayTitle(), Phrase::translate("Replay", "このリプレイは再生できません。\n%1\n%2").arg(file).arg(problem).text());
}

} // namespace

void OnStartStopMenu()
{
    if (SessionRunning()) {
        StopSession();
        return;
    }
    // A tournament, or Game Over's slide, begins under the closing menu.
    RepaintBoardNow();
    OnMenuStartStop();
}

void OnPracticeMenu()
{
    if (PracticeRunning()) {
        StopSession();
        return;
    }
    // Neither running practice nor idle: the item does nothing.
    if (!IdleForSession())
        return;
    QStringList matches;
    // Matches are numbered 1 to 10, while the pick is 0-based, which is why RunPractice gets *pick
    // + 1.
    for (int m = 1; m <= 10; ++m)
        matches << MatchTitleWithSpeed(m).text();
    PlaySound(10);
    // The pace and the ghost beside the list, as the player left them last.
    const Preferences& prefs = CurrentPreferences();
    std::vector<DialogOption> options = {
        {Phrase::translate("Practice", "速さ").text(), {"100%", "75%", "50%"},
         prefs.practicePace == 75 ? 1 : prefs.practicePace == 50 ? 2 : 0},
        {Phrase::translate("Practice", "最高の演技をゴーストで表示する").text(), {}, prefs.practiceGhost ? 1 : 0}};
    const auto pick = sys().dialogs->chooseWithOptions(Phrase::translate("Practice", "練習").text(),
                                                       Phrase::translate("Practice", "どの試合の速さで練習しますか").text(),
                                                       matches, options);
    // The index is clamped to 0..2 and mapped, so index 1 gives 75.
    const int pace = std::array{100, 75, 50}[static_cast<std::size_t>(std::clamp(options[0].chosen, 0, 2))];
    const bool ghost = options[1].chosen != 0;
    // The options are read before this check, but a cancel returns here and saves none of them.
    if (!pick)
        return;
    // Writes only on a change, since ChangePreferences writes the file each time.
    if (pace != prefs.practicePace || ghost != prefs.practiceGhost)
        ChangePreferences([&](Preferences& p) {
            p.practicePace = pace;
            p.practiceGhost = ghost;
        });
    RepaintBoardNow();
    RunPractice(*pick + 1, pace, ghost);
}

void OnReplayMenu()
{
    if (!IdleForSession())
        return;
    PlaySound(10);
    const std::vector<ListedReplay> kept = ListedReplays();
    if (kept.empty()) {
        sys().dialogs->inform(replayTitle(), Phrase::translate("Replay", "まだリプレイはありません。\n大会や練習で演技を終えると、ここに残ります。").text());
        return;
    }
    QStringList lines;
    for (const ListedReplay& k : kept)
        lines << ReplayLine(k);
    const auto pick = sys().dialogs->chooseInTable(replayTitle(), Phrase::translate("Replay", "見たい演技を選んでください（キーかクリックで止まります）").text(),
                                                   lines, ReplayTableView(kept, am().boardScale().wholeLogical()));
    if (!pick)
        return;
    // pick indexes kept directly, because the lines were built from kept in the same order.
    const ListedReplay& k = kept[static_cast<std::size_t>(*pick)];
    if (!k.routine) {
        refuse(k.file, k.problem);
        return;
    }
    RepaintBoardNow();
    PlayReplay(*k.routine);
}

void PlayReplayFile(const QString& path)
{
    if (!IdleForSession())
        return;
    // Only the file name appears in the refusal.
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
    // Practice stays enabled while it runs, because choosing it then leaves practice.
    a.practiceAction->setEnabled(IdleForSession() || PracticeRunning());
    a.replayAction->setEnabled(IdleForSession());
    RefreshControlsItem();
}

} // namespace kz
