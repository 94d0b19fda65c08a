/*
 * Replays a recorded routine headlessly to collect the frames it draws, and picks the best kept
 * full-pace routine for a match. GhostFramesOf saves the live world in WorldKept, installs a fresh
 * GameState, a GhostBoard and a Platform whose clock is virtual and whose pump and trace are the
 * Collector, then plays both passes from the routine's yields and presses. The Collector turns
 * trace lines into frames timed from the forward pass, and WorldKept restores the real world and
 * pace on return.
 */
#include "game/GhostRun.h"

#include "game/PerformanceTurn.h"
#include "game/PracticeBest.h"
#include "game/ReplayKeeper.h"
#include "performance/Pace.h"
#include "performance/Tape.h"
#include "platform/Surface.h"
#include "platform/Virtual.h"
#include "world/Form.h"
#include "world/GameState.h"
#include "world/MatZones.h"
#include "world/World.h"

#include <memory>

namespace kz {

namespace {

// The board the headless run draws on: an arena view of its own, never
// shown, over the game's own pictures.
class GhostBoard final : public Form {
public:
    explicit GhostBoard(const Form& real) : view_(std::make_unique<Surface>(real.BG.size()))
    {
        BG = real.BG;
        M_BG = real.M_BG;
        CHA = real.CHA;
        M_CHA = real.M_CHA;
        Dummy = real.Dummy.copy();
        // The run draws on a private surface seeded with a copy of the real background.
        view_->image() = real.BG.copy();
        BGV = view_.get();
    }
    PixelScale boardScale() const override { return {}; }
    void setFeedbackLine(bool) override {}
    void setNameCaption(int, const QString&) override {}
    QString nameCaption(int) const override { return {}; }
    void setNameWhite(int, bool) override {}
    bool nameIsWhite(int) const override { return true; }
    void setMenuStartCaption(const Phrase&) override {}

private:
    std::unique_ptr<Surface> view_;
};

// Hears the run: its frames, timed from the forward pass; lets nothing in.
class Collector final : public Trace, public EventPump {
public:
    Collector(const Clock& clock, GameState& s) : clock_(clock), s_(s) {}
    std::vector<GhostFrame> frames;

    bool enabled() const override { return true; }
    void line(const QString& l) override
    {
        // The text after the first space: "draw 5 300 95" splits into four words, giving cell 5
        // and the two numbers after it.
        const QStringView what = QStringView(l).mid(l.indexOf(' ') + 1);
        if (what == u"pass forward") {
            start_ = clock_.now();
            return;
        }
        // Draws before "pass forward" are dropped, since start_ stays -1 until then.
        if (!what.startsWith(u"draw ") || start_ < 0)
            return;
        const auto words = what.split(u' ');
        if (words.size() != 4)
            return;
        frames.push_back({clock_.now() - start_, static_cast<std::int16_t>(words[1].toInt()), words[2].toInt(),
                          words[3].toInt()});
        // At the cap the run is asked to stop rather than the frames being cut.
        if (frames.size() >= kMaxGhostFrames)
            s_.STOP_FLAG = 1; // the passes end at their next turn
    }
    // Neither call waits, so the run never blocks on window events.
    void yield() override {}
    void waitForEvents() override {}

private:
    const Clock& clock_;
    GameState& s_;
    double start_ = -1;
};

// Puts the game's own world back however the run ends.
struct WorldKept {
    // The live world is captured as this is built; the destructor reinstalls it however
    // GhostFramesOf leaves.
    GameState& s = state();
    Form& a = am();
    Platform& p = sys();
    int pace = RoutinePace();
    ~WorldKept()
    {
        installWorld(&s, &a, &p);
        SetRoutinePace(pace);
    }
};

} // namespace

std::vector<GhostFrame> GhostFramesOf(const Routine& r)
{
    // Returns no frames while a tape is busy or another ghost run is going.
    if (TapeBusy() || GhostRunning())
        return {};
    const WorldKept kept;
    VirtualClock clock;
    GameState s;
    Collector collector(clock, s);
    GhostBoard board(kept.a);
    Platform p;
    p.clock = &clock;
    p.pump = &collector;
    p.trace = &collector;
    installWorld(&s, &board, &p);
    SetRoutinePace(kFullPace);

    // Starts the routine as the game does: the recorded match and frame wait, the start mark, row
    // 95.
    s.STOP_FLAG = 0;
    s.MATCH_NO = r.match;
    s.POS_X = mat::kStartX;
    s.POS_Y = 95;
    s.FRAME_WAIT = static_cast<std::int16_t>(r.frameWait);
    StartPlaying({r.yields, r.presses}, nullptr);
    PlayBothPasses();
    StopPlaying();
    return std::move(collector.frames);
}

std::optional<Routine> BestKeptAt(int match)
{
    std::optional<Routine> best;
    auto consider = [&](const std::optional<Routine>& r) {
        // Only full-pace routines of this match count; a later one replaces the best only if
        // BetterRoutine ranks it higher.
        if (r && r->match == match && r->pace == kFullPace && (!best || BetterRoutine(*r, *best)))
            best = r;
    };
    for (const KeptReplay& k : KeptReplays())
        consider(k.routine);
    for (const BestPractice& b : BestPracticeReplays())
        consider(b.routine);
    return best;
}

} // namespace kz
