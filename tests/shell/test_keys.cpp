// The keyboard controls: Space and Enter reach the shown, focused button and
// nothing that is hidden; every Space is one foot press.

#include "sim/Simulation.h"
#include "support/TestWorld.h"
#include "support/Transcript.h"

#include <QApplication>
#include <QKeyEvent>
#include <gtest/gtest.h>

namespace kz::test {
namespace {

QStringList run(const QString& script)
{
    return events(sim::RunSimulation(sim::ParseScript(script)).transcript);
}

void sendKey(QWidget* to, int key, const QString& text)
{
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
    QCoreApplication::sendEvent(to, &press);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
    QCoreApplication::sendEvent(to, &release);
}

TEST(Keys, SpaceAndEnterDuringTheRoutinePressNoHiddenButton)
{
    // Are You Ready? was clicked and hid; Space and Enter follow in both passes.
    const QStringList ev = run("players 1\nstart\n"
                               "in 1 0 forward 100 space\nin 1 0 forward 100 key enter\n"
                               "in 1 0 return 500 space 2\nin 1 0 return 900 key enter\n");
    const qsizetype from = ev.indexOf("pass forward");
    const qsizetype to = ev.indexOf("message 1 評価");
    ASSERT_GT(from, 0);
    ASSERT_GT(to, from);
    const QStringList routine = ev.mid(from, to - from);
    EXPECT_EQ(routine.count("input foot"), 3);
    EXPECT_EQ(routine.count("input hand"), 0);
    EXPECT_TRUE(routine.filter("press ").isEmpty()) << routine.filter("press ").join(", ").toStdString();
    // Sound 10 is the buttons' click: it would cut off the take-off sounds.
    EXPECT_EQ(routine.count("sound 10"), 0);
    EXPECT_EQ(ev.count("press Are"), 1);
}

TEST(Keys, EnterStillPressesTheShownButton)
{
    // The judges' Press Key! is shown and focused from about 14.9 s on.
    const QStringList ev = run("players 1\npre never\nstart\nat 16000 key enter\nend 17000\n");
    const qsizetype wait = ev.indexOf("wait Pre");
    ASSERT_GE(wait, 0);
    EXPECT_EQ(ev.indexOf("press Pre"), ev.indexOf("sound 10", wait) + 1);
}

TEST(Keys, AHiddenButtonThatKeptTheFocusIgnoresSpaceAndEnter)
{
    TestWorld w;
    Am& a = w.am();
    a.show();
    QCoreApplication::processEvents();
    int clicks = 0;
    for (QAbstractButton* b : {static_cast<QAbstractButton*>(a.Are), static_cast<QAbstractButton*>(a.Pre)}) {
        QObject::connect(b, &QAbstractButton::clicked, [&clicks] { ++clicks; });
        b->show();
        b->setFocus();
        b->hide();
        // Delivered to the button itself, as they are while it holds the focus.
        sendKey(b, Qt::Key_Space, " ");
        sendKey(b, Qt::Key_Return, "\r");
        sendKey(b, Qt::Key_Enter, "\r");
    }
    EXPECT_EQ(clicks, 0);
    EXPECT_TRUE(w.lines("press").isEmpty());
    EXPECT_TRUE(w.lines("sound").isEmpty());
}

} // namespace
} // namespace kz::test
