// A game controller through SDL's virtual joystick: plugged in and out, its
// buttons reaching the same counters as keys, a whole routine played with it,
// heard only while the game is in front.
#include "game/Tournament.h"
#include "performance/Passes.h"
#include "platform/Gamepads.h"
#include "shell/Am.h"
#include "shell/Controllers.h"
#include "shell/PlayerPreferences.h"
#include "support/TestWorld.h"
#include "support/VirtualPad.h"
#include "world/GameState.h"

#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QMenu>
#include <QTest>
#include <SDL.h>
#include <gtest/gtest.h>

using namespace kz;

namespace {

using test::VirtualPad;

// The main window shown and active, as when the player plays.
void inFront(Am& a)
{
    a.show();
    a.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&a));
}

// Handles events until `done` or a second has passed.
bool spinUntil(const std::function<bool()>& done)
{
    QElapsedTimer t;
    t.start();
    while (!done() && t.elapsed() < 1000)
        QTest::qWait(5);
    return done();
}

} // namespace

TEST(Gamepad, PluggedInAndOutAtAnyTimeAndEveryButtonCountedOnce)
{
    test::TestWorld w;
    inFront(w.am());
    Gamepads pads;
    ASSERT_TRUE(pads.available());
    ConnectGamepads(pads);
    EXPECT_FALSE(pads.connected());
    {
        VirtualPad pad;
        ASSERT_GE(pad.index, 0) << SDL_GetError();
        pads.pump();
        ASSERT_TRUE(pads.connected());
        for (auto b : {SDL_CONTROLLER_BUTTON_A, SDL_CONTROLLER_BUTTON_X, SDL_CONTROLLER_BUTTON_LEFTSHOULDER})
            pad.press(pads, b);
        EXPECT_EQ(w.s.HAND_CNT, 3);
        for (auto b : {SDL_CONTROLLER_BUTTON_B, SDL_CONTROLLER_BUTTON_Y, SDL_CONTROLLER_BUTTON_RIGHTSHOULDER})
            pad.press(pads, b);
        EXPECT_EQ(w.s.FOOT_CNT, 3);
        // Back opens the menus; B leaves them. Neither counts.
        pad.press(pads, SDL_CONTROLLER_BUTTON_BACK);
        EXPECT_TRUE(spinUntil([] { return QApplication::activePopupWidget() != nullptr; }));
        pad.press(pads, SDL_CONTROLLER_BUTTON_B);
        EXPECT_TRUE(spinUntil([] { return QApplication::activePopupWidget() == nullptr; }));
        EXPECT_EQ(w.s.HAND_CNT + w.s.FOOT_CNT, 6);
    }
    pads.pump();
    EXPECT_FALSE(pads.connected());
    VirtualPad again;
    pads.pump();
    EXPECT_TRUE(pads.connected());
    again.press(pads, SDL_CONTROLLER_BUTTON_A);
    EXPECT_EQ(w.s.HAND_CNT, 4);
}

// The same tournament start and routine, once with the controller and once
// with the mouse and keys pressed at the same yields: the same transcript.
TEST(Gamepad, AWholeRoutinePlayedWithTheControllerIsARoutineLikeAnyOther)
{
    auto play = [](bool withPad) {
        test::TestWorld w;
        Gamepads pads;
        ConnectGamepads(pads);
        std::unique_ptr<VirtualPad> pad;
        if (withPad) {
            pad = std::make_unique<VirtualPad>();
            pads.pump();
        }
        inFront(w.am());
        w.am().SEL[0]->click();
        int yields = 0;
        w.pump.onYield = [&] {
            ++yields;
            // Hand now and then, foot in between: cartwheels, jumps, faults.
            const bool hand = yields % 37 == 0, foot = yields % 53 == 0;
            if (withPad && yields == 1) {
                // The player lets go of Start while the tournament begins.
                SDL_JoystickSetVirtualButton(pad->joy, SDL_CONTROLLER_BUTTON_START, SDL_RELEASED);
                pads.pump();
            }
            if (withPad) {
                if (hand)
                    pad->press(pads, SDL_CONTROLLER_BUTTON_A);
                if (foot)
                    pad->press(pads, SDL_CONTROLLER_BUTTON_B);
            } else {
                if (hand)
                    CountHand();
                if (foot)
                    CountFoot();
            }
        };
        w.pump.onWait = [&] {
            if (withPad)
                pad->press(pads, SDL_CONTROLLER_BUTTON_START);
            else if (w.am().Are->isVisible())
                w.am().Are->click();
            else if (w.am().Pre->isVisible())
                w.am().Pre->click();
        };
        if (withPad) {
            // START, the game being idle: the tournament runs when the press
            // is delivered, from the event loop.
            SDL_JoystickSetVirtualButton(pad->joy, SDL_CONTROLLER_BUTTON_START, SDL_PRESSED);
            pads.pump();
            QCoreApplication::processEvents();
        } else
            w.am().GM_START->click();
        QStringList lines = w.lines();
        return lines;
    };
    const QStringList byKeys = play(false);
    const QStringList byPad = play(true);
    ASSERT_TRUE(byKeys.contains("press Are")) << byKeys.mid(0, 30).join("\n").toStdString();
    ASSERT_TRUE(byKeys.contains("pass return"));
    qsizetype differ = 0;
    while (differ < byPad.size() && differ < byKeys.size() && byPad[differ] == byKeys[differ])
        ++differ;
    EXPECT_EQ(byPad.size(), byKeys.size());
    EXPECT_EQ(differ, byKeys.size()) << "first difference: " << byPad.value(differ).toStdString() << " | "
                                     << byKeys.value(differ).toStdString();
}

