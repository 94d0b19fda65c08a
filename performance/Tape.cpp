/*
 * Shared file-scope state ties the pieces together: gMode picks what CountHand and CountFoot do,
 * and TapeYield is the clock. While recording, each press bumps its counter and is added to gRuns;
 * TapeYield empties gRuns before sys().yield() and files what gathered there under the yield's
 * index. While playing, the player's presses go only to gOnPlayerInput, and TapeYield counts the
 * tape's presses for the current index after the window has had its turn.
 */
#include "performance/Tape.h"

#include "performance/Passes.h"
#include "platform/Platform.h"
#include "world/GameState.h"
#include "world/World.h"

namespace kz {

namespace {

enum class Mode { Off, Recording, Playing };

Mode gMode = Mode::Off;
Tape gTape;
int gYield = 0;          // yields made since recording or playing began
std::size_t gNext = 0;   // playing: the next entry of the tape
std::vector<PressRun> gRuns; // recording: presses counted in the yield under way
std::function<void()> gOnPlayerInput;

void note(bool hand)
{
    if (gMode != Mode::Recording)
        return;
    // Presses in a row on the same control share one run: hand, hand, foot becomes {hand, 2},
    // {foot, 1}.
    if (!gRuns.empty() && gRuns.back().hand == hand)
        ++gRuns.back().count;
    else
        gRuns.push_back({hand, 1});
}

void countHand()
{
    state().HAND_CNT += 1;
    sys().note("input hand");
}

void countFoot()
{
    state().FOOT_CNT += 1;
    sys().note("input foot");
}

} // namespace

void CountHand()
{
    if (gMode == Mode::Playing) {
        if (gOnPlayerInput)
            gOnPlayerInput();
        return;
    }
    countHand();
    note(true);
}

void CountFoot()
{
    if (gMode == Mode::Playing) {
        if (gOnPlayerInput)
            gOnPlayerInput();
        return;
    }
    countFoot();
    note(false);
}

void TapeYield()
{
    if (gMode == Mode::Playing) {
        // The window still handles its events: repaints, a key that stops
        // the replay, the close box.
        sys().yield();
        // Entries are read in order up to the current index; one whose index has already passed is
        // skipped, so presses are never counted late.
        for (; gNext < gTape.presses.size() && gTape.presses[gNext].yield <= gYield; ++gNext) {
            const PressesAt& p = gTape.presses[gNext];
            if (p.yield < gYield)
                continue;
            for (const PressRun& run : p.runs)
                for (int i = 0; i < run.count; ++i)
                    run.hand ? countHand() : countFoot();
        }
        ++gYield;
        return;
    }
    // Emptied first so that the runs hold only presses that arrived during this yield.
    gRuns.clear();
    sys().yield();
    if (gMode == Mode::Recording) {
        // A yield with no presses files no entry, but the index still advances to stay in step
        // with playback.
        if (!gRuns.empty())
            gTape.presses.push_back({gYield, std::exchange(gRuns, {})});
        ++gYield;
    }
}

void StartRecording()
{
    gMode = Mode::Recording;
    gTape = {};
    gYield = 0;
}

Tape StopRecording()
{
    if (gMode != Mode::Recording)
        return {};
    gMode = Mode::Off;
    gTape.yields = gYield;
    // The tape is handed over and the stored one left empty.
    return std::exchange(gTape, {});
}

void StartPlaying(const Tape& tape, std::function<void()> onPlayerInput)
{
    gMode = Mode::Playing;
    gTape = tape;
    gYield = 0;
    gNext = 0;
    gOnPlayerInput = std::move(onPlayerInput);
}

void StopPlaying()
{
    if (gMode != Mode::Playing)
        return;
    gMode = Mode::Off;
    gTape = {};
    // Dropped so that a later press reaches the counters again.
    gOnPlayerInput = nullptr;
}

bool TapePlaying()
{
    return gMode == Mode::Playing;
}

bool TapeBusy()
{
    return gMode != Mode::Off;
}

} // namespace kz
