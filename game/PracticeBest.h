#pragma once
// The ten best practice routines, kept to be watched again besides the
// replay slots (docs/replay.md): a routine enters when there is room or it
// is better than the worst kept (a tie keeps the old one). Only where
// records are kept; in files beside Kez.ini when the game may save.

#include "services/ReplayFile.h"

#include <QString>
#include <optional>
#include <vector>

namespace kz {

constexpr int kBestPracticeKept = 10;

// A routine the replay keeper kept; only practice routines are looked at.
void KeepAmongBestPractice(const Routine& r);

struct BestPractice {
    QString file;                   // its name in the data folder
    std::optional<Routine> routine; // empty when the file cannot be played
    QString problem;                // why not
};
// Best first; the unreadable last.
std::vector<BestPractice> BestPracticeReplays();

// The file of slot 1..kBestPracticeKept: slots are places, not ranks.
QString BestPracticeFileName(int slot);

void ResetPracticeBest();

} // namespace kz
