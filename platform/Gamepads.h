#pragma once
// Game controllers through SDL2's game controller API. Every controller
// connected is opened and counts alike; controllers come and go at any time.
// Presses arrive as signals (key(), the shell decides what each means) while
// the window handles events, exactly like keys: they are queued where they
// are read and delivered from the event loop, so whatever a press starts (a
// whole tournament) never runs inside the timer or notifier that read it,
// and that one keeps reading meanwhile.
//
// Waiting costs nothing: a controller that has a device file is watched by
// the event loop (a socket notifier on its node), and new devices are
// noticed through the file system watcher on /dev/input. A pad that sends
// reports without pause (many through hidraw) is read at most every
// kReportHoldoffMs, not at every report. Only a controller without a device
// file (SDL's virtual ones, in tests) is looked at on a timer; the program
// also looks for new controllers every kLookoutMs, for devices whose node
// appears late or elsewhere.

#include <QFileSystemWatcher>
#include <QObject>
#include <QSocketNotifier>
#include <QString>
#include <QTimer>
#include <memory>
#include <vector>

struct _SDL_GameController;

namespace kz {

// The buttons that steer menus and dialogs: the D-pad and the left stick's
// directions, A (choose), B (leave), X, Y, the shoulders, Back and Start;
// Other for the rest (the sticks pressed, paddles, ...), which only a
// binding gives a meaning.
enum class PadKey { Up, Down, Left, Right, A, B, X, Y, LeftShoulder, RightShoulder, Back, Start, Other };

class Gamepads final : public QObject {
    Q_OBJECT
public:
    explicit Gamepads(QObject* parent = nullptr);
    ~Gamepads() override;
    Gamepads(const Gamepads&) = delete;
    Gamepads& operator=(const Gamepads&) = delete;

    bool available() const { return ready_; }
    bool connected() const { return !pads_.empty(); }
    int count() const { return static_cast<int>(pads_.size()); }
    // Takes in what SDL has seen since the last look: devices and presses.
    // The presses are queued: their signals come when events are handled.
    void pump();
    // Wakes on reports from this node instead of looking on a timer, for the
    // first open pad: its own node, as SDL names it (a benchmark gives a
    // stream of its own). False when it cannot be opened.
    bool watchNode(const QString& path);

    static constexpr int kUnwatchedPollMs = 25;
    // A direction held down repeats after this long, then at this pace.
    static constexpr int kRepeatDelayMs = 400;
    static constexpr int kRepeatMs = 120;
    static constexpr int kReportHoldoffMs = 16;
    static constexpr int kLookoutMs = 1000;

    // The key a button of SDL's numbering is for menus.
    static PadKey keyOf(int button);

signals:
    // Every press of a button of any controller or a direction of a stick,
    // as a menu reads it, with SDL's number of the button (-1: a stick, or a
    // direction held down repeating), queued like the others.
    void key(kz::PadKey key, int button);
    void connectionChanged(bool connected);

private:
    struct Pad;
    void openNew();
    void close(Pad& pad);
    void unwatch(Pad& pad);
    bool watch(Pad& pad, const QString& path);
    void deliverKey(PadKey key, int button);
    void holdDirection(int direction, int button); // -1: none, else a PadKey's number
    void stick(Pad& pad, int axis, int value);
    void reportsArrived(Pad& pad);
    void holdoffEnded(Pad& pad);
    // Reads what the node holds; false when the node is gone.
    bool drain(Pad& pad, bool* anything);
    // Looks on the timer while any open pad has no node watched.
    void updatePolling();
    Pad* find(int id);

    bool ready_ = false;
    std::vector<std::unique_ptr<Pad>> pads_;
    QFileSystemWatcher devices_;
    QTimer poll_;
    QTimer settle_;
    QTimer lookout_;
    QTimer repeat_;
    int held_ = -1; // the direction held down, repeating
};

} // namespace kz
