#include "platform/Gamepads.h"

#include <SDL.h>

#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <unistd.h>

namespace kz {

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
    holdoff_.setSingleShot(true);
    holdoff_.setInterval(kReportHoldoffMs);
    connect(&holdoff_, &QTimer::timeout, this, [this] { holdoffEnded(); });
    // Nodes made late (the device manager still at work) or outside
    // /dev/input (hidraw), and systems without /dev/input: look now and then
    // while no controller is open.
    repeat_.setSingleShot(true);
    connect(&repeat_, &QTimer::timeout, this, [this] {
        if (held_ < 0)
            return;
        deliverKey(static_cast<PadKey>(held_));
        repeat_.start(kRepeatMs);
    });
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
    if (!pad_)
        lookout_.start();
}

namespace {
// The stick counts as pushed past this, and as let go below the other.
constexpr int kStickPushed = 20000;
constexpr int kStickLetGo = 12000;
} // namespace

Gamepads::~Gamepads()
{
    if (!ready_)
        return;
    close();
    SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

// Queued: what a press starts runs from the event loop, never inside the
// timer or notifier that read it (they would stay silent until it ends).
void Gamepads::deliverKey(PadKey key)
{
    QMetaObject::invokeMethod(this, [this, key] { emit this->key(key); }, Qt::QueuedConnection);
}

void Gamepads::holdDirection(int direction)
{
    if (direction == held_)
        return;
    held_ = direction;
    repeat_.stop();
    if (held_ < 0)
        return;
    deliverKey(static_cast<PadKey>(held_));
    // Only while a direction is held: nothing runs while the pad rests.
    repeat_.start(kRepeatDelayMs);
}

void Gamepads::stick(int axis, int value)
{
    int& at = axis == SDL_CONTROLLER_AXIS_LEFTX ? stickX_ : stickY_;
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
    if (stickY_ != 0)
        direction = int(stickY_ < 0 ? PadKey::Up : PadKey::Down);
    else if (stickX_ != 0)
        direction = int(stickX_ < 0 ? PadKey::Left : PadKey::Right);
    holdDirection(direction);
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
            if (!pad_)
                openFirst();
            break;
        case SDL_CONTROLLERDEVICEREMOVED:
            if (ev.cdevice.which == padId_) {
                close();
                openFirst();
            }
            break;
        case SDL_CONTROLLERAXISMOTION:
            if (ev.caxis.which == padId_
                && (ev.caxis.axis == SDL_CONTROLLER_AXIS_LEFTX || ev.caxis.axis == SDL_CONTROLLER_AXIS_LEFTY))
                stick(ev.caxis.axis, ev.caxis.value);
            break;
        case SDL_CONTROLLERBUTTONUP:
            if (ev.cbutton.which == padId_ && ev.cbutton.button >= SDL_CONTROLLER_BUTTON_DPAD_UP
                && ev.cbutton.button <= SDL_CONTROLLER_BUTTON_DPAD_RIGHT)
                holdDirection(-1);
            break;
        case SDL_CONTROLLERBUTTONDOWN:
            if (ev.cbutton.which != padId_)
                break;
            switch (ev.cbutton.button) {
            case SDL_CONTROLLER_BUTTON_DPAD_UP: holdDirection(int(PadKey::Up)); break;
            case SDL_CONTROLLER_BUTTON_DPAD_DOWN: holdDirection(int(PadKey::Down)); break;
            case SDL_CONTROLLER_BUTTON_DPAD_LEFT: holdDirection(int(PadKey::Left)); break;
            case SDL_CONTROLLER_BUTTON_DPAD_RIGHT: holdDirection(int(PadKey::Right)); break;
            case SDL_CONTROLLER_BUTTON_A: deliverKey(PadKey::A); break;
            case SDL_CONTROLLER_BUTTON_B: deliverKey(PadKey::B); break;
            case SDL_CONTROLLER_BUTTON_X: deliverKey(PadKey::X); break;
            case SDL_CONTROLLER_BUTTON_Y: deliverKey(PadKey::Y); break;
            case SDL_CONTROLLER_BUTTON_LEFTSHOULDER: deliverKey(PadKey::LeftShoulder); break;
            case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER: deliverKey(PadKey::RightShoulder); break;
            case SDL_CONTROLLER_BUTTON_BACK: deliverKey(PadKey::Back); break;
            case SDL_CONTROLLER_BUTTON_START: deliverKey(PadKey::Start); break;
            default: break;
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
    lookout_.stop();
    const char* path = SDL_GameControllerPath(pad_);
    if (!path || !*path || !watchNode(QString::fromLocal8Bit(path)))
        poll_.start();
    emit connectionChanged(true);
}

bool Gamepads::watchNode(const QString& path)
{
    unwatch();
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return false;
    deviceFd_ = fd;
    poll_.stop();
    notifier_ = new QSocketNotifier(deviceFd_, QSocketNotifier::Read, this);
    connect(notifier_, &QSocketNotifier::activated, this, [this] { reportsArrived(); });
    return true;
}

bool Gamepads::drain(bool* anything)
{
    // Our own reader of the node only wakes us; SDL reads its own copy.
    char buffer[4096];
    for (;;) {
        const ssize_t n = ::read(deviceFd_, buffer, sizeof buffer);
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
        unwatch();
        if (pad_)
            poll_.start();
        return false;
    }
}

void Gamepads::reportsArrived()
{
    bool anything = false;
    if (!drain(&anything))
        return;
    // Some pads send reports without pause: take them in, then leave the
    // node alone for a while instead of waking at every one.
    if (notifier_)
        notifier_->setEnabled(false);
    holdoff_.start();
    pump();
}

void Gamepads::holdoffEnded()
{
    if (!notifier_)
        return;
    bool anything = false;
    if (!drain(&anything))
        return;
    if (anything) {
        // Still sending: one look a holdoff, however many reports came.
        holdoff_.start();
        pump();
        return;
    }
    notifier_->setEnabled(true);
}

void Gamepads::unwatch()
{
    holdoff_.stop();
    // Possibly from inside the notifier's own signal: silent now, gone later.
    if (notifier_) {
        notifier_->setEnabled(false);
        notifier_->deleteLater();
        notifier_ = nullptr;
    }
    if (deviceFd_ >= 0)
        ::close(deviceFd_);
    deviceFd_ = -1;
}

void Gamepads::close()
{
    if (!pad_)
        return;
    poll_.stop();
    unwatch();
    SDL_GameControllerClose(pad_);
    pad_ = nullptr;
    padId_ = -1;
    holdDirection(-1);
    stickX_ = stickY_ = 0;
    lookout_.start();
    emit connectionChanged(false);
}

} // namespace kz