// Nothing behind a question, a menu or another program's window hears the
// pad: neither Start (no tournament behind the box) nor hand and foot.
TEST(Gamepad, OnlyTheGameInFrontHearsThePad)
{
    test::TestWorld w;
    Am& a = w.am();
    inFront(a);
    Gamepads pads;
    ConnectGamepads(pads);
    VirtualPad pad;
    ASSERT_GE(pad.index, 0) << SDL_GetError();
    pads.pump();
    ASSERT_TRUE(pads.connected());
    int starts = 0;
    QObject::connect(a.GM_START, &QAbstractButton::pressed, [&] { ++starts; });

    const struct {
        const char* what;
        std::function<std::function<void()>()> open; // opens it, returns how to close it
        // The buttons pressed meanwhile: in a menu A, B and Start steer it,
        // so there only those that count on the board.
        std::vector<SDL_GameControllerButton> buttons;
    } cases[] = {
        {"a help panel or the pace question", [&] {
             auto* box = new QDialog(&a);
             box->setModal(true);
             box->show();
             EXPECT_TRUE(QTest::qWaitForWindowActive(box));
             return std::function<void()>([box] { delete box; });
         },
         {SDL_CONTROLLER_BUTTON_START, SDL_CONTROLLER_BUTTON_A, SDL_CONTROLLER_BUTTON_B}},
        {"an open menu", [&] {
             a.M_MENU[0]->popup(a.mapToGlobal(QPoint(10, 10)));
             EXPECT_TRUE(spinUntil([] { return QApplication::activePopupWidget() != nullptr; }));
             return std::function<void()>([&a] { a.M_MENU[0]->close(); });
         },
         {SDL_CONTROLLER_BUTTON_X, SDL_CONTROLLER_BUTTON_Y, SDL_CONTROLLER_BUTTON_LEFTSHOULDER}},
        {"another program's window", [&] {
             auto* other = new QWidget;
             other->show();
             other->activateWindow();
             EXPECT_TRUE(QTest::qWaitForWindowActive(other));
             return std::function<void()>([other] { delete other; });
         },
         {SDL_CONTROLLER_BUTTON_START, SDL_CONTROLLER_BUTTON_A, SDL_CONTROLLER_BUTTON_B, SDL_CONTROLLER_BUTTON_BACK}},
    };
    for (const auto& c : cases) {
        const auto close = c.open();
        for (auto b : c.buttons)
            pad.press(pads, b);
        EXPECT_EQ(starts, 0) << c.what;
        EXPECT_EQ(w.s.HAND_CNT + w.s.FOOT_CNT, 0) << c.what;
        close();
        inFront(a);
    }
    // In front again: heard.
    pad.press(pads, SDL_CONTROLLER_BUTTON_A);
    EXPECT_EQ(w.s.HAND_CNT, 1);
}

