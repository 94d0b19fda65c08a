// 操作設定 and the bindings in play: keys rebound by pressing them, reserved
// keys and a key of the other control refused, the controller's buttons bound
// from the dialog; the game counting by the new keys and the swapped mouse.
#include "platform/KeyPlaces.h"
#include "shell/ControlsDialog.h"
#include "shell/Controllers.h"
#include "shell/PlayerPreferences.h"
#include "sim/Simulation.h"
#include "support/TestWorld.h"
#include "support/Transcript.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace kz::test {
namespace {

// The routine's lines, from its forward pass to the judges.
QStringList routineOf(const QString& script)
{
    const QStringList ev = events(sim::RunSimulation(sim::ParseScript(script)).transcript);
    const qsizetype from = ev.indexOf("pass forward");
    const qsizetype to = ev.indexOf("message 1 評価");
    return from < 0 || to < from ? QStringList() : ev.mid(from, to - from);
}

// A key as X delivers it: its place and what the layout types there.
void pressKey(QWidget* to, int place, int key)
{
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, static_cast<quint32>(place), 0, 0);
    QCoreApplication::sendEvent(to, &press);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, static_cast<quint32>(place), 0, 0);
    QCoreApplication::sendEvent(to, &release);
}

QWidget* focused(QWidget* fallback)
{
    QWidget* w = QApplication::focusWidget();
    return w ? w : fallback;
}

} // namespace

TEST(ControlsDialog, RebindsByPressingAndRefusesReservedAndTakenKeys)
{
    TestWorld w;
    ControlsDialog d(ControlBindings::defaults(), &w.am());
    d.show();
    QCoreApplication::processEvents();

    // The hand: A and S in their places, then Enter.
    d.listenForKeys(Control::Hand);
    pressKey(focused(&d), 38, Qt::Key_A);
    pressKey(focused(&d), 39, Qt::Key_S);
    EXPECT_TRUE(d.listening());
    pressKey(focused(&d), 36, Qt::Key_Return);
    EXPECT_FALSE(d.listening());
    EXPECT_EQ(d.bindings().handKeys, (std::vector<int>{38, 39}));

    // The foot: the window's and the menus' keys are refused with a reason,
    // and so is a key of the hand; Tab moves nowhere while listening.
    d.listenForKeys(Control::Foot);
    const struct {
        int place;
        int key;
        const char* says;
    } refused[] = {
        {95, Qt::Key_F11, "F11"}, {64, Qt::Key_Alt, "Alt"}, {76, Qt::Key_F10, "F10"},
        {23, Qt::Key_Tab, "Tab"}, {135, Qt::Key_Menu, "メニュー"}, {38, Qt::Key_A, "手に使われています"},
    };
    for (const auto& r : refused) {
        pressKey(focused(&d), r.place, r.key);
        EXPECT_TRUE(d.message().contains(QString::fromUtf8(r.says))) << r.place << ": " << d.message().toStdString();
        EXPECT_TRUE(d.listening());
    }
    // Three keys end it by themselves.
    for (int place : {40, 41, 42})
        pressKey(focused(&d), place, UsKeyAt(place));
    EXPECT_FALSE(d.listening());
    EXPECT_EQ(d.bindings().footKeys, (std::vector<int>{40, 41, 42}));
    EXPECT_TRUE(ValidBindings(d.bindings()));

    // Esc gives up: the hand stays as it was.
    d.listenForKeys(Control::Hand);
    pressKey(focused(&d), 43, Qt::Key_H);
    pressKey(focused(&d), 9, Qt::Key_Escape);
    EXPECT_FALSE(d.listening());
    EXPECT_TRUE(d.isVisible());
    EXPECT_EQ(d.bindings().handKeys, (std::vector<int>{38, 39}));

    d.resetToDefaults();
    EXPECT_EQ(d.bindings(), ControlBindings::defaults());
}

