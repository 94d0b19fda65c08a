#pragma once
// What earns and costs points in a routine, told as it happens to whoever
// watches: practice and replays put it on the message line. A tournament
// has no watcher, and nothing is told.

#include <QString>

namespace kz {

enum class FaultKind {
    Overrun,     // running on past the mark (forward beyond 500, back below 50)
    FootMash,    // more than three foot presses pending
    HandMash,    // more than five hand presses pending
    OutForward,  // the forward pass ended beyond the mat
    OutReturn,   // the return pass ended beyond the mat
};

class RoutineWatcher {
public:
    virtual ~RoutineWatcher() = default;
    // A motion that earns points, with what it added to 小技 and 大技.
    virtual void movePerformed(const QString& motion, int smallGain, int bigGain) = 0;
    virtual void faultTaken(FaultKind kind, int points) = 0;
    virtual void comboBonus(int smallGain, int bigGain) = 0;
};

// The watcher of the routine under way, or nullptr.
RoutineWatcher* Watcher();

// Watches while it lives.
class Watching {
public:
    explicit Watching(RoutineWatcher& w);
    ~Watching();
    Watching(const Watching&) = delete;
    Watching& operator=(const Watching&) = delete;

private:
    RoutineWatcher* previous_;
};

} // namespace kz
