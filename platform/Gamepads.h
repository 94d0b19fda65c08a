#pragma once
// Game controllers through SDL2's game controller API. The first controller
// connected is used; controllers come and go at any time. Presses arrive as
// signals while the window handles events, exactly like keys.
//
// Waiting costs nothing: a controller that has a device file is watched by
// the event loop (a socket notifier on its evdev node), and new devices are
// noticed through the file system watcher on /dev/input. Only a controller
// without a device file (SDL's virtual ones, in tests) is looked at on a timer.

#include <QFileSystemWatcher>
#include <QObject>
#include <QSocketNotifier>
#include <QTimer>
#include <memory>

struct _SDL_GameController;

namespace kz {

class Gamepads final : public QObject {
    Q_OBJECT
public:
    explicit Gamepads(QObject* parent = nullptr);
    ~Gamepads() override;
    Gamepads(const Gamepads&) = delete;
    Gamepads& operator=(const Gamepads&) = delete;

    bool available() const { return ready_; }
    bool connected() const { return pad_ != nullptr; }
    // Takes in what SDL has seen since the last look: devices and presses.
    void pump();

    static constexpr int kUnwatchedPollMs = 16;

signals:
    void hand();   // A, X, left shoulder
    void foot();   // B, Y, right shoulder
    void start();  // Start
    void connectionChanged(bool connected);

private:
    void openFirst();
    void close();
    void watch();

    bool ready_ = false;
    _SDL_GameController* pad_ = nullptr;
    int padId_ = -1;
    int deviceFd_ = -1;
    std::unique_ptr<QSocketNotifier> notifier_;
    QFileSystemWatcher devices_;
    QTimer poll_;
    QTimer settle_;
};

} // namespace kz
