/*
 * Chooses the folder for the user's files and the folder holding the game's own files, starting
 * from the program's folder and the user data folder.
 */
#include "services/DataPaths.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

#ifndef KEZORA_DATADIR_FROM_BINDIR
// The data folder relative to the program's folder, replaceable when building.
#define KEZORA_DATADIR_FROM_BINDIR "../share/kezora"
#endif

namespace kz {

namespace {

bool writableFolder(const QString& dir)
{
    const QFileInfo info(dir);
    return info.isDir() && info.isWritable();
}

} // namespace

DataLocation ResolveDataLocation(const QString& programDir, const QString& userDataDir)
{
    const QString beside = programDir + "/Kez.ini";
    const QFileInfo old(beside);
    DataLocation where;
    // Portable use needs Kez.ini to be a writable file and the folder itself to be writable, so
    // new files can be made beside it.
    if (old.isFile() && old.isWritable() && writableFolder(programDir)) {
        where.dataDir = programDir;
        where.portable = true;
        return where;
    }
    where.dataDir = userDataDir;
    // A readable old file is offered for migration even when it cannot be written.
    if (old.isFile() && old.isReadable())
        where.migrateFrom = beside;
    if (where.dataDir.isEmpty()) {
        // No home to speak of: the program's folder, as the game always did.
        where.dataDir = programDir;
        where.migrateFrom.clear();
    }
    return where;
}

QString UserDataDir()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
}

QString FindAssetDir(const QString& programDir)
{
    const QString installed = QDir::cleanPath(programDir + "/" + KEZORA_DATADIR_FROM_BINDIR);
    // KEZ_W0.wav is the file taken as the sign that the installed folder holds the game's files.
    if (QFileInfo(installed + "/KEZ_W0.wav").isFile())
        return installed;
    return programDir;
}

} // namespace kz
