/*
 * Holds the game state and Am set by installWorld, which also installs the platform; state() and
 * am() assert that it ran first.
 */
#include "game/World.h"

#include "platform/Platform.h"

#include <cassert>

namespace kz {

namespace {
GameState* gState = nullptr;
Am* gAm = nullptr;
} // namespace

GameState& state()
{
    assert(gState);
    return *gState;
}

Am& am()
{
    assert(gAm);
    return *gAm;
}

void installWorld(GameState* s, Am* a, Platform* p)
{
    gState = s;
    gAm = a;
    installPlatform(p);
}

} // namespace kz
