#pragma once
// kezora-sim verify: each replay file played headless, exactly as the game
// plays it (PlayReplay on the virtual clock), and the points it earns
// compared with the file's own points line.

#include <QString>

namespace kz::sim {

struct Verdict {
    bool agrees = false; // read, played to its end, and the points are the file's
    QString line;        // what verify prints for the file
};

// Needs a QApplication (offscreen is enough).
Verdict VerifyReplayFile(const QString& path);

} // namespace kz::sim
