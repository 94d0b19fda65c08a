#include "platform/Gamepads.h"

#include <SDL.h>

#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <unistd.h>

namespace kz {

struct Gamepads::Pad {
    SDL_GameController* controller = nullptr;
    SDL_JoystickID id = -1;
    int fd = -1;                          // our own reader of its node, only to wake us
    QSocketNotifier* notifier = nullptr; // a child of Gamepads, while the node is watched
    QTimer* holdoff = nullptr;           // a child of Gamepads
    int stickX = 0, stickY = 0;          // its stick's direction: -1, 0 or 1
};

namespace {
// The stick counts as pushed past this, and as let go below the other.
constexpr int kStickPushed = 20000;
constexpr int kStickLetGo = 12000;
} // namespace

Gamepads::Gamepads(QObject* parent) : QObject(parent)
{
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    // SDL has no window here to know the focus by: it reads every press, and
    // the program decides which of them count.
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
    repeat_.setSingleShot(true);
    connect(&repeat_, &QTimer::timeout, this, [this] {
        if (held_ < 0)
            return;
        deliverKey(static_cast<PadKey>(held_), -1);
        repeat_.start(kRepeatMs);
    });
    // Nodes made late (the device manager still at work) or outside
    // /dev/input (hidraw), and systems without /dev/input: look now and then
    // for another controller, however many are open.
    lookout_.setInterval(kLookoutMs);
    connect(&lookout_, &QTimer::timeout, this, [this] { pump(); });
    if (QFileInfo(QStringLiteral("/dev/input")).isDir()) {
        devices_.addPath(QStringLiteral("/dev/input"));
        connect(&devices_, &QFileSystemWatcher::directoryChanged, this, [this] {
            pump();
            settle_.start();
        });
    }
    pump();
    lookout_.start();
}

Gamepads::~Gamepads()
{
    if (!ready_)
        return;
    while (!pads_.empty())
        close(*pads_.back());
    SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

PadKey Gamepads::keyOf(int button)
{
    switch (button) {
    case SDL_CONTROLLER_BUTTON_DPAD_UP: return PadKey::Up;
    case SDL_CONTROLLER_BUTTON_DPAD_DOWN: return PadKey::Down;
    case SDL_CONTROLLER_BUTTON_DPAD_LEFT: return PadKey::Left;
    case SDL_CONTROLLER_BUTTON_DPAD_RIGHT: return PadKey::Right;
    case SDL_CONTROLLER_BUTTON_A: return PadKey::A;
    case SDL_CONTROLLER_BUTTON_B: return PadKey::B;
    case SDL_CONTROLLER_BUTTON_X: return PadKey::X;
    case SDL_CONTROLLER_BUTTON_Y: return PadKey::Y;
    case SDL_CONTROLLER_BUTTON_LEFTSHOULDER: return PadKey::LeftShoulder;
    case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER: return PadKey::RightShoulder;
    case SDL_CONTROLLER_BUTTON_BACK: return PadKey::Back;
    case SDL_CONTROLLER_BUTTON_START: return PadKey::Start;
    default: return PadKey::Other;
    }
}

// Queued: what a press starts runs from the event loop, never inside the
// timer or notifier that read it (they would stay silent until it ends).
void Gamepads::deliverKey(PadKey key, int button)
{
    QMetaObject::invokeMethod(this, [this, key, button] { emit this->key(key, button); }, Qt::QueuedConnection);
}

void Gamepads::holdDirection(int direction, int button)
{
    if (direction == held_)
        return;
    held_ = direction;
    repeat_.stop();
    if (held_ < 0)
        return;
    deliverKey(static_cast<PadKey>(held_), button);
    // Only while a direction is held: nothing runs while the pad rests.
    repeat_.start(kRepeatDelayMs);
}

void Gamepads::stick(Pad& pad, int axis, int value)
{
    int& at = axis == SDL_CONTROLLER_AXIS_LEFTX ? pad.stickX : pad.stickY;
    const int was = at;
    if (value >= kStickPushed)
        at = 1;
    else if (value <= -kStickPushed)
        at = -1;
    else if (std::abs(value) < kStickLetGo)
        at = 0;
    if (at == was)
        return;
    // The stronger lean wins; a stick let go stops the repeat.
    int direction = -1;
    if (pad.stickY != 0)
        direction = int(pad.stickY < 0 ? PadKey::Up : PadKey::Down);
    else if (pad.stickX != 0)
        direction = int(pad.stickX < 0 ? PadKey::Left : PadKey::Right);
    holdDirection(direction, -1);
}

Gamepads::Pad* Gamepads::find(int id)
{
    for (const auto& p : pads_)
        if (p->id == id)
            return p.get();
    return nullptr;
}

void Gamepads::pump()
{
    if (!ready_)
        return;
    SDL_GameControllerUpdate();
    SDL_Event ev;
    while (SDL_PeepEvents(&ev, 1, SDL_GETEVENT, SDL_JOYDEVICEADDED, SDL_CONTROLLERDEVICEREMAPPED) > 0) {
        switch (ev.type) {
        case SDL_CONTROLLERDEVICEADDED:
            openNew();
            break;
        case SDL_CONTROLLERDEVICEREMOVED:
            if (Pad* pad = find(ev.cdevice.which))
                close(*pad);
            break;
        case SDL_CONTROLLERAXISMOTION:
            if (Pad* pad = find(ev.caxis.which);
                pad && (ev.caxis.axis == SDL_CONTROLLER_AXIS_LEFTX || ev.caxis.axis == SDL_CONTROLLER_AXIS_LEFTY))
                stick(*pad, ev.caxis.axis, ev.caxis.value);
            break;
        case SDL_CONTROLLERBUTTONUP:
            if (find(ev.cbutton.which) && ev.cbutton.button >= SDL_CONTROLLER_BUTTON_DPAD_UP
                && ev.cbutton.button <= SDL_CONTROLLER_BUTTON_DPAD_RIGHT)
                holdDirection(-1, -1);
            break;
        case SDL_CONTROLLERBUTTONDOWN: {
            // Each press of each open controller, once.
            if (!find(ev.cbutton.which))
                break;
            const int button = ev.cbutton.button;
            const PadKey key = keyOf(button);
            if (key == PadKey::Up || key == PadKey::Down || key == PadKey::Left || key == PadKey::Right)
                holdDirection(int(key), button);
            else
                deliverKey(key, button);
            break;
        }
        default:
            break;
        }
    }
    // Raw joystick, touchpad and sensor events are not ours to read: drop them
    // before they pile up in SDL's queue.
    SDL_FlushEvents(SDL_JOYAXISMOTION, SDL_JOYBUTTONUP);
    SDL_FlushEvents(SDL_CONTROLLERTOUCHPADDOWN, SDL_SENSORUPDATE);
    openNew();
}

void Gamepads::openNew()
{
    const bool had = !pads_.empty();
    for (int i = 0; i < SDL_NumJoysticks(); ++i) {
        if (!SDL_IsGameController(i))
            continue;
        if (find(SDL_JoystickGetDeviceInstanceID(i)))
            continue;
        SDL_GameController* controller = SDL_GameControllerOpen(i);
        if (!controller)
            continue;
        auto pad = std::make_unique<Pad>();
        pad->controller = controller;
        pad->id = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(controller));
        pad->holdoff = new QTimer(this);
        pad->holdoff->setSingleShot(true);
        pad->holdoff->setInterval(kReportHoldoffMs);
        Pad* p = pad.get();
        connect(pad->holdoff, &QTimer::timeout, this, [this, p] { holdoffEnded(*p); });
        pads_.push_back(std::move(pad));
        const char* path = SDL_GameControllerPath(controller);
        if (path && *path)
            watch(*p, QString::fromLocal8Bit(path));
    }
    updatePolling();
    if (!had && !pads_.empty())
        emit connectionChanged(true);
}

bool Gamepads::watchNode(const QString& path)
{
    if (pads_.empty())
        return false;
    const bool ok = watch(*pads_.front(), path);
    updatePolling();
    return ok;
}

bool Gamepads::watch(Pad& pad, const QString& path)
{
    unwatch(pad);
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return false;
    pad.fd = fd;
    pad.notifier = new QSocketNotifier(fd, QSocketNotifier::Read, this);
    Pad* p = &pad;
    connect(pad.notifier, &QSocketNotifier::activated, this, [this, p] { reportsArrived(*p); });
    return true;
}

void Gamepads::updatePolling()
{
    const bool unwatched = std::any_of(pads_.begin(), pads_.end(), [](const auto& p) { return p->fd < 0; });
    if (unwatched && !poll_.isActive())
        poll_.start();
    else if (!unwatched)
        poll_.stop();
}

bool Gamepads::drain(Pad& pad, bool* anything)
{
    // Our own reader of the node only wakes us; SDL reads its own copy.
    char buffer[4096];
    for (;;) {
        const ssize_t n = ::read(pad.fd, buffer, sizeof buffer);
        if (n > 0) {
            *anything = true;
            continue;
        }
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK))
            return true;
        // The end or an error: the node is gone, and would wake us without
        // end. Look on the timer until SDL tells the removal.
        unwatch(pad);
        updatePolling();
        return false;
    }
}

