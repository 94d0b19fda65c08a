#pragma once
// One SDL virtual game controller, plugged in for the object's life: the
// tests' stand-in for a real pad.

#include "platform/Gamepads.h"

#include <QCoreApplication>
#include <SDL.h>

namespace kz::test {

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
    VirtualPad(const VirtualPad&) = delete;
    VirtualPad& operator=(const VirtualPad&) = delete;
    // Down and up, as one press, each seen by pads.
    void tap(Gamepads& pads, SDL_GameControllerButton b)
    {
        SDL_JoystickSetVirtualButton(joy, b, SDL_PRESSED);
        pads.pump();
        SDL_JoystickSetVirtualButton(joy, b, SDL_RELEASED);
        pads.pump();
    }
    // A press, and the events it makes handled.
    void press(Gamepads& pads, SDL_GameControllerButton b)
    {
        tap(pads, b);
        QCoreApplication::processEvents();
    }
};

} // namespace kz::test
