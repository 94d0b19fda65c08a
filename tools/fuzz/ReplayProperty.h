#pragma once
// What must hold for any bytes read as a replay file: the reader returns (no
// crash, no hang), refuses with a reason or gives a routine within the
// file's limits, and that routine written back reads back the same.
// Shared by the fuzzer and the regression test that replays what it found.

#include "services/ReplayFile.h"

#include <string>

namespace kz::fuzz {

// Empty when the property holds, else what went wrong.
inline std::string CheckReplayBytes(const QByteArray& bytes)
{
    const ReplayRead read = ParseReplay(bytes);
    if (!read.routine)
        return read.problem.isEmpty() ? "refused without a reason" : std::string();
    if (!read.problem.isEmpty())
        return "a routine and a problem at once";
    const Routine& r = *read.routine;
    if (r.match < 1 || r.match > 10 || r.frameWait < 5 || r.frameWait > 60)
        return "match or pace out of range";
    if (r.seat != Routine::kPractice && (r.seat < 0 || r.seat > 3))
        return "seat out of range";
    if (r.yields < 0 || r.yields > kMaxReplayYields)
        return "yields out of range";
    int last = -1;
    for (const PressesAt& p : r.presses) {
        if (p.yield <= last || p.yield >= r.yields)
            return "presses out of order or past the last yield";
        if (p.runs.empty() || p.hand() > kMaxPressesPerYield || p.foot() > kMaxPressesPerYield)
            return "presses out of range";
        for (std::size_t i = 0; i < p.runs.size(); ++i)
            if (p.runs[i].count < 1 || (i > 0 && p.runs[i].hand == p.runs[i - 1].hand))
                return "runs of presses out of shape";
        last = p.yield;
    }
    const ReplayRead back = ParseReplay(EncodeReplay(r));
    if (!back.routine)
        return "written back, the file is refused: " + back.problem.toStdString();
    if (!(*back.routine == r))
        return "written back, the routine changed";
    return {};
}

} // namespace kz::fuzz