void Gamepads::reportsArrived(Pad& pad)
{
    bool anything = false;
    if (!drain(pad, &anything))
        return;
    // Some pads send reports without pause: take them in, then leave the
    // node alone for a while instead of waking at every one.
    if (pad.notifier)
        pad.notifier->setEnabled(false);
    pad.holdoff->start();
    pump();
}

void Gamepads::holdoffEnded(Pad& pad)
{
    if (!pad.notifier)
        return;
    bool anything = false;
    if (!drain(pad, &anything))
        return;
    if (anything) {
        // Still sending: one look a holdoff, however many reports came.
        pad.holdoff->start();
        pump();
        return;
    }
    pad.notifier->setEnabled(true);
}

void Gamepads::unwatch(Pad& pad)
{
    pad.holdoff->stop();
    // Possibly from inside the notifier's own signal: silent now, gone later.
    if (pad.notifier) {
        pad.notifier->setEnabled(false);
        pad.notifier->deleteLater();
        pad.notifier = nullptr;
    }
    if (pad.fd >= 0)
        ::close(pad.fd);
    pad.fd = -1;
}

void Gamepads::close(Pad& pad)
{
    unwatch(pad);
    SDL_GameControllerClose(pad.controller);
    // A direction it held stops repeating.
    if (pad.stickX != 0 || pad.stickY != 0)
        holdDirection(-1, -1);
    // Possibly from inside its own timer's signal: the timer goes later.
    pad.holdoff->deleteLater();
    pads_.erase(std::find_if(pads_.begin(), pads_.end(), [&](const auto& p) { return p.get() == &pad; }));
    updatePolling();
    if (pads_.empty())
        emit connectionChanged(false);
}

} // namespace kz
