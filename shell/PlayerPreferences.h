#pragma once
// The player's preferences as the game runs with them (services/Preferences):
// read once at start, changed by the menus and dialogs, written at once after
// every change.

#include "services/Preferences.h"

#include <functional>

namespace kz {

const Preferences& CurrentPreferences();
// Changes them and writes the file, when there is one.
void ChangePreferences(const std::function<void(Preferences&)>& change);
// Reads the file (an empty path: the defaults, and nothing is written later).
void ReadPreferencesFile(const QString& path);
// The defaults and no file: a new window starts so until the file is read.
void ResetPreferences();

} // namespace kz
