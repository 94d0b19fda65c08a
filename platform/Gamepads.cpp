#include "platform/Gamepads.h"

#include <SDL.h>

#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

namespace kz {

struct Gamepads::Pad {
    SDL_GameController* controller = nullptr;
    SDL_JoystickID id = -1;
    int fd = -1;                          // our own reader of its node, only to wake us
    QSocketNotifier* notifier = nullptr; // a child of Gamepads, while the node is watched
    QTimer* holdoff = nullptr;           // a child of Gamepads
};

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

void Gamepads::deliver(int button)
{
    // Queued: what a press starts runs from the event loop, never inside the
    // timer or notifier that read it (they would stay silent until it ends).
    QMetaObject::invokeMethod(this, [this, button] { emit pressed(button); }, Qt::QueuedConnection);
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
            for (const auto& pad : pads_)
                if (pad->id == ev.cdevice.which) {
                    close(*pad);
                    break;
                }
            break;
        case SDL_CONTROLLERBUTTONDOWN:
            // Each press of each open controller, once.
            if (std::any_of(pads_.begin(), pads_.end(), [&](const auto& p) { return p->id == ev.cbutton.which; }))
                deliver(ev.cbutton.button);
            break;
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
    for (int i = 0; i < SDL_NumJoysticks(); ++i) {
        if (!SDL_IsGameController(i))
            continue;
        const SDL_JoystickID id = SDL_JoystickGetDeviceInstanceID(i);
        if (std::any_of(pads_.begin(), pads_.end(), [id](const auto& p) { return p->id == id; }))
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
    // Possibly from inside its own timer's signal: the timer goes later.
    pad.holdoff->deleteLater();
    pads_.erase(std::find_if(pads_.begin(), pads_.end(), [&](const auto& p) { return p.get() == &pad; }));
    updatePolling();
}

} // namespace kz
