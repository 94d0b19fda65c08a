#include "platform/Gamepads.h"

#include <SDL.h>

#include <QFileInfo>
#include <fcntl.h>
#include <unistd.h>

namespace kz {

Gamepads::Gamepads(QObject* parent) : QObject(parent)
{
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    // Presses are read whether or not a window of ours has the focus: SDL has no window here.
    SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
    ready_ = SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0;
    if (!ready_)
        return;
    SDL_GameControllerEventState(SDL_ENABLE);
    poll_.setInterval(kUnwatchedPollMs);
    connect(&poll_, &QTimer::timeout, this, [this] { pump(); });
    // A device node appears before its permissions are set: look again shortly after.
    settle_.setSingleShot(true);
    settle_.setInterval(300);
    connect(&settle_, &QTimer::timeout, this, [this] { pump(); });
    if (QFileInfo(QStringLiteral("/dev/input")).isDir()) {
        devices_.addPath(QStringLiteral("/dev/input"));
        connect(&devices_, &QFileSystemWatcher::directoryChanged, this, [this] {
            pump();
            settle_.start();
        });
    }
    pump();
}

Gamepads::~Gamepads()
{
    if (!ready_)
        return;
    close();
    SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

void Gamepads::pump()
{
    if (!ready_)
        return;
    if (deviceFd_ >= 0) {
        // Our own reader of the node only wakes us; SDL reads its own copy.
        char drain[4096];
        while (::read(deviceFd_, drain, sizeof drain) > 0) {
        }
    }
    SDL_GameControllerUpdate();
    SDL_PumpEvents();
    SDL_Event ev;
    while (SDL_PeepEvents(&ev, 1, SDL_GETEVENT, SDL_JOYDEVICEADDED, SDL_CONTROLLERDEVICEREMAPPED) > 0) {
        switch (ev.type) {
        case SDL_CONTROLLERDEVICEADDED:
            if (!pad_)
                openFirst();
            break;
        case SDL_CONTROLLERDEVICEREMOVED:
            if (ev.cdevice.which == padId_) {
                close();
                openFirst();
            }
            break;
        case SDL_CONTROLLERBUTTONDOWN:
            if (ev.cbutton.which != padId_)
                break;
            switch (ev.cbutton.button) {
            case SDL_CONTROLLER_BUTTON_A:
            case SDL_CONTROLLER_BUTTON_X:
            case SDL_CONTROLLER_BUTTON_LEFTSHOULDER:
                emit hand();
                break;
            case SDL_CONTROLLER_BUTTON_B:
            case SDL_CONTROLLER_BUTTON_Y:
            case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER:
                emit foot();
                break;
            case SDL_CONTROLLER_BUTTON_START:
                emit start();
                break;
            default:
                break;
            }
            break;
        default:
            break;
        }
    }
    // Raw joystick, touchpad and sensor events are not ours to read: drop them
    // before they pile up in SDL's queue.
    SDL_FlushEvents(SDL_JOYAXISMOTION, SDL_JOYBUTTONUP);
    SDL_FlushEvents(SDL_CONTROLLERTOUCHPADDOWN, SDL_SENSORUPDATE);
    if (!pad_)
        openFirst();
}

void Gamepads::openFirst()
{
    for (int i = 0; i < SDL_NumJoysticks() && !pad_; ++i) {
        if (!SDL_IsGameController(i))
            continue;
        pad_ = SDL_GameControllerOpen(i);
        if (pad_)
            padId_ = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(pad_));
    }
    if (!pad_)
        return;
    watch();
    emit connectionChanged(true);
}

void Gamepads::watch()
{
    const char* path = SDL_GameControllerPath(pad_);
    if (path && *path)
        deviceFd_ = ::open(path, O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (deviceFd_ >= 0) {
        notifier_ = std::make_unique<QSocketNotifier>(deviceFd_, QSocketNotifier::Read);
        connect(notifier_.get(), &QSocketNotifier::activated, this, [this] { pump(); });
    } else {
        poll_.start();
    }
}

void Gamepads::close()
{
    if (!pad_)
        return;
    poll_.stop();
    notifier_.reset();
    if (deviceFd_ >= 0)
        ::close(deviceFd_);
    deviceFd_ = -1;
    SDL_GameControllerClose(pad_);
    pad_ = nullptr;
    padId_ = -1;
    emit connectionChanged(false);
}

} // namespace kz
