// The countdown's lamps in whole games: lit one by one with the three beeps
// before every run (tournaments, practice at any pace, replays), out before
// the athlete runs, never in the arena's picture, and with 表示 →
// カウントダウン off never shown; the transcript is the same either way.
#include "platform/Surface.h"
#include "presentation/Countdown.h"
#include "sim/Simulation.h"
#include "world/Form.h"
#include "world/World.h"

#include <QImage>
#include <gtest/gtest.h>
#include <vector>

using namespace kz;

namespace {

struct Watched {
    QStringList transcript;
    // At each countdown beep and each run's start, how many lamps showed lit
    // ("-": none showed).
    QStringList lamps;
    QStringList shownElsewhere; // lines at which lamps showed outside a countdown
    int arenaChanged = 0;       // beeps at which the arena's picture was not as the countdown found it
    bool painted = true;        // each beep's lamps, as drawn, lit up to its own
};

CountdownLamps* lamps()
{
    return dynamic_cast<CountdownLamps*>(am().Countdown);
}

// Whether the lamps as they paint themselves are lit exactly up to `lit`.
bool paintsLit(CountdownLamps* shown, int lit)
{
    const QImage picture = shown->grab().toImage();
    const QRect area = CountdownLamps::pictureArea();
    for (int k = 0; k < 3; ++k) {
        // Beside each digit, inside its lamp: amber when lit, grey when not.
        const QColor c = picture.pixelColor(int(area.width() / 2.0 + (k - 1) * 48 - 13), area.height() / 2);
        if ((k < lit) != (c.red() > 200 && c.blue() < 160))
            return false;
    }
    return true;
}

Watched watch(const QString& script)
{
    Watched w;
    bool counting = false;
    QImage before; // the arena as the countdown began
    const sim::Outcome out = sim::RunSimulation(sim::ParseScript(script), [&](const QString& line) {
        if (line.startsWith("state "))
            return;
        const QString what = line.section(' ', 1);
        CountdownLamps* shown = lamps();
        ASSERT_TRUE(shown);
        const QString now = shown->isHidden() ? QString("-") : QString::number(shown->lit());
        counting = what == "move 挨拶" || (counting && what != "pass forward");
        if (counting && what == "sound 9")
            before = am().BGV->image().copy();
        if ((counting && what == "sound 10") || what == "pass forward") {
            w.lamps << now;
            if (now != "-")
                w.painted = w.painted && paintsLit(shown, now.toInt());
            if (what == "sound 10" && am().BGV->image() != before)
                ++w.arenaChanged;
        } else if (now != "-") {
            w.shownElsewhere << line;
        }
    });
    w.transcript = out.transcript;
    return w;
}

} // namespace

TEST(Countdown, LampsLightWithTheThreeBeepsAndGoOutAsTheRunStarts)
{
    const struct {
        const char* name;
        QString script;
    } cases[] = {
        {"tournament, then its replay", "answer yes\nplayers 1\nautoplay 0 until 1\nstart\nat 120000 menu start\n"
                                        "at 130000 menu replay\nanswer 1\nat 200000 menu start\n"},
        {"practice at half pace", "answer yes\npace 50\nat 0 menu practice\nanswer 5\npre 100\nat 40000 menu start\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const Watched on = watch(c.script);
        const Watched off = watch("countdown off\n" + c.script);
        const int runs = int(on.transcript.filter(" pass forward").size());
        ASSERT_GE(runs, 2);
        QStringList lit, dark;
        for (int r = 0; r < runs; ++r) {
            lit << "1" << "2" << "3" << "-";
            dark << "-" << "-" << "-" << "-";
        }
        EXPECT_EQ(on.lamps, lit);
        EXPECT_TRUE(on.painted);
        EXPECT_EQ(on.shownElsewhere, QStringList());
        EXPECT_EQ(off.lamps, dark);
        // Over the arena, never in its picture, and never in the transcript.
        EXPECT_EQ(on.arenaChanged, 0);
        EXPECT_EQ(off.arenaChanged, 0);
        EXPECT_EQ(on.transcript, off.transcript);
    }
}
