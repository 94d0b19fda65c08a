#include "game/Practice.h"

#include "game/Commentary.h"
#include "game/GhostRun.h"
#include "game/Judging.h"
#include "game/PerformanceTurn.h"
#include "game/Tournament.h"
#include "game/TournamentCommentary.h"
#include "game/TournamentLog.h"
#include "performance/Ghost.h"
#include "performance/Pace.h"
#include "performance/Tape.h"
#include "platform/Platform.h"
#include "platform/Surface.h"
#include "presentation/Arena.h"
#include "presentation/Messages.h"
#include "world/Form.h"
#include "world/GameState.h"
#include "world/Text.h"
#include "world/World.h"

#include <QAbstractButton>
#include <QFrame>
#include <QLabel>
#include <algorithm>

namespace kz {

namespace {

enum class Kind { None, Practice, Replay };
Kind gKind = Kind::None;
std::optional<RoutinePoints> gReplayPoints;

// What the board showed before a session: the arena and its clean copy, and
// the two message lines. Put back as it was, without a slide or a trace.
struct BoardShown {
    QImage view, arena;
    QFont arenaFont;
    QColor arenaText;
    std::array<Phrase, 2> lines;

    static BoardShown take()
    {
        auto& a = am();
        return {a.BGV->image().copy(), a.BG.copy(), a.BG_FONT, a.BG_TEXT_COLOR, a.shownMessages};
    }
    void putBack() const
    {
        auto& a = am();
        a.BG = arena;
        a.BG_FONT = arenaFont;
        a.BG_TEXT_COLOR = arenaText;
        a.BGV->setImage(view);
        a.shownMessages = lines;
        a.L_MES1->setText(lines[0].text());
        a.L_MES2->setText(lines[1].text());
    }
};

// The board as for a tournament while it lives; afterwards the state as it
// was before and the board as it was, idle again. Nothing here may pause or
// yield: it also runs while an end of the program unwinds the session.
class Session {
public:
    explicit Session(Kind kind) : saved_(state()), shown_(BoardShown::take())
    {
        gKind = kind;
        auto& a = am();
        // A smaller lower line: the feedback names a move with its points,
        // sometimes with the fault that came with it on a second line.
        a.setFeedbackLine(true);
        EndTournamentCommentary();
        a.SELE->setVisible(false);
        a.setMenuStartCaption(Phrase::translate("Menu", "停止"));
        state().STOP_FLAG = 0;
    }
    ~Session()
    {
        StopPlaying();
        DisarmGhost();
        SetRoutinePace(kFullPace);
        auto& a = am();
        a.Are->setVisible(false);
        a.Pre->setVisible(false);
        state() = saved_;
        shown_.putBack();
        a.setFeedbackLine(false);
        a.SELE->setVisible(true);
        a.setMenuStartCaption(Phrase::translate("Menu", "開始"));
        a.GM_START->setFocus();
        gKind = Kind::None;
    }
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

private:
    GameState saved_;
    BoardShown shown_;
};

void setTheScene(int match, const Phrase& title)
{
    auto& s = state();
    ResetArena();
    s.MATCH_NO = match;
    s.BASE_LEVEL = std::min(95, 60 + 2 * match);
    DrawCrowd(PracticeRandom());
    ShowMessage(0, title);
}

// The routine under way, told to the commentary.
bool performWatched(Commentary& c, bool practising)
{
    Watching watching(c);
    return PerformRoutine(practising);
}

// The best routine kept at this match, to run beside the next one; the best
// may have changed with the last routine. Without one, the lower line says so.
void readyGhost(int match)
{
    DisarmGhost();
    if (const std::optional<Routine> best = BestKeptAt(match)) {
        ArmGhost(GhostFramesOf(*best));
        return;
    }
    //: Practice's lower line when the ghost has nothing to run: %1 the player's name.
    ShowFeedback(Phrase::translate("Practice", "%1ｻﾝの演技\nゴースト：この試合の演技がまだ残っていません").arg(am().nameCaption(0)));
}

// The judging's first steps, then the summary over the arena.
void showResults(const Commentary& c)
{
    auto& s = state();
    ClampPoints();
    const RoutinePoints points = PointsOf(s);
    s.EVALUATION = points.evaluation();
    ShowPoints();
    //: Practice and replays, after the routine: %1 is the evaluation ("6.25").
    ShowMessage(1, Phrase::translate("Practice", "評価 %1").arg(QString::number(s.EVALUATION)));
    int kinds = 0;
    for (int k = 0; k <= 5; ++k)
        kinds += s.MOVE_USED[k];
    ShowNotes(c.summary(points, kinds, s.MOVE_USED[6], s.BASE_LEVEL));
}

} // namespace

bool PracticeRunning()
{
    return gKind == Kind::Practice;
}

bool ReplayRunning()
{
    return gKind == Kind::Replay;
}

bool SessionRunning()
{
    return gKind != Kind::None;
}

bool IdleForSession()
{
    return gKind == Kind::None && !TournamentRunning() && state().STOP_FLAG == 1;
}

Phrase SpeedAgainstFirstMatch(int match)
{
    // Frames come this many times as often: in tenths, rounded.
    const int first = MatchFrameWait(1), wait = MatchFrameWait(match);
    const int tenths = (20 * first + wait) / (2 * wait);
    //: How fast a match runs against the first qualifier: %1 the multiple with one decimal ("1.6").
    return Phrase::translate("Practice", "×%1").arg(QString("%1.%2").arg(tenths / 10).arg(tenths % 10));
}

Phrase MatchTitleWithSpeed(int match, bool brief)
{
    //: A match in practice's title and list: %1 its name and mark ("予選 5試合目(B.L. 70)"), %2 its speed ("×1.6").
    //: The title has little room left: a narrow blank between them.
    return Phrase::translate("Practice", "%1 %2", "match and speed")
        .arg(MatchTitle(match, std::min(95, 60 + 2 * match), brief))
        .arg(SpeedAgainstFirstMatch(match));
}

Random& PracticeRandom()
{
    static Random random;
    return random;
}

void RunPractice(int match, int pace, bool ghost)
{
    if (!IdleForSession() || match < 1 || match > 10 || !ValidPace(pace))
        return;
    Session session(Kind::Practice);
    auto& s = state();
    const Phrase matchTitle = MatchTitleWithSpeed(match, true);
    //: The upper line while practising: %1 the match, its mark and its speed ("予選 1試合目(B.L. 62) ×1.0").
    Phrase title = Phrase::translate("Practice", "練習　%1").arg(matchTitle);
    if (pace != kFullPace)
        //: The upper line while practising slower: %1 as above, %2 the pace in percent after the game's blank (" 75").
        title = Phrase::translate("Practice", "練習　%1　速さ%2%").arg(matchTitle).arg(Blank(pace));
    setTheScene(match, title);
    SetRoutinePace(pace);
    while (s.STOP_FLAG == 0) {
        s.CUR_SEAT = 0;
        s.MOVE_USED.fill(0);
        PrepareTurn(am().nameCaption(0), MatchFrameWait(match));
        if (ghost)
            readyGhost(match);
        WaitForAre();
        if (s.STOP_FLAG == 1)
            break;
        Commentary c;
        if (!performWatched(c, true))
            break;
        // The statistics count routines at the match's own speed.
        if (pace == kFullPace)
            NotePracticeRoutine(match);
        showResults(c);
        WaitForPre();
        ClearNotes();
    }
}

void PlayReplay(const Routine& r)
{
    gReplayPoints.reset();
    if (!IdleForSession())
        return;
    Session session(Kind::Replay);
    auto& s = state();
    //: The upper line while a replay plays: %1 the match's name.
    setTheScene(r.match, Phrase::translate("Practice", "リプレイ　%1").arg(MatchPhrase(r.match)));
    s.CUR_SEAT = static_cast<std::int16_t>(r.seat == Routine::kPractice ? 0 : r.seat);
    s.MOVE_USED.fill(0);
    PrepareTurn(r.name, static_cast<std::int16_t>(r.frameWait));
    SetRoutinePace(r.pace);
    StartPlaying({r.yields, r.presses}, [] { StopSession(); });
    Commentary c;
    const bool done = performWatched(c, false);
    StopPlaying();
    if (!done)
        return;
    gReplayPoints = PointsOf(s);
    showResults(c);
    WaitForPre();
    ClearNotes();
}

std::optional<RoutinePoints> LastReplayPoints()
{
    return gReplayPoints;
}

void StopSession()
{
    if (gKind != Kind::None)
        state().STOP_FLAG = 1;
}

} // namespace kz
