#pragma once
// The ghost: in practice, the best kept routine's athlete as a faint copy of
// the same sprites, running its routine in step with the clock while the
// player performs, so the player sees where their timing differs. It is
// drawn only by DrawAthlete, as part of the live athlete's frame and under
// it, so it adds no pause and no frame of its own, and it never touches the
// game state: what the live athlete does is the same with it or without.
// Only practice arms it; nothing else ever does.

#include <QRect>
#include <QRegion>
#include <cstdint>
#include <vector>

class QImage;

namespace kz {

// One frame of the ghost's routine: its cell and place, and when it was
// drawn, in ms from the start of its forward pass at the match's pace.
struct GhostFrame {
    double at = 0;
    std::int16_t cell = 0;
    int x = 0, y = 0;
    bool operator==(const GhostFrame&) const = default;
};

// The frames to show from the next routine on (in order of time).
void ArmGhost(std::vector<GhostFrame> frames);
// Takes it off the arena and forgets it.
void DisarmGhost();
bool GhostArmed();
// The live routine's forward pass begins now: the ghost's clock starts,
// running at the routine's pace (a slowed routine slows the ghost alike).
void StartGhost();
// The live passes are over: the ghost leaves the arena until the next start.
void StopGhost();
bool GhostRunning();

// For DrawAthlete, after it has wiped the live athlete's tile and before it
// puts the athlete on: moves the ghost to its frame due now (wiping where it
// was with the clean arena `bg`) and returns the areas it changed.
QRegion PlaceGhost(QImage& view, const QImage& bg, const QImage& mask, const QImage& figure);

// The faint copy of cell `cell` with its tile's corner at `at`, blended
// into dst (clipped to it): each figure pixel a 3 x 3 block, as the athlete's.
void BlendGhostCell(QImage& dst, QPoint at, const QImage& mask, const QImage& figure, int cell);

} // namespace kz
