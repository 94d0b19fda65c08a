#include "performance/Pace.h"

#include "platform/Platform.h"
#include "world/World.h"

namespace kz {

namespace {
int gPace = kFullPace;
unsigned long long gPauses = 0;
} // namespace

bool ValidPace(int percent)
{
    return percent == 100 || percent == 75 || percent == 50;
}

void SetRoutinePace(int percent)
{
    gPace = ValidPace(percent) ? percent : kFullPace;
}

int RoutinePace()
{
    return gPace;
}

double PaceStretch()
{
    return double(kFullPace) / gPace;
}

unsigned long long RoutinePausesTaken()
{
    return gPauses;
}

void RoutinePause(int ms)
{
    ++gPauses;
    // At the full pace exactly the pause asked for, as ever.
    if (gPace == kFullPace)
        sys().pause(ms);
    else
        sys().pause(ms * PaceStretch());
}

} // namespace kz
