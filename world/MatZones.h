#pragma once
// Where things happen on the mat, in the athlete's POS_X: the start, the runs
// that cost a point, where a pass ends and what stopping there costs. The
// passes and the turn decide by these; the art generator paints them on the
// floor of the arena picture, at the feet of an athlete standing there.

namespace kz::mat {

inline constexpr int kStartX = 10;

// A forward run that ends beyond this costs a point; so does a return run
// that ends left of kReturnRunFreeFrom.
inline constexpr int kForwardRunFreeTo = 500;
inline constexpr int kReturnRunFreeFrom = 50;

// Standing beyond this ends the forward pass; beyond kForwardFarBeyond the
// athlete turns back faster (the return pass sets its own speed, so it
// changes nothing).
inline constexpr int kForwardStopBeyond = 600;
inline constexpr int kForwardFarBeyond = 640;
// Standing left of this, back behind the start, ends the return pass.
inline constexpr int kReturnStopBelow = kStartX;

// Points taken from 減点 by where a pass ended. A band reaches from its edge
// away from the start until the next band's edge; the first band's edge is
// where stopping stops being free.
struct Band {
    int edge;
    int points;
};
// Going right: a band holds from its edge upwards.
inline constexpr Band kForwardBands[] = {{636, 1}, {641, 2}, {651, 3}, {661, 5}, {701, 8}, {2001, 0}};
// Going left: a band holds from its edge downwards.
inline constexpr Band kReturnBands[] = {{-20, 1}, {-30, 2}, {-60, 4}, {-100, 5}, {-901, 0}};

// The arena tile drawn at POS_X has the sprite cell's corner this far in,
// every cell pixel three wide; a standing figure's feet are centred in its
// cell, so they stand kFeetRightOfPosX right of POS_X in the arena picture.
inline constexpr int kFigureInTile = 40;
inline constexpr int kCellScale = 3;
inline constexpr int kCellSize = 40;
inline constexpr int kFeetRightOfPosX = kFigureInTile + kCellScale * kCellSize / 2;

constexpr int feetX(int posX) { return posX + kFeetRightOfPosX; }

} // namespace kz::mat
