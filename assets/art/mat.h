// The marks painted on the arena's mat. Each lies where the athlete's feet
// stand when the game decides something there; the positions come from the
// game's own (world/MatZones.h), so the floor cannot drift from the rules.
#pragma once

#include "figure.h"
#include "world/MatZones.h"

#include <QRgb>
#include <vector>

namespace art {

// The floor's top edge, the row under a standing athlete's feet, and the
// carpet below it that carries the marks.
inline constexpr int kMatTop = 95 + kz::mat::kFigureInTile + kz::mat::kCellScale * (kFootRow + 1);
inline constexpr int kCarpetRows = 13;
// A row of the carpet where every mark shows (the dashes included).
inline constexpr int kMarkRow = kMatTop + 2;

enum class Paint {
    StartLine,  // gold tape: where the athlete greets and starts
    RunLine,    // dashed tape: a run ending past it costs a point
    FreeZone,   // green patch: a pass may end here for free
    Boundary,   // white tape: out of bounds from here
    Band,       // red tint, the stronger the more stopping there costs
};

struct MatMark {
    int x;       // the first picture column of what the mark begins
    int toward;  // +1: it reaches to the right of x; -1: to the left
    Paint paint;
    int points;  // out-of-bounds: what stopping there costs
};

// Every mark, in one place: from the forward pass's start to the end of
// the return pass.
inline std::vector<MatMark> matMarks() {
    using namespace kz::mat;
    std::vector<MatMark> marks = {
        {feetX(kStartX), +1, Paint::StartLine, 0},
        {feetX(kForwardRunFreeTo + 1), +1, Paint::RunLine, 0},
        {feetX(kForwardStopBeyond + 1), +1, Paint::FreeZone, 0},
        {feetX(kReturnRunFreeFrom - 1), -1, Paint::RunLine, 0},
        {feetX(kReturnStopBelow - 1), -1, Paint::FreeZone, 0},
    };
    for (const Band& b : kForwardBands)
        marks.push_back({feetX(b.edge), +1, &b == kForwardBands ? Paint::Boundary : Paint::Band, b.points});
    for (const Band& b : kReturnBands)
        marks.push_back({feetX(b.edge), -1, &b == kReturnBands ? Paint::Boundary : Paint::Band, b.points});
    return marks;
}

namespace matpal {
inline constexpr QRgb carpet = 0xff3a62b4;
inline constexpr QRgb carpetFar = 0xff4670c0;  // the far rows catch more light
inline constexpr QRgb edge = 0xff8eaee6;       // the top edge, under the feet
inline constexpr QRgb tape = 0xfff4f4ee;
inline constexpr QRgb start = 0xfff2c230;
inline constexpr QRgb free = 0xff4aa878;
inline constexpr QRgb out = 0xffa83c4c;        // the border beyond the lines
}  // namespace matpal

inline QRgb mix(QRgb a, QRgb b, double t) {
    auto ch = [t](int x, int y) { return int(x + (y - x) * t + 0.5); };
    return qRgb(ch(qRed(a), qRed(b)), ch(qGreen(a), qGreen(b)), ch(qBlue(a), qBlue(b)));
}

// The plain carpet on row y.
inline QRgb carpetAt(int y) { return y < kMatTop + 3 ? matpal::carpetFar : matpal::carpet; }

// A pass may end on the green for free.
inline QRgb freeAt(int y) { return mix(carpetAt(y), matpal::free, 0.6); }

// The border on row y under a band that costs this much: the dearer, the
// deeper its red.
inline QRgb bandAt(int y, int points) {
    const QRgb base = y < kMatTop + 3 ? mix(matpal::out, 0xffffffff, 0.08) : matpal::out;
    if (points <= 0) return carpetAt(y);
    if (points >= 8) return mix(base, 0xff000000, 0.4);
    return points <= 3 ? mix(base, 0xffffffff, 0.12 * (3 - points)) : mix(base, 0xff000000, 0.1 * (points - 3));
}

// What a mark looks like on the mark row at its own column.
inline QRgb markColour(const MatMark& m) {
    switch (m.paint) {
    case Paint::StartLine: return matpal::start;
    case Paint::RunLine:
    case Paint::Boundary: return matpal::tape;
    case Paint::FreeZone: return freeAt(kMarkRow);
    case Paint::Band: break;
    }
    return bandAt(kMarkRow, m.points);
}

}  // namespace art
