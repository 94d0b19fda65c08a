#include "game/Tournament.h"

#include "game/Judging.h"
#include "game/PerformanceTurn.h"
#include "game/Settings.h"
#include "game/TournamentCommentary.h"
#include "game/TournamentLog.h"
#include "performance/EndingShow.h"
#include "platform/Platform.h"
#include "platform/Surface.h"
#include "presentation/Arena.h"
#include "presentation/Messages.h"
#include "presentation/Ranking.h"
#include "presentation/Scoreboard.h"
#include "services/Sound.h"
#include "world/Form.h"
#include "world/GameState.h"
#include "world/Text.h"
#include "world/World.h"

#include <QAbstractButton>
#include <QFrame>
#include <QPushButton>

namespace kz {

namespace {

// A tournament call runs inside the click handler that started it and lets
// the window handle events at its waits. These guards keep a second
// tournament from starting inside the first while it is still unwinding.
enum class StartRequest { None, Button, Menu };
int gTournamentDepth = 0;
StartRequest gPending = StartRequest::None;
bool gInGameOver = false;

void setAllNamesWhite()
{
    for (int seat = 0; seat < kSeats; ++seat)
        am().setNameWhite(seat, true);
}

// A button that hides hands the keys back to the arena, where the routine's
// presses belong; it must not keep them while hidden.
void hideButton(QAbstractButton* button)
{
    button->setVisible(false);
    am().BGV->setFocus();
}

void waitForButton(QAbstractButton* button, const char* name)
{
    auto& s = state();
    button->setVisible(true);
    button->setFocus();
    sys().note(QString("wait ") + name);
    // The first look is a plain yield, so a wait that begins after a stop
    // ends at once; after that the wait blocks until something happens.
    bool first = true;
    while (button->isVisible()) {
        if (first)
            sys().yield();
        else
            sys().waitForEvents();
        first = false;
        if (s.STOP_FLAG == 1)
            hideButton(button);
    }
}

void backToIdle()
{
    auto& s = state();
    s.STOP_FLAG = 1;
    EndTournamentCommentary();
    am().SELE->setVisible(true);
    am().setMenuStartCaption(Phrase::translate("Menu", "開始"));
    am().GM_START->setFocus();
}

// Runs start requests one after another, never one inside another.
void runStartRequests(StartRequest request)
{
    if (gTournamentDepth > 0) {
        // The previous tournament is still on its way out: start right after it returns.
        if (request == StartRequest::Button)
            PlaySound(10);
        gPending = request;
        sys().note("start deferred");
        return;
    }
    bool fresh = true;
    gPending = request;
    while (gPending != StartRequest::None) {
        const StartRequest r = gPending;
        gPending = StartRequest::None;
        if (r == StartRequest::Button) {
            setAllNamesWhite();
            if (fresh)
                PlaySound(10); // a deferred click already sounded when it was made
        } else {
            state().STOP_FLAG = 0;
        }
        fresh = false;
        ++gTournamentDepth;
        try {
            StartTournament();
        } catch (...) {
            --gTournamentDepth;
            gPending = StartRequest::None;
            throw;
        }
        --gTournamentDepth;
        AnnounceTournamentRecords();
    }
    // A count chosen while the tournament ran renames the seats only now.
    int chosen = state().LAST_PLAYER;
    for (int k = 0; k < kSeats; ++k)
        if (am().SEL[k]->isChecked())
            chosen = k;
    if (chosen != state().LAST_PLAYER)
        ShowSeatNames(chosen);
}

} // namespace

void ShowSeatNames(int lastSeat)
{
    auto& s = state();
    for (int seat = 0; seat < kSeats; ++seat)
        am().setNameCaption(seat, s.PL_NAME[seat]);
    for (int seat = lastSeat + 1; seat < kSeats; ++seat)
        am().setNameCaption(seat, " ");
}

Phrase MatchPhrase(int match)
{
    // The ten matches' names: the upper message line, the records and the replay list.
    switch (match) {
    case 6: return Phrase::translate("Match", "大会初戦");
    case 7: return Phrase::translate("Match", "大会２回戦");
    case 8: return Phrase::translate("Match", "準々決勝");
    case 9: return Phrase::translate("Match", "準決勝");
    case 10: return Phrase::translate("Match", "決勝");
    default:
        //: Matches 1 to 5, the qualifying rounds: %1 is the number after a blank (" 1").
        return Phrase::translate("Match", "予選%1試合目").arg(Blank(match));
    }
}

Phrase BriefMatchPhrase(int match)
{
    // The same names where the upper line also says practice: as short as a
    // language needs them to fit.
    switch (match) {
    case 6: return Phrase::translate("Match", "大会初戦", "brief");
    case 7: return Phrase::translate("Match", "大会２回戦", "brief");
    case 8: return Phrase::translate("Match", "準々決勝", "brief");
    case 9: return Phrase::translate("Match", "準決勝", "brief");
    case 10: return Phrase::translate("Match", "決勝", "brief");
    default:
        //: A qualifying round where little room is left: %1 is its number after a blank (" 1").
        return Phrase::translate("Match", "予選%1試合目", "brief").arg(Blank(match));
    }
}

QString MatchName(int match)
{
    return MatchPhrase(match).text();
}

Phrase MatchTitle(int match, int baseLevel, bool brief)
{
    //: A match and its qualifying mark on the upper message line: %1 the
    //: match's name, %2 the mark after a blank (" 62"). Must fit the line
    //: with the longest name.
    return Phrase::translate("Match", "%1(B.L.%2)").arg(brief ? BriefMatchPhrase(match) : MatchPhrase(match)).arg(Blank(baseLevel));
}

bool TournamentRunning()
{
    return gTournamentDepth > 0;
}

void ResetTournamentGuards()
{
    gTournamentDepth = 0;
    gPending = StartRequest::None;
    gInGameOver = false;
}

void OnStartButton()
{
    runStartRequests(StartRequest::Button);
}

void OnMenuStartStop()
{
    auto& s = state();
    if (s.STOP_FLAG == 0) {
        if (!gInGameOver)
            GameOver();
        return;
    }
    runStartRequests(StartRequest::Menu);
}

void OnAreClicked()
{
    PlaySound(10);
    hideButton(am().Are);
    sys().note("press Are");
}

void OnPreClicked()
{
    PlaySound(10);
    hideButton(am().Pre);
    sys().note("press Pre");
}

void StartTournament()
{
    auto& s = state();
    auto& a = am();
    SaveSettings();
    for (int k = 0; k < kSeats; ++k)
        if (a.SEL[k]->isChecked())
            s.LAST_PLAYER = k;
    for (int seat = 0; seat < kSeats; ++seat)
        s.PL_STATE[seat] = seat <= s.LAST_PLAYER ? 1 : -1;
    a.SELE->setVisible(false);
    s.STOP_FLAG = 0;
    for (int seat = 0; seat < kSeats; ++seat)
        s.PL_RANK[seat] = 0;
    a.setMenuStartCaption(Phrase::translate("Menu", "停止"));
    ShowSeatNames(s.LAST_PLAYER);
    RunTournament();
}

void RunTournament()
{
    auto& s = state();
    auto& a = am();
    EndTournamentCommentary();
    ShowMessage(0, Phrase::translate("Message", "Game Start"));
    ShowMessage(1, Phrase());
    for (int seat = 0; seat < kSeats; ++seat) {
        s.PL_TOTAL[seat] = 0;
        s.PL_MRANK[seat] = 0;
    }
    // The last tournament's 得点 and 総合 go with its totals, and so do its
    // standings; between matches they stay. Rows that show nothing there are
    // not drawn again.
    ClearTotals();
    ClearRankings();
    DrawRecordBoard();
    ResetArena();
    for (;;) {
        s.MATCH_NO += 1;
        DrawCrowd();
        s.BASE_LEVEL = 60 + 2 * s.MATCH_NO;
        ScoreOpponents();
        if (s.BASE_LEVEL > 95)
            s.BASE_LEVEL = 95;
        for (int row = 0; row < kSeats; ++row)
            for (s.JUDGE_NO = 1; s.JUDGE_NO <= 10; ++s.JUDGE_NO)
                PutScore(s.JUDGE_NO, " ", row);
        if (s.MATCH_NO == 11) {
            ShowMessage(0, Phrase::translate("Message", "試合終了"));
            NoteTournamentEnd();
            AnnouncePlacings();
            return;
        }
        ShowMessage(0, MatchTitle(s.MATCH_NO, s.BASE_LEVEL));

        for (s.CUR_SEAT = 0; s.CUR_SEAT <= s.LAST_PLAYER; ++s.CUR_SEAT) {
            for (int k = 0; k < 10; ++k)
                s.MOVE_USED[k] = 0;
            if (s.PL_STATE[s.CUR_SEAT] <= 0) {
                a.setNameWhite(s.CUR_SEAT, false);
                continue;
            }
            if (!PerformTurn())
                return;
            if (!JudgeRoutine())
                return;
        }

        RankTotals();
        RankMatch();
        for (int seat = 0; seat <= s.LAST_PLAYER; ++seat)
            if (s.PL_STATE[seat] == 1 && s.PL_SCORE[seat] < s.BASE_LEVEL)
                s.PL_STATE[seat] = 0;
        MarkMatchList();
        MarkTotalsList();
        sys().pause(200);
        sys().yield();

        for (int seat = 0; seat <= s.LAST_PLAYER; ++seat) {
            if (s.PL_STATE[seat] == 0) {
                a.setNameWhite(seat, false);
                //: The lower message line after a match: %1 is a player's name.
                ShowMessage(1, Phrase::translate("Message", "%1ｻﾝは敗退").arg(a.nameCaption(seat)));
                PlaySound(16);
                s.PL_STATE[seat] = -1;
                CommentOnKnockout(seat);
                WaitForPre();
            } else if (s.PL_STATE[seat] == 1) {
                //: The lower message line after a match: %1 is a player's name.
                ShowMessage(1, Phrase::translate("Message", "%1ｻﾝはクリア!").arg(a.nameCaption(seat)));
                PlaySound(16);
                sys().pause(400);
            }
        }

        bool anyLeft = false;
        for (int seat = 0; seat < kSeats; ++seat)
            anyLeft = anyLeft || s.PL_STATE[seat] > 0;
        if (!anyLeft) {
            GameOver();
            return;
        }
        DrawRecordBoard();
        sys().yield();
    }
}

void WaitForAre()
{
    waitForButton(am().Are, "Are");
}

void WaitForPre()
{
    waitForButton(am().Pre, "Pre");
}

void AnnouncePlacings()
{
    auto& s = state();
    for (s.CUR_SEAT = 0; s.CUR_SEAT <= s.LAST_PLAYER; ++s.CUR_SEAT) {
        const int seat = s.CUR_SEAT;
        if (s.PL_STATE[seat] <= 0)
            continue;
        //: After the final: %1 a player's name, %2 the place after a blank (" 3").
        ShowMessage(1, Phrase::translate("Message", "%1サンは%2位").arg(s.PL_NAME[seat]).arg(Blank(s.PL_RANK[seat] + 1)));
        PlaySound(19);
        sys().pause(1000);
        const std::int16_t show = s.PL_RANK[seat] <= 2 ? static_cast<std::int16_t>(s.PL_RANK[seat] + 1) : 4;
        EndingShow(show);
        sys().pause(1000);
        WaitForPre();
    }
    PauseMusic();
    FinishTournament();
}

void GameOver()
{
    gInGameOver = true;
    try {
        ShowMessage(1, Phrase::translate("Message", "Game Over"));
        PlaySound(17);
        SaveSettings();
        // The banner shows what Kez.ini now holds: a seat knocked out this
        // match may have raised the record.
        RefreshRecordBoard();
        NoteTournamentEnd();
        // A stop while Are You Ready? waits: Press Key! takes its place.
        hideButton(am().Are);
        WaitForPre();
    } catch (...) {
        gInGameOver = false;
        throw;
    }
    gInGameOver = false;
    backToIdle();
    setAllNamesWhite();
}

void FinishTournament()
{
    ShowMessage(1, Phrase::translate("Message", "おつかれさまでした"));
    PlaySound(9);
    // A record set in a completed tournament must not wait for the next start.
    SaveSettings();
    RefreshRecordBoard();
    sys().pause(2000);
    WaitForPre();
    backToIdle();
}

} // namespace kz
