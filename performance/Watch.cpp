/*
 * Watching makes its watcher current and gives back the previous one when destroyed, so scopes
 * nest.
 */
#include "performance/Watch.h"

namespace kz {

namespace {
RoutineWatcher* gWatcher = nullptr;
} // namespace

RoutineWatcher* Watcher()
{
    return gWatcher;
}

Watching::Watching(RoutineWatcher& w) : previous_(gWatcher)
{
    gWatcher = &w;
}

Watching::~Watching()
{
    gWatcher = previous_;
}

} // namespace kz
