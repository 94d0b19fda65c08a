// What the commentary puts together on its two lines.
#include "game/Commentary.h"
#include "performance/Pace.h"
#include "support/TestWorld.h"

#include <gtest/gtest.h>

using namespace kz;

TEST(Commentary, ThingsToldBeforeTheNextPauseStandTogetherHoweverLongTheWindowTook)
{
    test::TestWorld w;
    QStringList shown;
    Commentary c([&](const Phrase& text) { shown << text.text(); });
    c.movePerformed("側転2", 1, 1);
    // The window handled its events in between: real time passed, the routine's did not.
    w.clock.advanceTo(w.clock.now() + 40);
    c.moveMissed(Miss::ChainOneShort);
    RoutinePause(16);
    c.faultTaken(FaultKind::Overrun, 1);
    ASSERT_EQ(shown.size(), 3);
    EXPECT_EQ(shown[1], "側転2　小技+1 大技+1\n側転2：手をあと1回で3回続く（構えてから計4回）");
    EXPECT_EQ(shown[2], "走り過ぎ　減点 - 1");
}