// A pad without a device file is looked at on a timer. The tournament its
// Start begins must not run inside that timer's slot, or the pad is deaf
// until the tournament ends: here it answers Are You Ready? by itself.
TEST(Gamepad, APadOnATimerPlaysOnInTheTournamentItsStartBegan)
{
    test::TestWorld w;
    Am& a = w.am();
    inFront(a);
    a.SEL[0]->click();
    Gamepads pads;
    ConnectGamepads(pads);
    VirtualPad pad;
    ASSERT_GE(pad.index, 0) << SDL_GetError();
    pads.pump();
    ASSERT_TRUE(pads.connected());
    bool started = false, answered = false, asked = false;
    QObject::connect(a.GM_START, &QAbstractButton::pressed, [&] { started = true; });
    w.pump.onWait = [&] {
        if (a.Are->isVisible() && !asked) {
            asked = true;
            // Start, read only by the pad's own timer.
            SDL_JoystickSetVirtualButton(pad.joy, SDL_CONTROLLER_BUTTON_START, SDL_RELEASED);
            QTest::qWait(2 * Gamepads::kUnwatchedPollMs);
            SDL_JoystickSetVirtualButton(pad.joy, SDL_CONTROLLER_BUTTON_START, SDL_PRESSED);
            answered = spinUntil([&] { return !a.Are->isVisible(); });
            if (answered)
                return;
        }
        // Done with the pad: end the tournament soon.
        if (a.Are->isVisible())
            a.Are->click();
        else if (a.Pre->isVisible())
            a.Pre->click();
        a.MENU1[0]->trigger();
    };
    SDL_JoystickSetVirtualButton(pad.joy, SDL_CONTROLLER_BUTTON_START, SDL_PRESSED);
    EXPECT_TRUE(spinUntil([&] { return started; }));
    EXPECT_TRUE(asked);
    EXPECT_TRUE(answered) << "the pad was deaf during its own tournament";
}

// A controller plugged in while the game runs is found without anything else
// happening (no device node to watch here).
TEST(Gamepad, APadPluggedInLaterIsFound)
{
    test::TestWorld w;
    Gamepads pads;
    ASSERT_FALSE(pads.connected());
    VirtualPad pad;
    ASSERT_GE(pad.index, 0) << SDL_GetError();
    QElapsedTimer t;
    t.start();
    while (!pads.connected() && t.elapsed() < 3 * Gamepads::kLookoutMs)
        QTest::qWait(20);
    EXPECT_TRUE(pads.connected());
}

// Every controller connected counts, a second pad as much as the first (a
// friend's, or one that remote-play tools present as local): each press
// of each once, through the same counters.
TEST(Gamepad, EveryConnectedControllerCountsEachPressOnce)
{
    test::TestWorld w;
    inFront(w.am());
    Gamepads pads;
    ConnectGamepads(pads);
    VirtualPad first, second;
    ASSERT_GE(first.index, 0) << SDL_GetError();
    ASSERT_GE(second.index, 0) << SDL_GetError();
    pads.pump();
    ASSERT_EQ(pads.count(), 2);
    first.press(pads, SDL_CONTROLLER_BUTTON_A);
    second.press(pads, SDL_CONTROLLER_BUTTON_A);
    EXPECT_EQ(w.s.HAND_CNT, 2);
    second.press(pads, SDL_CONTROLLER_BUTTON_B);
    first.press(pads, SDL_CONTROLLER_BUTTON_RIGHTSHOULDER);
    EXPECT_EQ(w.s.FOOT_CNT, 2);
    EXPECT_EQ(w.s.HAND_CNT, 2);
}

// The A/B-swapped layout, as a player used to a Nintendo pad sets it.
TEST(Gamepad, TheSwappedLayoutTurnsAAndBRound)
{
    test::TestWorld w;
    inFront(w.am());
    ChangePreferences([](Preferences& p) { UseSwappedFaceButtons(p.controls); });
    Gamepads pads;
    ConnectGamepads(pads);
    VirtualPad pad;
    ASSERT_GE(pad.index, 0) << SDL_GetError();
    pads.pump();
    pad.press(pads, SDL_CONTROLLER_BUTTON_A);
    pad.press(pads, SDL_CONTROLLER_BUTTON_A);
    pad.press(pads, SDL_CONTROLLER_BUTTON_B);
    ResetPreferences();
    EXPECT_EQ(w.s.FOOT_CNT, 2);
    EXPECT_EQ(w.s.HAND_CNT, 1);
}
