/*
 * Keeps the installed state and form in file-local pointers; accessors assert an install happened,
 * and installWorld also passes the platform on.
 */
#include "world/World.h"

#include "platform/Platform.h"

#include <cassert>

namespace kz {

namespace {
GameState* gState = nullptr;
Form* gAm = nullptr;
} // namespace

GameState& state()
{
    assert(gState);
    return *gState;
}

Form& am()
{
    assert(gAm);
    return *gAm;
}

bool isInstalledForm(const Form* a)
{
    // A null form never counts, even after installWorld has cleared both pointers.
    return a && gAm == a && gState;
}

void installWorld(GameState* s, Form* a, Platform* p)
{
    gState = s;
    gAm = a;
    installPlatform(p);
}

} // namespace kz
