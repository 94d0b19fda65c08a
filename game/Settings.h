#pragma once
// The records file as the game uses it: read at start (asking to create it
// when it is missing or damaged), written at the moments the game saves.
// The file's format and place are services/RecordsFile.

namespace kz {

void LoadSettings();
void SaveSettings();

} // namespace kz
