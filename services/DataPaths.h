#pragma once
// Where the game keeps this user's files and finds its own. Worked out once
// at start; the answers go into the platform (dataDir, assetDir, migrateFrom).

#include <QString>

namespace kz {

struct DataLocation {
    QString dataDir;     // where Kez.ini is read and written
    QString migrateFrom; // an old Kez.ini to read once; empty: none
    bool portable = false;
};

// A folder beside the program that is writable and already holds Kez.ini
// stays in use (a game run from a USB stick); otherwise the user's own data
// folder, with a readable Kez.ini beside the program as the file to migrate.
DataLocation ResolveDataLocation(const QString& programDir, const QString& userDataDir);

// $XDG_DATA_HOME/kezora (usually ~/.local/share/kezora).
QString UserDataDir();

// The installed data folder (share/kezora beside bin/) when it holds the
// game's files, else the program's own folder (a build tree).
QString FindAssetDir(const QString& programDir);

} // namespace kz
