#include "shell/EntryPoints.h"

#include "game/ReplayKeeper.h"
#include "game/Settings.h"
#include "game/TournamentLog.h"
#include "platform/Platform.h"
#include "world/World.h"

#include <QCoreApplication>

namespace kz {

void guarded(const std::function<void()>& handler)
{
    try {
        handler();
    } catch (const QuitRequested&) {
        // The outer waits rethrow on their way out; the event loop then ends.
        QCoreApplication::quit();
    }
}

void QuitGame()
{
    if (sys().quitRequested)
        return;
    sys().note("quit");
    // A record set since the last save must not be lost on the way out,
    // nor a routine just kept.
    SaveGameNow();
    sys().requestQuit();
    QCoreApplication::quit();
}

void SaveGameNow()
{
    SaveSettings();
    FlushKeptRoutines();
    FlushRecords();
}

} // namespace kz
