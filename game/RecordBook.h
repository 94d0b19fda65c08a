#pragma once
// The ten best tournaments and every player's statistics, as the game keeps
// them: in two files beside Kez.ini (docs/records.md) when the game may
// save, for the run only when it may not. Only where the platform keeps
// records (the game always; the headless driver when a script asks).

#include "services/HighScoreFile.h"
#include "services/StatisticsFile.h"

#include <QString>
#include <vector>

namespace kz {

bool RecordsKept();

// Reads both files once. A file that cannot be read is set aside under a
// name of its own, said in one message, and its table starts empty.
void LoadRecordBook();

std::vector<HighScore>& HighScoreTable();
std::vector<PlayerStats>& AllStatistics();
// The player's statistics, made when new; the player moves to the front
// (the most recent), and the player seen least recently beyond the limit is
// dropped.
PlayerStats& StatisticsOf(const QString& name);
// Forgets a player's statistics; false when there were none.
bool ForgetStatistics(const QString& name);

// A table changed: its file is written the next time the window handles
// events, so nothing the player watches waits for the disk.
void HighScoresChanged();
void StatisticsChanged();
// Writes at once what is pending (the end of the program).
void FlushRecordBook();

// The moment written beside an entry: local time, yyyy-MM-dd HH:mm.
QString RecordDate();

// File names in the data folder.
QString HighScoreFileName();
QString StatisticsFileName();

// Forgets everything in memory and anything pending (a fresh world).
void ResetRecordBook();

} // namespace kz
