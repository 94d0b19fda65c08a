#pragma once
// Scoring a finished routine: clamps, 魅力, the evaluation, and ten judges.

#include <cstdint>

namespace kz {
struct GameState;
}

namespace kz {

// Returns false when a stop was requested (tested once, after 魅力).
bool JudgeRoutine();

// A finished routine's four point values as the judging takes them (小技,
// 大技 and 減点 clamped, 魅力 from the kinds performed), and its 評価.
struct RoutinePoints {
    int smallTech = 0, bigTech = 0, fault = 0, charm = 0;
    double evaluation() const { return (smallTech + bigTech + fault + charm) / 4.0; }
};
RoutinePoints PointsOf(const GameState& s);

// The judging's first steps, shared with practice: the clamps and 魅力 ...
void ClampPoints();
// ... and, once 評価 is set, 評価 and the point values on the lower line.
void ShowPoints();

// 魅力 by the number of kinds performed plus the swans.
std::int16_t CharmFor(int kinds);

} // namespace kz
