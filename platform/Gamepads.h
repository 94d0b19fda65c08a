#pragma once
// Game controllers through SDL2's game controller API. The first controller
// connected is used; controllers come and go at any time. Presses arrive as
// signals (key(), the shell decides what each means) while the window
// handles events, exactly like keys: they are
// queued where they are read and delivered from the event loop, so whatever
// a press starts (a whole tournament) never runs inside the timer or
// notifier that read it, and that one keeps reading meanwhile.
//
// Waiting costs nothing: a controller that has a device file is watched by
// the event loop (a socket notifier on its node), and new devices are
// noticed through the file system watcher on /dev/input. A pad that sends
// reports without pause (many through hidraw) is read at most every
// kReportHoldoffMs, not at every report. Only a controller without a device
// file (SDL's virtual ones, in tests) is looked at on a timer; while none is
// open, the program also looks for one every kLookoutMs, for devices whose
// node appears late or elsewhere.

#include <QFileSystemWatcher>
#include <QObject>
#include <QSocketNotifier>
#include <QString>
#include <QTimer>

struct _SDL_GameController;

namespace kz {

// The buttons that steer menus and dialogs: the D-pad and the left stick's
// directions, A (choose), B (leave), X, Y, the shoulders, Back and Start.
enum class PadKey { Up, Down, Left, Right, A, B, X, Y, LeftShoulder, RightShoulder, Back, Start };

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
    // The presses are queued: their signals come when events are handled.
    void pump();
    // Wakes on reports from this node instead of looking on a timer: the
    // open pad's own node, as SDL names it (a benchmark gives a stream of its
    // own). False when it cannot be opened.
    bool watchNode(const QString& path);

    static constexpr int kUnwatchedPollMs = 25;
    // A direction held down repeats after this long, then at this pace.
    static constexpr int kRepeatDelayMs = 400;
    static constexpr int kRepeatMs = 120;
    static constexpr int kReportHoldoffMs = 16;
    static constexpr int kLookoutMs = 1000;

signals:
    // Every press of a button or the stick's direction, as a menu reads it
    // (queued like the others; a direction held down repeats).
    void key(kz::PadKey key);
    void connectionChanged(bool connected);

private:
    void openFirst();
    void close();
    void unwatch();
    void deliverKey(PadKey key);
    void holdDirection(int direction); // -1: none, else a PadKey's number
    void stick(int axis, int value);
    void reportsArrived();
    void holdoffEnded();
    // Reads what the node holds; false when the node is gone.
    bool drain(bool* anything);

    bool ready_ = false;
    _SDL_GameController* pad_ = nullptr;
    int padId_ = -1;
    int deviceFd_ = -1;
    QSocketNotifier* notifier_ = nullptr; // a child, while a node is watched
    QFileSystemWatcher devices_;
    QTimer poll_;
    QTimer settle_;
    QTimer holdoff_;
    QTimer lookout_;
    QTimer repeat_;
    int held_ = -1;          // the direction held down, repeating
    int stickX_ = 0, stickY_ = 0; // the stick's direction: -1, 0 or 1
};

} // namespace kz
