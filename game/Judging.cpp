/*
 * Turns a finished routine's tallies into points and runs the ten judges. PointsOf reads the
 * state's counters with clamps and takes 魅力 from how many of the seven MOVE_USED kinds are set.
 * JudgeRoutine first writes those clamped values back through ClampPoints, then sets 評価 as their
 * mean and shows it. It then draws each judge's mark around 評価 from the shared generator and adds
 * the marks' sum to the seat's total.
 */
#include "game/Judging.h"

#include "game/Tournament.h"
#include "game/TournamentLog.h"
#include "platform/Platform.h"
#include "presentation/Messages.h"
#include "presentation/Scoreboard.h"
#include "services/Sound.h"
#include "world/GameState.h"
#include "world/Text.h"
#include "world/World.h"

#include <algorithm>
#include <cmath>

namespace kz {

std::int16_t CharmFor(int m)
{
    // The index is the count of kinds, 0..10. For example, four kinds give 8, and seven or more
    // give 10.
    static constexpr std::int16_t table[] = {0, 2, 5, 7, 8, 8, 9, 10, 10, 10, 10};
    if (m < 0 || m > 10)
        return 0;
    return table[m];
}

RoutinePoints PointsOf(const GameState& s)
{
    int kinds = 0;
    for (int k = 0; k <= 6; ++k)
        kinds += s.MOVE_USED[k];
    RoutinePoints r;
    r.smallTech = std::min<int>(s.SMALL_TECH, 10);
    r.bigTech = std::min<int>(s.BIG_TECH, 10);
    // 減点 starts at 10 and falls with each fault; the clamp keeps heavy deductions from going below
    // 0.
    r.fault = std::clamp<int>(s.FAULT_SCORE, 0, 10);
    r.charm = CharmFor(kinds);
    return r;
}

void ClampPoints()
{
    auto& s = state();
    const RoutinePoints r = PointsOf(s);
    s.SMALL_TECH = static_cast<std::int16_t>(r.smallTech);
    s.BIG_TECH = static_cast<std::int16_t>(r.bigTech);
    s.FAULT_SCORE = static_cast<std::int16_t>(r.fault);
    s.CHARM = static_cast<std::int16_t>(r.charm);
}

void ShowPoints()
{
    const auto& s = state();
    auto& p = sys();
    ShowMessage(1, Phrase::translate("Judging", "評価"));
    PlaySound(11);
    p.pause(600);
    //: The lower message line: the routine's points, each after a blank (" 7").
    ShowMessage(1, Phrase::translate("Judging", "小技%1/大技%2/魅力%3")
                       .arg(Blank(s.SMALL_TECH))
                       .arg(Blank(s.BIG_TECH))
                       .arg(Blank(s.CHARM)));
    p.pause(600);
    if (s.FAULT_SCORE == 10)
        ShowMessage(1, Phrase::translate("Judging", "減点　なし"));
    else
        //: The deductions taken, after a blank (" 2").
        ShowMessage(1, Phrase::translate("Judging", "減点 -%1").arg(Blank(10 - s.FAULT_SCORE)));
    p.pause(100);
}

bool JudgeRoutine()
{
    auto& s = state();
    auto& p = sys();
    auto& rnd = p.random;

    ClampPoints();
    if (s.STOP_FLAG == 1)
        return false;

    // For example, 小技 6, 大技 8, 減点 10 and 魅力 8 give (6+8+10+8)/4 = 8.0.
    s.EVALUATION = PointsOf(s).evaluation();
    ShowPoints();
    WaitForPre();

    ShowMessage(1, Phrase::translate("Judging", "審査員評価"));
    PlaySound(11);
    p.pause(600);
    PlaySound(13);
    p.pause(300);

    const double e = s.EVALUATION;
    s.JUDGE_SUM = 0;
    for (s.JUDGE_NO = 1; s.JUDGE_NO <= 10; ++s.JUDGE_NO) {
        const int j = s.JUDGE_NO;
        // The two tenths of the spread are single precision, as the marks show.
        const float v = static_cast<float>(rnd.draw(5)) / 10.0f;
        const float w = static_cast<float>(rnd.draw(6)) / 10.0f;
        double x = e + static_cast<double>(v) - static_cast<double>(w);
        // A perfect 評価 overrides the spread with 10. If draw(10) returns 2, the mark is 9.8
        // instead, or 9.9 when draw(3) then returns 1.
        if (e == 10) {
            x = 10;
            p.pause(400);
            if (rnd.draw(10) == 2) {
                x = 9.8;
                if (rnd.draw(3) == 1)
                    x = 9.9;
            }
        }
        if (e >= 9.5 && j == 5) {
            x = 10;
            p.pause(300);
        }
        // rnd.draw comes first in the condition, so it is drawn for every judge whatever 評価 is.
        // Reordering the test would shift every later draw in the sequence.
        if (rnd.draw(3) == 2 && e >= 8.5 && e <= 9 && j == 6) {
            x = 9.8;
            p.pause(300);
        }
        if (rnd.draw(10) == 1 && e >= 8.5 && e <= 9 && j == 10) {
            x = 9.7;
            p.pause(300);
        }
        const int suspense = rnd.draw(200);
        // The pause before a mark grows with the mark. A mark of 9.3 with a suspense draw of 50
        // waits 10*9+50 = 140, while any mark under 5 waits only 10.
        s.FRAME_WAIT = static_cast<std::int16_t>(10 * static_cast<int>(std::floor(x)) + suspense);
        if (x < 5)
            s.FRAME_WAIT = 10;
        p.pause(s.FRAME_WAIT);
        s.JUDGE_SUM += x;
        PutScore(s.JUDGE_NO, JudgeText(x), s.CUR_SEAT);
        if (j == 1 && x > 8.5) {
            PlaySound(9);
            p.pause(1200);
        }
    }

    p.pause(500);
    if (s.JUDGE_SUM > 85)
        PlaySound(9);
    PutScore(11, OneDecimal(s.JUDGE_SUM), s.CUR_SEAT);
    p.pause(400);
    PlaySound(14);
    const int seat = s.CUR_SEAT;
    // The seat's score is the sum of the ten marks, at most 100; a sum over 85 played the extra
    // sound above.
    s.PL_SCORE[seat] = s.JUDGE_SUM;
    s.PL_TOTAL[seat] = s.PL_TOTAL[seat] + s.PL_SCORE[seat];
    PutScore(12, OneDecimal(s.PL_TOTAL[seat]), s.CUR_SEAT);
    NoteJudgedRoutine();
    return true;
}

} // namespace kz