TEST(ControlsDialog, BindsTheControllersButtonsAndIsWorkedByTheControllerAlone)
{
    TestWorld w;
    ControlsDialog d(ControlBindings::defaults(), &w.am());
    d.setModal(true);
    d.show();
    d.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&d));

    // Presses as the controllers deliver them, the dialog in front.
    d.listenForButtons(Control::Start);
    OnPadKey(PadKey::Other, pad::Guide); // the desktop's
    EXPECT_TRUE(d.message().contains("デスクトップ"));
    OnPadKey(PadKey::A, pad::A);         // the hand's
    EXPECT_TRUE(d.message().contains("手に使われています"));
    EXPECT_TRUE(d.listening());
    OnPadKey(PadKey::Up, pad::DpadUp);
    OnPadKey(PadKey::Back, pad::Back);   // ends it
    EXPECT_FALSE(d.listening());
    EXPECT_EQ(d.bindings().padStart, (std::vector<int>{pad::DpadUp}));

    // One click for the A/B-swapped layout.
    d.swapFaceButtons();
    EXPECT_TRUE(FaceButtonsSwapped(d.bindings()));

    // Not listening, the pad moves through the dialog like any other: the
    // focus goes down and back up to the hand's keys, A starts listening
    // there, B leaves.
    d.listenForKeys(Control::Hand);
    pressKey(focused(&d), 9, Qt::Key_Escape); // back on the hand's keys
    QWidget* hand = QApplication::focusWidget();
    ASSERT_NE(hand, nullptr);
    OnPadKey(PadKey::Down);
    EXPECT_NE(QApplication::focusWidget(), hand);
    OnPadKey(PadKey::Up);
    ASSERT_EQ(QApplication::focusWidget(), hand);
    OnPadKey(PadKey::A);
    EXPECT_TRUE(d.listening());
    pressKey(focused(&d), 9, Qt::Key_Escape);
    EXPECT_FALSE(d.listening());
    OnPadKey(PadKey::B);
    QCoreApplication::processEvents();
    EXPECT_EQ(d.result(), QDialog::Rejected);
    EXPECT_FALSE(d.isVisible());
}

TEST(Controls, TheGameCountsByTheBoundKeysAndTheSwappedMouse)
{
    // The hand on A and S, the foot on D: Z and X are nothing now.
    const QStringList rebound = routineOf("bind hand a s\nbind foot d\nplayers 1\nstart\n"
                                          "in 1 0 forward 100 press a\nin 1 0 forward 200 press s\n"
                                          "in 1 0 forward 300 press d\nin 1 0 forward 400 hand\n"
                                          "in 1 0 forward 500 foot\nin 1 0 forward 600 press z\n");
    ASSERT_FALSE(rebound.isEmpty());
    EXPECT_EQ(rebound.count("input hand"), 2);
    EXPECT_EQ(rebound.count("input foot"), 1);

    // Left-handed: the left button is the foot, the right the hand.
    const QStringList mouse = routineOf("bind mouse swapped\nplayers 1\nstart\n"
                                        "in 1 0 forward 100 lmb\nin 1 0 forward 200 rmb 2\n");
    ASSERT_FALSE(mouse.isEmpty());
    EXPECT_EQ(mouse.count("input foot"), 1);
    EXPECT_EQ(mouse.count("input hand"), 2);

    // At the defaults, the keys in Z's and X's places, by place.
    const QStringList places = routineOf("players 1\nstart\nin 1 0 forward 100 press z 2\nin 1 0 forward 200 press x\n"
                                         "in 1 0 forward 300 press muhenkan\nin 1 0 forward 400 press space\n");
    EXPECT_EQ(places.count("input hand"), 3);
    EXPECT_EQ(places.count("input foot"), 2);
}

TEST(Controls, ScriptsRefuseBindingsThatCannotHold)
{
    for (const char* script : {"bind hand x\n", "bind foot f11\n", "bind hand a s d f\n", "bind pad start a\n",
                               "bind hand nosuchkey\n", "pace 60\n"})
        EXPECT_THROW(sim::ParseScript(script), std::runtime_error) << script;
}

} // namespace kz::test
