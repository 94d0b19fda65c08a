// A game controller through SDL's virtual joystick: plugged in and out, its
// buttons reaching the same counters as keys, a whole routine played with it.
#include "game/Tournament.h"
#include "performance/Passes.h"
#include "platform/Gamepads.h"
#include "shell/Am.h"
#include "shell/Controllers.h"
#include "support/TestWorld.h"
#include "world/GameState.h"

#include <SDL.h>
#include <gtest/gtest.h>

using namespace kz;

namespace {

// One virtual controller, plugged in for the object's life.
struct VirtualPad {
    int index = -1;
    SDL_Joystick* joy = nullptr;
    VirtualPad()
    {
        SDL_VirtualJoystickDesc desc{};
        desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
        desc.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
        desc.naxes = SDL_CONTROLLER_AXIS_MAX;
        desc.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
        desc.name = "Test Pad";
        index = SDL_JoystickAttachVirtualEx(&desc);
        if (index >= 0)
            joy = SDL_JoystickOpen(index);
    }
    ~VirtualPad()
    {
        if (joy)
            SDL_JoystickClose(joy);
        if (index >= 0)
            SDL_JoystickDetachVirtual(index);
    }
    // Down and up, as one press.
    void press(Gamepads& pads, SDL_GameControllerButton b)
    {
        SDL_JoystickSetVirtualButton(joy, b, SDL_PRESSED);
        pads.pump();
        SDL_JoystickSetVirtualButton(joy, b, SDL_RELEASED);
        pads.pump();
    }
};

} // namespace

TEST(Gamepad, PluggedInAndOutAtAnyTimeAndEveryButtonCountedOnce)
{
    test::TestWorld w;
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
        pad.press(pads, SDL_CONTROLLER_BUTTON_BACK); // no part in the game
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
        w.am().show();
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
            // START, the game being idle: the tournament runs inside this press.
            SDL_JoystickSetVirtualButton(pad->joy, SDL_CONTROLLER_BUTTON_START, SDL_PRESSED);
            pads.pump();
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
